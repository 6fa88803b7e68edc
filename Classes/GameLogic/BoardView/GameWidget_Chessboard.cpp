/*
 * Sets up the board widget and runs the clock of a round. A phase is chosen with setGameStatus,
 * and update counts its delay down and calls the handler bound to it, as long as the player is not
 * operating the board. During the player's turn the clock stands still and idle time is stepped
 * instead.
 */
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/ArmatureCache.h"

namespace {
/// The armature file the erupt phase loads for itself; the board lets it go when it goes.
constexpr const char* kEruptArmatureFile = "play_ani.bundle/mbfx.ExportJson";
} // namespace

GameWidget_Chessboard::GameWidget_Chessboard() = default;

GameWidget_Chessboard::~GameWidget_Chessboard()
{
    engine::ArmatureCache::instance().removeFile(kEruptArmatureFile);
}

GameWidget_Chessboard* GameWidget_Chessboard::create()
{
    return engine::createAutoreleased<GameWidget_Chessboard>();
}

bool GameWidget_Chessboard::init()
{
    if (!Abs_ChessGame_Widget_Chessboard::init())
        return false;
    MGF_App* app = MGF_App::getInstance();
    // The listeners are tied to this board, and onExit removes them all by the same pointer.
    app->addNotifyListener("notify_chessboard_prop_chose", this, &GameWidget_Chessboard::fun_game_chose_prop);
    app->addNotifyListener("notify_chessboard_prop_op", this, &GameWidget_Chessboard::fun_game_op_prop);
    app->addNotifyListener("notify_chessboard_end_hit_boss_ani", this, &GameWidget_Chessboard::func_roundFrame_endEx);
    app->addNotifyListener("notify_chessboard_after_hit_boss_ani", this, &GameWidget_Chessboard::func_after_playHitAni);
    app->addNotifyListener("bomb_cutdown_time_msg", this, &GameWidget_Chessboard::BombCutDownTimePostNotify);
    bindPhases();
    scheduleUpdate();
    return true;
}

GameModel_Chessboard* GameWidget_Chessboard::getModel() const
{
    // Null when there is no model or it is of another kind.
    return dynamic_cast<GameModel_Chessboard*>(getBaseModel());
}

void GameWidget_Chessboard::setGameStatus(int phase, float delay)
{
    // Both members are set before the handler runs, because a handler may call setGameStatus
    // itself and its choice must stand.
    m_fStatusDelay = delay;
    m_nGameStatus = phase;
    if (phase >= 1 && phase < kPhaseCount && delay <= 0 && m_funcPhase[size_t(phase)])
        m_funcPhase[size_t(phase)](nullptr);
}

void GameWidget_Chessboard::setGameOperatingMode(bool on)
{
    m_bOperatingMode = on;
    MGF_App::getInstance()->postNotify("notify_chessboard_player_op_enable", MGF_Helper::string_btoa(on), true);
}

void GameWidget_Chessboard::update(float dt)
{
    if (!m_bOperatingMode) {
        // Idle time starts again from zero whenever the player gets the board back.
        m_fIdleTime = 0;
        if (m_nGameStatus >= 1 && m_nGameStatus < kPhaseCount) {
            if (m_fStatusDelay >= 0)
                m_fStatusDelay -= dt;
            // A due handler is called on each update until the phase or delay changes, so it has
            // to name what comes next. With a delay of 0.05 and frames of 0.02, the third update
            // brings it to -0.01 and calls the handler.
            if (m_fStatusDelay <= 0 && m_funcPhase[size_t(m_nGameStatus)])
                m_funcPhase[size_t(m_nGameStatus)](nullptr);
        }
    } else {
        stepIdle(dt);
    }
    shedHarvest(dt);
}

void GameWidget_Chessboard::onEnter()
{
    Abs_ChessGame_Widget_Chessboard::onEnter();
    MGF_App::getInstance()->postNotify("notify_chessboard_step_change", "", true);
    MGF_App::getInstance()->postNotify("notify_chessboard_goal_change", "", true);
}

void GameWidget_Chessboard::onExit()
{
    Abs_ChessGame_Widget_Chessboard::onExit();
    MGF_App::getInstance()->removeNotifyListener(this);
}

GameWidget_ChessPiece* GameWidget_Chessboard::getPiece(int x, int y) const
{
    // Null for a cell without a node on the piece layer, or with one of another type.
    return dynamic_cast<GameWidget_ChessPiece*>(getItem(x, y, kPieceLayer));
}
