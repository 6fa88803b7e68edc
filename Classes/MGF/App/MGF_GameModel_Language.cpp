/*
 * Names and loads the files of the current language, and stores and looks up its texts. The
 * language code set here steers loadLanguageRes, while the texts live in a separate table filled
 * through addStringRes and read by getStringRes. Changing the code therefore needs a fresh load
 * before lookups change language.
 */
#include "MGF/App/MGF_GameModel.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <rapidjson/document.h>

void Abs_MGF_GameModel::addSpriteSheet(const std::string& path)
{
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(path + ".plist", path + ".png");
}

void Abs_MGF_GameModel::prefetchSpriteSheet(const std::string& path)
{
    engine::SpriteFrameCache::prefetchPicture(path + ".plist", path + ".png");
}

std::string Abs_MGF_GameModel::getLocalLang() const
{
    return m_strLanguage;
}

void Abs_MGF_GameModel::setLocalLang(const std::string& code)
{
    m_strLanguage = code;
}

std::string Abs_MGF_GameModel::getLanguageResPath(const std::string& name, const std::string& code, bool packaged) const
{
    // "str.json" for "en" becomes "lng_en_or_str.json".
    if (packaged)
        return "lng_" + code + "_or_" + name;
    return MGF_IO::file_get_cfgPath("lng_" + code + "_rw_" + name);
}

bool Abs_MGF_GameModel::loadLanguageRes(const std::string& name, rapidjson::Document& document, bool packaged) const
{
    // An empty name fails before a path is built, and both failures share the log line below.
    if (!name.empty() && MGF_Helper::json_readFromFile(getLanguageResPath(name, getLocalLang(), packaged), document))
        return true;
    engine::log("load game lng failure!");
    return false;
}

void Abs_MGF_GameModel::addStringRes(const std::string& section, const std::string& key, const std::string& text)
{
    if (section.empty() || key.empty()) {
        engine::log("add string res fold or key is null");
        return;
    }
    std::string line = text;
    MGF_Helper::string_replace(line, "\n", "\\n");
    // Section and key are joined with no separator, "menu" and "play" giving "menuplay", and
    // getStringRes must join them the same way. Repeated calls append, so a text added twice is
    // held twice.
    m_mapStringRes[section + key].push_back(std::move(line));
}

std::string Abs_MGF_GameModel::getStringRes(const std::string& section, const std::string& key,
                                            const std::string& defaultText) const
{
    std::string result;
    if (!section.empty() && !key.empty()) {
        if (const auto found = m_mapStringRes.find(section + key); found != m_mapStringRes.end()) {
            // With three texts the draw is asked for an index between 0 and 2; a single text uses
            // no random number.
            const auto& texts = found->second;
            // Several texts for one key: a different one now and then, drawn from the game's generator.
            if (texts.size() == 1)
                result = texts.front();
            else if (texts.size() > 1)
                result = texts[static_cast<std::size_t>(MGF_Helper::rndInt(0, static_cast<int>(texts.size()) - 1))];
        }
    }
    // A stored text that is empty counts as missing, so the default or the key is returned
    // instead.
    if (!result.empty())
        return result;
    return defaultText.empty() ? key : defaultText;
}
