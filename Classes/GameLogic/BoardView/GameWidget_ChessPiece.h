#pragma once

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

struct GameModel_ChessItemInfo;
namespace engine {
class Armature;
class FiniteTimeAction;
class Sprite;
} // namespace engine

/// One piece on the board: an armature chosen by the piece's type, stage and animation status, a count badge,
/// a countdown digit on bombs, and the timed movements of falls and jumps. It never reads the model by itself,
/// only the record it was last given.
class GameWidget_ChessPiece : public engine::Node
{
public:
    /// Animation statuses: the ones that loop, and the rest, which play once and settle back to rest.
    static constexpr int kAniRest = 1;
    static constexpr int kAniLand = 2;
    static constexpr int kAniSelected = 3;
    static constexpr int kAniHintA = 4;
    static constexpr int kAniHintB = 5;
    static constexpr int kAniBombNormal = 6;
    static constexpr int kAniChange = 7;
    static constexpr int kAniHidden = 8;
    /// A fruit showing a bomb countdown uses the armature numbered this much above its type.
    static constexpr int kBombArmatureOffset = 17;

    static GameWidget_ChessPiece* create();
    bool init() override;
    void update(float dt) override;

    void change(GameModel_ChessItemInfo* record, int tag);
    void changeStatus(int type, int status, int aniStatus, int countdown, int tag);
    void runAction_changeStatus(float delay, int type, int status, engine::FiniteTimeAction* then);
    void setCount(int count);
    void hitMeByIncCount();
    void hideCountLabel();
    void setStatus(int status);
    void setType(int type);
    float getCurAniDuration() const;
    void setMoveAction(engine::Vec2 target, float time) { setMoveAction(target.x, target.y, time); }
    void setMoveAction(float x, float y, float time);
    void setOtherAction(engine::Vec2 target, float time);
    void setLandAni(const GameModel_ChessItemInfo* record);
    void lock(int, int) {}

    engine::Armature* getArmature() const;
    int getShownType() const { return m_nType; }
    int getShownStatus() const { return m_nStatus; }
    int getShownAniStatus() const { return m_nAniStatus; }
    int getShownCount() const { return m_nCount; }
    int getShownTag() const { return m_nTag; }
    bool isMoving() const { return m_nMoveMode != 0; }

    /// The armature and movement names of a piece, shared with whoever plays a piece's movements directly.
    static std::string armatureName(int index);
    static std::string movementName(int index, int status, int aniStatus);

private:
    void animationEvent(engine::Armature* armature, int eventType, const std::string& movementName);
    void replaceArmature(int index, int countdown);
    void endMove();

    engine::Ptr<engine::Node> m_pAni;
    int m_nTag = -1;
    engine::Ptr<engine::Sprite> m_pCountLabel;
    uint8_t m_nCount = 0;
    uint8_t m_nType = 0;
    int8_t m_nStatus = -1;
    uint8_t m_nAniStatus = 0;
    uint8_t m_nMoveMode = 0;
    engine::Vec2 m_vMoveTarget;
    engine::Vec2 m_vMoveSpeed;
    float m_fScale = 1;
    float m_fScaleSpeed = 0;
    float m_fMoveTime = 0;
    GameModel_ChessItemInfo* m_pItemInfo = nullptr;
};
