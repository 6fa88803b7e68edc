#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

/// The base of the game model: the framework's settings from "mgf.cfg", the language and its strings, and tables
/// of named values.
class Abs_MGF_GameModel : public engine::Object
{
public:
    ~Abs_MGF_GameModel() override = default;

    virtual bool onLoadCfg(const std::string& name);
    virtual bool onMgfCfg(const std::string& name);
    virtual void onLoadGameRecord() {}
    virtual void onSwitchLangeuage(const std::string& code) { (void)code; }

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
    std::int32_t m_nNetChannelID = 0;
    std::map<std::string, std::vector<std::string>> m_mapStringRes;
    std::unordered_map<std::string, engine::Value> m_mapValues;
    std::unordered_map<std::string, engine::Value> m_mapServerConfig;
};
