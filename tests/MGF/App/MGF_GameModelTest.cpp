/*
 * Feeds the model small configuration and language files and checks its fields, the language it
 * chooses and the log. onMgfCfg() reads one named configuration, while loadGameCfg() finds mgf.cfg
 * on its own, settles on a language and loads that language's texts. The locale is shared by the
 * whole process, so the fixture puts the system's back after each test.
 */
#include "MGF/App/MGF_GameModel.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Locale.h"
#include "engine/core/Ptr.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

class MGF_GameModelTest : public testing::Test
{
protected:
    ~MGF_GameModelTest() override { engine::locale::useSystem(); }

    // Every file a language needs to count as supported.
    void addLanguage(const std::string& code, const std::string& strings = "{}")
    {
        // The image files only have to exist, so a dummy content will do; the string file is the
        // one that gets parsed.
        for (const char* image : {"img.plist", "img.png", "img_ex.plist", "img_ex.png"})
            m_folder.write("lng_" + code + "_or_" + image, "x");
        m_folder.write("lng_" + code + "_or_str.json", strings);
    }

    bool readConfig(const std::string& text)
    {
        m_folder.write("mgf.cfg", text);
        // Reads into the same model each time, so a second read in a test also shows what becomes
        // of earlier values.
        return m_model->onMgfCfg("mgf.cfg");
    }

    test::WritableFolder m_folder;
    engine::Ptr<Abs_MGF_GameModel> m_model = engine::make<Abs_MGF_GameModel>();
};

} // namespace

TEST_F(MGF_GameModelTest, ReadsTheFrameworkConfiguration)
{
    const test::LogCapture log;
    ASSERT_TRUE(readConfig(R"({
        "design": {"width": 1366, "height": 1366, "mode": 2, "fps": 30, "debug": false, "isPhysicsWorld": true},
        "audio": {"path": "audio/", "sound": ".ogg", "effect": ".ogg", "sound_volume": 1, "effect_volume": 0.5},
        "game_cfg": "game.json", "NetChannelID": "7_test", "payloadKey": "0123456789abcdef"})"));
    EXPECT_EQ(m_model->m_nDesignWidth, 1366);
    EXPECT_EQ(m_model->m_nDesignHeight, 1366);
    EXPECT_EQ(m_model->m_nDesignMode, 2);
    EXPECT_EQ(m_model->m_nFps, 30);
    EXPECT_FALSE(m_model->m_bDebug);
    EXPECT_TRUE(m_model->m_bPhysicsWorld);
    EXPECT_EQ(m_model->m_strAudioPath, "audio/");
    EXPECT_EQ(m_model->m_strSoundExt, ".ogg");
    EXPECT_EQ(m_model->m_strEffectExt, ".ogg");
    EXPECT_FLOAT_EQ(m_model->m_fSoundVolume, 1.0f);
    EXPECT_FLOAT_EQ(m_model->m_fEffectVolume, 0.5f);
    EXPECT_EQ(m_model->m_strGameCfg, "game.json");
    EXPECT_EQ(m_model->m_nNetChannelID, 7);
    EXPECT_EQ(AES256_getKey(), "0123456789abcdef");
    EXPECT_TRUE(log.contains("load cfg 1366 1366 "));
}

TEST_F(MGF_GameModelTest, KeepsDefaultsForMissingOrMistypedKeys)
{
    const test::LogCapture log;
    ASSERT_TRUE(readConfig(R"({"design": {"width": 640.5, "height": 70000, "fps": "30", "debug": 1},
                               "game_cfg": 5, "audio": {"sound_volume": "loud"}})"));
    EXPECT_EQ(m_model->m_nDesignWidth, 640);
    // The height keeps its low 16 bits: 70000 - 65536 = 4464. Mistyped keys keep their defaults,
    // so the text "30" leaves 60 and the number 1 does not count as a bool.
    EXPECT_EQ(m_model->m_nDesignHeight, 4464);
    EXPECT_EQ(m_model->m_nFps, 60);
    EXPECT_TRUE(m_model->m_bDebug);
    EXPECT_EQ(m_model->m_strGameCfg, "game.cfg");
    EXPECT_FLOAT_EQ(m_model->m_fSoundVolume, 1.0f);

    const engine::Ptr<Abs_MGF_GameModel> fresh = engine::make<Abs_MGF_GameModel>();
    m_folder.write("mgf.cfg", "{}");
    ASSERT_TRUE(fresh->onMgfCfg("mgf.cfg"));
    EXPECT_EQ(fresh->m_nDesignWidth, 640);
    // The log also holds the first model's load, so the text names the default size to single this
    // one out. An empty object is accepted but writes no such line.
    EXPECT_FALSE(log.contains("load cfg 640 1136"));
    m_folder.write("mgf.cfg", "{not json");
    EXPECT_FALSE(fresh->onMgfCfg("mgf.cfg"));
    EXPECT_TRUE(log.contains("load game cfg failure!"));
}

TEST_F(MGF_GameModelTest, ReadsTheChannelNumberFromText)
{
    struct Case
    {
        const char* json;
        int channel;
    };
    // Text is read up to the first character that cannot belong to the number, so "7_test" gives
    // 7. "abc" replaces the 12 of the case before with 0, and a bare JSON 7 is not text and gives
    // 0.
    for (const Case& c : {Case{R"("7_test")", 7}, {R"("12")", 12}, {R"("abc")", 0}, {"7", 0}, {R"("-3")", -3}}) {
        ASSERT_TRUE(readConfig(std::string(R"({"NetChannelID": )") + c.json + "}"));
        EXPECT_EQ(m_model->m_nNetChannelID, c.channel) << c.json;
    }
}

TEST_F(MGF_GameModelTest, SupportsOnlyLanguagesWithAllTheirFiles)
{
    addLanguage("en");
    m_folder.write("lng_de_or_str.json", "{}");
    const test::LogCapture log;
    // "de" has texts but no images and is left out; the 3 is skipped because it is not a string.
    ASSERT_TRUE(readConfig(R"({"lng": ["en", "de", 3]})"));
    EXPECT_EQ(m_model->m_vecLanguages, std::vector<std::string>{"en"});
    EXPECT_TRUE(log.contains("not find file[lng_de_or_img.plist]"));
    // A single string in place of the list empties the languages of the earlier read.
    ASSERT_TRUE(readConfig(R"({"lng": "en"})"));
    EXPECT_TRUE(m_model->m_vecLanguages.empty());
}

TEST_F(MGF_GameModelTest, ChoosesTheDevicesLanguageWhenSupported)
{
    addLanguage("en", R"({"alert": {"title": "Hello"}})");
    addLanguage("de", R"({"alert": {"title": "Hallo"}})");
    addLanguage("zh-Hant", R"({"alert": {"title": "hant"}})");
    m_folder.write("mgf.cfg", R"({"lng": ["en", "de", "zh-Hant"]})");
    struct Case
    {
        const char *language, *country, *chosen;
    };
    // The country matters for zh: TW leads to zh-Hant, while CN matches nothing on offer and, like
    // fr, ends at en.
    for (const Case& c : {Case{"de", "DE", "de"}, {"fr", "FR", "en"}, {"zh", "TW", "zh-Hant"}, {"zh", "CN", "en"}}) {
        engine::locale::set(c.language, c.country);
        const engine::Ptr<Abs_MGF_GameModel> model = engine::make<Abs_MGF_GameModel>();
        model->loadGameCfg(800, 600);
        EXPECT_EQ(model->getLocalLang(), c.chosen) << c.language << "_" << c.country;
    }
    engine::locale::set("de", "AT");
    m_model->loadGameCfg(0, 0);
    EXPECT_EQ(m_model->getStringRes("alert", "title", ""), "Hallo");
    // Changes the code only; the German texts stay loaded.
    m_model->setLocalLang("ja");
    EXPECT_EQ(m_model->getLocalLang(), "ja");
    EXPECT_EQ(m_model->getStringRes("alert", "title", ""), "Hallo");
}

TEST_F(MGF_GameModelTest, WithoutAConfigurationTheGameRunsInEnglish)
{
    engine::locale::set("de", "DE");
    addLanguage("de");
    const test::LogCapture log;
    // The German files are complete, but without mgf.cfg no language is listed, so the device's
    // choice has no effect. The second failure comes from the absent English string file.
    m_model->loadGameCfg(0, 0);
    EXPECT_EQ(m_model->getLocalLang(), "en");
    EXPECT_TRUE(log.contains("load game cfg failure!"));
    EXPECT_TRUE(log.contains("load game lng failure!"));
}
