/*
 * Checks two tables of loose values in the model: one filled from files by loadConfig(), the other
 * from server JSON by setServerConfig(). They treat repeated input differently: a file does not
 * replace a value that is present, while a server text that parses replaces the former table.
 */
#include "MGF/App/MGF_GameModel.h"

#include "engine/core/Ptr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

class MGF_GameModel_ValuesTest : public testing::Test
{
protected:
    test::WritableFolder m_folder;
    engine::Ptr<Abs_MGF_GameModel> m_model = engine::make<Abs_MGF_GameModel>();
};

} // namespace

TEST_F(MGF_GameModel_ValuesTest, ConvertsJsonConfigurationsAndKeepsTheFirstValue)
{
    // "big" wraps to 32 bits: 3000000000 - 4294967296 = -1294967296. The null and the integer
    // beyond the signed 64-bit range do not occupy their keys, so b.json can still supply "gone".
    m_folder.write("a.json", R"({"speed": 1, "big": 3000000000, "half": 2.5, "on": true, "name": "x",
                                 "nested": {"b": 1}, "gone": null, "list": [1, "two"], "huge": 18446744073709551615})");
    m_folder.write("b.json", R"({"speed": 2, "gone": "now"})");
    const test::LogCapture log;
    m_model->loadConfig("a.json", false);
    m_model->loadConfig("b.json", false);
    const engine::Value none;
    EXPECT_EQ(m_model->getValue("speed", none), engine::Value(1));
    EXPECT_EQ(m_model->getValue("big", none), engine::Value(-1294967296));
    EXPECT_EQ(m_model->getValue("half", none), engine::Value(2.5));
    EXPECT_EQ(m_model->getValue("on", none), engine::Value(true));
    EXPECT_EQ(m_model->getValue("name", none), engine::Value("x"));
    EXPECT_EQ(m_model->getValue("nested", none), engine::Value(engine::ValueMap{{"b", 1}}));
    EXPECT_EQ(m_model->getValue("gone", none), engine::Value("now"));
    EXPECT_EQ(m_model->getValue("list", none), engine::Value(engine::ValueVector{1, "two"}));
    // For an absent key getValue() returns the caller's own default by reference, so the default
    // must live as long as the result is used.
    EXPECT_EQ(&m_model->getValue("huge", none), &none);
    EXPECT_TRUE(log.contains("Key already present. Ignoring 'speed'"));

    // Unlike loadConfig(), setValue() overwrites.
    m_model->setValue("speed", 9);
    EXPECT_EQ(m_model->getValue("speed", none), engine::Value(9));
    m_model->loadConfig("missing.json", false);
    m_folder.write("list.json", "[1]");
    m_model->loadConfig("list.json", false);
}

TEST_F(MGF_GameModel_ValuesTest, ReadsPropertyListsWithTheirFormat)
{
    m_folder.write("good.plist", R"({"metadata": {"format": 1}, "data": {"speed": 3, "title": "t"}})");
    m_folder.write("format.plist", R"({"metadata": {"format": 2}, "data": {"other": 1}})");
    // The format is the text "1" here and still passes; the complaint is about data, which is not
    // an object.
    m_folder.write("nodata.plist", R"({"metadata": {"format": "1"}, "data": 5})");
    const test::LogCapture log;
    m_model->loadConfig("good.plist", true);
    m_model->loadConfig("format.plist", true);
    m_model->loadConfig("nodata.plist", true);
    // A missing file logs both the failed dictionary and an invalid format.
    m_model->loadConfig("missing.plist", true);
    EXPECT_EQ(m_model->m_mapValues, (engine::ValueMap{{"speed", 3}, {"title", "t"}}));
    EXPECT_TRUE(log.contains("Invalid config format for file: format.plist"));
    EXPECT_TRUE(log.contains("Expected 'data' dict, but not found. Config file: nodata.plist"));
    EXPECT_TRUE(log.contains("Assert failed: cannot create dictionary"));
    EXPECT_TRUE(log.contains("Invalid config format for file: missing.plist"));
}

TEST_F(MGF_GameModel_ValuesTest, ServesTheServerConfiguration)
{
    ASSERT_TRUE(m_model->setServerConfig(R"({"ad1": 3, "rate": 1.5, "text": "7", "map": {"a": 1}, "flag": true})"));
    // Starts at -1 so that a written 0 is visible. An absent key succeeds with 0, while 1.5 and
    // the text "7" fail and still set 0.
    int number = -1;
    EXPECT_TRUE(m_model->getServerConfig_int("ad1", number));
    EXPECT_EQ(number, 3);
    EXPECT_TRUE(m_model->getServerConfig_int("absent", number));
    EXPECT_EQ(number, 0);
    for (const char* key : {"rate", "text"}) {
        number = -1;
        EXPECT_FALSE(m_model->getServerConfig_int(key, number)) << key;
        EXPECT_EQ(number, 0) << key;
    }
    std::string text = "old";
    EXPECT_TRUE(m_model->getServerConfig_string("ad1", text));
    EXPECT_EQ(text, "3");
    EXPECT_TRUE(m_model->getServerConfig_string("flag", text));
    EXPECT_EQ(text, "true");
    // An object is not turned into text and leaves the caller's string alone, unlike an absent
    // key, which succeeds and empties it.
    EXPECT_FALSE(m_model->getServerConfig_string("map", text));
    EXPECT_EQ(text, "true");
    EXPECT_TRUE(m_model->getServerConfig_string("absent", text));
    EXPECT_EQ(text, "");
    engine::Value value;
    EXPECT_TRUE(m_model->getServerConfig_value("text", value));
    EXPECT_EQ(value, engine::Value("7"));
    EXPECT_FALSE(m_model->getServerConfig_value("absent", value));
    EXPECT_TRUE(value.isNull());

    const test::LogCapture log;
    // Broken text keeps the old table, so "ad1" is still found below. Valid JSON that is not an
    // object is accepted and leaves the table empty.
    EXPECT_FALSE(m_model->setServerConfig("{broken"));
    EXPECT_TRUE(log.contains("parse server config failure. [{broken]"));
    EXPECT_TRUE(m_model->getServerConfig_value("ad1", value));
    EXPECT_TRUE(m_model->setServerConfig("[1,2]"));
    EXPECT_TRUE(m_model->m_mapServerConfig.empty());
}
