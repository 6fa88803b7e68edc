#include "GameLogic/Board/GameCtrl_Chessboard_BoomCountdown.h"

#include "GameLogic/Board/BoardAssert.h"
#include "GameLogic/Board/GameModel_Chessboard.h"

#include <cstdlib>

namespace {

constexpr int kRedraws = 3000;
/// The countdown reports under the source of the special-effect controllers, which it belongs with.
constexpr const char* kAssertSource = "Classes/GameLogic/GameCtrl_Chessboard_SpecialEfficacy";

} // namespace

void GameCtrl_Chessboard_BoomCountdown::reset()
{
    m_bProcessed = false;
    m_vEvents.clear();
}

void GameCtrl_Chessboard_BoomCountdown::countdown(GameModel_Chessboard* model)
{
    BOARD_ASSERT(model, "GameModel_Chessboard must isnot null!");
    if (!model || m_bProcessed)
        return;
    m_bProcessed = true;
    m_bExploded = false;
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x) {
            GameModel_ChessItemInfo* piece = model->getItemInfo(x, y);
            if (!piece || piece->isNull())
                continue;
            int left = piece->getBoomCountdown();
            if (left > 0)
                piece->setBoomCountdown(--left);
            if (left < 0)
                continue;
            ItemInfo_BoomCountdown event{uint8_t(x), uint8_t(y), uint8_t(left)};
            // A bomb at 0 goes off; a level without goals has nothing to credit it to.
            if (left == 0) {
                m_bExploded = true;
                model->piece_remove_one(x, y);
                const int goal = drawFruitGoal(*model);
                if (goal >= 0) {
                    piece->m_nBombGoalSlot = uint32_t(goal + 1);
                    piece->m_nGoalSlot = uint8_t(goal + 1);
                    event.goalSlot = uint8_t(goal + 1);
                }
            }
            m_vEvents.push_back(event);
        }
    }
}

// A bomb's goal is drawn from the C library's generator; the board's shared generator does not move for it, so the
// refills that follow are the ones the seed gives with or without bombs.
int GameCtrl_Chessboard_BoomCountdown::drawFruitGoal(const GameModel_Chessboard& model) const
{
    const int goals = int(model.m_vGoals.size());
    if (goals == 0)
        return -1;
    int goal = std::rand() % goals;
    for (int redraws = 0; !PieceType::isFruit(model.m_vGoals[size_t(goal)].type) && redraws <= kRedraws; ++redraws)
        goal = std::rand() % goals;
    return goal;
}
