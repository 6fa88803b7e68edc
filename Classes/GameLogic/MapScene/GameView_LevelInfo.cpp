/*
 * Shows a level before it is played: its stars, its goals or its boss, the boosters and the
 * friends' ranking. The constructor works out which point is meant and whether the map opened the
 * dialog; init builds the parts, poses them and then starts the entry animations. Pressing play
 * ends in one of four ways: the lives dialog, the boss difficulty dialog, a jump to the play
 * screen, or a restart notice. The flag m_bStarted, set once play goes ahead, shuts out leaving
 * and the booster shop. Where the dialog came from also decides where leaving it leads.
 */
#include "GameLogic/MapScene/GameView_LevelInfo.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/FriendRankLayer.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Common/MessageBoard.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/Tool_Node.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <array>

namespace {

constexpr const char* kLayout = "LevelInfo.json";
constexpr const char* kTexts = "dlg_levelInfo";
constexpr const char* kPlayView = "GameView_Play";
/// The tutorial's words on the boosters a level can take along.
constexpr int kBoosterGuide = 3;
constexpr const char* kRestart = "notify_chessboard_end_play_continue";
constexpr const char* kBarShow = "notify_map_bar_show";
constexpr const char* kBarHide = "notify_map_bar_hide";
constexpr const char* kToolsKey = "levelinfo_tools";
// The lives dialog's command that names the view its Ask friends opens.
constexpr const char* kAskFriendsCommand = "ask_friends";
constexpr const char* kAskFriendsView = "GameView_AskLives";
constexpr engine::Color4B kDimmer{0, 0, 0, 130};
// The dimmer lies under the ranking, and both under the layout.
constexpr int kUnderLayoutZ = -1;
constexpr int kBoosterShopZ = 1;
constexpr int kBossChoiceZ = 1;
/// Slot by slot, the boosters that can be taken into a level.
constexpr std::array<int, GameView_LevelInfo::kSlots> kSlotTools{2, 1, 3, 4, 5};
// The goal icons stand this far apart, centred on their row.
constexpr int kGoalGap = 120;
// The goals' pictures are the board's pieces, drawn at half their size.
constexpr float kGoalScale = 0.5f;
// A boss level shows the boss with its two tips in a band of the panel.
constexpr float kBossBandHeight = 250, kBossBandY = 340;
constexpr float kBossScale = 0.5f, kTipScale = 0.45f;
constexpr float kPulse = 0.02f;

} // namespace

MGF_REGISTER_VIEW(GameView_LevelInfo)

Abs_MGF_UI_View* GameView_LevelInfo::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_LevelInfo>(param, "GameView_LevelInfo");
}

// "12,0" is point 12 opened from the map, "-12,3" is point 12 opened from elsewhere with type 3.
// The sign carries only the origin and is dropped from the number. A parameter without exactly two
// parts means the player's current point.
GameView_LevelInfo::GameView_LevelInfo(const std::string& param)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(param, parts, ",");
    if (parts.size() == 2) {
        const int first = MGF_Helper::string_atoi(parts[0], 0);
        m_bFromMap = first >= 1;
        m_nLevelId = first < 0 ? -first : first;
        m_nType = MGF_Helper::string_atoi(parts[1], 0);
    } else {
        m_nLevelId = GameData::getInstance()->getCurrentCheckpointId();
    }
    // The point's id is used for look-ups, while this number is the one shown in the title.
    if (const ScenePoint* point = ScenePointList::instance().find(m_nLevelId))
        m_nLevel = point->levelNumber;
}

GameView_LevelInfo::~GameView_LevelInfo() = default;

// A point the map does not have opens nothing.
bool GameView_LevelInfo::init()
{
    if (!ScenePointList::instance().find(m_nLevelId))
        return false;
    // The stars and boosters come from the board's sheet, the plus and count badges from the map's.
    GameArt::ensureFrame("star_dark.png", "board.plist");
    GameArt::ensureFrame("btn_plus.png", "map.plist");
    if (!initDialog(kLayout, "info"))
        return false;
    GameArt::prefetchPlayBackground(m_nLevelId);
    m_pInfoPanel = getPanel();
    m_pShader = Shader::create(kDimmer);
    // Dimmer and ranking share one z-order, so the order of adding decides: the dimmer has to go
    // in first to lie beneath.
    addChild(m_pShader, kUnderLayoutZ);
    m_pRankLayer = FriendRankLayer::create();
    m_pRankLayer->setCheckId(m_nLevelId);
    addChild(m_pRankLayer, kUnderLayoutZ);
    addTexts();
    initStar();
    initRequired();
    initTool();
    onTap("btnClose", [this] { leave(); });
    onTap("btnPlay", [this] { playCallBack(); });
    // Must come before enter, which takes the ranking's present height as the end of its slide.
    resetPose();
    MGF_App::getInstance()->postNotify(kBarHide, "", true);
    enter();
    return true;
}

void GameView_LevelInfo::addTexts()
{
    // The text carries a "%d" that is replaced by the level's number.
    std::string title = GameUtils::localText("dlg_finish", "title");
    MGF_Helper::string_replace_int(title, m_nLevel, "%d");
    GameUtils::addTitle(m_pInfoPanel, "bgTitle", title, 1.0f);
    GameUtils::updateLabelFormConf(find("btnPlay"), "ButTxt", "view_mainmenu", "play");
    GameUtils::updateLabelFormConf(getLayout(), "txtRequired", kTexts, "required");
}

void GameView_LevelInfo::enter()
{
    // The ranking slides in from the bottom edge and stops at the height placeRanking gave it.
    GameHelper::doEdgeMoveInAnimation(EDGE_BOTTOM, m_pRankLayer, this, 0, m_pRankLayer->getPositionY(), nullptr);
    engine::ui::Widget* play = find("btnPlay");
    if (!play)
        return;
    // The shake ends later than this method, perhaps after the dialog has gone, so the callback
    // holds it weakly and looks the button up afresh.
    const engine::WeakPtr<GameView_LevelInfo> weak = this;
    GameHelper::doShakeAnimation(play, 0, engine::CallFunc::create([weak] {
                                     // A dialog on its way out stays still.
                                     const auto dialog = weak.lock();
                                     if (!dialog || dialog->isClosing())
                                         return;
                                     GuideRoad::showGuideScene(dialog.get(), kBoosterGuide, GUIDE_OBJ_LEVELINFO);
                                     if (engine::ui::Widget* button = dialog->find("btnPlay"))
                                         GameHelper::doZoomAnimation(button, kPulse);
                                 }));
}

// Looks for the child inside the named parent only, because child names repeat: each star has its
// own "light". Null when either of the two is missing.
engine::ui::Widget* GameView_LevelInfo::getWidget(const std::string& name, const std::string& child) const
{
    engine::ui::Widget* parent = engine::ui::Widget::findIfPresent(getLayout(), name);
    return parent ? engine::ui::Widget::findIfPresent(parent, child) : nullptr;
}

void GameView_LevelInfo::initStar()
{
    const CheckPoint* record = GameData::getInstance()->getCheckpointFromUserData(m_nLevelId);
    // A point with no record yet shows no stars. With two stars the lights 1 and 2 are on and 3 is
    // off.
    const int stars = record ? record->star : 0;
    for (int n = 1; n <= 3; ++n)
        if (engine::ui::Widget* light = getWidget("star_" + std::to_string(n), "light"))
            light->setVisible(stars >= n);
}

void GameView_LevelInfo::initRequired()
{
    // A type of 1 or more is a boss level, and the number is the boss number handed on to the
    // difficulty dialog. Such a level shows the boss in place of the goals.
    if (m_nType >= 1)
        initBoss();
    else if (engine::ui::Widget* target = getWidget("requiredPanel", "target"))
        initGoals(target);
}

void GameView_LevelInfo::initGoals(engine::ui::Widget* target)
{
    std::vector<GameModel_ItemGoal> goals;
    // Without the level database the goals stay empty; the level can still be played.
    GameModel_Chessboard::getCheckInfo(m_nLevelId, goals);
    const int w = static_cast<int>(target->getContentSize().width);
    const int h = static_cast<int>(target->getContentSize().height);
    const int n = static_cast<int>(goals.size());
    // In a row 600 wide three goals stand at 180, 300 and 420. Two goals would stand at 180 and
    // 300 without this shift; with it they are at 240 and 360, centred again.
    const int even = n % 2 == 0 ? kGoalGap / 2 : 0;
    for (int i = 0; i < n; ++i) {
        engine::Sprite* icon = GameWidget_GoalPiece::createPieceIcon(goals[static_cast<std::size_t>(i)]);
        // A goal without a picture leaves its place empty, since the positions go by the index.
        if (!icon)
            continue;
        icon->setScale(kGoalScale);
        // Whole pixels, an even row shifted by half a gap.
        const int x = w / 2 - (n / 2 - i) * kGoalGap + even;
        const int y = h / 2;
        icon->setPosition(static_cast<float>(x), static_cast<float>(y));
        target->addChild(icon);
    }
}

void GameView_LevelInfo::initBoss()
{
    // The panel for the goals is hidden to make room for the band.
    if (engine::ui::Widget* required = engine::ui::Widget::findIfPresent(m_pInfoPanel, "requiredPanel"))
        required->setVisible(false);
    engine::Layer* band = engine::Layer::create();
    const float w = m_pInfoPanel->getContentSize().width, h = kBossBandHeight;
    band->setContentSize({w, h});
    band->setPosition(0, kBossBandY);
    m_pInfoPanel->addChild(band);
    // As in the difficulty dialog, armature 1 is used when there is no game model.
    const int armature = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_MapID(m_nLevelId) : 1;
    constexpr int kFullHp = 100;
    if (GameWidget_BossAni* boss = GameWidget_BossAni::createWithBossID(armature)) {
        boss->setMaxHp(kFullHp);
        // The boss is shown unhurt here, at 100 of 100; the difficulty dialog shows it at other
        // shares.
        boss->playAni_standby(kFullHp, true);
        boss->setScale(kBossScale);
        boss->setPosition(w / 2 + 170, 80);
        band->addChild(boss);
    }
    if (engine::Sprite* divider = engine::Sprite::createWithSpriteFrameName("xuxian.png")) {
        divider->setPosition(w / 2, h / 2 - 55);
        band->addChild(divider);
    }
    // The tips are light, outlined lettering: they stand on a notice board, as they would read on a button.
    GameArt::ensureFrame("notice_board.png", "common.plist");
    engine::ui::Widget* board = MessageBoard::create();
    // Added before the tips so that it lies behind them, although its size is settled only at the
    // end.
    band->addChild(board);
    const std::array<std::pair<const char*, float>, 2> tips{{{"boss_tip1", 60}, {"boss_tip2", 20}}};
    // Starts as null pointers, so a tip that could not be made leaves a null in its place.
    std::array<engine::Label*, 2> lines{};
    for (std::size_t i = 0; i < tips.size(); ++i) {
        const auto& [key, lift] = tips[i];
        engine::Label* tip = GameUtils::createGameLabel(GameUtils::localText(kTexts, key), GameLabelStyle::BlackOutline,
                                                        GameLabelSize::Large, engine::TextAlign::Left, 0);
        if (!tip)
            continue;
        // Both tips start at the same x. The band is 250 high, which puts them at 185 and 145.
        tip->setPosition(w / 2 - 100, h / 2 + lift);
        band->addChild(tip);
        tip->setScale(kTipScale);
        lines[i] = tip;
    }
    // Comes last, when both tips have their final position and scale for the board to go around.
    MessageBoard::fitAround(board, {lines[0], lines[1]});
}

int GameView_LevelInfo::getToolsId(int slot)
{
    // Slots count from 0 and do not match the booster numbers: slot 0 is booster 2 and slot 1 is
    // booster 1. A slot out of range gives 0.
    return slot >= 0 && slot < kSlots ? kSlotTools[static_cast<std::size_t>(slot)] : 0;
}

void GameView_LevelInfo::initTool()
{
    m_pToolPanel = engine::ui::Widget::findIfPresent(m_pInfoPanel, "toolPanel");
    if (!m_pToolPanel)
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The layout counts its panels from 1, the slots from 0.
        engine::ui::Widget* panel =
            engine::ui::Widget::findIfPresent(m_pToolPanel, "Panel_" + std::to_string(slot + 1));
        engine::Ptr<Tool_Node> node = Tool_Node::create();
        node->initToolNode(panel, slot, getToolsId(slot));
        node->setParentDialog(this);
        // Kept in a list so that updateTool can refresh each count after a purchase.
        m_vToolNodes.push_back(node);
    }
}

void GameView_LevelInfo::showBuyToolsView(int slot)
{
    // Nothing opens from a dialog that is going.
    if (isClosing() || m_bStarted || !getParent())
        return;
    Abs_MGF_UI_View* shop = MGF_Mgr_DynamicView::createView("GameView_BuyTools", std::to_string(getToolsId(slot)));
    if (!shop)
        return;
    // The callback can be set only on a shop that is an Abs_GameDialog; another kind of view would
    // still open, but the counts would not refresh through it.
    if (auto* dialog = dynamic_cast<Abs_GameDialog*>(shop))
        dialog->setCallbackFunc(this, &GameView_LevelInfo::updateTool);
    getParent()->addChild(shop, kBoosterShopZ);
}

void GameView_LevelInfo::updateTool(engine::Node*)
{
    // The shop is a sibling with a life of its own, so its callback can arrive while this dialog
    // is on its way out.
    if (isClosing())
        return;
    for (const auto& node : m_vToolNodes)
        node->updateNum();
}

void GameView_LevelInfo::resetPose()
{
    Abs_GameDialog::resetPose();
    const engine::Size size = getContentSize();
    // The dimmer and the ranking are made after the layout, so a pose taken before they exist has
    // to pass over them.
    if (m_pShader) {
        m_pShader->setContentSize(size);
        m_pShader->setPosition(size.width / 2, size.height / 2);
    }
    placeRanking();
}

void GameView_LevelInfo::placeRanking()
{
    if (!m_pRankLayer)
        return;
    const engine::Size size = getContentSize();
    // Portrait or landscape is judged by the director's visible size, while the ranking is placed
    // inside the dialog's own size.
    const engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pRankLayer->placeIn(size, visible.width < visible.height, kRankBand);
}

void GameView_LevelInfo::changeSize(float width, float height, bool landscape, float scale)
{
    // Ends the ranking's slide, which was worked out for the old size and would otherwise pull it
    // away from its new place.
    if (m_pRankLayer)
        m_pRankLayer->stopAllActions();
    Abs_GameDialog::changeSize(width, height, landscape, scale);
}

void GameView_LevelInfo::playCallBack()
{
    if (m_bStarted)
        return;
    const UserData* user = GameData::getInstance()->GetUserData();
    // Asked before m_bStarted is set, so the player can press play again after getting lives.
    // Without user data the check is passed over.
    if (user && user->lives < 1) {
        askForLives();
        return;
    }
    // From here a second press, leave and showBuyToolsView all return early.
    m_bStarted = true;
    if (engine::ui::Widget* play = find("btnPlay"))
        play->setEnabled(false);
    // Leaving the parent may release the last reference to this dialog while the method is still
    // running; this pointer holds it until the end.
    const engine::Ptr<GameView_LevelInfo> keep = this;
    // Point 12 with type 3 hands "12_3" to the difficulty dialog. That one is added before this
    // one is removed, because afterwards getParent would give nothing to add it to. The map's bar
    // stays hidden, and the difficulty dialog brings it back if the player leaves there.
    if (m_nType >= 1) {
        Abs_MGF_UI_View* choice =
            GameView_BossLevel::createMe(std::to_string(m_nLevelId) + "_" + std::to_string(m_nType));
        if (choice && getParent())
            getParent()->addChild(choice, kBossChoiceZ);
        removeFromParent();
        return;
    }
    // The level's own guide may give a booster to try; it is the player's before the board opens.
    GuideRoad::addGuideTools(this, m_nLevelId);
    // From the map the play screen has to be opened; otherwise the level is started again by a
    // notice and this dialog simply goes.
    if (m_bFromMap) {
        MGF_App::getInstance()->jumpView(kPlayView, std::to_string(m_nLevelId), 0);
        return;
    }
    MGF_App::getInstance()->postNotify(kRestart, std::to_string(m_nLevelId), false);
    removeFromParent();
}

// The lives dialog opens beside this one, which stays as it was.
void GameView_LevelInfo::askForLives()
{
    if (!getParent())
        return;
    Abs_MGF_UI_View* lives = MGF_Mgr_DynamicView::createView("GameView_BuyLifes", "");
    if (!lives)
        return;
    // Its Ask friends opens the ask-friends dialog beside it in turn.
    lives->doCommand(kAskFriendsCommand, {kAskFriendsView, ""});
    getParent()->addChild(lives, getLocalZOrder());
}

void GameView_LevelInfo::onKeyBack()
{
    // The back key does nothing during a tutorial. A quit event does not ask and leaves in either
    // case.
    if (!GameData::getInstance()->inGuide)
        leave();
}

void GameView_LevelInfo::doQuitEvent()
{
    leave();
}

void GameView_LevelInfo::leave()
{
    // Once play has gone ahead the dialog can no longer be left, nor can it be left twice.
    if (isClosing() || m_bStarted)
        return;
    GuideRoad::hideGuideScene();
    GameHelper::doEdgeMoveOutAnimation(EDGE_BOTTOM, m_pRankLayer, this, 0, nullptr);
    // Copied out because the callback runs after closing and must not read a member of a dialog
    // that may be gone.
    const bool fromMap = m_bFromMap;
    // Over the map its bar, hidden by init, has to come back. Opened from elsewhere, the dialog
    // has no map beneath it to return to and jumps there.
    close([fromMap] {
        if (fromMap)
            MGF_App::getInstance()->postNotify(kBarShow, "", true);
        else
            MGF_App::getInstance()->jumpView("MapScene", "", 0);
    });
}

engine::Rect GameView_LevelInfo::getGuideRect(const std::string& key)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(key, parts, "@");
    // Only the part before "@" is compared. Whatever follows it, the answer is the whole booster
    // row, and a layout without that row gives an empty rectangle.
    if (parts.front() == kToolsKey && m_pToolPanel)
        return MGF_UI_Helper::getNodeToWorldBox(m_pToolPanel);
    return {};
}
