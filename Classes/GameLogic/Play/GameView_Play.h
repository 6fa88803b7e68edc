#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <memory>
#include <string>
#include <vector>

class GameModel_Chessboard;
class GameWidget_Abs_ChessboardBar;
class GameWidget_Chessboard;
class GameWidget_PlayTips;
class GameWidget_PropBoxs;
class GameWidget_PropSelector;
namespace engine {
class Object;
class Sprite;
} // namespace engine
namespace engine::ui {
class MenuItem;
}

/// The screen that hosts one level: the board, the bar above it, and every flow at the level's end. It is opened
/// by name with the map id, optionally followed by "_" and the boss difficulty ("12", "12_2").
class GameView_Play : public Abs_MGF_UI_View
{
public:
    /// How the screen stands: in play, or sliding in or out.
    enum ScreenState
    {
        kIdle = 1,
        kEnterRequested,
        kEntering,
        kExitRequested,
        kExiting,
    };
    /// Whether the goals popup of this start is still to show.
    enum IntroState
    {
        kIntroNone = 0,
        kIntroShown = 1,
        kIntroPending = 2,
    };

    static constexpr float kCellSize = 180;
    static constexpr float kBoardMargin = 24;
    /// How long a slide takes before the screen settles.
    static constexpr float kSlideSeconds = 0.7f;

    explicit GameView_Play(const std::string& param);
    ~GameView_Play() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void update(float dt) override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    /// Where the tutorial may point: the board or a block of its cells ("play_chessboard@x@y@w@h"), the pause
    /// button, the goals and the moves; the empty rectangle for anything else.
    engine::Rect getGuideRect(const std::string& key) override;

    void parseInfo(const std::string& param);
    void setGameUIAni_enter();
    void setGameUIAni_exit(const std::string& name, const std::string& param);

    int getMapId() const { return m_nMapId; }
    int getBossDifficulty() const { return m_nBossDifficulty; }
    int getScreenState() const { return m_nScreenState; }
    GameWidget_Chessboard* getBoard() const { return m_pChessboard; }
    GameModel_Chessboard* getModel() const { return m_pModel.get(); }
    GameWidget_Abs_ChessboardBar* getBar() const { return m_pBar; }
    GameWidget_PlayTips* getTips() const { return m_pTips; }
    GameWidget_PropBoxs* getPropBoxs() const { return m_pPropBoxs; }
    GameWidget_PropSelector* getPropSelector() const { return m_pPropSelector; }
    bool isSelectorShown() const { return m_bSelectorShown; }
    /// Slides the booster selector in or out.
    void playAni_showSelector(bool show);

private:
    void listen();
    void widget_background_init();
    void widget_menu_init();
    void widget_bar_init();
    /// The boosters under the board, and the panel that confirms one.
    void widget_propBoxs_init();
    void widget_propBoxs_changeSize(float width, float height);
    void layoutBoosterBox(float width, float height);
    void layoutSelector(float width, float height);
    /// The test buttons, in test builds: diamonds, and the three corners that end the level at once.
    void widget_testMenu_init(std::vector<engine::ui::MenuItem*>& items);
    void widget_testMenu_changeSize(float width, float height);
    static void cb_menu_debug();
    void cb_menu_cheatWin(engine::Object* sender);
    engine::Rect cellRect(const std::vector<std::string>& parts);
    void widget_bar_changeSize(float width, float height);
    void layoutBoard(float width, float height);
    void startSlideIn();
    void startSlideOut();
    void runIntro();
    std::string bossText() const;
    /// A tip over the board; null when none could be shown.
    GameWidget_PlayTips* showTip(const std::string& text);

    // The course of the level, told by notifications.
    void widget_bar_steps_refresh(const std::string& payload);
    void widget_bar_goal_refresh(const std::string& payload);
    void widget_bar_boss_hit(const std::string& payload);
    void fun_game_add_steps(const std::string& payload);
    void fun_game_end_win(const std::string& payload);
    void fun_game_end_failure(const std::string& payload);
    void fun_game_end_retry(const std::string& payload);
    void fun_game_end_continue(const std::string& payload);
    /// Spends what the player chose before the level and loads the level into the model; a level that cannot be
    /// read sends the player back to the map, and gives false.
    bool loadLevel();
    void fun_game_end_quit(const std::string& payload);
    void fun_game_end_nochess(const std::string& payload);
    void fun_game_play_ani_exit(const std::string& payload);
    void fun_game_show_pause(const std::string& payload);
    void fun_game_finish_goal(const std::string& payload);
    void fun_game_disappear_goal(const std::string& payload);
    void showSelector(const std::string& payload);
    void fun_game_do_tips_props_btn(const std::string& payload);
    void fun_game_enable_play(const std::string& payload);
    void cb_menu_setting();

    GameWidget_Chessboard* m_pChessboard = nullptr;
    std::unique_ptr<GameModel_Chessboard> m_pModel;
    GameWidget_Abs_ChessboardBar* m_pBar = nullptr;
    GameWidget_PropBoxs* m_pPropBoxs = nullptr;
    GameWidget_PropSelector* m_pPropSelector = nullptr;
    bool m_bSelectorShown = false;
    engine::Node* m_pPauseButton = nullptr;
    engine::ui::MenuItem* m_pCheatWin = nullptr;
    engine::ui::MenuItem* m_pCheatNoMoves = nullptr;
    engine::ui::MenuItem* m_pCheatFailure = nullptr;
    engine::Node* m_pContentLayer = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    int m_nMapId = 1;
    int m_nBossDifficulty = 0;
    float m_fStateTime = 0;
    int m_nIntroState = kIntroNone;
    int m_nScreenState = kIdle;
    bool m_bSlidingOut = false;
    std::string m_strNextView;
    std::string m_strNextViewParam;
    GameWidget_PlayTips* m_pTips = nullptr;
};
