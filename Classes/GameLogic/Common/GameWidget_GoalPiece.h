#pragma once

#include "GameLogic/Board/BoardTypes.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// One goal of a level: the picture of the piece to collect, its done and required counts beneath, and a green tick
/// once the goal is met. The top bars hold one per goal; dialogs that list goals use `createPieceIcon` alone.
class GameWidget_GoalPiece : public engine::Node
{
public:
    static GameWidget_GoalPiece* create();
    bool init() override;

    /// The bare picture of a goal piece, from the frame "item_<type>_<subType>.png"; null when there is none.
    static engine::Sprite* createPieceIcon(int type, int subType);
    static engine::Sprite* createPieceIcon(const GameModel_ItemGoal& goal)
    {
        return createPieceIcon(goal.type, goal.subType);
    }

    void setType(int type, int subType);
    void setModel(const GameModel_ItemGoal& goal);
    void refresh(const GameModel_ItemGoal& goal) { refresh(goal.done, goal.required); }
    void refresh(int done, int required);
    /// The boss bar shows the picture alone.
    void hideLabelOfCount();
    /// A collected piece has arrived: -1 for either count adds one to the count shown.
    void hitGoal(int done, int required);

    engine::Sprite* getImage() const { return m_pImage; }
    engine::Sprite* getTick() const { return m_pTick; }
    engine::Label* getCountLabel() const { return m_pLabel; }
    int getDone() const { return m_nDone; }
    int getRequired() const { return m_nRequired; }

private:
    void popTick();

    engine::Sprite* m_pImage = nullptr;
    engine::Sprite* m_pTick = nullptr;
    engine::Label* m_pLabel = nullptr;
    bool m_bCountHidden = false;
    bool m_bMet = false;
    int m_nRequired = 0;
    int m_nDone = 0;
};
