/*
 * Opens the level-start dialog and the boss choice beneath a guide overlay and checks which guide
 * starts and whether it is recorded as finished. Each test brings the player to a point, opens the
 * dialog, lets time pass until the guide runs, and reads the outcome from the game data.
 */
#include "GameLogic/Guide/GuideScene.h"
#include "MGF/View/MGF_GameLayer.h"
#include "tests/GameLogic/MapScene/MapDialogFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The level-start dialog and the boss choice start their guides on themselves, and end them when they close.
class MapDialogGuidesTest : public test::MapDialogFixture
{
protected:
    MapDialogGuidesTest()
    {
        engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
        // Both tests compare the whole list of finished guides, so it has to start empty.
        data().clearGuideData();
        overlay = dynamic_cast<GuideScene*>(GuideScene::createMe(""));
        app().m_pRootLayer->addChild(overlay, 16);
    }
    ~MapDialogGuidesTest() override
    {
        data().inGuide = false;
        overlay->removeFromParent();
    }
    void step() { app().postNotify("notify_guide_step_change", "", true); }

    GuideScene* overlay = nullptr;
};

TEST_F(MapDialogGuidesTest, TheLevelStartDialogShowsItsBoostersAndClosingLeavesTheGuideForNextTime)
{
    // Level 3 opens the first booster slot.
    reach(3);
    auto* dialog = open<GameView_LevelInfo>(GameView_LevelInfo::createMe("3,0"));
    ASSERT_NE(dialog, nullptr);
    advance(3);
    EXPECT_TRUE(data().inGuide);
    EXPECT_EQ(overlay->getGuideId(), 3);
    // Quitting midway stops guide 3 without recording it, so the list stays empty.
    dialog->doQuitEvent();
    EXPECT_FALSE(data().inGuide);
    EXPECT_THAT(data().getGuideIndex(), IsEmpty());
}

TEST_F(MapDialogGuidesTest, TheBossChoiceEndsItsGuideOnTheFreeDifficulty)
{
    reach(kBoss);
    auto* choice = open<GameView_BossLevel>(GameView_BossLevel::createMe("5_1"));
    ASSERT_NE(choice, nullptr);
    advance(3);
    ASSERT_EQ(overlay->getGuideId(), 5);
    // Two notifications bring the guide to step 3, whose target is tapped below; that tap finishes
    // guide 5 and records it.
    step();
    step();
    EXPECT_EQ(overlay->getStep(), 3);
    tapAt(choice->getGuideRect("boss_hp@3").center());
    EXPECT_FALSE(data().inGuide);
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(5));
}

} // namespace
