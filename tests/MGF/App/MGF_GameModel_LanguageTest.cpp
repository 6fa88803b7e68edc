/*
 * Loads string tables through loadGameCfg() and checks lookups, random choice and additions. An
 * entry is filed under section and key joined without a separator, and holds a list of texts. No
 * test writes an mgf.cfg, so the model settles on en and reads the one file that loadStrings()
 * wrote.
 */
#include "MGF/App/MGF_GameModel.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Locale.h"
#include "engine/core/Ptr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>

namespace {

class MGF_GameModel_LanguageTest : public testing::Test
{
protected:
    void SetUp() override { engine::locale::set("en", "GB"); }
    void TearDown() override { engine::locale::useSystem(); }

    void loadStrings(const std::string& json)
    {
        m_folder.write("lng_en_or_str.json", json);
        m_model->loadGameCfg(0, 0);
    }

    test::WritableFolder m_folder;
    engine::Ptr<Abs_MGF_GameModel> m_model = engine::make<Abs_MGF_GameModel>();
};

} // namespace

TEST_F(MGF_GameModel_LanguageTest, LooksTextsUpBySectionAndKey)
{
    // "two" reaches the model as a backslash followed by n, which the model turns into a line
    // break, whereas "json" already holds one after parsing.
    loadStrings(R"({"alert": {"title": "Hello", "two": "a\\nb", "json": "c\nd", "empty": "", "number": 5},
                    "odd": "not a section", "list": {"pick": ["x", 7, "z"]}})");
    EXPECT_EQ(m_model->getStringRes("alert", "title", ""), "Hello");
    EXPECT_EQ(m_model->getStringRes("alert", "two", ""), "a\nb");
    EXPECT_EQ(m_model->getStringRes("alert", "json", ""), "c\nd");
    EXPECT_EQ(m_model->getStringRes("alert", "empty", "fallback"), "fallback");
    // With an empty text and an empty default the key itself comes back; the number 5 ends the
    // same way.
    EXPECT_EQ(m_model->getStringRes("alert", "empty", ""), "empty");
    EXPECT_EQ(m_model->getStringRes("alert", "number", ""), "number");
    EXPECT_EQ(m_model->getStringRes("", "title", "x"), "x");
    EXPECT_EQ(m_model->getStringRes("alert", "", ""), "");
    EXPECT_EQ(m_model->m_mapStringRes.count("odd"), 0u);
    // The 7 is not a string and leaves an empty text in its place.
    EXPECT_EQ(m_model->m_mapStringRes.at("listpick"), (std::vector<std::string>{"x", "", "z"}));
}

TEST_F(MGF_GameModel_LanguageTest, PicksAmongSeveralTextsWithTheGamesGenerator)
{
    loadStrings(R"({"tip": {"hint": ["one", "two", "three"]}})");
    MGF_Helper::rndSeed(5);
    std::vector<std::string> first;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        first.push_back(m_model->getStringRes("tip", "hint", ""));
        seen.insert(first.back());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));
    // The same seed must repeat the 40 picks, so nothing else may draw from the generator between
    // the lookups.
    MGF_Helper::rndSeed(5);
    for (const auto& text : first)
        EXPECT_EQ(m_model->getStringRes("tip", "hint", ""), text);
}

TEST_F(MGF_GameModel_LanguageTest, AddsTextsUnderTheJoinedName)
{
    const test::LogCapture log;
    m_model->addStringRes("ab", "c", "first");
    // "ab" + "c" and "a" + "bc" both give "abc", so they share one entry, and equal texts are both
    // kept.
    m_model->addStringRes("a", "bc", "first");
    EXPECT_EQ(m_model->m_mapStringRes.at("abc").size(), 2u);
    m_model->addStringRes("", "c", "x");
    EXPECT_TRUE(log.contains("add string res fold or key is null"));
    EXPECT_EQ(m_model->m_mapStringRes.size(), 1u);
}

TEST_F(MGF_GameModel_LanguageTest, ABrokenStringFileKeepsTheTable)
{
    m_model->addStringRes("s", "k", "kept");
    const test::LogCapture log;
    // The text was added before this load, so finding it afterwards shows that a failed parse does
    // not clear the table.
    loadStrings("{broken");
    EXPECT_TRUE(log.contains("load game lng failure!"));
    EXPECT_EQ(m_model->getStringRes("s", "k", ""), "kept");
}

TEST_F(MGF_GameModel_LanguageTest, NamesLanguageFiles)
{
    EXPECT_EQ(m_model->getLanguageResPath("str.json", "de", true), "lng_de_or_str.json");
    EXPECT_EQ(m_model->getLanguageResPath("str.json", "de", false), MGF_IO::file_get_cfgPath("lng_de_rw_str.json"));
    rapidjson::Document document;
    EXPECT_FALSE(m_model->loadLanguageRes("", document, true));
}
