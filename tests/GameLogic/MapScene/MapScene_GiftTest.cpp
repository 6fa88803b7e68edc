/*
 * Follows the gift box on the map from the event that brings it, a new point, a watched video or a
 * direct call, to the press that closes it. The tests read the box from outside: the amount is
 * found by searching the gift layer for its label, and the continue button is pressed by a
 * simulated touch. Boxes come one at a time, and what has to follow a box waits for its continue.
 * The last test loads real resources to see the box with its opening animation.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MapGiftTest : public test::ScreenFixture
{
protected:
    MapGiftTest()
    {
        std::vector<ScenePoint> points = line(6, 300);
        // Index 2 is the third point, the one reach(3) leads to. The reward is set before the list
        // is assigned.
        points[2].boxKind = "pea";
        points[2].boxCount = 500;
        ScenePointList::instance().assign(points);
        data().startGameNum = 1;
        // The frame gives the continue button a known size, which the first test compares.
        addFrame("greenbtn.png", {230, 169});
    }

    GameData& data() { return *GameData::getInstance(); }
    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1);
        return dynamic_cast<MapScene*>(screen());
    }
    /// The amount the open box shows, or "" when no box is open.
    std::string shownAmount(MapScene* map)
    {
        if (!map->getGiftLayer()->isVisible())
            return "";
        // Three answers are told apart: "" for no box, "?" for a box whose amount is missing or
        // still hidden, and the text itself once it shows.
        auto* amount = dynamic_cast<engine::Label*>(findLabel(map->getGiftLayer()));
        return amount && amount->isVisible() ? amount->getString() : "?";
    }
    // Goes through the tree depth first and returns the first label whose text begins with "x", as
    // in "x500". An empty text is passed over, as its first character reads as zero.
    static engine::Node* findLabel(engine::Node* node)
    {
        for (const auto& child : node->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->getString()[0] == 'x')
                return label;
            if (engine::Node* found = findLabel(child.get()))
                return found;
        }
        return nullptr;
    }
    void pressContinue(MapScene* map)
    {
        engine::Node* button = map->getGiftLayer()->findDescendant("GiftContinue");
        // A failed assertion leaves this helper, not the test that called it.
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 at = button->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        advance(1.f / 60);
        events.touchEnded(0, at);
        advance(0.2f);
    }
};

TEST_F(MapGiftTest, ANewPointsRewardIsShownBeforeItsLevelIsOffered)
{
    reach(3);
    data().mapMoveToNext = true;
    MapScene* map = showMap();
    // Gives the move to the new point time to end. By then the reward is up, and the level's
    // dialog must still be waiting for its continue.
    advance(3);
    EXPECT_EQ(shownAmount(map), "x500");
    EXPECT_THAT(opened(), IsEmpty());
    // The green button of the slot machine's prize, half as large again.
    const engine::Node* button = map->getGiftLayer()->findDescendant("GiftContinue");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), (engine::Size{230, 169}));
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    pressContinue(map);
    EXPECT_EQ(shownAmount(map), "");
    advance(1);
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(3,0)"));
}

TEST_F(MapGiftTest, ASecondBoxWaitsForTheFirst)
{
    reach(2);
    MapScene* map = showMap();
    // Both boxes are asked for at once. The first stays up showing 2, and the second comes when it
    // is continued; the callback marks the moment the second one closes.
    map->addGiftBox("jewel", 2, {}, false);
    map->addGiftBox(
        "item_999", 1, [] { test::ScreenFixture::opened().push_back("after second"); }, false);
    EXPECT_EQ(shownAmount(map), "x2");
    pressContinue(map);
    // The unknown booster has no picture, but the box, the amount and the button still come.
    EXPECT_EQ(shownAmount(map), "x1");
    pressContinue(map);
    EXPECT_EQ(shownAmount(map), "");
    EXPECT_THAT(opened(), ElementsAre("after second"));
}

TEST_F(MapGiftTest, AWatchedVideoShowsItsRewardAndHidesTheButton)
{
    MapScene* map = showMap();
    // With a count of 1 the video brings a box of two; with 7, below, it brings none.
    data().videoADCount = 1;
    app().postNotify("notify_ad_moview_end", "", true);
    EXPECT_EQ(shownAmount(map), "x2");
    EXPECT_FALSE(map->getSideButton("VideoButton")->isVisible());
    pressContinue(map);
    data().videoADCount = 7;
    app().postNotify("notify_ad_moview_end", "", true);
    EXPECT_EQ(shownAmount(map), "");
}

TEST_F(MapGiftTest, EachRewardShowsItsPicture)
{
    // A booster shows the small picture of its row of the tool table, not the large one beside it.
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    // The small pictures come from the tool table, so it is read before the cases run. A tool
    // missing from it, such as 999, gives an empty name, and so does "gold".
    ConfigData::getInstance()->ReadToolConfig();
    const std::pair<const char*, const char*> cases[] = {{"item_3", "tool_3.png"}, {"item_11", "tool_11.png"},
                                                         {"item_999", ""},         {"jewel", "diamond_1.png"},
                                                         {"pea", "bean.png"},      {"gold", ""}};
    for (const auto& [reward, picture] : cases)
        EXPECT_EQ(MapScene::giftPicture(reward), picture) << reward;
}

TEST_F(MapGiftTest, TheGamesOwnBoxShowsTheAmountOnceItHasOpened)
{
    // The map is shown before the real resources are added, so the map itself is still built from
    // the fixture's own files.
    MapScene* map = showMap();
    // The box's armature and its sheet, as the game has them.
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    ConfigData::getInstance()->ReadToolConfig();
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("tools.plist");
    map->addGiftBox("item_3", 2, {}, false);
    EXPECT_EQ(shownAmount(map), "?") << "the box is still opening";
    const engine::Node* icon = map->getGiftIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->isVisible());
    // Width times scale is the width on screen. It grows from 150 to 210, a factor of 1.4,
    // whatever size the picture has.
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 150);
    advance(3);
    EXPECT_EQ(shownAmount(map), "x2");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->getContentSize().width * icon->getScaleX(), 210) << "grown as the box opened";
    pressContinue(map);
    EXPECT_EQ(shownAmount(map), "");
    // The frame cache is shared, so both sheets are taken out lest later tests find frames they
    // did not load. Each is named by the path it is known under.
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile("tools.plist");
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile("ui.bundle/../lottery.plist");
}

} // namespace
