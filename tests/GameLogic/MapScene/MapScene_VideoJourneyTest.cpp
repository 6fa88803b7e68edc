// The map's video, the whole road: the game asks the desktop's stand-in host whether a video is ready, shows its
// button when one is, plays it on a tap and pays the day's first reward when the host says it has been watched.
// The application installs the ad services; without them the game never asked and the button never came.

#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "tests/support/GameHarness.h"
#include "tests/support/StandInWorld.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace test {
namespace {

class MapVideoJourneyTest : public ::testing::Test
{
protected:
    static GameData& data() { return *GameData::getInstance(); }

    /// Short frames with time for the host and the back-end to answer over loopback, until `done` or a few seconds.
    bool until(const std::function<bool()>& done)
    {
        constexpr int kTries = 3000;
        for (int i = 0; i < kTries && !done(); ++i) {
            game.step(GameHarness::kFrame / 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static engine::Node* videoButton()
    {
        auto* map = dynamic_cast<MapScene*>(MGF_Mgr_DynamicView::getViewWithViewType("MapScene"));
        return map ? map->getSideButton("VideoButton") : nullptr;
    }

    TempFolder folder;
    StandInWorld world{folder.path()};
    GameHarness game{{.dataFolder = folder.path()}};
};

TEST_F(MapVideoJourneyTest, TheHostsVideoShowsOnTheMapPlaysOnATapAndPaysTheDaysFirstReward)
{
    ASSERT_TRUE(until([] {
        return MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu") && !data().getUserName().empty();
    })) << "the menu and the first login";
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    ASSERT_TRUE(until([] { return videoButton() && videoButton()->isVisible(); }))
        << "the map never heard that the host has a video ready";
    const int diamonds = data().GetUserData()->money;
    ASSERT_TRUE(game.tap("VideoButton"));
    ASSERT_TRUE(until([] { return data().getVideoADId() == 1; })) << "the watched video was never paid";
    EXPECT_EQ(data().GetUserData()->money, diamonds + 2) << "the day's first video pays two diamonds";
    EXPECT_TRUE(until([] {
        auto* map = dynamic_cast<MapScene*>(MGF_Mgr_DynamicView::getViewWithViewType("MapScene"));
        return map && map->getGiftLayer()->isVisible();
    })) << "the map shows the player what the video paid";
}

} // namespace
} // namespace test
