/*
 * Runs the goals popup in the play fixture: one test compares its layout for different opening
 * parameters, the other its timing when tapped or left alone. Time moves only through advance(),
 * so the seconds passed to it and the order of taps are the substance of the second test. A
 * listener on the disappear notification adds to m_gone, which runs on across the popups opened
 * within a test.
 */
#include "GameLogic/Play/BattleGoalsLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <memory>

namespace {

class BattleGoalsLayerTest : public test::PlayFixture
{
protected:
    BattleGoalsLayerTest()
    {
        m_model = std::make_unique<GameModel_Chessboard>();
        EXPECT_TRUE(m_model->loadMapData(2)) << "a level with two goals";
        // The listener node doubles as the key by which the destructor takes this callback off
        // again; the callback captures the fixture, so it must not outlive it.
        app().addNotifyListener("notify_goals_view_disappear", m_listener.get(),
                                [this](engine::Object*, const std::string&) { ++m_gone; });
    }
    ~BattleGoalsLayerTest() override { app().removeNotifyListener(m_listener.get()); }

    BattleGoalsLayer* open(const std::string& param)
    {
        m_popup = static_cast<BattleGoalsLayer*>(BattleGoalsLayer::createMe(param));
        app().m_pRootLayer->m_pContentLayer->addChild(m_popup.get());
        return m_popup.get();
    }
    engine::Node* layout() const { return m_popup->getLayout(); }

    std::unique_ptr<GameModel_Chessboard> m_model;
    engine::Ptr<engine::Node> m_listener = engine::Node::create();
    // Holds a reference, so a popup that has left the tree can still be asked for its parent. Each
    // open() replaces it.
    engine::Ptr<BattleGoalsLayer> m_popup;
    int m_gone = 0;
};

TEST_F(BattleGoalsLayerTest, TheGoalsOfANormalLevelShowWithTheirCountsInTheMiddle)
{
    // "0" and an empty parameter must give the same picture.
    for (const char* param : {"0", ""}) {
        open(param);
        EXPECT_TRUE(shown(layout(), "ItemIcon_1"));
        EXPECT_TRUE(shown(layout(), "ItemIcon_2"));
        EXPECT_FALSE(shown(layout(), "ItemIcon_3"));
        auto* count = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(layout(), "ItemCount_2"));
        EXPECT_EQ(count->getString(), std::to_string(m_model->m_vGoals[1].required));
        const engine::Node* row = engine::ui::Widget::find(layout(), "ContentPanel");
        const engine::Node* first = engine::ui::Widget::find(layout(), "ItemIcon_1");
        const float width = first->getContentSize().width;
        // The two cells are centred as one block: in a row 400 wide with cells of 100, the first
        // stands at 100.
        EXPECT_FLOAT_EQ(first->getPositionX(), (row->getContentSize().width - 2 * width) / 2);
        // Each goal's picture at 0.45 of its size, in the middle of its cell.
        for (const char* name : {"ItemIcon_1", "ItemIcon_2"}) {
            const engine::Node* cell = engine::ui::Widget::find(layout(), name);
            const engine::Node* icon = nullptr;
            for (const auto& child : cell->getChildren())
                if (dynamic_cast<const engine::Sprite*>(child.get()))
                    icon = child.get();
            ASSERT_NE(icon, nullptr) << name;
            EXPECT_FLOAT_EQ(icon->getScale(), 0.45f) << name;
            EXPECT_EQ(icon->getPosition(),
                      (engine::Vec2{cell->getContentSize().width / 2, cell->getContentSize().height / 2}))
                << name;
        }
        m_popup->removeFromParent();
    }
    open("3");
    EXPECT_FALSE(shown(layout(), "ItemCount_1")) << "a boss level shows the pieces alone";
}

TEST_F(BattleGoalsLayerTest, ItGoesByItselfOrAtATapOnceItHasComeIn)
{
    open("0");
    // The first tap lands at 0.2 s and must not close the popup, which is still there at 0.8 s.
    // The second tap closes it within half a second.
    advance(0.2f);
    ASSERT_TRUE(tap(layout(), "BackgroundButton"));
    advance(0.6f);
    EXPECT_NE(m_popup->getParent(), nullptr) << "too early to close";
    ASSERT_TRUE(tap(layout(), "BackgroundButton"));
    advance(0.5f);
    EXPECT_EQ(m_gone, 1);
    EXPECT_EQ(m_popup->getParent(), nullptr);
    advance(2);
    EXPECT_EQ(m_gone, 1) << "the timer no longer fires";

    open("0");
    advance(2.1f);
    // The result of this tap is left unchecked; what counts is that m_gone rises by one only.
    tap(layout(), "BackgroundButton");
    advance(1);
    EXPECT_EQ(m_gone, 2) << "a tap while it leaves changes nothing";
}

} // namespace
