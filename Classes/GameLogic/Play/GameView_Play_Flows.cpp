// What the view does as the board and the in-level dialogs tell it the course of the level.
#include "GameLogic/Play/GameView_Play.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Common/GameSettingLayer.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_PlayTips.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"

namespace {

// In this view "true" goes out when something covers the board or the level ends, and "false" when
// play resumes or the player leaves; fun_game_enable_play answers with the banner. The
// notification names here are spelled again in the table of listen() and must match it.
constexpr const char* kEnablePlay = "notify_chessboard_enable_play";
constexpr const char* kStepChange = "notify_chessboard_step_change";
constexpr const char* kGoalChange = "notify_chessboard_goal_change";
constexpr const char* kResultView = "BattleScoreLayer";
constexpr const char* kBuyMovesView = "BuyMovesLayer";
constexpr const char* kLevelStartView = "GameView_LevelInfo";
constexpr const char* kNoMovesAlert = "CustomAlert";
constexpr const char* kQuitView = "QuitLevelDialog";
constexpr const char* kSettingsView = "GameSettingLayer";
constexpr const char* kShowPause = "notify_chessboard_show_pause";
constexpr const char* kMapView = "MapScene";
/// The result dialog's parameter when the player gave up.
constexpr const char* kGaveUp = "-1";
// The same text as kGaveUp but a separate meaning: this one is a payload of the boss notification,
// the other a parameter of the result dialog.
constexpr const char* kBossRoundEnd = "-1";
constexpr int kDefaultExtraMoves = 5;
constexpr int kResultZ = 128;
constexpr const char* kSettingsMode = "2";
// Counted among the children of the view itself, as is kResultZ, whereas kTipZ counts inside the
// content layer.
constexpr int kSettingsZ = 2;
constexpr int kSettingsTag = 4;

constexpr float kTipShowSeconds = 0.8f;
constexpr float kTipHideSeconds = 1.8f;
constexpr int kTipZ = 132;
constexpr float kBoosterHintSeconds = 2.0f;

// Gives an empty text when there is no game model, so callers need no check of their own.
std::string text(const char* key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes("info_play", key, "") : std::string();
}

// The payload of the pause notification, sent as a decimal number.
enum PauseChoice
{
    kLeaveChosen = 0,
    kLeaveConfirmed = 1,
    kLeaveCancelled = 2,
};

void post(const char* name, const std::string& text)
{
    MGF_App::getInstance()->postNotify(name, text, true);
}

// Dereferences without a check, so it may be called only while the app has a root layer.
MGF_GameLayer& root()
{
    return *MGF_App::getInstance()->m_pRootLayer;
}

} // namespace

void GameView_Play::widget_bar_steps_refresh(const std::string&)
{
    if (m_pModel && m_pBar)
        m_pBar->refresh_steps(m_pModel.get());
}

void GameView_Play::widget_bar_goal_refresh(const std::string&)
{
    if (m_pModel && m_pBar)
        m_pBar->refresh_goal(m_pModel.get());
}

// "-1" plays the hit on the boss; any other payload updates the goal display.
void GameView_Play::widget_bar_boss_hit(const std::string& payload)
{
    if (!m_pModel || !m_pBar)
        return;
    if (payload == kBossRoundEnd)
        m_pBar->playAniHitBoss(m_pModel.get());
    else
        m_pBar->onCleanGoalInfo(m_pModel.get());
}

// The payload holds the number of moves. An empty text, one that is no number, or "0" gives five.
// The posted step change brings the new count to the bar, and the board then takes input again.
void GameView_Play::fun_game_add_steps(const std::string& payload)
{
    int moves = MGF_Helper::string_atoi(payload, 0);
    if (moves == 0)
        moves = kDefaultExtraMoves;
    if (m_pModel) {
        m_pModel->add_playSteps(moves);
        post(kStepChange, "");
    }
    if (m_pChessboard)
        m_pChessboard->setGameOperatingMode(true);
}

void GameView_Play::fun_game_end_win(const std::string&)
{
    post(kEnablePlay, "true");
    // The result follows once the player has seen the win.
    if (GameWidget_PlayTips* tip = showTip(text("info_win"))) {
        // The tip calls back later, when the view may be gone. The weak pointer makes that call do
        // nothing, and the boss text is copied now so that it doesn't depend on the model then.
        const engine::WeakPtr<GameView_Play> view = this;
        const std::string boss = bossText();
        tip->setFunc([view, boss] {
            if (const auto held = view.lock())
                held->setGameUIAni_exit(kResultView, boss);
        });
    } else {
        // Without a tip nothing would call back, so the exit starts at once.
        setGameUIAni_exit(kResultView, bossText());
    }
}

// The payload is the text to show. If it equals the win text, only the tip and the sound follow,
// with no harvest.
void GameView_Play::fun_game_finish_goal(const std::string& payload)
{
    showTip(payload);
    if (!m_pChessboard)
        return;
    // The goals are met: the moves left are played out as a harvest before the win.
    if (payload != text("info_win"))
        m_pChessboard->showHarvest(true);
    MGF_App::getInstance()->effect_play("fx_9", false);
}

GameWidget_PlayTips* GameView_Play::showTip(const std::string& tipText)
{
    GameWidget_PlayTips* tip = GameWidget_PlayTips::create();
    if (!tip)
        return nullptr;
    m_pTips = tip;
    // The tip gets the address of the member, not its value, so it can change what getTips()
    // returns.
    tip->setRefObj(&m_pTips);
    tip->setContentSize(getContentSize());
    tip->setPosition(0, 0);
    tip->setTimeInfo(kTipShowSeconds, kTipHideSeconds);
    tip->setTips(tipText);
    m_pContentLayer->addChild(tip, kTipZ);
    return tip;
}

// Nothing is decided here: the dialog answers with a notification of its own, and added moves
// arrive through fun_game_add_steps.
void GameView_Play::fun_game_end_failure(const std::string&)
{
    post(kEnablePlay, "true");
    root().addContentView(kBuyMovesView, bossText(), 0);
}

void GameView_Play::fun_game_play_ani_exit(const std::string& payload)
{
    setGameUIAni_exit(kResultView, payload);
}

// Map 12 with boss id 3 gives "-12,3", joined by a comma and not by the underscore that parseInfo
// splits on.
void GameView_Play::fun_game_end_retry(const std::string&)
{
    post(kEnablePlay, "true");
    // A negative map id tells the level-start dialog that its Play button restarts this level in place.
    const std::string param = MGF_Helper::string_joinInt({-m_nMapId, m_pModel ? m_pModel->getBossID() : 0}, ",");
    root().addDialogWithViewClass(kLevelStartView, param, 0);
    GameUtils::showAd();
}

// Needs a model: init has just made one and fun_game_end_continue checks for it. Both must stop on
// false, since the jump to the map is already under way.
bool GameView_Play::loadLevel()
{
    // What the player chose before the level is spent now, every owned one, and the board places it.
    if (GameModel::csp_instance)
        GameModel::csp_instance->func_freshPropInfo();
    // Set before loadMapData, so that the difficulty is in place while the level is read.
    m_pModel->setPKDifficulty(m_nBossDifficulty);
    if (m_pModel->loadMapData(m_nMapId))
        return true;
    // A level that cannot be read is no level to play: back to the map rather than an empty board.
    engine::logError("level %d could not be loaded", m_nMapId);
    MGF_App::getInstance()->jumpView(kMapView, "", 0);
    return false;
}

// Starts a level inside the open view, with a payload in the form the constructor takes. The model
// object is kept, so it is cleared before loading, and bar and board are handed it again
// afterwards.
void GameView_Play::fun_game_end_continue(const std::string& payload)
{
    post(kEnablePlay, "false");
    root().removeAllDialog();
    if (!m_pModel)
        return;
    parseInfo(payload);
    m_pModel->clearInfo();
    m_pModel->resetPerGoalSteps();
    if (!loadLevel())
        return;
    post(kGoalChange, "");
    post(kStepChange, "");
    root().removeAllDialog();
    if (m_pBar) {
        m_pBar->setModel(m_pModel.get());
        m_pBar->refreshAgain(m_pModel.get());
        m_pBar->changeSize(getContentSize().width, getContentSize().height);
    }
    m_pChessboard->setModel(m_pModel.get(), kCellSize, kCellSize);
    // Takes back the harvest that fun_game_finish_goal switched on for the level before.
    m_pChessboard->showHarvest(false);
    m_nIntroState = kIntroPending;
    setGameUIAni_enter();
}

void GameView_Play::fun_game_end_quit(const std::string&)
{
    post(kEnablePlay, "false");
    MGF_App::getInstance()->jumpView(kMapView, "", 0);
    GameUtils::showAd();
}

void GameView_Play::fun_game_end_nochess(const std::string& payload)
{
    root().addDialogWithViewClass(kNoMovesAlert, payload, 0);
}

// The settings panel posts 0, which opens the quit dialog; 1 puts the result over the level as
// given up, and 2 closes the dialogs and plays on. Unreadable text becomes -1 and is ignored,
// where a fallback of 0 would open the quit dialog.
void GameView_Play::fun_game_show_pause(const std::string& payload)
{
    switch (MGF_Helper::string_atoi(payload, -1)) {
    case kLeaveChosen:
        post(kEnablePlay, "true");
        root().addDialogWithViewClass(kQuitView, "", 0);
        break;
    case kLeaveConfirmed:
        post(kEnablePlay, "true");
        if (Abs_MGF_UI_View* result = MGF_Mgr_DynamicView::createView(kResultView, kGaveUp))
            addChild(result, kResultZ);
        break;
    case kLeaveCancelled:
        post(kEnablePlay, "false");
        root().removeAllDialog();
        break;
    default: break;
    }
}

void GameView_Play::fun_game_disappear_goal(const std::string&)
{
    GuideRoad::showGuideSceneOnBattle(this, m_nMapId);
}

void GameView_Play::cb_menu_setting()
{
    // The tag marks settings that are already open, so a second press adds no second panel. During
    // the tutorial the button does nothing.
    if (GameData::getInstance()->inGuide || getChildByTag(kSettingsTag))
        return;
    if (Abs_MGF_UI_View* settings = MGF_Mgr_DynamicView::createView(kSettingsView, kSettingsMode)) {
        // "Leave level" asks first: the quit-level dialog decides between giving up and playing on.
        if (auto* dialog = dynamic_cast<GameSettingLayer*>(settings))
            dialog->m_fnCallback = [](engine::Object*) { post(kShowPause, "0"); };
        settings->setTag(kSettingsTag);
        addChild(settings, kSettingsZ);
        post(kEnablePlay, "true");
    }
}

// The first match takes the key: a running tutorial swallows it, then come the result dialog, a
// booster awaiting confirmation, and the settings, which the key closes or opens.
void GameView_Play::onKeyBack()
{
    if (GameData::getInstance()->inGuide)
        return;
    if (Abs_MGF_UI_View* result = MGF_Mgr_DynamicView::getViewWithViewType(kResultView)) {
        result->onKeyBack();
        return;
    }
    if (m_bSelectorShown) {
        // Back while a booster waits for its confirmation takes the booster back.
        if (m_pPropSelector)
            m_pPropSelector->onBtn_cancel(nullptr, engine::ui::TouchEventType::Ended);
        return;
    }
    if (engine::Node* settings = getChildByTag(kSettingsTag))
        settings->removeFromParentAndCleanup(true);
    else
        cb_menu_setting();
}

// "1_3" shows the selector with the icon for 3, and "0_3" hides it. A payload with fewer than two
// values changes nothing.
void GameView_Play::showSelector(const std::string& payload)
{
    std::vector<int> values;
    MGF_Helper::string_splitInt(payload, values, "_");
    if (values.size() < 2)
        return;
    const bool show = values[0] != 0;
    if (m_pPropSelector) {
        if (show)
            m_pPropSelector->setIcon(values[1]);
        playAni_showSelector(show);
    }
    // Boxes and selector take turns. The flag is read only after playAni_showSelector has run, so
    // this has to stay below that call.
    if (m_pPropBoxs)
        m_pPropBoxs->setVisible(!m_bSelectorShown);
}

void GameView_Play::fun_game_do_tips_props_btn(const std::string&)
{
    if (m_pPropBoxs)
        m_pPropBoxs->setTipsAni(kBoosterHintSeconds);
}

void GameView_Play::fun_game_enable_play(const std::string& payload)
{
    // Whatever covers the board makes room for the banner; play brings the board back whole.
    if (MGF_Helper::string_atob(payload))
        GameUtils::showBannerAd();
    else
        GameUtils::hideBannerAd();
}
