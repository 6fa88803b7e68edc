/*
 * Sends touches to a menu and checks which items are selected and which callbacks run. The menu
 * sits in the fixture's scene, and callbacks append to the journal, so an empty journal means that
 * no item was activated. Picture, label and toggle items each show their selection or state in
 * their own way.
 */
#include "engine/ui/Menu.h"

#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

using engine::Sprite;
using engine::ui::Menu;
using engine::ui::MenuItem;
using engine::ui::MenuItemSprite;
using testing::ElementsAre;

namespace {

class MenuTest : public test::UiFixture
{
protected:
    /// A 100 x 40 picture item centred at (100, 100) of a menu at the origin; the selected picture is its second.
    MenuItemSprite* item(const std::string& name)
    {
        // The callback takes a copy of the name, since it runs long after this function and its
        // argument are gone.
        auto* item = MenuItemSprite::create(Sprite::createWithSpriteFrame(frame(100, 40)),
                                            Sprite::createWithSpriteFrame(frame(100, 40)), nullptr,
                                            [this, name](engine::Object*) { journal.push_back(name); });
        // The item covers x 50 to 150 and y 80 to 120, which is why (120, 110) hits it and (400,
        // 400) does not.
        item->setPosition({100, 100});
        menu->addItem(item);
        return item;
    }

    MenuTest()
    {
        menu = Menu::create();
        scene().addChild(menu);
    }

    Menu* menu;
};

} // namespace

TEST_F(MenuTest, AnItemShowsItsSelectedPictureUnderTheFingerAndActivatesWhereItIsLifted)
{
    MenuItemSprite* play = item("play");
    press({100, 100});
    EXPECT_TRUE(play->isSelected());
    EXPECT_TRUE(play->getSelectedImage()->isVisible());
    EXPECT_FALSE(play->getNormalImage()->isVisible());
    drag({400, 400});
    EXPECT_FALSE(play->isSelected());
    // Lifted off the item, the finger activates nothing, though the press began on it.
    release({400, 400});
    EXPECT_TRUE(journal.empty());

    tap({120, 110});
    EXPECT_THAT(journal, ElementsAre("play"));
    EXPECT_TRUE(play->getNormalImage()->isVisible());
}

// Each obstacle is undone before the next is set, so every tap meets just one. The last tap, with
// nothing in the way, shows that the item was able to answer all along.
TEST_F(MenuTest, DisabledOrHiddenMenusAndItemsTakeNoTouch)
{
    MenuItemSprite* play = item("play");
    play->setEnabled(false);
    tap({100, 100});
    play->setEnabled(true);
    play->setVisible(false);
    tap({100, 100});
    play->setVisible(true);
    menu->setEnabled(false);
    tap({100, 100});
    menu->setEnabled(true);
    scene().setVisible(false);
    tap({100, 100});
    EXPECT_TRUE(journal.empty());
    scene().setVisible(true);
    tap({100, 100});
    EXPECT_THAT(journal, ElementsAre("play"));
}

TEST_F(MenuTest, AToggleStepsThroughItsItemsAndALabelItemGrowsWhileSelected)
{
    auto* on = MenuItem::create();
    auto* off = MenuItem::create();
    on->setContentSize({50, 50});
    off->setContentSize({50, 50});
    auto* toggle = engine::ui::MenuItemToggle::create({on, off}, [this](engine::Object* sender) {
        journal.push_back(std::to_string(static_cast<engine::ui::MenuItemToggle*>(sender)->getSelectedIndex()));
    });
    toggle->setPosition({300, 300});
    menu->addItem(toggle);
    tap({300, 300});
    tap({300, 300});
    // The toggle steps before it calls back, so the first tap reports the new index 1; the second
    // wraps round to 0.
    EXPECT_THAT(journal, ElementsAre("1", "0"));
    EXPECT_EQ(toggle->getSelectedItem(), on);

    engine::Node* text = engine::Node::create();
    text->setContentSize({80, 20});
    auto* label = engine::ui::MenuItemLabel::create(text, [this](engine::Object*) { journal.push_back("label"); });
    label->setPosition({100, 500});
    menu->addItem(label);
    press({100, 500});
    // The label grows only while pressed and must return to scale 1 when let go, or repeated
    // presses would leave it enlarged.
    EXPECT_FLOAT_EQ(label->getScale(), 1.2f);
    release({100, 500});
    EXPECT_FLOAT_EQ(label->getScale(), 1);
    EXPECT_EQ(journal.back(), "label");
}
