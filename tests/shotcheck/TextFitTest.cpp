// The pictures' text-fit check, on small screens built for each fault it must catch and on the same screens laid
// out well, which it must pass.

#include "tests/shots/TextFit.h"

#include "GameLogic/Common/Abs_GameDialog.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/text/LabelFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const engine::Rect kScreen{{0, 0}, {540, 960}};

class TextFitTest : public test::LabelFixture
{
protected:
    TextFitTest()
    {
        // The wooden panel by its name, so that the check knows where its paper lies.
        engine::SpriteFrameCache::instance().addSpriteFrame(frame(400, 400), "panel_wood.png");
        engine::SpriteFrameCache::instance().addSpriteFrame(frame(100, 60), "plain.png");
        engine::SpriteFrameCache::instance().addSpriteFrame(frame(80, 20), "price_strike.png");
        m_root = engine::Node::create();
        m_root->setContentSize(kScreen.size);
    }
    ~TextFitTest() override { engine::SpriteFrameCache::instance().removeSpriteFrames(); }

    /// A plain picture made in memory, so that widgets have a size without any files.
    static engine::SpriteFrame* frame(int width, int height)
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
        engine::Texture* texture = engine::Texture::createWithPixels(std::move(pixels), width, height);
        return engine::SpriteFrame::create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }

    /// A view of its own under the root, as a screen or a dialog is.
    engine::Node* view()
    {
        engine::Node* view = engine::Node::create();
        m_root->addChild(view);
        return view;
    }
    static engine::Label* label(engine::Node* parent, const std::string& text, engine::Vec2 at)
    {
        engine::Label* label = engine::Label::createWithTTF(text, "game.ttf", 30);
        label->setPosition(at);
        parent->addChild(label);
        return label;
    }
    static engine::ui::ImageView* picture(engine::Node* parent, const std::string& frame, engine::Vec2 at)
    {
        engine::ui::ImageView* image = engine::ui::ImageView::create(frame);
        image->setAnchorPoint({0, 0});
        image->setPosition(at);
        parent->addChild(image);
        return image;
    }
    /// A button of the plain picture, 100 by 60, its lower left corner at `at`.
    static engine::ui::Button* button(engine::Node* parent, engine::Vec2 at)
    {
        engine::ui::Button* button = engine::ui::Button::create("plain.png");
        button->setAnchorPoint({0, 0});
        button->setPosition(at);
        parent->addChild(button);
        return button;
    }
    std::vector<std::string> misfits() { return shots::misfits(m_root.get(), kScreen); }

    engine::Ptr<engine::Node> m_root;
};

struct Case
{
    const char* fault;
    /// Builds the screen with the fault when true, and the same screen laid out well when false.
    std::function<void(engine::Node* view, bool fault)> build;
    const char* found;
};

TEST_F(TextFitTest, EachFaultIsFoundAndTheSameScreenLaidOutWellPasses)
{
    const Case cases[] = {
        {"a text past the screen's edge",
         [](engine::Node* view, bool fault) {
             label(view, "Harvest time", {fault ? 500.f : 270.f, 480});
         },
         "points past the screen's edge"},
        // A clear layer that only groups a screen passes no opacity on: what it holds is drawn, and measured.
        {"a text past the screen's edge in a clear group",
         [](engine::Node* view, bool fault) {
             engine::Node* group = engine::Node::create();
             group->setCascadeOpacityEnabled(false);
             group->setOpacity(0);
             view->addChild(group);
             label(group, "Harvest time", {fault ? 500.f : 270.f, 480});
         },
         "points past the screen's edge"},
        {"a text on a wooden panel's frame",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "panel_wood.png", {70, 280});
             label(panel, "Sow", {fault ? 50.f : 200.f, 200});
         },
         "points onto the frame of"},
        // The paper lies as far inside the frame's right edge as inside its left: a text set against its right edge
        // stands on it, one as close to the left edge's stands on the frame.
        {"a text on a wooden panel's frame, at the paper's edge",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "panel_wood.png", {70, 280});
             engine::Label* word = label(panel, "Sow", {fault ? 67.f : 324.f, 200});
             word->setAnchorPoint({fault ? 0.f : 1.f, 0.5f});
         },
         "points onto the frame of"},
        {"a widget past its parent's edge",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "plain.png", {200, 400});
             panel->setContentSize({200, 100});
             picture(panel, "plain.png", {fault ? 130.f : 50.f, 20});
         },
         "points past"},
        // A badge stands out of its button by a good part of itself; a pill a little past the button's face has
        // slipped off it.
        {"a pill past its button's side",
         [](engine::Node* view, bool fault) {
             engine::ui::Button* face = button(view, {200, 400});
             picture(face, "plain.png", {fault ? 32.f : 10.f, 15})->setContentSize({80, 30});
         },
         "points past"},
        {"a pill past its button's foot",
         [](engine::Node* view, bool fault) {
             engine::ui::Button* face = button(view, {200, 400});
             picture(face, "plain.png", {10, fault ? -10.f : 4.f})->setContentSize({80, 50});
         },
         "points past"},
        // A group that only lays out the button's face draws nothing: the text is held to the button the player sees.
        {"a text in a group wider than its button, past the button",
         [](engine::Node* view, bool fault) {
             engine::ui::Button* face = button(view, {200, 400});
             engine::ui::Panel* group = engine::ui::Panel::create();
             group->setContentSize({200, 60});
             face->addChild(group);
             label(group, "Sow", {fault ? 95.f : 50.f, 30});
         },
         "points past"},
        {"a widget off a wooden panel's paper",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "panel_wood.png", {70, 280});
             picture(panel, "plain.png", {fault ? 250.f : 150.f, 200});
         },
         "off the paper of"},
        // Wider than the paper, a list that leaves it on one side spills onto the frame; laid out well, a card as
        // wide reaches across the paper to the frame on both sides.
        {"a list wider than a wooden panel's paper, off one side of it",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "panel_wood.png", {70, 280});
             picture(panel, "plain.png", {fault ? 80.f : 42.f, 130})->setContentSize({300, 200});
         },
         "off the paper of"},
        {"a list off a wooden panel's paper",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* panel = picture(view, "panel_wood.png", {70, 280});
             engine::ui::ScrollView* list = engine::ui::ScrollView::create({200, 180});
             list->setPosition({fault ? 150.f : 90.f, 140});
             panel->addChild(list);
         },
         "off the paper of"},
        {"two texts of one view that overlap",
         [](engine::Node* view, bool fault) {
             label(view, "Level 5", {270, 500});
             label(view, "Great harvest!", {270, fault ? 510.f : 600.f});
         },
         "runs into"},
        {"a word turned on a stamp whose corners leave it",
         [](engine::Node* view, bool fault) {
             engine::ui::ImageView* stamp = picture(view, "plain.png", {200, 400});
             stamp->setName("stamp");
             stamp->setContentSize({100, 50});
             engine::Label* word = label(stamp, "Grown", {50, 25});
             word->setRotation(-30);
             word->setScale(fault ? 1 : 0.6f);
         },
         "points past stamp"},
        // Laid out well, the upright text stands within the box around the turned one, but clear of its letters.
        {"a turned word over a text beside it",
         [](engine::Node* view, bool fault) {
             label(view, "Grown", {270, 600})->setRotation(-30);
             label(view, "Harvest", fault ? engine::Vec2{305, 585} : engine::Vec2{339, 578});
         },
         "runs into"},
        {"a count over the price beside it",
         [](engine::Node* view, bool fault) {
             label(view, "200", {fault ? 290.f : 240.f, 480});
             label(view, "150", {320, 480});
         },
         "runs into"},
        // Laid out well, the stroke still crosses its own price.
        {"a count over the stroke through a price",
         [](engine::Node* view, bool fault) {
             label(view, "200", {fault ? 270.f : 240.f, 480});
             label(view, "150", {320, 480});
             picture(view, "price_strike.png", {280, 470})->setName("strike");
         },
         "runs into the stroke strike"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        m_root->removeAllChildren();
        c.build(view(), false);
        EXPECT_THAT(misfits(), IsEmpty());
        m_root->removeAllChildren();
        c.build(view(), true);
        EXPECT_THAT(misfits(), Contains(HasSubstr(c.found)));
    }
}

// Texts of two views may overlap: a dialog stands over its screen. Hidden ones, and a close button set across a
// corner, are not held to anything.
TEST_F(TextFitTest, WhatIsMeantToCrossOrCoverPasses)
{
    label(view(), "Level 5", {270, 500});
    label(view(), "Great harvest!", {270, 505});
    label(view(), "Hidden", {530, 100})->setVisible(false);
    engine::Node* faded = view();
    faded->setOpacity(0);
    label(faded, "Faded out", {530, 200});
    engine::ui::ImageView* panel = picture(view(), "plain.png", {200, 700});
    panel->setContentSize({200, 100});
    picture(panel, "plain.png", {170, 70}); // its middle lies outside, past the corner
    EXPECT_THAT(misfits(), IsEmpty());
}

// A screen may hold its dialogs as its own children: a dialog covers the screen's texts as one above it does, while
// two texts of the screen itself still may not overlap.
TEST_F(TextFitTest, ADialogHeldByItsScreenCoversTheScreensTexts)
{
    struct HeldDialog final : Abs_GameDialog
    {};
    engine::Node* screen = view();
    label(screen, "00:09:58", {270, 300});
    const engine::Ptr<HeldDialog> dialog = engine::make<HeldDialog>();
    screen->addChild(dialog.get(), 1);
    label(dialog.get(), "You need more supplies.", {270, 302});
    EXPECT_THAT(misfits(), IsEmpty());
    label(screen, "05:33:18", {270, 304});
    EXPECT_THAT(misfits(), Contains(HasSubstr("runs into")));
}

// A dialog's panel hides what the screen beneath it draws there: two texts of the screen that run into each other and
// a pill slipped off its button, under the panel, are not seen. Each way the panel can leave them in sight finds
// them, and the dialog's own texts on its panel are still measured.
TEST_F(TextFitTest, WhatADialogsPanelCoversIsNotSeen)
{
    struct Placement
    {
        const char* panel;
        /// The view the panel stands in: over the screen, or under it.
        bool over;
        engine::Rect box;
        std::uint8_t opacity;
        bool hides;
    };
    const Placement placements[] = {
        {"over both", true, {{70, 280}, {400, 500}}, 255, true},
        {"under the screen", false, {{70, 280}, {400, 500}}, 255, false},
        {"beside them", true, {{70, 0}, {400, 200}}, 255, false},
        {"over the texts' tops only", true, {{70, 512}, {400, 268}}, 255, false},
        {"see-through", true, {{70, 280}, {400, 500}}, 128, false},
    };
    for (const Placement& placement : placements) {
        SCOPED_TRACE(placement.panel);
        m_root->removeAllChildren();
        engine::Node* under = placement.over ? nullptr : view();
        engine::Node* screen = view();
        label(screen, "Level 5", {270, 500});
        label(screen, "Great harvest!", {270, 510});
        picture(button(screen, {220, 380}), "plain.png", {32, 15})->setContentSize({80, 30});
        engine::ui::ImageView* panel = picture(under ? under : view(), "plain.png", placement.box.origin);
        panel->setContentSize(placement.box.size);
        panel->setOpacity(placement.opacity);
        const std::vector<std::string> found = misfits();
        if (placement.hides) {
            EXPECT_THAT(found, IsEmpty());
        } else {
            EXPECT_THAT(found, Contains(HasSubstr("runs into")));
            EXPECT_THAT(found, Contains(HasSubstr("points past")));
        }
    }
    // On its own panel, the dialog's texts are what the player sees.
    m_root->removeAllChildren();
    view();
    engine::ui::ImageView* panel = picture(view(), "plain.png", {70, 280});
    panel->setContentSize({400, 500});
    label(panel, "Level 5", {200, 220});
    label(panel, "Great harvest!", {200, 230});
    EXPECT_THAT(misfits(), Contains(HasSubstr("runs into")));
}

// What the eye passes though the boxes say otherwise: a star taller than the track it stands on, a badge over a
// button's top, a button on the foot of a wooden panel's frame, a count set tight under its word (its line box keeps
// room for letters it lacks), and a row scrolled out of its list under a button's word.
TEST_F(TextFitTest, WhatOnlyTheBoxesWouldSayRunsOverPasses)
{
    engine::ui::ImageView* track = picture(view(), "plain.png", {100, 100});
    track->setContentSize({300, 20});
    picture(track, "plain.png", {100, -20})->setContentSize({40, 60});
    engine::ui::Button* button = engine::ui::Button::create("plain.png");
    button->setPosition({400, 600});
    view()->addChild(button);
    picture(button, "plain.png", {30, 30})->setContentSize({30, 50});
    engine::ui::ImageView* panel = picture(view(), "panel_wood.png", {70, 280});
    picture(panel, "plain.png", {150, 100});
    engine::Node* bar = view();
    label(bar, "Moves", {270, 880});
    engine::Label* count = engine::Label::createWithTTF("25", "game.ttf", 60);
    count->setPosition({270, 838});
    bar->addChild(count);
    engine::Node* dialog = view();
    engine::ui::ScrollView* list = engine::ui::ScrollView::create({300, 100});
    list->setPosition({120, 200});
    dialog->addChild(list);
    label(list->getInnerContainer(), "Dell Millet", {150, -40});
    label(dialog, "Send", {270, 160});
    // A name on one line whose letters fit its box, though its line box, with room for accents, does not.
    engine::ui::Text* name = engine::ui::Text::create("Maple", "game.ttf", 50);
    name->setContentSize({188, 56});
    name->setPosition({270, 400});
    view()->addChild(name);
    EXPECT_THAT(misfits(), IsEmpty());
}

TEST_F(TextFitTest, ATextTooTallForItsBoxAndAWordBrokenAcrossLinesAreFound)
{
    engine::ui::Text* boxed = engine::ui::Text::create("Plant carrots and tomatoes", "game.ttf", 30);
    boxed->setContentSize({200, 30});
    boxed->setPosition({270, 300});
    view()->addChild(boxed);
    engine::ui::Text* narrow = engine::ui::Text::create("Strawberries", "game.ttf", 30);
    narrow->setContentSize({60, 200});
    narrow->setPosition({270, 700});
    view()->addChild(narrow);
    // One line whose very letters stand past its box.
    engine::ui::Text* low = engine::ui::Text::create("Harvest", "game.ttf", 50);
    low->setContentSize({300, 20});
    low->setPosition({270, 500});
    view()->addChild(low);
    const std::vector<std::string> found = misfits();
    EXPECT_THAT(found, Contains(HasSubstr("points of height")));
    EXPECT_THAT(found, Contains(HasSubstr("\"Harvest\": needs")));
    EXPECT_THAT(found, Contains(HasSubstr("breaks a word")));
}

} // namespace
