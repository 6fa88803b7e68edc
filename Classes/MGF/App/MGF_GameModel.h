#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <rapidjson/fwd.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The base of the game model: the framework settings of "mgf.cfg", the language and its localized strings, and two
/// tables of named values (the configuration values and the server configuration).
///
/// One model exists. It is made at launch, reads its configuration through `loadGameCfg`, and is then handed to the
/// application, which keeps it for the life of the process. Everyone reads the settings straight from its fields.
class Abs_MGF_GameModel : public engine::Object
{
public:
    Abs_MGF_GameModel() = default;
    ~Abs_MGF_GameModel() override = default;

    /// The game's own configuration file; the base has none.
    virtual bool onLoadCfg(const std::string& name);
    /// Reads the framework configuration into the fields; false when the file is not JSON.
    virtual bool onMgfCfg(const std::string& name);
    virtual void onLoadGameRecord();
    /// Applies a language (fonts, language pictures); the base has nothing to apply.
    virtual void onSwitchLangeuage(const std::string& code);

    /// Launch set-up: reads "mgf.cfg", chooses the language and loads its strings. The frame size takes no part.
    void loadGameCfg(int width, int height);

    // Languages and localized strings -------------------------------------------------------------------------------

    std::string getLocalLang() const;
    /// Changes the code, not the loaded strings.
    void setLocalLang(const std::string& code);
    /// "lng_<code>_or_<name>" among the packaged files, or "lng_<code>_rw_<name>" in the configuration folder.
    std::string getLanguageResPath(const std::string& name, const std::string& code, bool packaged) const;
    bool loadLanguageRes(const std::string& name, rapidjson::Document& document, bool packaged) const;
    /// Adds the frames of the sheet `<path>.plist`, drawn on `<path>.png`, to those the sprites are made from.
    static void addSpriteSheet(const std::string& path);
    /// Starts decoding that sheet's picture in the background, for an `addSpriteSheet` soon after.
    static void prefetchSpriteSheet(const std::string& path);
    /// Adds one more text for a key; a backslash followed by "n" becomes a line break.
    void addStringRes(const std::string& section, const std::string& key, const std::string& text);
    /// The text of a key (one at random when it has several), else the default, else the key itself.
    std::string getStringRes(const std::string& section, const std::string& key, const std::string& defaultText) const;

    // Configuration values and server configuration ----------------------------------------------------------------

    /// The value of `key`, or `defaultValue` itself.
    const engine::Value& getValue(const std::string& key, const engine::Value& defaultValue) const;
    void setValue(const std::string& key, const engine::Value& value);
    /// Adds the values of a configuration file: a property list with "metadata" (format 1) and "data", or a JSON
    /// object. Values loaded first win.
    void loadConfig(const std::string& name, bool propertyList);
    void addValueMap(const engine::ValueMap& values);
    /// Replaces the server configuration with the members of a JSON text; false, keeping the old one, when the text
    /// does not parse.
    bool setServerConfig(const std::string& json);
    bool getServerConfig_value(const std::string& key, engine::Value& out) const;
    /// True with 0 for a missing key; false with 0 for a value that is not a whole number.
    bool getServerConfig_int(const std::string& key, int& out) const;
    /// True with "" for a missing key; false, leaving `out`, for a list or a dictionary.
    bool getServerConfig_string(const std::string& key, std::string& out) const;

    std::uint16_t m_nDesignWidth = 640;
    std::uint16_t m_nDesignHeight = 1136;
    std::uint16_t m_nDesignMode = 3;
    std::uint16_t m_nFps = 60;
    bool m_bDebug = true;
    bool m_bPhysicsWorld = false;
    std::string m_strLanguage = "en";
    std::vector<std::string> m_vecLanguages;
    std::string m_strGameCfg = "game.cfg";
    std::string m_strAudioPath = "sound.bundle/";
    std::string m_strSoundExt = ".mp3";
    std::string m_strEffectExt = ".mp3";
    float m_fSoundVolume = 1.0f;
    float m_fEffectVolume = 1.0f;
    int m_nNetChannelID = 0;
    std::map<std::string, std::vector<std::string>> m_mapStringRes;
    engine::ValueMap m_mapValues;
    engine::ValueMap m_mapServerConfig;

private:
    void readDesign(const rapidjson::Value& design);
    void readAudio(const rapidjson::Value& audio);
    void readLanguages(const rapidjson::Value& languages);
    bool hasLanguageFiles(const std::string& code) const;
    std::string chooseLanguage() const;
    void fillStringRes(const rapidjson::Value& document);
};

/// Adds the members of a JSON object to `target` as values, nested objects as maps; nulls are skipped and the first
/// member of a name wins.
void s_pushValueMap(engine::ValueMap& target, const rapidjson::Value& object);
