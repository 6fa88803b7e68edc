/*
 * Builds the screen that plays one level. The constructor reads map id and boss difficulty from
 * the parameter text; init then makes the model, loads the level into it and stacks backdrop,
 * board, pause menu, bar and boosters on one content layer. The view owns the model, while board,
 * bar and booster boxes get a plain pointer to it, so loading comes before any of them is made.
 * Once built, the view is driven by named notifications, which listen() ties to handler methods. A
 * false from init means that the model could not load its level or that the base view or the board
 * could not be made.
 */
#include "GameLogic/Play/GameView_Play.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Play/GameWidget_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

#include <algorithm>
#include <cstdio>

namespace {

/// The settings cog that every screen shares; it lives in the board's sheet, so that here it draws with the bar around
/// it.
constexpr const char* kPauseFrame = "zanting.png";
// Draw order among the children of the content layer: the board covers the bar, the pause menu and
// the booster boxes share the layer above it, and the selector lies over them all.
constexpr int kBackgroundZ = 0;
constexpr int kBackgroundTag = 0;
constexpr int kBarZ = 1;
constexpr int kBoardZ = 2;
constexpr int kMenuZ = 4;
constexpr int kBoxZ = 4;
constexpr int kSelectorZ = 8;

} // namespace

MGF_REGISTER_VIEW(GameView_Play)
// The level's backdrop; the parameter starts with its map point.
MGF_VIEW_PICTURES(GameView_Play, [](const std::string& parameter) {
    // "12_2" is cut to "12" before it is read. Without an underscore find gives npos and substr
    // keeps the whole text, so "12" works too.
    return std::vector<std::string>{
        GameArt::playBackground(MGF_Helper::string_atoi(parameter.substr(0, parameter.find('_')), 0))};
})

GameView_Play::GameView_Play(const std::string& param)
{
    parseInfo(param);
}

// Defaulted here rather than in the header, because destroying the unique_ptr needs the full type
// of GameModel_Chessboard, which the header only declares.
GameView_Play::~GameView_Play() = default;

Abs_MGF_UI_View* GameView_Play::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Play>(param, "GameView_Play");
}

// Runs for a new view and again when fun_game_end_continue starts a level in the same view. "12_2"
// sets map 12 and difficulty 2.
void GameView_Play::parseInfo(const std::string& param)
{
    // Every text gives at least one value: an empty one names map 0, which no level has.
    std::vector<int> values;
    MGF_Helper::string_splitInt(param, values, "_");
    if (!values.empty())
        m_nMapId = values[0];
    // A text with one value leaves the difficulty as it stands, which is 0 on a new view.
    if (values.size() > 1)
        m_nBossDifficulty = values[1];
    // A tester can pin the level played, whatever the map asked for.
    if (GameConfig_Play::s_fUserCheckPoint > 1)
        m_nMapId = int(GameConfig_Play::s_fUserCheckPoint);
    // The analytics count levels as the player sees them numbered.
    if (const ScenePoint* point = ScenePointList::instance().find(m_nMapId))
        talkData::getInstance()->onLevelBegin(std::to_string(point->levelNumber).c_str());
}

bool GameView_Play::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_pContentLayer = engine::Node::create();
    m_pContentLayer->setContentSize(getContentSize());
    addChild(m_pContentLayer);

    // loadLevel uses the model without a check, so it has to exist by now. When loading fails,
    // loadLevel has already asked for the jump to the map, and init only has to stop.
    m_pModel = std::make_unique<GameModel_Chessboard>();
    if (!loadLevel())
        return false;
    widget_background_init();
    m_pChessboard = GameWidget_Chessboard::create();
    if (!m_pChessboard)
        return false;
    m_pChessboard->setName("Chessboard");
    m_pChessboard->setModel(m_pModel.get(), kCellSize, kCellSize);
    m_pContentLayer->addChild(m_pChessboard, kBoardZ);
    // The menu comes before the booster boxes, which measure the pause button to find the room
    // left for them.
    widget_menu_init();
    widget_bar_init();
    widget_propBoxs_init();
    // Listen only once the view is whole, so that a view that failed to build is told nothing.
    listen();

    // The same entry as in fun_game_end_continue: slide in, with the goals popup still to show.
    // Board and bar start hidden.
    setGameUIAni_enter();
    m_nIntroState = kIntroPending;
    m_fStateTime = 0;
    m_pChessboard->setVisible(false);
    if (m_pBar)
        m_pBar->setVisible(false);
    // Comes last, when the widgets to be laid out exist.
    changeSize(m_csVisibleArea.width, m_csVisibleArea.height, true, m_fAutoScale);
    return true;
}

void GameView_Play::listen()
{
    MGF_App* app = MGF_App::getInstance();
    using Handler = void (GameView_Play::*)(const std::string&);
    // One row for each notification. The handlers share one signature, so those that have no use
    // for the payload still take it.
    const std::pair<const char*, Handler> handlers[] = {
        {"notify_chessboard_step_change", &GameView_Play::widget_bar_steps_refresh},
        {"notify_chessboard_goal_change", &GameView_Play::widget_bar_goal_refresh},
        {"notify_chessboard_boss_change", &GameView_Play::widget_bar_boss_hit},
        {"notify_chessboard_add_steps_5", &GameView_Play::fun_game_add_steps},
        {"notify_chessboard_end_play_win", &GameView_Play::fun_game_end_win},
        {"notify_chessboard_end_play_failure", &GameView_Play::fun_game_end_failure},
        {"notify_chessboard_end_play_retry", &GameView_Play::fun_game_end_retry},
        {"notify_chessboard_end_play_continue", &GameView_Play::fun_game_end_continue},
        {"notify_chessboard_end_play_quit", &GameView_Play::fun_game_end_quit},
        {"notify_chessboard_end_nochess", &GameView_Play::fun_game_end_nochess},
        {"notify_chessboard_play_ani_exit", &GameView_Play::fun_game_play_ani_exit},
        {"notify_chessboard_show_pause", &GameView_Play::fun_game_show_pause},
        {"notify_chessboard_finish_goal", &GameView_Play::fun_game_finish_goal},
        {"notify_goals_view_disappear", &GameView_Play::fun_game_disappear_goal},
        {"notify_chessboard_propchose_show_yes_no", &GameView_Play::showSelector},
        {"notify_chessboard_do_tips_props_btn", &GameView_Play::fun_game_do_tips_props_btn},
        {"notify_chessboard_enable_play", &GameView_Play::fun_game_enable_play},
    };
    for (const auto& [name, handler] : handlers)
        app->addNotifyListener(name, this, handler);
}

void GameView_Play::widget_background_init()
{
    // Decoded ahead by the dialog that led here, as a rule; else it is loaded now.
    m_pBackground = engine::Sprite::create(GameArt::playBackground(m_nMapId));
    // A missing picture costs only the backdrop; the level is still built.
    if (!m_pBackground)
        return;
    // The pictures are square and cover the longer design side, so either orientation is filled.
    const auto& model = MGF_App::getInstance()->m_pModel;
    // With a design of 1080 by 1920 the longer side is 1920, so a picture 1024 wide would be
    // scaled by 1.875. Anchored at its bottom middle, it loses the same amount on the left and
    // right of a narrower screen.
    const float design =
        model ? float(std::max(model->m_nDesignWidth, model->m_nDesignHeight)) : getContentSize().height;
    m_pBackground->setName("Background");
    m_pBackground->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pBackground->setScale(design / m_pBackground->getContentSize().width);
    m_pBackground->setPosition(getContentSize().width / 2, 0);
    m_pContentLayer->addChild(m_pBackground, kBackgroundZ, kBackgroundTag);
}

void GameView_Play::widget_menu_init()
{
    // The pause button and any test buttons are gathered first, so that they share one menu, and
    // no menu is made when there are none.
    std::vector<engine::ui::MenuItem*> items;
    engine::Sprite* normal = MGF_UI_Helper::createSprite(kPauseFrame, int(MGF_UI_SpriteSource::CachedFrame));
    engine::Sprite* pressed = MGF_UI_Helper::createSprite(kPauseFrame, int(MGF_UI_SpriteSource::CachedFrame));
    if (normal && pressed) {
        auto* pause = engine::ui::MenuItemSprite::create(normal, pressed, nullptr,
                                                         [this](engine::Object*) { cb_menu_setting(); });
        pause->setName("PauseButton");
        pause->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
        pause->setPosition(0, 0);
        items.push_back(pause);
        // Kept for widget_propBoxs_init, which copes with a null when the picture was missing.
        m_pPauseButton = pause;
    }
    widget_testMenu_init(items);
    if (items.empty())
        return;
    auto* menu = engine::ui::Menu::create();
    for (engine::ui::MenuItem* item : items)
        menu->addItem(item);
    // With the menu at the origin, the positions of its items count from the corner of the content
    // layer.
    menu->setPosition(0, 0);
    m_pContentLayer->addChild(menu, kMenuZ);
}

void GameView_Play::widget_bar_init()
{
    GameWidget_Abs_ChessboardBar* bar = nullptr;
    // The boss id comes from the loaded level, not from the difficulty in the parameter.
    if (m_pModel->getBossID() != 0)
        bar = GameWidget_ChessboardBar_boss::create();
    else
        bar = GameWidget_ChessboardBar::create();
    if (!bar)
        return;
    bar->setName("TopBar");
    bar->setModel(m_pModel.get());
    bar->setAnchorPoint(MGF_UI_Anchor::LEFT_TOP);
    bar->setPosition(0, getContentSize().height);
    m_pContentLayer->addChild(bar, kBarZ);
    m_pBar = bar;
}

void GameView_Play::widget_propBoxs_init()
{
    m_pPropBoxs = GameWidget_PropBoxs::create();
    if (m_pPropBoxs) {
        m_pPropBoxs->setName("PropBoxs");
        m_pPropBoxs->setModel(m_pModel.get());
        m_pPropBoxs->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
        m_pContentLayer->addChild(m_pPropBoxs, kBoxZ);
        // The boxes fill the row to the right of the pause button. On a layer 1920 wide with a
        // button of 180, room is 1740; boxes 1160 wide are then scaled by 1.5 and start at x 180.
        // The width test also keeps the division from meeting zero.
        if (m_pPauseButton && m_pPropBoxs->getContentSize().width > 0) {
            const float room =
                getContentSize().width - m_pPauseButton->getContentSize().width * m_pPauseButton->getScaleX();
            m_pPropBoxs->setMaxWidth(room);
            m_pPropBoxs->setScale(room / m_pPropBoxs->getContentSize().width);
            m_pPropBoxs->setPosition(getContentSize().width - room, 0);
        }
    }
    // Stays hidden until showSelector gives it the icon of a booster.
    m_pPropSelector = GameWidget_PropSelector::create();
    if (m_pPropSelector) {
        m_pPropSelector->setName("PropSelector");
        m_pPropSelector->setVisible(false);
        m_pContentLayer->addChild(m_pPropSelector, kSelectorZ);
    }
}

// Parameter text for the result and extra-moves dialogs; "0" stands for a normal level and also
// for no model.
std::string GameView_Play::bossText() const
{
    return std::to_string(m_pModel ? m_pModel->getBossID() : 0);
}
