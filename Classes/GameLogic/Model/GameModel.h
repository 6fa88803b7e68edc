#pragma once

#include "GameLogic/Model/GameModelHooks.h"
#include "GameLogic/Model/GameModel_Lottery.h"
#include "MGF/App/MGF_GameModel.h"

#include <cstdint>
#include <string>
#include <vector>

/// The game's model: the framework's configuration and strings, and on top of them the game configuration, the
/// lookups by map point, the boosters of the coming level, the fonts of the language and the slot machine.
class GameModel : public Abs_MGF_GameModel
{
public:
    /// Indexes of the boss percentages.
    enum E_PK_BOSS_Diff
    {
        Hard = 0,
        Normal = 1,
        Easy = 2,
    };

    static inline GameModel* csp_instance = nullptr;

    GameModel();
    ~GameModel() override;

    /// Reads the game configuration from the configuration folder; false when it does not parse or has no "map".
    bool onLoadCfg(const std::string& name) override;
    void onLoadGameRecord() override;
    /// Chooses the default font of the language and loads its picture sheets.
    void onSwitchLangeuage(const std::string& code) override;
    /// Starts decoding the picture sheets of the current language in the background, for the switch to it soon after.
    void prefetchLanguageSheets() const;

    int getPlayBgId_By_MapID(int mapId) const;
    int getBossId_By_MapID(int mapId) const;
    int getBossId_By_BossType(int type) const;
    /// Spends one booster during play.
    bool prop_using(int toolId);
    /// Rebuilds the boosters of the level about to start; every owned pre-level booster is spent here.
    void func_freshPropInfo();
    /// The font the language's labels use.
    static std::string fontFor(const std::string& code, bool systemFont);

    std::uint16_t m_nMapCount = 1;
    std::uint16_t m_nMapDir = 0;
    std::uint16_t m_nMaxMapId = 1;
    std::vector<int> m_vBossPercent;
    /// Flat pairs: highest map id, background number.
    std::vector<int> m_vMapBgId;
    /// Flat pairs: highest map id, boss animation number.
    std::vector<int> m_vMapBossId;
    int m_nAniItemCount = 12;
    int m_nEffectItemCount = 12;
    int m_nBgAniItemCount = 7;
    /// Flat pairs: tool id, 1 when one was spent for this level, else 0.
    std::vector<int> m_vPreProps;
    /// Flat pairs: tool id, count held.
    std::vector<int> m_vPlayProps;
    std::string m_strResVersion = "1.024";
    /// The font chosen for the language, before anyone was told.
    std::string m_strDefaultTTF;
    /// The slot machine lives as long as the model.
    GameModel_Lottery m_lottery;

    void setHooks(GameModelHooks hooks) { m_hooks = std::move(hooks); }

private:
    /// The language's two picture sheets, without their extensions.
    std::vector<std::string> languageSheets(const std::string& code) const;

    GameModelHooks m_hooks;
};
