/*
 * Grows, cracks and shovels single pieces by changing the one passed in, and keeps no state of its
 * own. Eggs share one scale: lastStage is hatched, 2 for EggTwo and 3 for EggThree, and the stage
 * below it is cracked. fusion climbs to the last stage, while crack_egg and shovel stop at the
 * cracked one. canShovel and shovel read the piece without a null test, so they need a real one.
 */
#include "GameLogic/Board/GameModel_ChessItemLogic.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/BoardTypes.h"

namespace {

constexpr int kRemoveModeNone = 0;
constexpr int kRemoveModeFruit = 1;
constexpr int kRemoveModeEgg = 2;
constexpr uint8_t kEggTwoLast = 2;
constexpr uint8_t kEggThreeLast = 3;
constexpr uint8_t kStageCleared = 3;
constexpr uint8_t kEruptTargets = 4;

bool isEgg(int type)
{
    return type == PieceType::EggTwo || type == PieceType::EggThree;
}

uint8_t lastStage(int type)
{
    return type == PieceType::EggTwo ? kEggTwoLast : kEggThreeLast;
}

// The stage is held at 3 rather than left to grow, and the same 3 goes into the list along with
// Remove.
void shovelStage(GameModel_ChessItemInfo& piece, int& result, std::vector<uint8_t>& list)
{
    if (++piece.m_nStage >= kStageCleared) {
        piece.m_nStage = kStageCleared;
        result = ShovelOutcome::Remove;
        list.push_back(kStageCleared);
    }
}

// From stage 0 the first two hits only shake; the third reaches 3, returns the piece to 0 and
// lists 4 beside the Erupt outcome.
void shovelErupt(GameModel_ChessItemInfo& piece, int& result, std::vector<uint8_t>& list)
{
    if (++piece.m_nStage == kStageCleared) {
        piece.m_nStage = 0;
        result = ShovelOutcome::Erupt;
        list.push_back(kEruptTargets);
    } else {
        result = ShovelOutcome::Shake;
    }
}

} // namespace

int GameModel_ChessItemLogic::getRemoveModeByType(const GameModel_ChessItemInfo* piece)
{
    if (!piece)
        return kRemoveModeNone;
    if (isEgg(piece->m_nType))
        return kRemoveModeEgg;
    return PieceType::isFruit(piece->m_nType) ? kRemoveModeFruit : kRemoveModeNone;
}

bool GameModel_ChessItemLogic::fusion(GameModel_ChessItemInfo* piece)
{
    if (!piece || !isEgg(piece->m_nType) || piece->m_nStage >= lastStage(piece->m_nType))
        return false;
    ++piece->m_nStage;
    return true;
}

// The egg jumps straight to its cracked stage, 1 for EggTwo and 2 for EggThree. One already there
// or hatched is refused, so it is never set back.
bool GameModel_ChessItemLogic::crack_egg(GameModel_ChessItemInfo* piece, int type)
{
    if (!piece || (type != -1 && piece->m_nType != type) || !isEgg(piece->m_nType))
        return false;
    const uint8_t cracked = lastStage(piece->m_nType) - 1;
    if (piece->m_nStage >= cracked)
        return false;
    piece->m_nStage = cracked;
    return true;
}

bool GameModel_ChessItemLogic::isFusionEnd(const GameModel_ChessItemInfo* piece)
{
    return piece && isEgg(piece->m_nType) && piece->m_nStage >= lastStage(piece->m_nType);
}

bool GameModel_ChessItemLogic::canShovel(const GameModel_ChessItemInfo* piece)
{
    using namespace PieceType;
    const int type = piece->m_nType;
    if (isFruit(type) || type == Stage || type == Erupt || type == Intermittent || type == Jump)
        return true;
    // Only eggs not yet cracked take a hit: EggThree at 0 or 1, EggTwo at 0.
    return isEgg(type) && piece->m_nStage < lastStage(type) - 1;
}

// An egg that grows leaves the outcome at None, so None does not mean that nothing changed. The
// list is appended to and not cleared here.
void GameModel_ChessItemLogic::shovel(GameModel_ChessItemInfo* piece, int& result, std::vector<uint8_t>& list)
{
    result = ShovelOutcome::None;
    const int type = piece->m_nType;
    if (PieceType::isFruit(type))
        result = ShovelOutcome::Remove;
    else if (type == PieceType::Stage)
        shovelStage(*piece, result, list);
    else if (type == PieceType::Erupt)
        shovelErupt(*piece, result, list);
    else if (isEgg(type) && piece->m_nStage < lastStage(type) - 1)
        ++piece->m_nStage;
    else if (type == PieceType::Intermittent)
        result = ShovelOutcome::Disturb;
    else if (type == PieceType::Jump)
        result = ShovelOutcome::Jump;
}

void GameModel_ChessItemLogic::playEffect_shovel(const GameModel_ChessItemInfo* piece)
{
    static const char* const kStageSounds[] = {"fx_15", "fx_16", "fx_17"};
    static const char* const kEggThreeSounds[] = {"fx_13", "fx_14", "fx_28"};
    if (!piece)
        return;
    BoardHost& host = BoardHost::get();
    const int stage = piece->m_nStage;
    if (piece->m_nType == PieceType::Stage && stage >= 1 && stage <= 3) {
        host.playEffect(kStageSounds[stage - 1]);
    } else if (piece->m_nType == PieceType::EggTwo) {
        host.playEffect("fx_12");
        if (stage == kEggTwoLast)
            host.playEffect("fx_27");
    } else if (piece->m_nType == PieceType::EggThree && stage >= 1 && stage <= 3) {
        host.playEffect(kEggThreeSounds[stage - 1]);
    }
}
