#pragma once

#include "GameLogic/Board/GameCtrl_Chessboard_BoomCountdown.h"
#include "GameLogic/Board/GameCtrl_Chessboard_Drop.h"
#include "GameLogic/Board/GameCtrl_Chessboard_SpecialEfficacy.h"
#include "GameLogic/BoardView/Abs_ChessGame_Widget_Chessboard.h"
#include "engine/core/WeakPtr.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GameModel_Chessboard;
struct GameModel_ChessRuleInfo;
struct GameModel_ChessItemInfo;
struct GameModel_PieceRemove;
class GameWidget_ChessPiece;
namespace engine {
class Armature;
class FiniteTimeAction;
class Sprite;
} // namespace engine

/// The board of one level on the play screen. It draws the cells and pieces of a model, takes the player's
/// touches, and is the only clock of a round: every step of a round is a numbered phase whose handler works on the
/// model, starts its animations and names the next phase with the time to wait for it.
class GameWidget_Chessboard : public Abs_ChessGame_Widget_Chessboard
{
public:
    /// The phases of a round. 0 rests: the player's turn, or a wait for an animation or a notification.
    enum Phase
    {
        kPhaseNone = 0,
        kPhaseRoundBegin = 1,
        kPhaseRoundEnd = 2,
        kPhaseRoundResult = 3,
        kPhaseRemoveBegin = 4,
        kPhaseSettled = 5,
        kPhasePollute = 6,
        kPhasePolluteEnd = 7,
        kPhaseEffectsBegin = 8,
        kPhaseEffectsEnd = 9,
        kPhaseUnused10 = 10,
        kPhaseUnused11 = 11,
        kPhaseSpecialEffect = 12,
        kPhaseFly = 13,
        kPhaseFlyBig = 14,
        kPhaseSurround = 15,
        kPhaseSurroundEnd = 16,
        kPhaseUnused17 = 17,
        kPhaseUnused18 = 18,
        kPhaseRemove = 19,
        kPhaseRemoveEnd = 20,
        kPhaseDrop = 21,
        kPhaseDropEnd = 22,
        kPhaseAfter = 23,
        kPhaseUnused24 = 24,
        kPhaseIntermittent = 25,
        kPhaseIntermittentEnd = 26,
        kPhaseBomb = 27,
        kPhaseBombEnd = 28,
        kPhaseCount = 29
    };

    /// Booster ids on the board.
    enum BoosterId : uint8_t
    {
        kPropShovel = 1,
        kPropFiveMoves = 2,
        kPropTractor = 6,
        kPropPlusOne = 7,
        kPropHunter = 8,
        kPropEggCracker = 9,
        kPropCleanup = 10
    };

    static GameWidget_Chessboard* create();
    bool init() override;
    ~GameWidget_Chessboard() override;

    GameModel_Chessboard* getModel() const;

    // The round clock.
    void setGameStatus(int phase, float delay);
    int getGameStatus() const { return m_nGameStatus; }
    float getStatusDelay() const { return m_fStatusDelay; }
    void setGameOperatingMode(bool on);
    bool isPlayerOperatingMode() const { return m_bOperatingMode; }
    void update(float dt) override;
    void setChessGoalPoint(const std::vector<engine::Vec2>& points) { m_vecGoalPoints = points; }

    // Screen life.
    void onEnter() override;
    void onExit() override;

    // Touch and selection.
    void selectItem(int x, int y);
    void disSelectItem();
    /// A touch that comes while the round holds the board: the cell shows that it is busy.
    void showBusy(engine::Touch* touch);
    int getSelectedX() const { return m_nSelectedX; }
    int getSelectedY() const { return m_nSelectedY; }
    bool isTapSelected() const { return m_bTapSelected; }
    void func_touchSwap_begin(engine::Node* node);
    void func_touchSwap_end(engine::Node* node);

    // Boosters.
    void setPropOp(uint8_t id);
    bool isPropOp() const { return m_nPropId != 0; }
    int getPropId() const { return m_nPropId; }
    int getTouchX() const { return m_nTouchX; }
    int getTouchY() const { return m_nTouchY; }
    void selectPropItem(int x, int y);
    void disSelectPropItem();
    void func_doPropOp();
    void func_propAni_begin(engine::Node* node);
    void func_propAni_end(engine::Node* node);

    // Notification listeners.
    void fun_game_chose_prop(const std::string& payload);
    void fun_game_op_prop(const std::string& payload);
    void func_roundFrame_endEx(const std::string& payload);
    void func_after_playHitAni(const std::string& payload);
    void BombCutDownTimePostNotify(const std::string& payload);

    // Drawing from the model.
    void refresh_board(int layer);
    void refresh_boardItemCount(int layer);
    void setItemAni(int x, int y, int status);
    void chessboard_reset_sprite_bg(int x, int y, bool keep);
    void chessboard_reset_sprite_sky(int x, int y, bool keep);
    /// Asks for silk over a cell next to an active spider, on a layer past the board's four: nothing is shown.
    void chessboard_reset_sprite_spidersilk(int x, int y, bool keep);
    void play_ani_breakIce(int x, int y);
    void refresh_boardGrid(int mode);
    /// The grid's change when the harvest starts: the new grid replaces the old at once, whatever the duration.
    void play_ani_boardGrid(int mode, engine::Vec2 position, float duration);
    /// A cell tile "chessboard_<frame>.png" under a cell that has land.
    void chessboard_setItem_bg(int x, int y, int frame);
    /// The model's records of a cell; null without a model.
    GameModel_ChessRuleInfo* getItemRule(int x, int y) const;
    GameModel_ChessItemInfo* getItemInfo(int x, int y) const;
    /// Draws the border of the land: pieces of outline at every corner point of the cells where land meets none.
    void chessboard_setItem_pattern();
    engine::Sprite* chessboard_item_pattern_getSprite(int frame, int quarterTurns, bool flip);
    void showHarvest(bool show);
    /// Twinkle lights around the board while the harvest lasts.
    void showBgParticle(bool show);
    /// At the end of the harvest sweep every bomb becomes a plain piece of its kind.
    void BombChangeNormalFruit();
    void BombPlayEffects(engine::Vec2 position, int index);

    // Set-up.
    virtual engine::Node* addItemEx(int x, int y, int tagX, int tagY, GameModel_ChessItemInfo* pieceInfo);
    virtual engine::Node* addItemSpider(int x, int y, GameModel_ChessItemInfo* pieceInfo);
    virtual void endChessBoard_restAni(engine::Node* node);
    GameWidget_ChessPiece* getPiece(int x, int y) const;

    // Removal, shared with the boosters.
    engine::FiniteTimeAction* static_getRemoveAction(float& longest, engine::Vec2 to, engine::Vec2 from, int goal,
                                                     float delay);
    engine::Vec2 getChessItemMovetoPointByRemove(int x, int y);
    void funct_hitGoalItems(int goal);
    void runc_removeAllItemByTag_0();

    // Effects.
    engine::Armature* addAndPlay_armatureAni(engine::Node* node, const std::string& armature,
                                             const std::string& movement, std::function<void()> callback);
    engine::Armature* addAndPlay_armatureAni(int x, int y, int z, const std::string& armature,
                                             const std::string& movement, std::function<void()> callback,
                                             bool removeAtEnd);
    void addParticle(int x, int y, const std::string& name, int layer);
    void addParticleByChangeItem(int x, int y, int kind);

protected:
    template <typename T, typename... Arguments>
    friend engine::Ptr<T> engine::make(Arguments&&... arguments);
    GameWidget_Chessboard();

    void chessboard_init() override;
    void chessboard_reset() override;
    bool doTouchDown(engine::Touch* touch, engine::Event* event) override;
    void doTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void doTouchUp(engine::Touch* touch, engine::Event* event) override;
    void doTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    using PhaseHandler = std::function<void(engine::Node*)>;

    // Phases of the round.
    void bindPhases();
    void func_none(engine::Node*) {}
    void func_round_begin(engine::Node*);
    void func_round_end(engine::Node*);
    void func_round_end_reslut(engine::Node*);
    void func_roundFrame_begin(engine::Node*);
    void func_roundFrame_end(engine::Node*);
    void func_roundFrame_polluteBlock_begin(engine::Node*);
    void func_roundFrame_willRemoveBlock_surround_begin(engine::Node*);
    void func_roundFrameEx_intermittent_begin(engine::Node*);
    void func_roundFrameEx_bomb_begin(engine::Node*);
    void showCombo(float& delay);
    void scheduleReshuffle();
    void noMoveNotice();
    void func_playAni_hit();
    void stepIdle(float dt);
    void shedHarvest(float dt);

    // Special effects and removal.
    void func_removeAni_specialEfficacy(engine::Node*);
    void func_removeAni_fly(engine::Node*);
    void func_removeAni_fly_big(engine::Node*);
    void func_roundFrame_remove_begin(engine::Node*);
    void func_roundFrame_remove_end(engine::Node*);
    void func_removeAni_explosion_ex(int x, int y, const std::vector<int>& cells);
    void func_removeAni_cross_ex(int x, int y);
    void func_removeAni_fly_ex(float duration, int x, int y, const std::vector<int>& cells, bool landing);
    void func_removeChess_remove(int x, int y, float& longest);
    void removeSilent(float& longest);
    void removeGroup(const GameModel_PieceRemove& group, float& longest);
    void func_fusionChess_fusion(const GameModel_PieceRemove& group, float& longest, float delay);
    void func_fusionChess_remove(int x, int y, engine::FiniteTimeAction* action);
    std::vector<int> countRiseCells() const;

    // Surround, erupt and drop.
    void func_roundFrame_willRemoveBlock_surround_erupt_begin(engine::Node*);
    void func_roundFrame_willRemoveBlock_surround_erupt_end(engine::Node*);
    void func_roundFrame_drop_begin(engine::Node*);
    void func_roundFrame_drop_end(engine::Node*);

    // Swap outcomes.
    void func_auto_op_begin(int tx, int ty, engine::Node* source, engine::Node* target,
                            engine::FiniteTimeAction* sourceMove, engine::FiniteTimeAction* targetMove,
                            engine::FiniteTimeAction* end);
    void failedSwap(engine::Node* source, engine::Node* target, int sx, int sy, int tx, int ty);
    engine::FiniteTimeAction* boomEnd();
    engine::FiniteTimeAction* superTractorEnd();
    engine::FiniteTimeAction* airDropEnd();
    void dropBombs(float columnTime);
    bool touchCell(engine::Touch* touch, int& x, int& y) const;

    // Boosters.
    void propShovel(int x, int y);
    void shovelClean(int x, int y);
    void propTractor(int y);
    void propHunter(int x, int y);
    void propEggCracker();
    void propCleanup();
    void func_removeAni(float& longest, int x, int y, float delay);
    void func_removeAniEx(float& longest, int x, int y, float delay);
    void hidePropArrow();
    engine::FiniteTimeAction* vehicleEnd();

    // Set-up.
    void addItemSpideSilk();
    void bombWarning();
    void addParticleAt(engine::Vec2 at, const std::string& file, float scale, int z);

    GameCtrl_Chessboard_BoomCountdown m_ctrlBoomCountdown;
    bool m_bBombDue = false;
    uint8_t m_nPropId = 0;
    bool m_bOperatingMode = true;
    bool m_bTouchSelected = false;
    bool m_bTapSelected = false;
    int m_nTouchX = -1;
    int m_nTouchY = -1;
    int m_nSwapDir = 0;
    bool m_bMoveMade = false;
    float m_fIdleTime = 0;
    bool m_bIntermittentDue = false;
    int m_nSelectedX = -1;
    int m_nSelectedY = -1;
    float m_fHarvestTime = 0;
    /// The harvest sweep is crossing the board and has not yet turned the bombs into fruit.
    bool m_bHarvestCrossing = false;
    engine::Ptr<engine::Node> m_pSelectMarker;
    engine::Ptr<engine::Node> m_pPropArrow;
    std::vector<engine::Vec2> m_vecGoalPoints;
    engine::WeakPtr<engine::Node> m_pHarvestAni;
    engine::WeakPtr<engine::Node> m_pHarvestBatch;
    bool m_bDropRequested = false;
    float m_fStatusDelay = 0;
    int m_nGameStatus = 0;
    std::array<PhaseHandler, kPhaseCount> m_funcPhase;
    GameCtrl_Chessboard_SpecialEfficacy m_ctrlSpecialEfficacy;
    GameCtrl_Chessboard_Drop m_ctrlDrop;
};
