/*
 * Turns "mgf.cfg" into the fields of the model, picks a language and fills the table of localized
 * strings. loadGameCfg runs the steps in a fixed order: the configuration yields the list of
 * usable languages, the choice is made from that list, and the chosen code then decides which
 * string file is read. The design and audio readers pass each field's present value as the
 * fallback, so the class defaults stand where the configuration is silent.
 */
#include "MGF/App/MGF_GameModel.h"

#include "MGF/App/MGF_Language.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Locale.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

// FindMember needs an object, so any other kind of value counts as having no such member. The
// pointer leads into the document's own memory and is good only while that document lives and is
// unchanged.
const rapidjson::Value* member(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

// Integers are kept in 16-bit fields: only the low 16 bits of a configured number remain.
std::uint16_t low16(int value)
{
    // Nothing is clamped: 70000 becomes 4464 (70000 - 65536) and -1 becomes 65535.
    return static_cast<std::uint16_t>(value);
}

// Chinese is told apart by the country: traditional script in Hong Kong and Taiwan, simplified in mainland China.
std::string withScript(const std::string& language)
{
    if (language != "zh")
        return language;
    const std::string country = engine::locale::countryCode();
    if (country == "HK" || country == "TW")
        return "zh-Hant";
    if (country == "CN")
        return "zh-Hans";
    // Chinese with another country, say "SG", stays plain "zh" and is then chosen only if the
    // configured list names "zh" itself.
    return language;
}

} // namespace

bool Abs_MGF_GameModel::onLoadCfg(const std::string&)
{
    return true;
}

void Abs_MGF_GameModel::onLoadGameRecord() {}

void Abs_MGF_GameModel::onSwitchLangeuage(const std::string&) {}

bool Abs_MGF_GameModel::onMgfCfg(const std::string& name)
{
    rapidjson::Document document;
    // A failed read leaves before the fields are touched, so loadGameCfg carries on with the
    // values they already hold.
    if (!MGF_Helper::json_readFromFile(name, document)) {
        engine::log("load game cfg failure!");
        return false;
    }
    if (const auto* design = member(document, "design"))
        readDesign(*design);
    if (const auto* audio = member(document, "audio"))
        readAudio(*audio);
    m_strGameCfg = MGF_Helper::json_readString(document, "game_cfg", m_strGameCfg);
    if (const auto* languages = member(document, "lng"))
        readLanguages(*languages);
    if (const auto* channel = member(document, "NetChannelID")) {
        // A channel may carry a label after "_" ("7_test"); only the number counts.
        const std::string text = MGF_Helper::json_getString(*channel, "0");
        // "7_test" is cut at index 1, which leaves "7". Without a "_" find gives npos, and substr
        // then takes the whole text.
        m_nNetChannelID = MGF_Helper::string_atoi(text.substr(0, text.find('_')), 0);
    }
    // The payload key is a deployment setting, kept with the configuration rather than in the program.
    if (const auto* key = member(document, "payloadKey"); key && key->IsString())
        MGF_Helper::AES256_setKey(key->GetString());
    return true;
}

void Abs_MGF_GameModel::readDesign(const rapidjson::Value& design)
{
    m_nDesignWidth = low16(MGF_Helper::json_readInt(design, "width", m_nDesignWidth));
    m_nDesignHeight = low16(MGF_Helper::json_readInt(design, "height", m_nDesignHeight));
    m_nDesignMode = low16(MGF_Helper::json_readInt(design, "mode", m_nDesignMode));
    m_nFps = low16(MGF_Helper::json_readInt(design, "fps", m_nFps));
    m_bDebug = MGF_Helper::json_readBool(design, "debug", m_bDebug);
    m_bPhysicsWorld = MGF_Helper::json_readBool(design, "isPhysicsWorld", m_bPhysicsWorld);
    engine::log("load cfg %d %d ", m_nDesignWidth, m_nDesignHeight);
}

void Abs_MGF_GameModel::readAudio(const rapidjson::Value& audio)
{
    m_strAudioPath = MGF_Helper::json_readString(audio, "path", m_strAudioPath);
    m_strSoundExt = MGF_Helper::json_readString(audio, "sound", m_strSoundExt);
    m_strEffectExt = MGF_Helper::json_readString(audio, "effect", m_strEffectExt);
    m_fSoundVolume = MGF_Helper::json_readFloat(audio, "sound_volume", m_fSoundVolume);
    m_fEffectVolume = MGF_Helper::json_readFloat(audio, "effect_volume", m_fEffectVolume);
}

// A language counts only when all of its packaged files are there.
void Abs_MGF_GameModel::readLanguages(const rapidjson::Value& languages)
{
    // Cleared before the type check, so a "lng" that is no array leaves no language at all. When
    // "lng" is missing this method is not called and the list stays as it was.
    m_vecLanguages.clear();
    if (!languages.IsArray())
        return;
    for (const auto& element : languages.GetArray()) {
        const std::string code = MGF_Helper::json_getString(element, "");
        if (hasLanguageFiles(code))
            m_vecLanguages.push_back(code);
    }
}

bool Abs_MGF_GameModel::hasLanguageFiles(const std::string& code) const
{
    // For "en" the five names are "lng_en_or_img.plist", "lng_en_or_img.png", the same two with
    // "_ex" before the extension, and "lng_en_or_str.json". One missing file rules the language
    // out.
    const std::string images = getLanguageResPath("img", code, true);
    for (const std::string& file : {images + ".plist", images + ".png", images + "_ex.plist", images + "_ex.png",
                                    getLanguageResPath("str.json", code, true)})
        if (!MGF_IO::file_exists(file))
            return false;
    return true;
}

std::string Abs_MGF_GameModel::chooseLanguage() const
{
    const std::string device = MGF_Language::getCurrentLanguageCode();
    engine::log("loadGameCfg1------------------------------------lang:%s", device.c_str());
    const std::string code = withScript(device);
    // The fallback "en" does not depend on the list, so a code comes back even when the list is
    // empty.
    return std::ranges::find(m_vecLanguages, code) != m_vecLanguages.end() ? code : "en";
}

void Abs_MGF_GameModel::loadGameCfg(int, int)
{
    // Must come first, since it fills the list chooseLanguage searches. Its result is not needed:
    // after a failure the list is simply what it was before.
    onMgfCfg("mgf.cfg");
    const std::string code = chooseLanguage();
    engine::log("loadGameCfg2------------------------------------lang:%s", code.c_str());
    // Set before the strings are loaded, because loadLanguageRes builds its file name from the
    // current code.
    setLocalLang(code);
    rapidjson::Document document;
    if (loadLanguageRes("str.json", document, true))
        fillStringRes(document);
}

void Abs_MGF_GameModel::fillStringRes(const rapidjson::Value& document)
{
    // The old strings go only once a new document has been parsed; if loading fails, loadGameCfg
    // never gets here and they stay.
    m_mapStringRes.clear();
    if (!document.IsObject())
        return;
    for (const auto& section : document.GetObject()) {
        if (!section.value.IsObject())
            continue;
        const std::string sectionName = section.name.GetString();
        for (const auto& entry : section.value.GetObject()) {
            const std::string key = entry.name.GetString();
            // A list gives its key several texts: {"menu":{"play":["Go","Start"]}} adds two for
            // "play" in "menu". Values that are neither a list nor a string are passed over.
            if (entry.value.IsArray()) {
                for (const auto& text : entry.value.GetArray())
                    addStringRes(sectionName, key, MGF_Helper::json_getString(text, ""));
            } else if (entry.value.IsString()) {
                addStringRes(sectionName, key, entry.value.GetString());
            }
        }
    }
}
