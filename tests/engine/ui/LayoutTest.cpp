/*
 * Checks how widgets take size and position from their parent, and how the layout reader turns
 * JSON into a widget tree. The first tests build parents and children by hand and resize the
 * parent. The reader tests write files into a temporary folder or pass the text directly, then
 * look widgets up by name or read the log. Shared styles and sprite frames live in the engine
 * rather than in a test, so the fixture sets them up and clears them around each one.
 */
#include "engine/core/Missing.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gmock/gmock.h>

using engine::Size;
using engine::Vec2;
using engine::ui::Extent;
using engine::ui::LayoutReader;
using engine::ui::Widget;

namespace {

// Puts three frames into the shared cache under the names that the JSON below uses. The styles are
// reloaded at both ends because tests here write different styles.json files, and one test's
// styles must not answer for another's.
class LayoutTest : public test::UiFixture
{
protected:
    LayoutTest()
    {
        LayoutReader::reloadStyles();
        auto& frames = engine::SpriteFrameCache::instance();
        frames.addSpriteFrame(frame(120, 100), "button_green.png");
        frames.addSpriteFrame(frame(60, 60), "close.png");
        frames.addSpriteFrame(frame(100, 100), "wood.png");
    }
    ~LayoutTest() override
    {
        engine::SpriteFrameCache::destroyInstance();
        LayoutReader::reloadStyles();
    }

    // Null means either that the name was not found or that the widget is of another type, so one
    // ASSERT_TRUE on the result covers both.
    template <typename T = Widget>
    static T* find(Widget* root, std::string_view name)
    {
        return dynamic_cast<T*>(Widget::find(root, name));
    }

    // The reader's paths are relative to this folder: what is written as "dialogs/Rate.json" is
    // read by the same name. As a member it exists before the constructor's body runs and outlives
    // the destructor's.
    test::WritableFolder folder;
};

// Shared styles, written as styles.json. "closeButton" has no "z" here, while the layout's style
// of that name has one, which lets the test tell which of the two was used.
constexpr const char* kStyles = R"({
  "format": "styles",
  "styles": {
    "greenButton": { "type": "button", "normal": "button_green.png", "slice": [40, 40, 40, 48], "size": [300, 112],
                     "fontSize": 48, "textColour": "#FFFDF4", "outline": { "colour": "#24581F", "width": 3 } },
    "closeButton": { "type": "button", "normal": "close.png" },
    "dimmer": { "type": "panel", "backgroundColour": "#00000082", "touchable": true },
    "woodPanel": { "type": "image", "image": "wood.png", "slice": [24, 24, 24, 24] }
  }
})";

// A sample that mixes the ways a widget gets its values: OkButton has no type of its own and takes
// it from its style, CloseButton has no size and takes its picture's, and Star names a picture
// that is not among the cached frames.
constexpr const char* kLayout = R"({
  "format": "layout",
  "size": [640, 960],
  "styles": { "closeButton": { "type": "button", "normal": "close.png", "z": 5 } },
  "root": {
    "type": "panel", "name": "Root", "size": ["100%", "100%"],
    "children": [
      { "type": "panel", "name": "Dimmer", "style": "dimmer", "size": ["100%", "100%"] },
      { "type": "image", "name": "Board", "style": "woodPanel", "position": ["50%", "50%"], "size": [560, 420],
        "children": [
          { "type": "text", "name": "Title", "text": "Rate us", "position": ["50%", 360] },
          { "style": "greenButton", "name": "OkButton", "text": "OK", "position": ["50%", 80], "tag": 1 },
          { "style": "closeButton", "name": "CloseButton", "margin": { "right": -10, "top": -10 } },
          { "type": "image", "name": "Star", "image": "star.png", "visible": false }
        ] },
      { "type": "listView", "name": "List", "size": [200, 300], "gap": 4,
        "children": [ { "type": "panel", "name": "RowA", "size": [200, 50] },
                      { "type": "panel", "name": "RowB", "size": [200, 50] } ] }
    ]
  }
})";

} // namespace

// Covers margins on one side of an axis, which place the widget, and on both sides, which also
// give it its size. Each resize of the parent takes effect at once, with no frame stepped in
// between.
TEST_F(LayoutTest, PercentagesAndMarginsFollowTheParentsSize)
{
    auto* parent = engine::ui::Panel::create();
    parent->setContentSize({200, 100});
    Widget* child = Widget::create();
    child->setAnchorPoint({0.5f, 0.5f});
    child->setLayoutSize(Extent::fraction(0.5f), Extent::points(20));
    // Left and bottom stay unset, so the child is held only by its right and top edges and keeps
    // its own size.
    child->setMargin({.right = 10, .top = 5});
    parent->addChild(child);
    EXPECT_EQ(child->getContentSize(), Size(100, 20));
    // With the anchor in the middle, half the child's size comes off as well: x is 200 - 10 - 50 =
    // 140 and y is 100 - 5 - 10 = 85.
    EXPECT_EQ(child->getPosition(), Vec2(200 - 10 - 50, 100 - 5 - 10));

    parent->setContentSize({400, 300});
    EXPECT_EQ(child->getContentSize(), Size(200, 20));
    EXPECT_EQ(child->getPosition(), Vec2(400 - 10 - 100, 300 - 5 - 10));

    Widget* stretched = Widget::create();
    // The top margin of 0 counts as set, so with the bottom one it fixes the height: 300 - 0 - 100
    // = 200. The width is 400 - 10 - 30 = 360.
    stretched->setMargin({.left = 10, .right = 30, .top = 0, .bottom = 100});
    parent->addChild(stretched);
    EXPECT_EQ(stretched->getContentSize(), Size(360, 200));
    EXPECT_EQ(stretched->getPosition(), Vec2(10, 100));

    // Placed by hand, a widget stays put.
    child->setPosition({1, 2});
    parent->setContentSize({100, 100});
    EXPECT_EQ(child->getPosition(), Vec2(1, 2));
    // The margins still apply in the smaller parent: 100 - 10 - 30 leaves 60 across, and 100 - 0 -
    // 100 leaves nothing in height.
    EXPECT_EQ(stretched->getContentSize(), Size(60, 0));
}

// The parent is a plain layer or node here, so the child must follow size changes of parents that
// know nothing of widget layout.
TEST_F(LayoutTest, PercentagesFollowAParentThatIsNoWidget)
{
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize({200, 100});
    Widget* child = Widget::create();
    child->setPositionPercent({0.5f, 0.25f});
    child->setSizePercent({1, 0.5f});
    layer->addChild(child);
    EXPECT_EQ(child->getPosition(), Vec2(100, 25));
    EXPECT_EQ(child->getContentSize(), Size(200, 50));

    layer->setContentSize({400, 200});
    EXPECT_EQ(child->getPosition(), Vec2(200, 50));
    EXPECT_EQ(child->getContentSize(), Size(400, 100));

    // Taken out and put under another parent, it takes its place there.
    engine::Node* other = engine::Node::create();
    other->setContentSize({40, 40});
    child->removeFromParentAndCleanup(false);
    other->addChild(child);
    // The fractions outlast the removal and are applied to the new parent: 0.5 and 0.25 of 40 give
    // (20, 10).
    EXPECT_EQ(child->getPosition(), Vec2(20, 10));
}

// Reads the sample from disk and checks each source of a value in turn: the layout, its own
// styles, the shared styles and the pictures' sizes. It then resizes the root without reading the
// file again.
TEST_F(LayoutTest, TheReaderBuildsASampleLayoutWithStylesAndLaysItOutAgainOnResize)
{
    folder.write("styles.json", kStyles);
    folder.write("dialogs/Rate.json", kLayout);
    // Four bytes per pixel, 30 x 20 pixels; the size differs from every cached frame, so the check
    // on Star proves that this file was loaded.
    engine::Image star{30, 20, std::vector<std::uint8_t>(30 * 20 * 4, 200)};
    ASSERT_TRUE(star.savePng(folder.root() + "dialogs/star.png"));

    const engine::Ptr<Widget> root = LayoutReader::read("dialogs/Rate.json");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->getName(), "Root");
    // The root has no parent, so its 100% is taken of the "size" given at the top of the file.
    EXPECT_EQ(root->getContentSize(), Size(640, 960));

    Widget* dimmer = find(root, "Dimmer");
    ASSERT_TRUE(dimmer);
    EXPECT_TRUE(dimmer->isTouchEnabled());
    EXPECT_EQ(dimmer->getContentSize(), Size(640, 960));

    auto* board = find<engine::ui::ImageView>(root, "Board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->getPosition(), Vec2(320, 480));
    EXPECT_EQ(board->getContentSize(), Size(560, 420));

    auto* ok = find<engine::ui::Button>(root, "OkButton");
    ASSERT_TRUE(ok);
    // The two coordinates may differ in kind: "50%" is half of the board's 560, while 80 is plain
    // points.
    EXPECT_EQ(ok->getPosition(), Vec2(280, 80));
    // The size in the style wins over the 120 x 100 of the button's picture.
    EXPECT_EQ(ok->getContentSize(), Size(300, 112));
    EXPECT_EQ(ok->getTag(), 1);
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleLabel()->getFontSize(), 48);
    EXPECT_TRUE(ok->isTouchEnabled());

    auto* close = find<engine::ui::Button>(root, "CloseButton");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getLocalZOrder(), 5); // the file's own style hides the shared one
    EXPECT_EQ(close->getContentSize(), Size(60, 60));
    // A negative margin pushes the button 10 points out over the board's corner: its centre is at
    // 560 + 10 - 30 = 540 and 420 + 10 - 30 = 400.
    EXPECT_EQ(close->getPosition(), Vec2(560 + 10 - 30, 420 + 10 - 30));

    auto* title = find<engine::ui::Text>(root, "Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Rate us");
    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_GT(title->getContentSize().width, 0);
    EXPECT_EQ(title->getPosition(), Vec2(280, 360));

    auto* picture = find<engine::ui::ImageView>(root, "Star");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getContentSize(), Size(30, 20)); // found beside the layout
    EXPECT_FALSE(picture->isVisible());

    auto* list = find<engine::ui::ListView>(root, "List");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "RowB");
    // Rows stack downwards from the top of the 300-point list: RowA takes 50, the gap 4 and RowB
    // another 50, so RowB's lower edge is at 196.
    EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(0, 300 - 50 - 4 - 50));

    std::vector<std::string> missed;
    // The handler is global to the engine and refers to a local vector, so it is cleared below
    // before that vector goes.
    engine::setMissingHandler([&](engine::MissingKind, std::string_view name) { missed.emplace_back(name); });
    EXPECT_EQ(find(root, "NoSuchButton"), nullptr);
    EXPECT_EQ(Widget::findIfPresent(root, "NoSuchLabel"), nullptr);
    engine::setMissingHandler({});
    // Only the plain lookup reports a missing name; findIfPresent is for names that may rightly be
    // absent.
    EXPECT_THAT(missed, testing::ElementsAre("NoSuchButton"));

    root->setContentSize({720, 1280});
    EXPECT_EQ(board->getPosition(), Vec2(360, 640));
    EXPECT_EQ(dimmer->getContentSize(), Size(720, 1280));
    // The board has a fixed size, so the button inside it does not move although the board itself
    // does.
    EXPECT_EQ(close->getPosition(), Vec2(560 + 10 - 30, 420 + 10 - 30));
}

// Any mistake rejects the whole layout, even one in a grandchild, and leaves exactly one log line
// that names the file.
TEST_F(LayoutTest, AMalformedOrMissingLayoutLogsOneLineAndYieldsNull)
{
    // Wraps a root in an otherwise valid file, so that such a case can fail only for what its root
    // says.
    const auto layout = [](const std::string& root) { return R"({"format": "layout", "root": )" + root + "}"; };
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "{\"format\": "},
        {"another kind", R"({"format": "sheet", "root": {"type": "panel"}})"},
        {"another version", R"({"format": "layout", "version": "2", "root": {"type": "panel"}})"},
        {"no root", R"({"format": "layout"})"},
        {"an unknown key at the top", R"({"format": "layout", "sise": [1, 1], "root": {"type": "panel"}})"},
        {"an unknown widget key", layout(R"({"type": "panel", "sise": [1, 2]})")},
        {"a key of another type", layout(R"({"type": "panel", "normal": "close.png"})")},
        {"a wrong type of value", layout(R"({"type": "panel", "visible": 1})")},
        {"a bad colour", layout(R"({"type": "panel", "colour": "#12345"})")},
        {"a colour with alpha where none may be", layout(R"({"type": "panel", "colour": "#11223344"})")},
        {"a percentage without its sign", layout(R"({"type": "panel", "size": ["50", 10]})")},
        {"an opacity out of range", layout(R"({"type": "panel", "opacity": 300})")},
        {"an unknown type", layout(R"({"type": "knob"})")},
        {"no type", layout(R"({"name": "x"})")},
        {"an unknown style", layout(R"({"type": "panel", "style": "nope"})")},
        {"a required picture left out", layout(R"({"type": "image"})")},
        {"an unknown choice", layout(R"({"type": "listView", "gravity": "middle"})")},
        {"children that are not a list", layout(R"({"type": "panel", "children": {}})")},
        {"a bad grandchild", layout(R"({"type": "panel", "children": [{"type": "panel", "children": [{}]}]})")},
        {"a style that names itself",
         R"({"format": "layout", "styles": {"s": {"name": "x"}}, "root": {"type": "panel"}})"},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // A fresh capture for each case keeps the line count from including the lines of the cases
        // before it.
        const test::LogCapture log;
        EXPECT_EQ(LayoutReader::readFromString(text, "Bad.json"), nullptr);
        const std::string lines = log.text();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        EXPECT_THAT(lines, testing::HasSubstr("Bad.json"));
    }

    const test::LogCapture log;
    EXPECT_EQ(LayoutReader::read("Nowhere.json"), nullptr);
    EXPECT_THAT(log.text(), testing::HasSubstr("Nowhere.json"));
}

TEST_F(LayoutTest, BrokenSharedStylesLogOnceAndLayoutsWithoutThemStillRead)
{
    // A style must be an object, so the number 3 makes the shared file invalid.
    folder.write("styles.json", R"({"format": "styles", "styles": {"a": 3}})");
    const test::LogCapture log;
    const char* plain = R"({"format": "layout", "root": {"type": "panel", "name": "P"}})";
    EXPECT_TRUE(LayoutReader::readFromString(plain, "One.json"));
    EXPECT_TRUE(LayoutReader::readFromString(plain, "Two.json"));
    const std::string lines = log.text();
    // Two layouts are read but the complaint comes once: the failed styles are not reported again
    // for the second. Neither layout uses a style, so both still build.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_THAT(lines, testing::HasSubstr("styles.json"));
}
