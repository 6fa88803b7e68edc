/*
 * Loads the game's JSON settings into public fields and answers lookups against them: map id to
 * background or boss, language code to font and picture sheets. The readers pass the present field
 * value as the fallback, so the defaults survive keys the file leaves out. The map lookups depend
 * on onLoadCfg having filled the pair lists; until then they give 1. Booster lists are rebuilt
 * from what GameData says is owned and how ConfigData classes each tool. Hooks are optional and
 * are tested before each call.
 */
#include "GameLogic/Model/GameModel.h"

#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

namespace {

/// The value paired with the first highest map id at or above `mapId`; 1 when none is.
int pairLookup(const std::vector<int>& pairs, int mapId)
{
    // The first match wins, so the pairs must stand in ascending map id. With {20, 1, 40, 2}, map
    // 20 gives 1, map 21 gives 2 and map 41 falls through to 1. The `i + 1` bound ignores a last
    // id that has no value.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] >= mapId)
            return pairs[i + 1];
    return 1;
}

void readList(const rapidjson::Value& document, const char* key, std::vector<int>& list)
{
    const auto member = document.FindMember(key);
    if (member == document.MemberEnd())
        return;
    // Cleared before the type check: a key that is present but holds no array empties the list,
    // while an absent key leaves it alone.
    list.clear();
    if (!member->value.IsArray())
        return;
    for (const auto& element : member->value.GetArray())
        list.push_back(MGF_Helper::json_getInt(element, 0));
}

void readCount(const rapidjson::Value& document, const char* key, int& count)
{
    const auto member = document.FindMember(key);
    if (member != document.MemberEnd())
        count = MGF_Helper::json_getInt(member->value, count);
}

std::uint16_t readShort(const rapidjson::Value& object, const char* key, std::uint16_t current)
{
    return static_cast<std::uint16_t>(MGF_Helper::json_readInt(object, key, current));
}

// Values of toolType that func_freshPropInfo sorts by; a tool of another type enters neither list.
constexpr int kToolDuringLevel = 1;
constexpr int kToolBeforeLevel = 2;

} // namespace

GameModel::GameModel()
{
    csp_instance = this;
}

GameModel::~GameModel()
{
    // Another model may have registered itself since; its pointer must survive this one's
    // destruction.
    if (csp_instance == this)
        csp_instance = nullptr;
}

bool GameModel::onLoadCfg(const std::string& name)
{
    rapidjson::Document document;
    if (!MGF_Helper::json_readFromFile(MGF_IO::file_get_cfgPath(name), document)) {
        engine::logError("load game cfg failure!");
        return false;
    }
    // IsObject has to come first, because rapidjson's HasMember may be called only on an object.
    // Up to here no field has changed, so a refused file leaves the earlier settings whole.
    if (!document.IsObject() || !document.HasMember("map"))
        return false;
    const rapidjson::Value& map = document["map"];
    m_nMapCount = readShort(map, "count", m_nMapCount);
    m_nMaxMapId = readShort(map, "maxid", m_nMaxMapId);
    m_nMapDir = readShort(map, "dir", m_nMapDir);
    readList(document, "boss", m_vBossPercent);
    readList(document, "map_bg_id", m_vMapBgId);
    readList(document, "map_boss_id", m_vMapBossId);
    readCount(document, "ani_item_count", m_nAniItemCount);
    readCount(document, "effect_item_count", m_nEffectItemCount);
    readCount(document, "bg_ani_item_count", m_nBgAniItemCount);
    const rapidjson::Value& root = document;
    if (const auto version = root.FindMember("resVersion"); version != root.MemberEnd())
        m_strResVersion = MGF_Helper::json_getString(version->value, m_strResVersion);
    return true;
}

void GameModel::onLoadGameRecord()
{
    Abs_MGF_GameModel::onLoadGameRecord();
    // Without its rules the machine has nothing to apply a stored state to.
    if (m_lottery.init_rule())
        m_lottery.load();
}

std::string GameModel::fontFor(const std::string& code, bool systemFont)
{
    // These two languages are tested before `systemFont`, so they keep their font even when system
    // fonts are on: ("th", true) gives tahoma.ttf, ("ja", true) gives DroidSansFallback.ttf and
    // ("ja", false) gives ja.ttf.
    if (code == "th" || code == "vi")
        return "tahoma.ttf";
    if (systemFont)
        return "DroidSansFallback.ttf";
    if (code == "zh-Hans")
        return "huakanghaibao_jian.ttf";
    if (code == "zh-Hant")
        return "huakanghaibao_fan.ttf";
    if (code == "ja")
        return "ja.ttf";
    if (code == "ko")
        return "ko.ttf";
    return "Hobo.ttf";
}

void GameModel::onSwitchLangeuage(const std::string& code)
{
    engine::log("GameModel::onSwitchLangeuage=================%s", getLocalLang().c_str());
    // The font follows getLocalLang(); the `code` argument picks only the sheets. The name is
    // stored before the hook runs, so it is remembered even when no hook is installed.
    m_strDefaultTTF = fontFor(getLocalLang(), GameConfig_Play::s_bIsSysFont);
    engine::log("ttf:%s", m_strDefaultTTF.c_str());
    if (m_hooks.fontChosen)
        m_hooks.fontChosen(m_strDefaultTTF, getLocalLang());
    for (const std::string& sheet : languageSheets(code))
        addSpriteSheet(sheet);
}

void GameModel::prefetchLanguageSheets() const
{
    // Uses the same name builder as onSwitchLangeuage, so that what is prefetched is what the
    // switch asks for.
    for (const std::string& sheet : languageSheets(getLocalLang()))
        prefetchSpriteSheet(sheet);
}

std::vector<std::string> GameModel::languageSheets(const std::string& code) const
{
    const std::string sheet = getLanguageResPath("img", code, true);
    return {sheet, sheet + "_ex"};
}

int GameModel::getPlayBgId_By_MapID(int mapId) const
{
    return pairLookup(m_vMapBgId, mapId);
}

int GameModel::getBossId_By_MapID(int mapId) const
{
    return pairLookup(m_vMapBossId, mapId);
}

int GameModel::getBossId_By_BossType(int type) const
{
    // The boss number goes through its map point into the boss table. Without the hook, every
    // positive type shares boss 1, and zero or a negative type gives 0.
    if (m_hooks.mapIdOfBoss)
        return getBossId_By_MapID(m_hooks.mapIdOfBoss(type));
    return type > 0 ? 1 : 0;
}

bool GameModel::prop_using(int toolId)
{
    engine::log("prop_using [%d]", toolId);
    return GameData::getInstance()->useTool(toolId);
}

// Calling this has a cost: each call spends one of every pre-level booster held, so it belongs
// once at the start of a level and not in a mere refresh of the display.
void GameModel::func_freshPropInfo()
{
    m_vPreProps.clear();
    m_vPlayProps.clear();
    std::vector<int> owned;
    GameData::getInstance()->getUseToolList(owned);
    for (std::size_t i = 0; i + 1 < owned.size(); i += 2) {
        const int id = owned[i];
        const int count = owned[i + 1];
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(id);
        // An id the configuration does not know gets kind 0 and is left out of both lists.
        const int kind = tool ? tool->toolType : 0;
        if (kind == kToolDuringLevel) {
            m_vPlayProps.push_back(id);
            m_vPlayProps.push_back(count);
        } else if (kind == kToolBeforeLevel) {
            m_vPreProps.push_back(id);
            // Stores a flag, not the count. Holding three of pre-level tool 5 and none of
            // pre-level tool 8 gives {5, 1, 8, 0}, and one of tool 5 is spent just below.
            m_vPreProps.push_back(count < 1 ? 0 : 1);
            if (count >= 1)
                GameData::getInstance()->useTool(id);
        }
    }
}
