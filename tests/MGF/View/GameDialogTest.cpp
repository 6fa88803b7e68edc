/*
 * Tests the dialog with a background and a row of buttons, using real picture files written to a
 * temporary folder. The dialog lays itself out when it is added to the dialog layer, so the tests
 * add it first and then look at positions, scale and callbacks.
 */
#include "MGF/View/GameDialog.h"

#include "MGF/View/MGF_GameLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/MGF/App/AppFixture.h"

#include <gtest/gtest.h>

namespace {

class GameDialogTest : public test::AppFixture
{
protected:
    GameDialogTest()
    {
        engine::files::addSearchPath(folder.path().string());
        // The layout results rest on these widths: 100 for a button and 600 for the panel.
        for (const auto& [name, width] : {std::pair{"button.png", 100}, std::pair{"panel.png", 600}}) {
            engine::Image image{width, 80, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 80 * 4, 200)};
            image.savePng((folder.path() / name).string());
        }
    }

    // The loop index becomes the button's tag, which is how the callback test tells the buttons
    // apart.
    GameDialog* dialogWithButtons(int count)
    {
        GameDialog* dialog = GameDialog::createWithColor({0, 0, 0, 128});
        dialog->setBG("panel.png");
        for (int i = 0; i < count; ++i)
            dialog->addButton("button.png", "button.png", "", i);
        return dialog;
    }
};

} // namespace

TEST_F(GameDialogTest, ButtonsShareTheWidthAndTheLayoutIsMadeOnce)
{
    GameDialog* dialog = dialogWithButtons(3);
    app().m_pRootLayer->addDialog(dialog, false);
    std::vector<float> lefts;
    for (const auto& button : dialog->getMenuButton()->getChildren())
        lefts.push_back(button->getPosition().x);
    // Each button gets 600 / 3 = 200 and sits in the middle of it: (200 - 100) / 2 = 50, then 200
    // further each time.
    EXPECT_EQ(lefts, (std::vector<float>{50, 250, 450}));

    // It pops in to full size, and does not lay out or pop again when it comes back.
    advance(0.3f);
    EXPECT_FLOAT_EQ(dialog->getContainer()->getScale(), 1.0f);
    // Holds a reference while the dialog has no parent; otherwise removing it could delete it
    // before it is added again.
    const engine::Ptr<GameDialog> keep = dialog;
    app().m_pRootLayer->m_pDialogLayer->removeChild(dialog, false);
    engine::Node* container = dialog->getContainer();
    app().m_pRootLayer->addDialog(dialog, false);
    // The same container means that no second layout was made. Its scale is read without advancing
    // time, so a new pop would show.
    EXPECT_EQ(dialog->getContainer(), container);
    EXPECT_FLOAT_EQ(container->getScale(), 1.0f);
}

TEST_F(GameDialogTest, AnyButtonReportsItselfAndClosesTheDialogEvenWithoutACallback)
{
    for (const bool withCallback : {true, false}) {
        GameDialog* dialog = dialogWithButtons(2);
        // Tags start at 0, so -1 can only mean that the callback did not run.
        int reported = -1;
        if (withCallback)
            dialog->setCallback([&reported](engine::Node* sender, GamePopupLayer*) { reported = sender->getTag(); });
        app().m_pRootLayer->addDialog(dialog, true);
        auto* second = static_cast<engine::ui::MenuItem*>(dialog->getMenuButton()->getChildren()[1].get());
        second->activate();
        EXPECT_EQ(reported, withCallback ? 1 : -1);
        // No time is advanced after the click, so the dialog has to leave the layer within
        // activate itself.
        EXPECT_EQ(app().m_pRootLayer->m_pDialogLayer->getChildrenCount(), 0u);
    }
}
