/*
 * Builds a small layout around each entry of styles.json and checks that the reader makes a widget
 * of it with no missing resource reported and nothing logged. The fixture first points the file
 * search at the built res folder and only then resets the font table and reloads the styles, so
 * that neither keeps what another folder gave. Reports reach misses through a global handler, and
 * the destructor undoes this global state for the tests that follow.
 */
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/FontTable.h"
#include "engine/ui/LayoutReader.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

/// The game's shared styles and sheets, as the content build leaves them.
class ShippedStylesTest : public test::UiFixture
{
protected:
    ShippedStylesTest()
    {
        engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
        // Read the shipped font table, not one that an earlier test left behind.
        engine::FontTable::instance().reset();
        engine::ui::LayoutReader::reloadStyles();
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            misses.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
    }
    ~ShippedStylesTest() override
    {
        // The handler captures this, so it is taken away before misses is destroyed.
        engine::setMissingHandler({});
        engine::SpriteFrameCache::destroyInstance();
        engine::ui::LayoutReader::reloadStyles();
        engine::files::setSearchPaths({});
        engine::FontTable::instance().reset();
    }

    std::vector<std::string> misses;
};

} // namespace

TEST_F(ShippedStylesTest, EveryStyleMakesAWidgetWhosePicturesAreInTheCommonSheet)
{
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("common.plist"));
    rapidjson::Document styles;
    styles.Parse(engine::files::readText("styles.json").c_str());
    ASSERT_TRUE(styles.IsObject() && styles.HasMember("styles"));

    const rapidjson::Value& all = styles["styles"];
    // With an empty table the loop below would check nothing and the test would still pass.
    EXPECT_GT(all.MemberCount(), 0u);
    const test::LogCapture log;
    for (const auto& style : all.GetObject()) {
        const std::string name = style.name.GetString();
        // The name goes into the JSON unescaped, so a style name must hold no quote or backslash.
        const std::string layout = R"({"format": "layout", "root": {"type": "panel", "children": [{"style": ")" + name +
                                   R"(", "name": "It"}]}})";
        const engine::Ptr<engine::ui::Widget> root = engine::ui::LayoutReader::readFromString(layout, name + ".json");
        ASSERT_TRUE(root) << name << ": " << log.text();
        EXPECT_TRUE(engine::ui::Widget::find(root, "It")) << name;
    }
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(misses.empty()) << misses.front();
    EXPECT_EQ(log.text(), "");
}
