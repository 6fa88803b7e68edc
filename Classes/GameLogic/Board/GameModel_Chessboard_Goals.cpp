/*
 * Keeps score of a level: moves left, goals, stars, boss health and whether play is over. Ordinary
 * levels compare the summed goal progress with the summed requirement, while boss levels compare
 * damage dealt with m_nBossHP; both turn the resulting number into stars through starsReached.
 * isHarvestMode is more than a query, since asking it can advance m_nPlayState and send a
 * notification, so the moment of the call matters.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/BoardRandom.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

constexpr int kPercent = 100;
constexpr int kWeakAbove = 5; ///< levels of more moves than this warn when this many or fewer are left
constexpr int kLastBandWidth = 20;
constexpr int kMoveScore = 10; ///< a boss level's score for each move left
// The index is the tier, and entry 0 is a floor that getCombInfo never compares.
constexpr uint32_t kComboThresholds[] = {0, 15, 20, 30, 40};
constexpr int kFiveMoves = 5;
constexpr int kHarvestPicks = 5;
constexpr int kCheatWin = 1;

// isHarvestMode moves Playing to GoalsMet while moves remain; later calls choose Harvesting or
// Finished by whether any moves are left.
enum PlayState : uint8_t
{
    Playing = 1,
    GoalsMet = 2,
    Harvesting = 3,
    Finished = 4
};

} // namespace

void GameModel_Chessboard::func_addSteps()
{
    add_playSteps(kFiveMoves);
}

// Share of the whole allowance, bought moves included, rounded down: 7 left of 28 gives 25.
int GameModel_Chessboard::getPlayStepPer() const
{
    const int total = m_nBaseSteps + m_nExtraSteps;
    return total > 0 ? getPlaySteps() * kPercent / total : 0;
}

bool GameModel_Chessboard::isPlayerWeak() const
{
    // Looks at the base allowance only, so extra moves do not make a short level eligible for the
    // warning.
    return m_nBaseSteps > kWeakAbove && getPlaySteps() <= kWeakAbove;
}

int GameModel_Chessboard::goalRequired() const
{
    int sum = 0;
    for (const auto& goal : m_vGoals)
        sum += goal.required;
    return sum;
}

int GameModel_Chessboard::goalDone() const
{
    int sum = 0;
    for (const auto& goal : m_vGoals)
        sum += goal.done;
    return sum;
}

// Stops at the first threshold not reached, so m_nStar must be in ascending order: with 30, 60, 90
// a value of 75 gives 2.
int GameModel_Chessboard::starsReached(int value) const
{
    int stars = 0;
    while (stars < kStarCount && value >= m_nStar[stars])
        ++stars;
    return stars;
}

int GameModel_Chessboard::getTotalProgressPer() const
{
    const int required = goalRequired();
    return required > 0 ? goalDone() * kPercent / required : 0;
}

// Converts total progress into progress inside the current star band. With thresholds 30, 60, 90
// and a total of 75, band is 2, the remainder is 75 - 60 = 15, the width is 30 and the result is
// 50.
int GameModel_Chessboard::getProgressPer(int& band) const
{
    band = 0;
    if (goalRequired() == 0)
        return 0;
    int progress = getTotalProgressPer();
    for (int j = 0; j < kStarCount; ++j) {
        if (progress >= m_nStar[j]) {
            band = j + 1;
            continue;
        }
        if (j > 0)
            progress -= m_nStar[j - 1];
        break;
    }
    const int width = band == 0 ? m_nStar[0] : band == kStarCount ? kLastBandWidth : m_nStar[band] - m_nStar[band - 1];
    return width > 0 ? progress * kPercent / width : 0;
}

// Returns 0 while a goal is open, 2 on the call that takes play from Playing to GoalsMet, and 1
// otherwise. The state change makes later calls take the branch for 1, so the notification is not
// repeated. An empty goal list counts as met.
int GameModel_Chessboard::isHarvestMode()
{
    const bool met =
        std::all_of(m_vGoals.begin(), m_vGoals.end(), [](const auto& goal) { return goal.done >= goal.required; });
    if (!met)
        return 0;
    if (m_nPlayState != Playing) {
        m_nPlayState = getPlaySteps() < 1 ? Finished : Harvesting;
        return 1;
    }
    if (getPlaySteps() <= 0)
        return 1;
    m_nPlayState = GoalsMet;
    if (!isBossLevel()) {
        BoardHost& host = BoardHost::get();
        host.postNotify("notify_chessboard_finish_goal", host.localizedText("info_play", "info_finish_goal"));
    }
    return 2;
}

bool GameModel_Chessboard::isWin()
{
    if (isBossLevel()) {
        // Only left matters here; the other two exist to receive getBossInfo's outputs.
        int left = 0, stars = 0, percent = 0;
        getBossInfo(left, stars, percent);
        return left < 1;
    }
    return std::all_of(m_vGoals.begin(), m_vGoals.end(), [](const auto& goal) { return goal.done >= goal.required; });
}

bool GameModel_Chessboard::isEndPlay()
{
    if (m_nUsedSteps >= m_nBaseSteps + m_nExtraSteps)
        return true;
    // A beaten boss ends play at once, whereas an ordinary level with its goals met runs on until
    // its moves are used up.
    return isBossLevel() && isWin();
}

// On a boss level goals is left as the caller passed it, and stars and percent come from the boss
// score. On other levels both stay 0 if nothing is required.
bool GameModel_Chessboard::getPlayResult(int& mapId, int& stars, int& percent, std::vector<GameModel_ItemGoal>& goals)
{
    mapId = m_nMapId;
    if (isBossLevel()) {
        int left = 0;
        getBossInfo(left, stars, percent);
        return left < 1;
    }
    const bool won = isWin();
    goals = m_vGoals;
    stars = 0;
    percent = 0;
    if (goalRequired() > 0) {
        percent = getTotalProgressPer();
        stars = starsReached(percent);
    }
    return won;
}

int GameModel_Chessboard::getBossHp(int& current, int& maximum) const
{
    maximum = m_nBossHP;
    current = std::max(0, maximum - bossDealt());
    return current;
}

int GameModel_Chessboard::getBossHpEx(int& lastHit, int& current, int& maximum) const
{
    getBossHp(current, maximum);
    lastHit = m_nLastHit;
    return current;
}

// percent changes meaning with the outcome. With 200 health and 150 dealt, left is 50 and percent
// is 25, the health remaining; with all 200 dealt and 3 moves left, percent is the score, 100 + 30
// = 130.
void GameModel_Chessboard::getBossInfo(int& left, int& stars, int& percent) const
{
    const int hp = m_nBossHP;
    const int dealt = bossDealt();
    const int score = (hp > 0 ? dealt * kPercent / hp : 0) + kMoveScore * getPlaySteps();
    stars = starsReached(score);
    left = std::clamp(hp - dealt, 0, hp);
    // left can be above 0 only when hp is, so the division never sees a zero.
    percent = left > 0 ? left * kPercent / hp : score;
}

int GameModel_Chessboard::getCombInfo() const
{
    // Goes from the highest tier down, so the first hit is the best one: a combo of 32 gives 3,
    // and anything under 15 gives 0.
    for (int i = int(std::size(kComboThresholds)) - 1; i > 0; --i)
        if (m_nCombo >= kComboThresholds[i])
            return i;
    return 0;
}

bool GameModel_Chessboard::isGoalPiece(int index)
{
    if (index < 0 || index >= cellCount() || !ruleAt(index)->isFree())
        return false;
    const GameModel_ChessItemInfo& piece = *itemAt(index);
    return !piece.isPollute() &&
           std::any_of(m_vGoals.begin(), m_vGoals.end(), [&](const auto& goal) { return goal.type == piece.m_nType; });
}

void GameModel_Chessboard::harvestReward()
{
    const uint32_t cells = uint32_t(cellCount());
    if (cells == 0)
        return;
    const uint32_t step = MGF_Helper::prime_maxInRange(cells);
    // The walk begins at a random cell and hops by step, wrapping at the end: with 81 cells and a
    // step of 79, cell 10 leads to cell 8. It takes at most one hop per cell, so it ends even when
    // fewer than five pieces qualify.
    uint32_t pos = (step + uint32_t(MGF_Helper::rndInt(0, int(cells) - 1))) % cells;
    m_vHarvest.clear();
    int picked = 0;
    for (uint32_t i = 0; i < cells && picked < kHarvestPicks; ++i) {
        if (isGoalPiece(int(pos))) {
            GameModel_ChessItemInfo& piece = *itemAt(int(pos));
            m_vHarvest.push_back(uint8_t(pos % m_nCols));
            m_vHarvest.push_back(uint8_t(pos / m_nCols));
            engine::log("harvestReward : %d %d", piece.m_nCount, int(pos));
            piece.addCount(1);
            engine::log("harvestReward : %d %d", piece.m_nCount, int(pos));
            ++picked;
        }
        pos = (pos + step) % cells;
    }
}

void GameModel_Chessboard::cheat(engine::Object* /*sender*/, int kind)
{
    if (kind != kCheatWin || m_vGoals.empty())
        return;
    const unsigned goals = unsigned(m_vGoals.size());
    for (auto& goal : m_vGoals) {
        // Rounded up so the shares together cover the boss's health: 100 over 3 goals gives 34
        // each, 102 in all.
        if (isBossLevel())
            goal.done = uint16_t((m_nBossHP + goals - 1) / goals);
        else
            goal.done = std::max(goal.done, goal.required);
    }
}
