/*
 * Types values into the debug panel's edit boxes and checks that they land in the play settings at
 * once, using the drop time as the example. A box is tied to its setting by its tag, so the test
 * finds the box by tag and later changes the tag to one that names no row.
 */
#include "GameLogic/BoardView/GameWidget_Debug.h"

#include "GameLogic/Model/GameConfig_Play.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GameWidget_DebugTest = test::SceneFixture;

// Looks through the scroll views in the panel for the edit box tagged with the row, and returns
// null if there is none.
engine::ui::EditBox* rowBox(GameWidget_Debug& panel, int row)
{
    for (const auto& child : panel.getChildren()) {
        if (auto* scroll = dynamic_cast<engine::ui::ScrollView*>(child.get())) {
            for (const auto& item : scroll->getInnerContainer()->getChildren()) {
                auto* box = dynamic_cast<engine::ui::EditBox*>(item.get());
                if (box && box->getTag() == row)
                    return box;
            }
        }
    }
    return nullptr;
}

TEST_F(GameWidget_DebugTest, ConfirmedEditsGoStraightIntoTheirSetting)
{
    engine::Ptr<GameWidget_Debug> panel = GameWidget_Debug::create();
    panel->relayout({640, 960});
    // Laying out twice must not add the rows a second time.
    panel->relayout({640, 960});
    EXPECT_EQ(panel->rowCount(), 18u);
    engine::ui::EditBox* drop = rowBox(*panel, 2);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getPlaceHolder(), "0.080000");

    const float before = GameConfig_Play::s_fTime_drop;
    drop->setText("0.125");
    panel->editBoxReturn(drop);
    EXPECT_FLOAT_EQ(GameConfig_Play::s_fTime_drop, 0.125f);
    drop->setText("");
    panel->editBoxReturn(drop);
    EXPECT_FLOAT_EQ(GameConfig_Play::s_fTime_drop, 0) << "an empty box stores nothing but zero";
    // The setting is shared by the whole program, so it is restored here. The last check then
    // compares against this value.
    GameConfig_Play::s_fTime_drop = before;

    drop->setTag(19);
    drop->setText("5");
    panel->editBoxReturn(drop);
    EXPECT_FLOAT_EQ(GameConfig_Play::s_fTime_drop, before) << "a tag naming no row changes nothing";
}

} // namespace
