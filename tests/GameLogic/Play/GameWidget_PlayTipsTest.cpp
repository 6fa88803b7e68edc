/*
 * Checks when a play tip ends, how a tap changes that, and that long text shrinks to the screen.
 * show() puts up a tip whose end callback stores the clock, and run() steps the game in frames of
 * a sixtieth of a second, sending the waiting tap when its time comes. Times are measured on
 * m_clock, which moves only inside run(), so the timing loop zeroes it for each case.
 */
#include "GameLogic/Play/GameWidget_PlayTips.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <gtest/gtest.h>

namespace {

class GameWidget_PlayTipsTest : public test::PlayFixture
{
protected:
    /// A tip as the play view shows one, with a tap waiting at `tapAt` seconds (none when negative).
    void show(float tapAt, const std::string& text = "Three more!")
    {
        m_tip = GameWidget_PlayTips::create();
        // The tip gets the address of the owner's pointer, which is how it can null m_slot when it
        // ends.
        m_tip->setRefObj(&m_slot);
        m_slot = m_tip;
        m_tip->setContentSize(engine::Director::instance().getWinSize());
        m_tip->setTimeInfo(0.8f, 1.8f);
        m_tip->setTips(text);
        m_tip->setFunc([this] { m_endedAt = m_clock; });
        app().m_pRootLayer->m_pContentLayer->addChild(m_tip, 132);
        m_tapAt = tapAt;
    }
    void run(float seconds)
    {
        constexpr float kFrame = 1.f / 60;
        for (float t = 0; t < seconds; t += kFrame) {
            // The clock moves in frame steps and may never equal tapAt exactly, hence >=. Setting
            // m_tapAt to -1 afterwards sends the tap once.
            if (m_tapAt >= 0 && m_clock >= m_tapAt) {
                auto& events = engine::Director::instance().getEventDispatcher();
                events.touchBegan(0, {100, 100});
                events.touchEnded(0, {100, 100});
                m_tapAt = -1;
            }
            advance(kFrame);
            // Moved on after the frame, so a callback stores the time its frame began; the tests'
            // tolerance of 0.05 covers that.
            m_clock += kFrame;
        }
    }

    GameWidget_PlayTips* m_tip = nullptr;
    GameWidget_PlayTips* m_slot = nullptr;
    float m_clock = 0;
    float m_tapAt = -1;
    // Stays negative until the callback runs, so a tip that never ends fails the time check.
    float m_endedAt = -1;
};

TEST_F(GameWidget_PlayTipsTest, ATapCountsOnlyAfterTheShowTimeAndTheTipEndsHalfASecondAfterItLeaves)
{
    struct Case
    {
        float tapAt;
        float endsAt;
    };
    // An early tap is swallowed and ignored; a later one sends the tip off; without one it leaves at the hide time.
    for (const Case& c : {Case{0.5f, 2.3f}, Case{1.0f, 1.5f}, Case{-1, 2.3f}}) {
        m_clock = 0;
        m_endedAt = -1;
        show(c.tapAt);
        run(3);
        EXPECT_NEAR(m_endedAt, c.endsAt, 0.05f) << c.tapAt;
        EXPECT_EQ(m_slot, nullptr) << "the owner's pointer is cleared";
    }
}

TEST_F(GameWidget_PlayTipsTest, ALineLongerThanTheScreenIsDrawnSmallerToFitIt)
{
    const engine::Size screen = engine::Director::instance().getWinSize();
    for (const std::string& text : {std::string("Three more!"), std::string(200, 'W')}) {
        show(-1, text);
        // Stops before the hide time of 1.8, while the tip is still up and m_tip can be read.
        run(1);
        auto* label = m_tip->findDescendant("TipText");
        ASSERT_NE(label, nullptr);
        // Measured in the tip's own space, which is as wide as the screen, so the label's scaling
        // counts.
        const engine::Rect shown = (m_tip->worldToNodeTransform() * label->nodeToWorldTransform())
                                       .applyToRect({{0, 0}, label->getContentSize()});
        EXPECT_GE(shown.minX(), 0) << text.size();
        EXPECT_LE(shown.maxX(), screen.width) << text.size();
        EXPECT_GT(shown.size.width, screen.width / 20) << "still readable";
        m_tip->removeFromParent();
    }
}

TEST_F(GameWidget_PlayTipsTest, WithoutItsBarTheTipStillEndsAndCallsBack)
{
    engine::SpriteFrameCache::instance().removeSpriteFrameByName("panelbar_9.png");
    show(-1);
    run(3);
    EXPECT_NEAR(m_endedAt, 2.3f, 0.05f) << "the win that waits on it goes on";
    EXPECT_EQ(m_slot, nullptr);
}

} // namespace
