/*
 * Lets boosters act on the board, from the question whether one may hit a cell to the changes it
 * makes there. A shovel hit starts in func_shovel, passes through the piece logic, which reports
 * an outcome and a byte list, and ends in shovelOutcome, which changes the board or queues a jump
 * or erupt record. func_shovel does not ask canShovel itself, so eligibility is a separate call.
 * Eggs and plants are treated by sweeps over the whole board.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/GameModel_ChessItemLogic.h"

#include <algorithm>

namespace {

constexpr uint8_t kLeftEggStage = 0;

} // namespace

bool GameModel_Chessboard::canShovel(int x, int y)
{
    // The piece is tested first, so a cell without one yields false before its rule is looked up.
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    return piece && getRuleInfo(x, y)->canPlace() && GameModel_ChessItemLogic::canShovel(piece);
}

bool GameModel_Chessboard::canHitByProp(int x, int y, int id)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    switch (id) {
    case BoosterId::Shovel: return canShovel(x, y);
    case BoosterId::Tractor: return piece && isFreeAt(x, y) && PieceType::isFruit(piece->m_nType);
    case BoosterId::Hunter: return piece && isFreeAt(x, y) && piece->canTractor();
    default: return false;
    }
}

void GameModel_Chessboard::func_shovel(int x, int y)
{
    GameModel_ChessRuleInfo* cell = getRuleInfo(x, y);
    // A locked sky absorbs the whole hit: the piece beneath is untouched, and reaching it takes
    // another shovel.
    if (cell->canPlace() && cell->isLockSky()) {
        cell->unlockSky();
        return;
    }
    GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    if (!piece)
        return;
    int outcome = ShovelOutcome::None;
    Bytes list;
    GameModel_ChessItemLogic::shovel(piece, outcome, list);
    shovelOutcome(x, y, outcome, list);
}

void GameModel_Chessboard::shovelOutcome(int x, int y, int outcome, const Bytes& list)
{
    const uint8_t px = uint8_t(x);
    const uint8_t py = uint8_t(y);
    switch (outcome) {
    case ShovelOutcome::Remove:
        piece_remove_one_silent(x, y);
        // Changed cells are kept as flat x, y byte pairs, so both bytes must be appended together.
        m_vSurroundChange.insert(m_vSurroundChange.end(), {px, py});
        piece_setGoalStatus_piece(*getItemInfo(x, y));
        break;
    case ShovelOutcome::Jump: {
        GameModel_JumpInfo leave{PieceType::EggTwo, kLeftEggStage, 1, px, py};
        GameModel_JumpInfo land{PieceType::Jump, 0, 1, 0, 0};
        addJumpInfo(leave, land);
        break;
    }
    case ShovelOutcome::Erupt: {
        // An empty list supplies 0 here, so list[0] is read only when it exists.
        GameModel_EruptInfo erupt{1, PieceType::EruptFruit, 0, 1, px, py, list.empty() ? uint8_t(0) : list[0], {}};
        addEruptInfo(erupt);
        break;
    }
    case ShovelOutcome::Shake: {
        // A shake travels through the same queue as an eruption, with every number except the
        // position left at zero.
        GameModel_EruptInfo shake{0, 0, 0, 0, px, py, 0, {}};
        addEruptInfo(shake);
        break;
    }
    case ShovelOutcome::Disturb: removesurround_intermittent(px, py); break;
    default: break;
    }
}

void GameModel_Chessboard::func_crackAllEgg(int type)
{
    for (auto& piece : m_vItems)
        GameModel_ChessItemLogic::crack_egg(&piece, type);
}

std::vector<int> GameModel_Chessboard::func_cureAllPlant()
{
    // Holds cell indexes, not x, y pairs.
    std::vector<int> cured;
    for (int i = 0; i < cellCount(); ++i) {
        if (ruleAt(i)->isNotPolluteLand() && itemAt(i)->isPollute()) {
            itemAt(i)->fertilize();
            cured.push_back(i);
        }
    }
    return cured;
}

std::vector<int> GameModel_Chessboard::getPropInfo() const
{
    // Flat id, count pairs in the host's order: booster 3 held twice adds 3, 2. Boosters absent
    // from m_vCanUsingProp are dropped.
    std::vector<int> boosters;
    for (const auto& [id, count] : BoardHost::get().inLevelBoosters()) {
        if (std::find(m_vCanUsingProp.begin(), m_vCanUsingProp.end(), id) != m_vCanUsingProp.end()) {
            boosters.push_back(id);
            boosters.push_back(count);
        }
    }
    return boosters;
}
