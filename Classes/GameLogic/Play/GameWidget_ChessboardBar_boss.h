#pragma once

#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GameWidget_RoleAni.h"
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"
#include "engine/render/Sprite.h"

#include <string>

/// The bar of boss levels: a duel between the player's pig, whose life is the moves left, and the boss, whose hit
/// points the goal pieces take. At the end of each round that hurt the boss, the pig throws, apples fly to the
/// boss and its hit points drop.
///
/// The board waits for "notify_chessboard_end_hit_boss_ani" after each round. The bar sees to it that it comes
/// exactly once per round, even when an armature, a movement or a bone is missing and the animations cannot tell.
class GameWidget_ChessboardBar_boss : public GameWidget_Abs_ChessboardBar
{
public:
    static GameWidget_ChessboardBar_boss* create();
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    void refresh_steps(GameModel_Chessboard* model) override;
    void refresh_goal(GameModel_Chessboard* model) override;
    bool setModel(GameModel_Chessboard* model) override;
    void changeSize(float width, float height) override;
    float getBarPadding(bool vertical) override;
    void onCleanGoalInfo(GameModel_Chessboard*) override {}
    void playAniHitBoss(GameModel_Chessboard* model) override;
    void refreshAgain(GameModel_Chessboard* model) override;
    void setPlayerWeak(bool weak) override;
    /// "notify_chessboard_hit_boss_ani": the pig's throw is done; the payload is where from, the hits and the
    /// scale of the throw.
    virtual void onHitBoss(const std::string& payload);

    void hitGoal(int hits);
    /// The boss and the pig drop in from above after `delay`, taking `duration`; the bars show once they land.
    void playCG(bool landscape, float delay, float duration);

    GameWidget_BossAni* getBoss() const { return m_pBoss; }
    GameWidget_RoleAni* getRole() const { return m_pRole; }
    int getBossHp() const { return m_nBossHp; }
    /// Whether the board still waits for the end of this round's hit.
    bool isHitPending() const { return m_bHitPending; }

private:
    struct BossHp
    {
        int hits = 0;
        int hp = 0;
        int maxHp = 0;
    };
    /// The model's boss, remembered as the hit points the bar works toward.
    BossHp readBossHp(const GameModel_Chessboard& model);
    void placeGoalPieces();
    void placeRole();
    void throwPiece(int index, engine::Vec2 from, engine::Vec2 scale, int hits);
    engine::Vec2 pieceTarget() const;
    void burst(engine::Vec2 at);
    /// The first apple landed: the boss is hurt and the numbers drop.
    void onPieceLanded(int hits);
    void showBossHp(int hp, int maxHp);
    /// Tells the board the round's hit is over, unless that was told already.
    void finishHit();
    void onHitEnded(const std::string&);

    engine::Ptr<GameWidget_BossAni> m_pBoss;
    engine::Ptr<GameWidget_RoleAni> m_pRole;
    engine::Ptr<engine::Sprite> m_pBackdrop;
    int m_nBossHp = -1;
    float m_fTrailSpeed = 0;
    bool m_bRedrawAll = false;
    bool m_bHitPending = false;
};
