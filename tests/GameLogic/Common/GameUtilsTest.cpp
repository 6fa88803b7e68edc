/*
 * Checks the helpers that build, restyle, bend, resize and fill in labels, and those that read
 * layouts from JSON. The application fixture supplies the model, which holds the localized texts
 * and configuration values that the helpers look up. Layout files are written into the fixture's
 * folder during a test and found through the search path. A lookup that finds nothing gives null,
 * false or the key itself, depending on the helper, and the tests pin down which.
 */
#include "GameLogic/Common/GameUtils.h"

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "tests/MGF/App/AppFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

class GameUtilsTest : public test::AppFixture
{
protected:
    // Lets a test write a file into the folder and then load it by its bare name.
    GameUtilsTest() { engine::files::addSearchPath(folder.path().string(), true); }

    Abs_MGF_GameModel& model() { return *app().m_pModel; }
};

TEST_F(GameUtilsTest, GameLabelsBySizeAndStyle)
{
    struct Case
    {
        int style, size;
        float points, outline;
        bool shadow;
    };
    // Size 0 gives 24 points, sizes 1 and 2 give 53. Style 2 draws an outline, 3 wide at size 2
    // and 2 wide at size 0, style 1 a shadow, and style 0 neither.
    for (const Case& c : {Case{2, 2, 53, 3, false}, Case{2, 0, 24, 2, false}, Case{1, 1, 53, 0, true},
                          Case{1, 0, 24, 0, true}, Case{0, 1, 53, 0, false}}) {
        engine::Label* label = GameUtils::createGameLabel("Hay", c.style, c.size, engine::TextAlign::Left, 0);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontSize(), c.points) << c.style << " " << c.size;
        EXPECT_EQ(label->getOutlineWidth(), c.outline) << c.style << " " << c.size;
        EXPECT_EQ(label->hasShadow(), c.shadow) << c.style << " " << c.size;
        if (c.outline > 0)
            EXPECT_EQ(label->getOutlineColor(), engine::Color4B(0, 0, 0, 180));
        if (c.shadow)
            EXPECT_EQ(label->getShadowColor(), engine::Color4B(255, 0, 0, 255));
    }
    // The last argument limits the line width, and 30 is narrow enough to force this text onto
    // several lines.
    engine::Label* wrapped = GameUtils::createGameLabel("a b c d e f", 0, 0, engine::TextAlign::Centre, 30);
    EXPECT_EQ(wrapped->getMaxLineWidth(), 30);
    EXPECT_GT(wrapped->getLineCount(), 1);
}

TEST_F(GameUtilsTest, TheLookOfAChangedAmountComesWithStylesOneAndTwoOnly)
{
    // Styles 0 and 3 lie on either side of the two that change something, and must leave the label
    // as it was. The text widget is judged by the label inside it.
    for (const int style : {0, 1, 2, 3}) {
        engine::Label* label = GameUtils::createGameLabel("12", 0, 0, engine::TextAlign::Left, 0);
        auto* text = engine::ui::Text::create();
        EXPECT_EQ(GameUtils::updateGameLabel(label, style), label);
        EXPECT_EQ(GameUtils::updateGameWidget(text, style), text);
        for (engine::Label* updated : {label, text->getLabel()}) {
            const bool changed = style == 1 || style == 2;
            EXPECT_EQ(updated->getOutlineWidth(), changed ? 2 : 0) << style;
            EXPECT_EQ(updated->hasShadow(), changed) << style;
            if (!changed)
                continue;
            EXPECT_EQ(updated->getOutlineColor(), engine::Color4B(12, 66, 140, 255));
            EXPECT_EQ(updated->getShadowColor(), engine::Color4B(12, 140, 64, 156));
            EXPECT_EQ(updated->getShadowOffset(), engine::Vec2(2, -2));
        }
    }
    EXPECT_EQ(GameUtils::updateGameLabel(nullptr, 1), nullptr);
    engine::ui::Widget* plain = engine::ui::Widget::create();
    // A widget that holds no text is handed back unchanged, so callers can pass what they have
    // without checking its type first.
    EXPECT_EQ(GameUtils::updateGameWidget(plain, 1), plain);
}

TEST_F(GameUtilsTest, BendingTurnsTheOuterLettersOutAndLeavesTheMiddleOne)
{
    engine::Label* label = GameUtils::createGameLabel("OOOOO", 0, 1, engine::TextAlign::Left, 0);
    const engine::Vec2 middle = label->getLetter(2)->getPosition();
    GameUtils::label_bending(label, 0.15f);
    std::vector<float> turns;
    turns.reserve(5);
    for (int i = 0; i < 5; ++i)
        turns.push_back(label->getLetter(i)->getRotation());
    // Letters turn by 5.4 degrees for each place they stand from the middle one: letter 0 is two
    // places to the left, so -2 * 5.4 = -10.8.
    EXPECT_THAT(turns, testing::Pointwise(testing::FloatNear(0.2f), std::vector<float>{-10.8f, -5.4f, 0, 5.4f, 10.8f}));
    EXPECT_NEAR(label->getLetter(2)->getPositionY(), middle.y, 0.05f);
    // The end letter also sits lower than its neighbour, which makes the line an arch.
    EXPECT_LT(label->getLetter(0)->getPositionY(), label->getLetter(1)->getPositionY());

    // A single letter or a factor of 0 gives nothing to bend, and the letter must keep its exact
    // position and rotation.
    for (auto [text, factor] : {std::pair{"O", 0.15f}, std::pair{"OOO", 0.f}}) {
        engine::Label* flat = GameUtils::createGameLabel(text, 0, 1, engine::TextAlign::Left, 0);
        const engine::Vec2 before = flat->getLetter(0)->getPosition();
        GameUtils::label_bending(flat, factor);
        EXPECT_EQ(flat->getLetter(0)->getRotation(), 0);
        EXPECT_EQ(flat->getLetter(0)->getPosition(), before);
    }
}

TEST_F(GameUtilsTest, TitlesAreAtMost320WideAtTheCentreOfTheirTarget)
{
    engine::Node* panel = engine::Node::create();
    engine::Node* banner = engine::Node::create();
    banner->setName("Banner");
    banner->setContentSize({400, 100});
    panel->addChild(banner);
    engine::Label* wide = GameUtils::addTitle(panel, "Banner", "The Big Harvest Festival", 3);
    ASSERT_NE(wide, nullptr);
    // Guards the next check: a font that made this text narrower than 320 would leave the scaling
    // untested.
    ASSERT_GT(wide->getContentSize().width, 320);
    EXPECT_FLOAT_EQ(wide->getScale() * wide->getContentSize().width, 320);
    EXPECT_EQ(wide->getParent(), banner);
    // The centre of the 400 x 100 banner.
    EXPECT_EQ(wide->getPosition(), engine::Vec2(200, 50));
    // An empty name still yields a title, while an unknown name or a null panel yields none. A
    // short title keeps scale 1 and is not stretched to 320.
    engine::Label* narrow = GameUtils::addTitle(panel, "", "Hi", 3);
    EXPECT_EQ(narrow->getScale(), 1);
    EXPECT_EQ(GameUtils::addTitle(panel, "Nowhere", "Hi", 1), nullptr);
    EXPECT_EQ(GameUtils::addTitle(nullptr, "", "Hi", 1), nullptr);
}

TEST_F(GameUtilsTest, LocalizedTextsGoIntoLabelsAndTextWidgets)
{
    model().addStringRes("farm", "title", "My farm");
    engine::Node* root = engine::Node::create();
    auto* text = engine::ui::Text::create();
    text->setName("Name");
    root->addChild(text);
    EXPECT_EQ(GameUtils::updateLabelFormConf(root, "Name", "farm", "title"), text);
    EXPECT_EQ(text->getString(), "My farm");
    // The root is a plain node without text, so an empty name finds nothing to update here.
    EXPECT_EQ(GameUtils::updateLabelFormConf(root, "", "farm", "title"), nullptr);
    // A key without a text shows up as the key itself, so a gap in the texts is visible on screen.
    engine::Label* label = GameUtils::addLabelFormConf(root, "Name", "farm", "missing", 0.5f, false);
    EXPECT_EQ(label->getString(), "missing");
    EXPECT_EQ(label->getScale(), 0.5f);
    EXPECT_TRUE(label->hasShadow());
    GameUtils::setLabelString(label, "again");
    EXPECT_EQ(label->getString(), "again");
    EXPECT_EQ(GameUtils::addTitleFormConf(root, "Name", "farm", "title", 1)->getString(), "My farm");
}

TEST_F(GameUtilsTest, ResizingScalesTheNodeDownFromItsPresentScale)
{
    struct Case
    {
        engine::Size content;
        float scale;
        engine::Size box;
        float expected;
    };
    // The smaller of the two ratios counts, and it multiplies the present scale. A node 400 wide
    // at scale 0.5 shows 200, needs another 100 / 200, and ends at 0.25; one 400 high in a box 50
    // high ends at 50 / 400 = 0.125. The 80 x 40 node fits already and is not enlarged.
    for (const Case& c : {Case{{200, 50}, 1, {100, 50}, 0.5f}, Case{{80, 40}, 1, {100, 50}, 1},
                          Case{{400, 50}, 0.5f, {100, 50}, 0.25f}, Case{{100, 400}, 1, {100, 50}, 0.125f}}) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(c.content);
        node->setScale(c.scale);
        GameUtils::resizeLabel(node, false, c.box);
        EXPECT_FLOAT_EQ(node->getScale(), c.expected) << c.content.width << "x" << c.content.height;
        EXPECT_LE(node->getContentSize().width * node->getScale(), c.box.width + 1e-3f);
    }
    engine::Node* parent = engine::Node::create();
    parent->setContentSize({300, 300});
    engine::Node* child = engine::Node::create();
    child->setContentSize({300, 100});
    parent->addChild(child);
    // With true the box is a share of the parent: half of 300 is 150, and 150 / 300 gives 0.5. A
    // node without a parent has nothing to measure against and keeps its scale.
    GameUtils::resizeLabel(child, true, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(child->getScale(), 0.5f);
    engine::Node* orphan = engine::Node::create();
    orphan->setContentSize({300, 100});
    GameUtils::resizeLabel(orphan, true, {0.5f, 0.5f});
    EXPECT_EQ(orphan->getScale(), 1);
}

TEST_F(GameUtilsTest, LanguageMarkersAndTheFontNameAreFilledIntoLayouts)
{
    model().setValue("lives", engine::Value(3));
    model().setValue("list", engine::Value(engine::ValueVector{engine::Value(1)}));
    std::string out = "kept";
    EXPECT_FALSE(GameUtils::findConfigValue("absent", out));
    // A list has no plain text form, so it counts as not found, and a failed lookup must not touch
    // the output string.
    EXPECT_FALSE(GameUtils::findConfigValue("list", out));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(GameUtils::findConfigValue("lives", out));
    EXPECT_EQ(out, "3");

    std::string layout = R"({"font": "game.ttf", "a": "<?lng lives ?> left", "b": "<?lng nobody ?>"})";
    // The marker for a known value becomes its text, one for an unknown value stays as written,
    // and the short font name becomes a full path.
    replaceLanguageInfo(layout);
    EXPECT_EQ(layout, R"({"font": "fonts/DroidSansFallback.ttf", "a": "3 left", "b": "<?lng nobody ?>"})");
}

TEST_F(GameUtilsTest, LayoutsAreReadWithTheirMarkersFilledIn)
{
    model().setValue("hello", engine::Value("Howdy"));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the layout is read.
    std::ofstream(folder.path() / "Hello.json") << R"({"format": "layout", "root": {"type": "panel", "children": [
        {"type": "text", "name": "Greeting", "font": "game.ttf", "text": "<?lng hello ?>"}]}})";
    engine::ui::Widget* root = GameUtils::getWidgetFromJsonFile("Hello.json", false, false);
    ASSERT_NE(root, nullptr);
    auto* greeting = dynamic_cast<engine::ui::Text*>(root->findWidget("Greeting"));
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->getString(), "Howdy");
    EXPECT_EQ(GameUtils::getWidgetFromJsonFile("", true, false), nullptr);
}

TEST_F(GameUtilsTest, ABrokenLayoutIsLoggedAndAMissingOneReported)
{
    std::vector<std::string> missing;
    // The handler is shared by the whole process and refers to a local list, so it has to be reset
    // before the test returns. The checks in between are EXPECTs, which do not leave the test
    // early.
    engine::setMissingHandler([&missing](engine::MissingKind kind, std::string_view name) {
        if (kind == engine::MissingKind::File)
            missing.emplace_back(name);
    });
    // The JSON breaks off after "root". Such a file exists but cannot be parsed, so it belongs in
    // the log and not in the list of missing files.
    std::ofstream(folder.path() / "Broken.json") << R"({"format": "layout", "root": )";
    test::LogCapture log;
    EXPECT_EQ(GameUtils::getWidgetFromJsonFile("Broken.json", false, false), nullptr);
    EXPECT_TRUE(log.contains("GetParseError"));
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(GameUtils::getWidgetFromJsonFile("Nowhere.json", false, false), nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{"Nowhere.json"});
    engine::setMissingHandler({});
}

} // namespace
