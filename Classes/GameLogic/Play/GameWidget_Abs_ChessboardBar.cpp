/*
 * Keeps the goal icons of the bar and passes a landed piece on to the icon it belongs to. The bar
 * listens for that notice between onEnter() and onExit(). Icons are made from the model's goals
 * and kept in goal order, so an index means the same goal in the list, in the notice and in the
 * points the board aims at. Loading a layout and placing the icons in it is left to the derived
 * bars.
 */
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kHitGoalItem = "notify_chessboard_hit_GoalBarItem";
/// The icon, the done count and the required count.
constexpr size_t kFullHit = 3;

} // namespace

engine::Size mgf_ui_getDimension(const engine::Node* node)
{
    return node ? node->getContentSize() : engine::Size{};
}

void GameWidget_Abs_ChessboardBar::onEnter()
{
    Node::onEnter();
    MGF_App::getInstance()->addNotifyListener(kHitGoalItem, this, &GameWidget_Abs_ChessboardBar::onHitGoalItem);
}

void GameWidget_Abs_ChessboardBar::onExit()
{
    MGF_App::getInstance()->removeNotifyListener(this);
    Node::onExit();
}

void GameWidget_Abs_ChessboardBar::onHitGoalItem(const std::string& payload)
{
    std::vector<int> values;
    MGF_Helper::string_splitInt(payload, values, ",");
    if (values.empty())
        return;
    const int icon = values[0];
    // Icons count from 1, so "2,5,10" hits the second icon with 5 and 10.
    if (icon < 1 || icon > int(m_vGoalPieces.size()) || !m_vGoalPieces[size_t(icon - 1)])
        return;
    GameWidget_GoalPiece* piece = m_vGoalPieces[size_t(icon - 1)];
    // Without both counts, -1 stands in for each.
    if (values.size() < kFullHit)
        piece->hitGoal(-1, -1);
    else
        piece->hitGoal(values[1], values[2]);
}

std::vector<engine::Vec2> GameWidget_Abs_ChessboardBar::getAllGoalPiecePoints() const
{
    std::vector<engine::Vec2> points;
    for (const GameWidget_GoalPiece* icon : m_vGoalPieces) {
        const engine::Sprite* image = icon ? icon->getImage() : nullptr;
        points.push_back(image ? image->convertToWorldSpace(image->getAnchorPointInPoints()) : engine::Vec2{});
    }
    return points;
}

void GameWidget_Abs_ChessboardBar::addGoalPiece(GameWidget_GoalPiece* icon)
{
    // A null icon still takes its slot, or later goals would shift by one; the owning list leaves
    // it out.
    m_vGoalPieces.push_back(icon);
    if (icon)
        m_arrGoalPieces.emplace_back(icon);
}

void GameWidget_Abs_ChessboardBar::makeGoalPieces(const GameModel_Chessboard& model, bool hideCounts)
{
    // Goals beyond the fourth get no icon.
    const size_t goals = std::min(model.m_vGoals.size(), kMostGoals);
    for (size_t i = 0; i < goals; ++i) {
        GameWidget_GoalPiece* icon = GameWidget_GoalPiece::create();
        if (icon) {
            if (hideCounts)
                icon->hideLabelOfCount();
            icon->setModel(model.m_vGoals[i]);
            icon->setAnchorPoint(MGF_UI_Anchor::CENTER);
        }
        addGoalPiece(icon);
    }
}

void GameWidget_Abs_ChessboardBar::clearAllPiece()
{
    m_vGoalPieces.clear();
    m_arrGoalPieces.clear();
}
