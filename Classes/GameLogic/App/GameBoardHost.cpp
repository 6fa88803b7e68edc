/*
 * Lets the board reach the framework and the player's boosters through one interface. It keeps no
 * state: each call goes to the MGF_App or GameModel of the moment, and those that read the model
 * directly have a neutral answer while there is none: no share, an empty list or a refused spend.
 */
#include "GameLogic/App/GameBoardHost.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Model/GameModel.h"
#include "MGF/App/MGF_App.h"

namespace tillerhaven {

namespace {

// Reads id and count in turn: {3, 2, 5, 1} gives (3, 2) and (5, 1). The i + 1 bound drops an odd
// last entry instead of reading past the end.
BoardHost::Boosters pairs(const std::vector<int>& flat)
{
    BoardHost::Boosters boosters;
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        boosters.emplace_back(flat[i], flat[i + 1]);
    return boosters;
}

} // namespace

void GameBoardHost::playEffect(const std::string& name)
{
    MGF_App::getInstance()->effect_play(name, false);
}

void GameBoardHost::postNotify(const std::string& name, const std::string& text)
{
    MGF_App::getInstance()->postNotify(name, text, true);
}

std::string GameBoardHost::localizedText(const std::string& section, const std::string& key)
{
    return GameUtils::localText(section, key);
}

std::optional<int> GameBoardHost::bossPercent(int difficulty)
{
    const GameModel* model = GameModel::csp_instance;
    // The difficulty counts from 0, so with three shares in the list, 3 already has none.
    if (!model || difficulty < 0 || difficulty >= int(model->m_vBossPercent.size()))
        return std::nullopt;
    return model->m_vBossPercent[std::size_t(difficulty)];
}

BoardHost::Boosters GameBoardHost::inLevelBoosters()
{
    return GameModel::csp_instance ? pairs(GameModel::csp_instance->m_vPlayProps) : Boosters{};
}

BoardHost::Boosters GameBoardHost::preLevelBoosters()
{
    return GameModel::csp_instance ? pairs(GameModel::csp_instance->m_vPreProps) : Boosters{};
}

bool GameBoardHost::useBooster(int id)
{
    // The game model spends it, and logs the spend; without a model there is no stock to spend from.
    return GameModel::csp_instance && GameModel::csp_instance->prop_using(id);
}

} // namespace tillerhaven
