#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class GameModel_Chessboard;
class GameWidget_GoalPiece;
namespace engine::ui {
class Widget;
}

/// The strip above the board that shows how the level stands. It owns the goal icons and the layout, and counts
/// up an icon when a collected piece lands on it.
class GameWidget_Abs_ChessboardBar : public engine::Node
{
public:
    virtual void refresh_steps(GameModel_Chessboard* model) = 0;
    virtual void refresh_goal(GameModel_Chessboard* model) = 0;
    virtual bool setModel(GameModel_Chessboard* model) = 0;
    /// Lays the bar out for a view of this size; the bar picks its layout by the view's shape.
    virtual void changeSize(float width, float height) = 0;
    /// What the bar takes from the board: its height when `vertical`, else its width.
    virtual float getBarPadding(bool vertical) = 0;
    /// "notify_chessboard_hit_GoalBarItem": the 1-based icon, optionally followed by the done and required counts.
    virtual void onHitGoalItem(const std::string& payload);
    virtual void onCleanGoalInfo(GameModel_Chessboard*) {}
    virtual void playAniHitBoss(GameModel_Chessboard*) {}
    virtual void refreshAgain(GameModel_Chessboard*) {}
    virtual void setPlayerWeak(bool weak) { m_bPlayerWeak = weak; }

    void onEnter() override;
    void onExit() override;

    /// One world point per goal icon, in goal order: where collected pieces fly; the origin for an icon without
    /// a picture.
    std::vector<engine::Vec2> getAllGoalPiecePoints() const;
    void addGoalPiece(GameWidget_GoalPiece* icon);
    /// One icon per goal, at most four, centred on their anchors; the counts hidden when asked.
    void makeGoalPieces(const GameModel_Chessboard& model, bool hideCounts);
    void clearAllPiece();
    const std::vector<GameWidget_GoalPiece*>& getGoalPieces() const { return m_vGoalPieces; }

    engine::ui::Widget* getLayout() const { return m_pLayout; }
    bool isBossBar() const { return m_bBossBar; }

    static constexpr size_t kMostGoals = 4;

protected:
    std::vector<engine::Ptr<GameWidget_GoalPiece>> m_arrGoalPieces;
    std::vector<GameWidget_GoalPiece*> m_vGoalPieces;
    engine::ui::Widget* m_pLayout = nullptr;
    bool m_bBossBar = false;
    bool m_bPlayerWeak = false;
};

/// The content size of a node; zero for none.
engine::Size mgf_ui_getDimension(const engine::Node* node);
