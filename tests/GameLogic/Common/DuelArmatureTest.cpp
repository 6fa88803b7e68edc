// The duel's armatures, with the shipped files: the bosses' moods and hurts, and the pig's throw.

#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GameWidget_RoleAni.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/Bone.h"
#include "engine/io/FileUtils.h"
#include "tests/MGF/App/AppFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays the armatures from the build's res folder and keeps the two chessboard notices in the
// order they are posted, each as name, colon and text. A notice without text is therefore stored
// with the colon last.
class DuelArmatureTest : public test::AppFixture
{
protected:
    DuelArmatureTest()
    {
        engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
        // One node stands for both registrations, so a single call in the destructor removes them
        // together.
        m_listener = engine::Node::create();
        for (const char* name : {"notify_chessboard_end_hit_boss_ani", "notify_chessboard_hit_boss_ani"})
            app().addNotifyListener(name, m_listener.get(), [this, name](engine::Object*, const std::string& text) {
                // The apple's place is taken inside the callback because the bone has moved on by
                // the time a test can look. It is taken only while thrower is set, so the boss
                // tests leave that null.
                posts.push_back(std::string(name) + ":" + text);
                if (thrower)
                    appleAtPost = thrower->getBone(GameWidget_RoleAni::kStrikeBone)->convertToWorldSpace({0, 0});
            });
    }
    // The callbacks capture this fixture, so they have to go before its members do. The app is
    // still there at this point, because the base fixture is destroyed after this body has run.
    ~DuelArmatureTest() override { app().removeNotifyListener(m_listener.get()); }

    /// Puts the armature on screen, where its movements play.
    template <typename T>
    T* onScreen(T* armature)
    {
        if (armature)
            app().m_pRootLayer->m_pContentLayer->addChild(armature);
        return armature;
    }
    // Gives the names in playing order with the movement now playing at the front, so a test can
    // compare what plays and what follows in one go.
    static std::vector<std::string> queue(const Game_UI_Armature& armature)
    {
        std::vector<std::string> names;
        for (const auto& request : armature.getQueue())
            names.push_back(request.m_strAniName);
        return names;
    }

    std::vector<std::string> posts;
    /// Where the apple was when the throw was told.
    GameWidget_RoleAni* thrower = nullptr;
    engine::Vec2 appleAtPost;
    engine::Ptr<engine::Node> m_listener;
};

TEST_F(DuelArmatureTest, EveryBossHasItsFrontAndAMoodAndAHurtForEachBand)
{
    for (int id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        // Held by a Ptr because this boss is never added to a parent that would own it.
        engine::Ptr<GameWidget_BossAni> boss = GameWidget_BossAni::createWithBossID(id);
        ASSERT_NE(boss, nullptr);
        EXPECT_NE(boss->getBone("hit"), nullptr);
        // Names are built as play_zb_, boss, band and kind, where kind 0 is the stand-by and 1 the
        // hurt. Three bosses with four bands and two kinds make 24 movements that the files must
        // contain.
        for (int band = 0; band < 4; ++band)
            for (int kind = 0; kind < 2; ++kind)
                EXPECT_TRUE(boss->getPlayer().hasMovement("play_zb_" + std::to_string(id) + "_" + std::to_string(band) +
                                                          "_" + std::to_string(kind)));
    }
    EXPECT_EQ(GameWidget_BossAni::createWithBossID(-1), nullptr);
    EXPECT_EQ(GameWidget_RoleAni::createWithID(-1), nullptr);
    // A refused id must leave nothing behind in the shared cache either.
    EXPECT_FALSE(engine::ArmatureCache::instance().isFileLoaded(GameWidget_BossAni::getConfigFile(-1)));
}

TEST_F(DuelArmatureTest, TheBandFollowsTheShareOfHitPointsLeft)
{
    const struct
    {
        // Both sides of each limit are tried: 67 of 100 is band 0 and 66 is band 1, 34 is band 1
        // and 33 is band 2. Band 3 is for no hit points at all, so 5 of 1000, less than one
        // percent, must stay in band 2 and not be rounded down to beaten.
        int hp, maxHp, band;
    } cases[] = {{67, 100, 0}, {66, 100, 1}, {34, 100, 1}, {33, 100, 2}, {1, 100, 2}, {0, 100, 3}, {5, 1000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(GameWidget_BossAni::getBand(c.hp, c.maxHp), c.band) << c.hp << " of " << c.maxHp;
}

TEST_F(DuelArmatureTest, AHurtPlaysOnceTellsTheBoardAndTheNewMoodStays)
{
    GameWidget_BossAni* boss = onScreen(GameWidget_BossAni::createWithBossID(1));
    ASSERT_NE(boss, nullptr);
    // The band is a share of the maximum, so the maximum is set before the first stand-by: 40 of
    // 100 falls in band 1, hence play_zb_1_1_0.
    boss->setMaxHp(100);
    boss->playAni_standby(40, true);
    EXPECT_THAT(queue(*boss), ElementsAre("play_zb_1_1_0"));
    // The loss takes 40 to 30, which is band 2. The hurt already uses the new band and replaces
    // the old stand-by at once, with the new stand-by queued behind it.
    EXPECT_TRUE(boss->playAni_lostHp(-10));
    EXPECT_THAT(queue(*boss), ElementsAre("play_zb_1_2_1", "play_zb_1_2_0"));
    EXPECT_EQ(boss->getShownHp(), 30);
    // Two seconds see the hurt through to its end, which posts the notice and leaves just the
    // stand-by.
    advance(2);
    EXPECT_THAT(posts, ElementsAre("notify_chessboard_end_hit_boss_ani:"));
    EXPECT_THAT(queue(*boss), ElementsAre("play_zb_1_2_0"));
    // The stand-by loops on and tells nothing more.
    advance(3);
    EXPECT_EQ(posts.size(), 1u);

    // A loss beyond what is left beats the boss.
    boss->playAni_standby(10, false);
    // 10 less 15 is held at 0, not shown as -5, and 0 selects band 3.
    EXPECT_TRUE(boss->playAni_lostHp(-15));
    EXPECT_THAT(queue(*boss), ElementsAre("play_zb_1_3_1", "play_zb_1_3_0"));
    EXPECT_EQ(boss->getShownHp(), 0);
}

TEST_F(DuelArmatureTest, ThePigThrowsHarderForMoreHitsAndTellsWhereFrom)
{
    // The limits lie between 15 and 16 and between 20 and 21, so both sides of each are checked.
    EXPECT_EQ(GameWidget_RoleAni::getStrikeName(15), "play_pig_2");
    EXPECT_EQ(GameWidget_RoleAni::getStrikeName(16), "play_pig_3");
    EXPECT_EQ(GameWidget_RoleAni::getStrikeName(20), "play_pig_3");
    EXPECT_EQ(GameWidget_RoleAni::getStrikeName(21), "play_pig_4");

    GameWidget_RoleAni* pig = onScreen(GameWidget_RoleAni::createWithID(1));
    ASSERT_NE(pig, nullptr);
    pig->setPosition(200, 300);
    pig->playAni_standby();
    // No hits, no throw: only another stand-by behind the one playing.
    EXPECT_FALSE(pig->playAni_hit(0));
    EXPECT_THAT(queue(*pig), ElementsAre("play_pig_1", "play_pig_1"));
    advance(2);
    EXPECT_THAT(posts, IsEmpty());

    // Set only now, so that the apple's place is recorded for the throw below.
    thrower = pig;
    // Twelve hits are within the 15 of the lightest throw, so play_pig_2 comes first. The throw
    // takes the place of the stand-by that was playing and ends in a new one.
    EXPECT_TRUE(pig->playAni_hit(12));
    EXPECT_THAT(queue(*pig), ElementsAre("play_pig_2", "play_pig_5", "play_pig_1"));
    advance(2);
    ASSERT_EQ(posts.size(), 1u);
    std::vector<float> values;
    // The text after the first colon holds five numbers joined by underscores. The first two are
    // the apple's place in the world, compared to within one point, and the third is the number of
    // hits.
    MGF_Helper::string_splitFloat(posts[0].substr(posts[0].find(':') + 1), values, "_");
    ASSERT_EQ(values.size(), 5u);
    EXPECT_NEAR(values[0], appleAtPost.x, 1);
    EXPECT_NEAR(values[1], appleAtPost.y, 1);
    EXPECT_EQ(values[2], 12);
    EXPECT_THAT(queue(*pig), ElementsAre("play_pig_1"));
}

TEST_F(DuelArmatureTest, EveryThrowCriesOutFromTheApple)
{
    engine::Ptr<GameWidget_RoleAni> pig = GameWidget_RoleAni::createWithID(1);
    ASSERT_NE(pig, nullptr);
    // The movements are read from the data without being played, so this pig needs no place on
    // screen.
    const engine::ArmatureData& data = pig->getData();
    const int apple = data.boneIndex(GameWidget_RoleAni::kStrikeBone);
    for (const char* strike : {"play_pig_2", "play_pig_3", "play_pig_4"}) {
        // Each strength of throw has its own movement, so each needs its own sound event. The
        // event must also sit on the apple's bone, as one on another bone would not count here.
        const engine::MovementData* movement = data.movement(strike);
        ASSERT_NE(movement, nullptr) << strike;
        EXPECT_TRUE(std::any_of(
            movement->events.begin(), movement->events.end(),
            [apple](const engine::FrameEventData& event) { return event.bone == apple && event.name == "sound"; }))
            << strike;
    }
}

} // namespace
