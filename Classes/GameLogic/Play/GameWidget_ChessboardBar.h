#pragma once

#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"

#include <array>
#include <cstdint>

/// The bar of normal levels: moves left, the goals with their counts, and progress towards three stars.
class GameWidget_ChessboardBar : public GameWidget_Abs_ChessboardBar
{
public:
    static GameWidget_ChessboardBar* create();
    bool init() override;
    void update(float dt) override;

    void refresh_steps(GameModel_Chessboard* model) override;
    void refresh_goal(GameModel_Chessboard* model) override;
    bool setModel(GameModel_Chessboard* model) override;
    void changeSize(float width, float height) override;
    float getBarPadding(bool vertical) override;
    void setPlayerWeak(bool weak) override;

    int getStarsShown() const { return m_nStarsShown; }
    float getTargetPercent() const { return m_fTargetPercent; }

private:
    void placeGoalPieces();
    void placeStars();
    void showStar(int star, bool lit);
    void popStar(int star);
    engine::Node* makeWarning(engine::Node* left);

    static constexpr int kStars = 3;

    std::uint8_t m_nStarsShown = 0;
    /// Where the stars stand on the progress bar, in percent of its width, with its two ends.
    std::array<float, kStars + 2> m_fStarPositions{};
    float m_fTargetPercent = 0;
    float m_fFillSpeed = 0;
};
