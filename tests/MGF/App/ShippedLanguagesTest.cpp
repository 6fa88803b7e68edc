#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Ptr.h"
#include "engine/io/FileUtils.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Utf8.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

// Every language the game offers, read with the game's own loader and held against English: a text that is missing,
// a placeholder that differs (which would print garbage or crash the formatter), or a character that none of the
// fonts can draw (which shows as a box) is a fault.
namespace {

using Texts = std::map<std::string, std::vector<std::string>>;

constexpr float kProbeSize = 24;

Texts loadTexts(Abs_MGF_GameModel& model, const std::string& code)
{
    model.setLocalLang(code);
    rapidjson::Document document;
    Texts texts;
    if (!model.loadLanguageRes("str.json", document, true) || !document.IsObject())
        return texts;
    const rapidjson::Value& root = document;
    for (const auto& section : root.GetObject()) {
        if (!section.value.IsObject())
            continue;
        for (const auto& entry : section.value.GetObject()) {
            auto& list = texts[std::string(section.name.GetString()) + "." + entry.name.GetString()];
            if (entry.value.IsString())
                list.emplace_back(entry.value.GetString());
            else if (entry.value.IsArray())
                for (const auto& text : entry.value.GetArray())
                    if (text.IsString())
                        list.emplace_back(text.GetString());
        }
    }
    return texts;
}

std::vector<std::string> placeholders(const std::string& text)
{
    // Named ones ("%name%") are filled in by the game, numbered ones by the formatter.
    static const std::regex format(R"(%[A-Za-z]\w*%|%(\d+\$)?[-+ #0]*\d*(\.\d+)?[a-zA-Z%])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), format); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Each text of a key must carry the placeholders of one of English's texts for it, in the same order.
bool placeholdersMatch(const std::vector<std::string>& english, const std::string& text)
{
    for (const std::string& original : english)
        if (placeholders(original) == placeholders(text))
            return true;
    return false;
}

// The faults' texts are put together only for a fault, so their cost does not matter.
// NOLINTBEGIN(performance-inefficient-string-concatenation)
std::vector<std::string> languageFaults(Abs_MGF_GameModel& model, const std::string& code)
{
    const Texts english = loadTexts(model, "en");
    const Texts translated = loadTexts(model, code);
    const auto font = engine::TrueTypeFont::get(engine::FontTable::instance().defaultChain(), kProbeSize);
    std::vector<std::string> faults;
    if (!font)
        return {"no font opens"};
    for (const auto& [key, texts] : english) {
        const auto found = translated.find(key);
        if (found == translated.end() || found->second.empty()) {
            faults.push_back(code + " lacks " + key);
            continue;
        }
        for (const std::string& text : found->second) {
            if (!placeholdersMatch(texts, text))
                faults.push_back(code + " " + key + " has other placeholders: " + text);
            for (const char32_t character : engine::utf8::decode(text))
                if (character > U' ' && !engine::drawsNothing(character) && !font->hasGlyph(character))
                    faults.push_back(code + " " + key + " has a character no font draws: " +
                                     engine::utf8::encode(std::u32string(1, character)));
        }
    }
    return faults;
}
// NOLINTEND(performance-inefficient-string-concatenation)

std::vector<std::string> configuredLanguages(const std::string& config)
{
    rapidjson::Document document;
    document.Parse(config.c_str());
    std::vector<std::string> codes;
    const rapidjson::Value& root = document;
    if (root.IsObject() && root.HasMember("lng") && root["lng"].IsArray())
        for (const auto& code : root["lng"].GetArray())
            if (code.IsString())
                codes.emplace_back(code.GetString());
    return codes;
}

} // namespace

TEST(ShippedLanguagesTest, EveryConfiguredLanguageIsCompleteAndDrawable)
{
    test::WritableFolder folder;
    engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
    engine::FontTable::instance().reset();
    auto model = engine::make<Abs_MGF_GameModel>();
    ASSERT_TRUE(model->onMgfCfg("mgf.cfg"));
    const std::vector<std::string> codes = configuredLanguages(engine::files::readText("mgf.cfg"));
    ASSERT_FALSE(codes.empty());
    // A language whose files are not all there would be dropped silently and the player would get English.
    EXPECT_EQ(model->m_vecLanguages, codes);
    for (const std::string& code : codes) {
        const auto faults = languageFaults(*model, code);
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    }
    engine::FontTable::instance().reset();
}

// The same check on a small language with one fault of each kind, so that a check that sees nothing cannot pass.
TEST(ShippedLanguagesTest, FindsAMissingTextAWrongPlaceholderAndAnUndrawableCharacter)
{
    test::WritableFolder folder;
    folder.write("lng_en_or_str.json",
                 R"({"dlg": {"title": "Level %d", "info": "%s sent you %d lives", "gone": "Bye",
                             "tips": ["Sow %d seeds", "Rest"]}})");
    folder.write("lng_xx_or_str.json",
                 R"({"dlg": {"title": "Stufe %s", "info": "%s schickt dir %d Leben",
                             "tips": ["Säe %d Samen", "Ruh dich aus \ud83e\udda9"]}})");
    engine::FontTable::instance().reset();
    auto model = engine::make<Abs_MGF_GameModel>();
    const auto faults = languageFaults(*model, "xx");
    const std::string all = testing::PrintToString(faults);
    EXPECT_EQ(faults.size(), 3u) << all;
    EXPECT_NE(all.find("lacks dlg.gone"), std::string::npos) << all;
    EXPECT_NE(all.find("dlg.title has other placeholders"), std::string::npos) << all;
    EXPECT_NE(all.find("dlg.tips has a character no font draws"), std::string::npos) << all;
}
