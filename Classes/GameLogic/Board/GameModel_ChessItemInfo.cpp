/*
 * Answers what one piece may do and changes its stage, count and bomb in place, with m_nStage read
 * by type: pollution for a fruit, growth for an egg, hits taken for an obstacle. A removal beside
 * an obstacle moves its stage through changeByRemoveAround, and isEnd then tells what comes of it,
 * so the two belong in that order. A fruit with a countdown of 0 or more is a bomb, which reports
 * a count of 0 and does not pass as polluted.
 */
#include "GameLogic/Board/GameModel_ChessItemInfo.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_ChessRuleInfo.h"

#include <algorithm>

namespace {

constexpr uint8_t kStageCleared = 3; // a stage obstacle goes at its third stage, an erupting one throws
constexpr uint8_t kEggTwoHatched = 2;
constexpr uint8_t kEggThreeHatched = 3;
constexpr uint8_t kEruptTargets = 4;
constexpr int kFruitAniStatusLast = 5;

bool neverMatches(int type)
{
    using namespace PieceType;
    return type == Stage || type == Erupt || type == Fusion || type == Intermittent || type == Jump;
}

// The test is a range, so it depends on the numeric order in PieceType: a type numbered between
// Stage and AirDrop keeps its count as well.
bool keepsCount(int type)
{
    return type >= PieceType::Stage && type <= PieceType::AirDrop;
}

} // namespace

// Eggs match only at equal stages, while fruits match whatever their stage, so a polluted fruit
// still lines up with a clean one of its type.
bool GameModel_ChessItemInfo::isSame(const GameModel_ChessItemInfo& other) const
{
    if (m_nType != other.m_nType || neverMatches(m_nType))
        return false;
    if (m_nType == PieceType::EggTwo || m_nType == PieceType::EggThree)
        return m_nStage == other.m_nStage;
    return true;
}

bool GameModel_ChessItemInfo::isFixed() const
{
    using namespace PieceType;
    return m_nType == Stage || m_nType == Erupt || m_nType == Intermittent || m_nType == Jump;
}

bool GameModel_ChessItemInfo::canTractor() const
{
    return canMove() && PieceType::isFruit(m_nType);
}

bool GameModel_ChessItemInfo::isGeneralItem() const
{
    return PieceType::isFruit(m_nType);
}

bool GameModel_ChessItemInfo::isPollute() const
{
    return PieceType::isFruit(m_nType) && m_nStage != 0 && getBoomCountdown() < 0;
}

bool GameModel_ChessItemInfo::canFusion() const
{
    return m_nType == PieceType::EggTwo || m_nType == PieceType::EggThree;
}

bool GameModel_ChessItemInfo::changeByRemove() const
{
    return (m_nType == PieceType::EggThree && m_nStage == kEggThreeHatched) ||
           (m_nType == PieceType::EggTwo && m_nStage == kEggTwoHatched);
}

// A piece without a goal slot is pinned to 1. The delta is cleared first, so an early return
// leaves no old rise or fall behind.
void GameModel_ChessItemInfo::setCount(int n)
{
    m_nCountDelta = 0;
    if (m_nGoalSlot == 0) {
        m_nCount = 1;
        return;
    }
    if (n == m_nCount || keepsCount(m_nType))
        return;
    if (getBoomCountdown() >= 0) {
        m_nCount = 0;
        return;
    }
    m_nCountDelta = n > m_nCount ? kCountUp : kCountDown;
    m_nCount = uint8_t(n);
}

void GameModel_ChessItemInfo::addCount(int n)
{
    setCount(std::min(m_nCount + n, int(kMaxCount)));
}

// Level stages 20 to 30 become countdowns 0 to 10: stage 23 gives countdown 3, stored as 4. Stage
// 1 is pollution and stays; other stages above 1 drop to 0.
void GameModel_ChessItemInfo::setBombStatus(bool clear)
{
    if (!PieceType::isFruit(m_nType))
        return;
    if (clear) {
        setBoomCountdown(-1);
        m_bBomb = 0;
        m_nStage = 0;
    } else if (m_nStage >= kBombStageFirst && m_nStage <= kBombStageLast) {
        setBoomCountdown(m_nStage - kBombStageFirst);
        m_nStage = 0;
        m_nCount = 0;
        m_bBomb = 1;
    } else if (m_nStage > 1) {
        m_nStage = 0;
    }
}

// A fruit ignores statuses outside 1 to 5, so kDisturbed, which is 9, takes effect only on other
// types.
void GameModel_ChessItemInfo::setAniStatus(int status)
{
    if (PieceType::isFruit(m_nType) && (status < 1 || status > kFruitAniStatusLast))
        return;
    m_nAniStatus = uint8_t(status);
}

bool GameModel_ChessItemInfo::pollute()
{
    if (!PieceType::isFruit(m_nType))
        return false;
    const bool wasClean = m_nStage == 0;
    m_nStage = getBoomCountdown() >= 0 ? 0 : 1;
    if (m_nStage == 1) {
        m_nCount = 1;
        m_nCountDelta = 0;
    }
    return wasClean;
}

bool GameModel_ChessItemInfo::fertilize()
{
    if (!PieceType::isFruit(m_nType))
        return false;
    const bool wasPolluted = m_nStage != 0;
    m_nStage = 0;
    return wasPolluted;
}

void GameModel_ChessItemInfo::setLand(int land)
{
    if (!PieceType::isFruit(m_nType))
        return;
    if (land == CellLand::Polluted)
        m_nStage = 1;
    else if (land == CellLand::Fertilized)
        m_nStage = 0;
}

void GameModel_ChessItemInfo::fusion()
{
    if (canFusion())
        ++m_nStage;
}

// Not a pure query: an erupting piece past stage 3 is put back to 0 by asking.
bool GameModel_ChessItemInfo::canChangeByRemoveAround()
{
    switch (m_nType) {
    case PieceType::Stage: return m_nStage <= kStageCleared;
    case PieceType::Erupt:
        if (m_nStage <= kStageCleared)
            return true;
        m_nStage = 0;
        return false;
    case PieceType::EggTwo:
    case PieceType::EggThree:
    case PieceType::Intermittent:
    case PieceType::Jump: return true;
    default: return false;
    }
}

// A Stage piece stops at 3, but an Erupt piece hit again at 3 falls to 0, and its eruption is lost
// unless isEnd has read it before.
bool GameModel_ChessItemInfo::changeByRemoveAround()
{
    switch (m_nType) {
    case PieceType::Stage:
        if (m_nStage < kStageCleared)
            ++m_nStage;
        return true;
    case PieceType::Erupt:
        if (m_nStage < kStageCleared) {
            ++m_nStage;
            return true;
        }
        m_nStage = 0;
        return false;
    case PieceType::Intermittent:
    case PieceType::Jump: return true;
    default: return false;
    }
}

// Reading an eruption resets the stage, so it is reported once and a second call gives Shake. The
// stage 3 test has to precede the plain Erupt test, which would otherwise take it. On false, kind
// is left untouched.
bool GameModel_ChessItemInfo::isEnd(uint8_t& kind, std::vector<uint8_t>& list)
{
    list.clear();
    if (m_nType == PieceType::Jump) {
        kind = EndKind::Jump;
    } else if (m_nType == PieceType::Erupt && m_nStage == kStageCleared) {
        m_nStage = 0;
        kind = EndKind::Erupt;
        list.push_back(kEruptTargets);
    } else if (m_nType == PieceType::Erupt) {
        kind = EndKind::Shake;
    } else if (m_nType == PieceType::Stage && m_nStage == kStageCleared) {
        kind = EndKind::Clear;
    } else {
        return false;
    }
    return true;
}

bool IsSame(const GameModel_ChessItemInfo* a, const GameModel_ChessItemInfo* b, const GameModel_ChessRuleInfo& cell)
{
    return cell.canPlace() && a && b && b->isSame(*a);
}

bool GameModel_ChessItemInfo::isSpiderActivite() const
{
    constexpr int kSpiderCycle = 10;
    return m_nType == PieceType::Spider && m_nStage >= 1 && (m_nStage - 1) % kSpiderCycle == 0;
}
