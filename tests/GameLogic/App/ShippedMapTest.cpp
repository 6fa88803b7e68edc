// The level map as the build ships it: its points, its configuration and its animations must agree, since the
// game trusts each of them to speak of the same map.

#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Model/GameModel.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

constexpr int kSeedElements = 8;
constexpr float kRoomAboveTop = 600;

class ShippedMapTest : public testing::Test
{
protected:
    ShippedMapTest()
    {
        engine::files::addSearchPath(res.string(), true);
        folder.write("game_cfg/game.cfg", *engine::files::readFile((res / "game.cfg").string()));
        model->onLoadCfg("game.cfg");
        logic.loadLevelXml("farm_map.xml");
    }

    const std::vector<ScenePoint>& points() const { return logic.getScenePoints(); }
    const ScenePoint& point(int id) const { return points().at(static_cast<std::size_t>(id - 1)); }

    const std::filesystem::path res = test::buildFolder() / "res";
    test::WritableFolder folder;
    engine::Ptr<GameModel> model = engine::make<GameModel>();
    GameLogic logic;
};

TEST_F(ShippedMapTest, PointsRunWithoutGapsToTheConfiguredLastOne)
{
    ASSERT_FALSE(points().empty());
    EXPECT_EQ(static_cast<int>(points().size()), model->m_nMaxMapId);
    for (std::size_t i = 0; i < points().size(); ++i) {
        const ScenePoint& p = points()[i];
        EXPECT_EQ(p.id, static_cast<int>(i) + 1);
        // Every point reads eight seed chances, so that a gift after them is read as a gift.
        EXPECT_EQ(p.seedChances.size(), static_cast<std::size_t>(kSeedElements)) << "point " << p.id;
        if (i > 0)
            EXPECT_GT(p.y, points()[i - 1].y) << "point " << p.id << " is not above the one before";
    }
}

TEST_F(ShippedMapTest, TheRoadKeepsItsFixedStops)
{
    ASSERT_GE(points().size(), 62u);
    EXPECT_EQ(point(1).type, 0);
    EXPECT_GT(point(5).type, 0);
    EXPECT_EQ(point(6).type, 0);
    EXPECT_TRUE(point(62).boxKind.empty()) << "point 62 offers the first purchase in place of a gift";
    EXPECT_EQ(points().back().type, 0);
    EXPECT_TRUE(points().back().boxKind.empty());
    int gifts = 0, gates = 0;
    std::set<int> bosses;
    for (const ScenePoint& p : points()) {
        gifts += p.boxKind.empty() ? 0 : 1;
        gates += p.type < 0 ? 1 : 0;
        if (p.type > 0) {
            EXPECT_TRUE(bosses.insert(p.type).second) << "boss " << p.type << " stands twice";
            EXPECT_EQ(model->getBossId_By_MapID(p.id), p.type) << "map_boss_id disagrees at point " << p.id;
        }
        if (p.type < 0)
            EXPECT_TRUE(p.boxKind.empty()) << "gate " << p.id << " carries a gift";
    }
    EXPECT_GT(gifts, 0);
    EXPECT_GT(gates, 1);
}

TEST_F(ShippedMapTest, ThePicturesReachAboveTheLastPointAndEveryAnimationExists)
{
    // Stacked from the bottom, the pictures must fill the map up to the end of its scroll room.
    float height = 0;
    for (int n = 1; n <= model->m_nMapCount; ++n) {
        const auto picture = res / ("map_" + std::to_string(n) + ".jpg");
        SDL_Surface* image = IMG_Load(picture.c_str());
        ASSERT_NE(image, nullptr) << picture;
        EXPECT_GE(image->w, 1080);
        height += static_cast<float>(image->h);
        SDL_FreeSurface(image);
    }
    EXPECT_GE(height, points().back().y + kRoomAboveTop);

    // Each animation on the country names an armature file that the build ships.
    const std::string text = engine::files::readText("map_ani.xml");
    const std::regex named("<name>([^<]+)</name>");
    int count = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator(); ++match) {
        const std::string file = "mapui.bundle/" + (*match)[1].str() + ".ExportJson";
        EXPECT_TRUE(std::filesystem::exists(res / file)) << file;
        ++count;
    }
    EXPECT_GT(count, 0);
}

} // namespace
