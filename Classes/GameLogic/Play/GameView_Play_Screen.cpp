// The slides in and out of the screen, the goals popup after the slide-in, and the layout for either shape.
#include "GameLogic/Play/GameView_Play.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"
#include "GameLogic/Play/GameWidget_PlayTips.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kGoalsView = "BattleGoalsLayer";
constexpr int kGoalsZ = 32;

// The board overshoots the centre and settles back: three legs as shares of the screen.
constexpr float kBoardInSeconds[] = {0.3f, 0.08f, 0.02f};
// The shares add up to -1, which takes the board from 1.5 screens to the centre at 0.5. On a width
// of 1000 it goes from 1500 to 400, then 550, then 500. Change one share and another must make up
// for it.
constexpr float kBoardInShares[] = {-1.1f, 0.15f, -0.05f};
// The centre at 0.5 plus one whole screen.
constexpr float kBoardOffShare = 1.5f;
constexpr float kBoardOutSeconds = 0.4f;
// The bar drops in a little after the board, slowing as it lands.
constexpr float kBarInSeconds[] = {0.15f, 0.12f, 0.03f};
// These add up to 1, so the bar travels exactly its own height or width and stops at its resting
// place.
constexpr float kBarInShares[] = {0.9f, 0.05f, 0.05f};
// Equal to the three board legs together (0.3 + 0.08 + 0.02), so in portrait the bar starts as the
// board lands. With its own 0.3 seconds the entrance takes 0.7, which has to fit into
// kSlideSeconds.
constexpr float kBarInDelayPortrait = 0.4f;
constexpr float kBarInDelayLandscape = 0.1f;
constexpr float kBarOutDelay = 0.4f;
constexpr float kBarOutSeconds = 0.3f;
// The boss and the pig drop into the boss bar in this time.
constexpr float kDuelInSeconds = 0.3f;
/// On boss levels in landscape the boosters leave room for the duel above them.
constexpr float kBossBoxShare = 0.65f;

// A square screen counts as landscape, in line with the width < height tests in the layout
// methods.
bool isPortrait(engine::Size size)
{
    return size.height > size.width;
}

// The arrays are taken by reference with their length, so a list of any other length does not
// compile. The legs are relative moves: the caller must put the node at its starting point first.
engine::Sequence* threeLegs(const float (&seconds)[3], const float (&shares)[3], engine::Vec2 span)
{
    return engine::Sequence::create(engine::MoveBy::create(seconds[0], span * shares[0]),
                                    engine::MoveBy::create(seconds[1], span * shares[1]),
                                    engine::MoveBy::create(seconds[2], span * shares[2]));
}

} // namespace

// Nothing moves yet: the next update() sees the request and starts the slide.
void GameView_Play::setGameUIAni_enter()
{
    m_nScreenState = kEnterRequested;
}

// The view is opened by update() when the slide is over; an empty name slides out and opens
// nothing. The request replaces whatever state the screen is in, so it also cuts short a slide-in.
void GameView_Play::setGameUIAni_exit(const std::string& name, const std::string& param)
{
    m_strNextView = name;
    m_strNextViewParam = param;
    m_nScreenState = kExitRequested;
}

// Runs the screen as a small state machine: a request starts the slide and becomes the running
// state, which ends in idle after kSlideSeconds. The end is judged by the time passed, not by the
// actions finishing. The goals popup is tried in the idle state.
void GameView_Play::update(float dt)
{
    switch (m_nScreenState) {
    case kEnterRequested:
        m_bSlidingOut = false;
        m_nScreenState = kEntering;
        // Turned off for the length of the slide. The running state must turn it on again when it
        // ends, here and on the way out.
        m_pChessboard->setGameOperatingMode(false);
        startSlideIn();
        m_fStateTime = 0;
        break;
    case kEntering:
        m_fStateTime += dt;
        m_bSlidingOut = false;
        if (m_fStateTime > kSlideSeconds) {
            // Lays everything out at its final place, whatever the slide left behind. This must
            // come before the state turns idle, because changeSize() stops the board's actions
            // only while a slide is on.
            changeSize(getContentSize().width, getContentSize().height, false, 1.0f);
            m_pChessboard->setGameOperatingMode(true);
            m_nScreenState = kIdle;
        }
        break;
    case kExitRequested:
        m_fStateTime = 0;
        m_nScreenState = kExiting;
        m_bSlidingOut = true;
        m_pChessboard->setGameOperatingMode(false);
        startSlideOut();
        break;
    case kExiting:
        m_fStateTime += dt;
        m_bSlidingOut = true;
        if (m_fStateTime > kSlideSeconds) {
            if (!m_strNextView.empty())
                MGF_App::getInstance()->m_pRootLayer->addContentView(m_strNextView, m_strNextViewParam, 0);
            // m_bSlidingOut stays true after the exit, so a change of size in the idle state keeps
            // the board and the bar hidden until the next slide-in clears it.
            m_pChessboard->setGameOperatingMode(true);
            m_nScreenState = kIdle;
        }
        break;
    default: runIntro(); break;
    }
}

// The goals show once the screen has settled, once for each start of the level.
void GameView_Play::runIntro()
{
    if (m_nIntroState != kIntroPending)
        return;
    // Set before the view is made, so a popup that cannot be created is not tried again every
    // frame.
    m_nIntroState = kIntroShown;
    m_fStateTime = 0;
    if (Abs_MGF_UI_View* goals = MGF_Mgr_DynamicView::createView(kGoalsView, bossText()))
        m_pContentLayer->addChild(goals, kGoalsZ);
}

// Places the board and the bar off screen and sends them in. Just the axis of the slide is set
// here; the other coordinate is the one the last layout gave.
void GameView_Play::startSlideIn()
{
    const engine::Size size = getContentSize();
    const bool portrait = isPortrait(size);
    m_pChessboard->stopAllActions();
    // In portrait the board comes from the right. In landscape it rises from below: at a height of
    // 800 it starts at -400, climbs to 480, sinks to 360 and settles at 400.
    if (portrait)
        m_pChessboard->setPositionX(kBoardOffShare * size.width);
    else
        m_pChessboard->setPositionY(-0.5f * size.height);
    // The slide-out ends by hiding the board, so it has to be shown again.
    m_pChessboard->setVisible(true);
    m_pChessboard->runAction(threeLegs(kBoardInSeconds, kBoardInShares,
                                       portrait ? engine::Vec2{size.width, 0} : engine::Vec2{0, -size.height}));
    if (!m_pBar)
        return;
    // The boss bar plays its own entrance, so the ordinary slide below must not run on it as well.
    if (auto* boss = dynamic_cast<GameWidget_ChessboardBar_boss*>(m_pBar)) {
        boss->playCG(!portrait, portrait ? kBarInDelayPortrait : kBarInDelayLandscape, kDuelInSeconds);
        boss->setVisible(true);
        return;
    }
    const engine::Size bar = m_pBar->getContentSize();
    m_pBar->stopAllActions();
    // The bar rests at the top edge, so it starts one bar height above: in a view 1200 high, a bar
    // of 200 drops from 1400 to 1200. In landscape it comes from the left and rests at 0.
    if (portrait)
        m_pBar->setPositionY(size.height + bar.height);
    else
        m_pBar->setPositionX(-bar.width);
    m_pBar->setVisible(true);
    m_pBar->runAction(engine::Sequence::create(
        engine::DelayTime::create(portrait ? kBarInDelayPortrait : kBarInDelayLandscape),
        threeLegs(kBarInSeconds, kBarInShares, portrait ? engine::Vec2{0, -bar.height} : engine::Vec2{bar.width, 0})));
}

void GameView_Play::startSlideOut()
{
    const engine::Size size = getContentSize();
    const bool portrait = isPortrait(size);
    const engine::Vec2 board = m_pChessboard->getPosition();
    m_pChessboard->stopAllActions();
    // An exit may interrupt the slide-in and leave the board anywhere, so it is first put at the
    // centre on the sliding axis. The relative move then carries it exactly one screen away.
    m_pChessboard->runAction(
        engine::Sequence::create(engine::Place::create(portrait ? engine::Vec2{0.5f * size.width, board.y}
                                                                : engine::Vec2{board.x, 0.5f * size.height}),
                                 engine::Show::create(),
                                 engine::MoveBy::create(kBoardOutSeconds, portrait ? engine::Vec2{size.width, 0}
                                                                                   : engine::Vec2{0, -size.height}),
                                 engine::Hide::create()));
    if (!m_pBar)
        return;
    // The boss bar does not slide out; it vanishes at once.
    if (m_pBar->isBossBar()) {
        m_pBar->setVisible(false);
        return;
    }
    const engine::Size bar = m_pBar->getContentSize();
    const engine::Vec2 at = m_pBar->getPosition();
    m_pBar->stopAllActions();
    m_pBar->runAction(engine::Sequence::create(
        engine::Place::create(portrait ? engine::Vec2{at.x, size.height} : engine::Vec2{0, at.y}),
        engine::Show::create(), engine::DelayTime::create(kBarOutDelay),
        engine::MoveBy::create(kBarOutSeconds, portrait ? engine::Vec2{0, bar.height} : engine::Vec2{-bar.width, 0}),
        engine::Hide::create()));
}

// The order matters: layoutBoard() comes last because it measures the bar and the boosters as they
// were just sized and scaled.
void GameView_Play::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    // Read back after the base call; the layout below uses this size, not the arguments.
    const engine::Size size = getContentSize();
    m_pContentLayer->setContentSize(size);
    if (m_pBackground)
        m_pBackground->setPosition(size.width / 2, 0);
    widget_bar_changeSize(size.width, size.height);
    widget_propBoxs_changeSize(size.width, size.height);
    m_pChessboard->setVisible(!m_bSlidingOut);
    widget_testMenu_changeSize(size.width, size.height);
    // The bar already stands at its resting place, and a relative move still running would push it
    // away from there.
    if (m_pBar)
        m_pBar->stopAllActions();
    if (m_pPropBoxs)
        m_pPropBoxs->stopAllActions();
    // Outside a slide the board keeps its running actions through a change of size.
    if (m_nScreenState == kEntering || m_nScreenState == kExiting)
        m_pChessboard->stopAllActions();
    layoutBoard(size.width, size.height);
}

void GameView_Play::widget_bar_changeSize(float width, float height)
{
    if (!m_pBar)
        return;
    m_pBar->changeSize(width, height);
    m_pBar->setPosition(0, height);
    m_pBar->setVisible(!m_bSlidingOut);
    // The bar loads a fresh layout when it changes size, so the moves and the goals have to be
    // written into it again.
    widget_bar_steps_refresh("");
    widget_bar_goal_refresh("");
}

void GameView_Play::widget_propBoxs_changeSize(float width, float height)
{
    if (m_pTips)
        m_pTips->setContentSize({width, height});
    if (m_pPropBoxs)
        layoutBoosterBox(width, height);
    if (m_pPropSelector)
        layoutSelector(width, height);
}

// Under the board beside the pause button in portrait; in landscape a column at the right edge, shorter on boss
// levels, where the duel needs the height.
void GameView_Play::layoutBoosterBox(float width, float height)
{
    // The size as drawn, with the scale applied; zero without a pause button.
    const engine::Size pause = m_pPauseButton
                                   ? engine::Size{m_pPauseButton->getContentSize().width * m_pPauseButton->getScaleX(),
                                                  m_pPauseButton->getContentSize().height * m_pPauseButton->getScaleY()}
                                   : engine::Size{};
    m_pPropBoxs->changeSize(width, height);
    m_pPropBoxs->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    // The boosters and the selector take turns: while the selector is up, the box stays hidden.
    m_pPropBoxs->setVisible(!m_bSlidingOut && !m_bSelectorShown);
    const engine::Size box = m_pPropBoxs->getContentSize();
    if (width < height && m_pPauseButton && box.width > 0) {
        m_pPropBoxs->setMaxWidth(width - pause.width);
        // Fills the width left beside the pause button: on a width of 720 with a button of 120, a
        // box 800 wide gets scale 0.75 and starts at x 120.
        m_pPropBoxs->setScale((width - pause.width) / box.width);
        m_pPropBoxs->setPosition(pause.width, 0);
    } else if (width >= height && m_pPauseButton && box.height > 0) {
        const float share = m_pModel && m_pModel->getBossID() != 0 ? kBossBoxShare : 1.0f;
        // With height 700, a pause button of 100 and a box 600 high, the scale is 1; on a boss
        // level it is (455 - 100) / 600, about 0.59.
        const float scale = (share * height - pause.height) / box.height;
        m_pPropBoxs->setScale(scale);
        // The anchor is at the left, so the scaled width is taken off to make the box end at the
        // screen's right edge.
        m_pPropBoxs->setPosition(width - box.width * scale, pause.height / 4);
    } else if (width >= height) {
        // Without a pause button or a usable box height there is nothing to fit to, so the box
        // keeps its natural size in the bottom right corner.
        m_pPropBoxs->setScale(1);
        m_pPropBoxs->setPosition(width - box.width, 0);
    } else {
        m_pPropBoxs->setPosition(0, 0);
    }
}

// Across the bottom in portrait, down the right edge in landscape. One caught sliding by a turn of the screen
// slides again, the new way.
void GameView_Play::layoutSelector(float width, float height)
{
    m_pPropSelector->changeSize(width, height);
    const engine::Size selector = m_pPropSelector->getContentSize();
    // Must be read before the actions are stopped, since after that the count is zero.
    const bool sliding = m_pPropSelector->getNumberOfRunningActions() > 0;
    m_pPropSelector->stopAllActions();
    if (width < height && selector.width > 0) {
        m_pPropSelector->setScale(width / selector.width);
        // The anchor also records the shape: playAni_showSelector() reads it to tell which way to
        // slide.
        m_pPropSelector->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
        m_pPropSelector->setPosition(0, 0);
    } else if (selector.height > 0) {
        m_pPropSelector->setScale(height / selector.height);
        m_pPropSelector->setAnchorPoint(MGF_UI_Anchor::RIGHT_MIDDLE);
        m_pPropSelector->setPosition(width, height / 2);
    }
    // A selector at rest needs no slide. If it is hidden it stays invisible at the shown place,
    // and the next show moves it off screen first.
    if (sliding)
        playAni_showSelector(m_bSelectorShown);
}

// Slides the selector in or out and notes the choice in m_bSelectorShown, which the booster box
// and a later layout go by.
void GameView_Play::playAni_showSelector(bool show)
{
    if (!m_pPropSelector)
        return;
    m_bSelectorShown = show;
    m_pPropSelector->stopAllActions();
    const engine::Size size = getContentSize();
    const engine::Size selector = m_pPropSelector->getContentSize();
    const float seconds = GameConfig_Play::s_fTime_MoveIntoScreen;
    const bool portrait = m_pPropSelector->getAnchorPoint() == MGF_UI_Anchor::LEFT_BOTTOM;
    const engine::Vec2 shown = portrait ? engine::Vec2{0, 0} : engine::Vec2{size.width, size.height / 2};
    // Just off screen by its drawn size: in portrait, a selector 300 high at scale 1.2 waits at y
    // -360.
    const engine::Vec2 hidden =
        portrait ? engine::Vec2{0, -selector.height * m_pPropSelector->getScaleY()}
                 : engine::Vec2{size.width + selector.width * m_pPropSelector->getScaleX(), size.height / 2};
    // Showing starts from the hidden place; hiding starts from wherever the selector stands, so a
    // half-finished slide turns back without a jump.
    if (show) {
        m_pPropSelector->setPosition(hidden);
        m_pPropSelector->setVisible(true);
        m_pPropSelector->runAction(engine::MoveTo::create(seconds, shown));
    } else {
        m_pPropSelector->runAction(
            engine::Sequence::create(engine::MoveTo::create(seconds, hidden), engine::Hide::create()));
    }
}

void GameView_Play::layoutBoard(float width, float height)
{
    const engine::Size board = m_pChessboard->getContentSize();
    // A board without a size cannot be fitted, and its size is a divisor below. The goal points
    // are left as they were too.
    if (board.width <= 0 || board.height <= 0)
        return;
    const float pause = m_pPauseButton ? m_pPauseButton->getContentSize().height * m_pPauseButton->getScaleY() : 0;
    if (width < height) {
        // Must come before the padding is worked out, which uses the bar's new scale.
        if (m_pBar && m_pBar->getContentSize().width > 0)
            m_pBar->setScale(width / m_pBar->getContentSize().width);
        const float bar = m_pBar ? m_pBar->getBarPadding(true) * m_pBar->getScaleY() : 0;
        // Below the board lies the row of boosters, as tall as it stands scaled.
        const float boosters = m_pPropBoxs ? m_pPropBoxs->getContentSize().height * m_pPropBoxs->getScaleY() : 0;
        const float room = height - bar - boosters;
        // The smaller of the two fits wins, so the board keeps its proportions and stays inside
        // the margins both ways.
        m_pChessboard->setScale(
            std::min((width - 2 * kBoardMargin) / board.width, (room - 2 * kBoardMargin) / board.height));
        // The margin cancels out, leaving the middle of the free room: at height 1280 with a bar
        // of 180 and boosters of 100, the room is 1000 and y is 600.
        m_pChessboard->setPosition((m_bSlidingOut ? kBoardOffShare : 0.5f) * width,
                                   (room - 2 * kBoardMargin) / 2 + kBoardMargin + boosters);
    } else {
        // The ordinary bar is fitted to the height left by the pause button; the boss bar keeps
        // the scale it has.
        if (m_pBar && !m_pBar->isBossBar() && m_pPauseButton && m_pBar->getContentSize().height > 0)
            m_pBar->setScale((height - pause - 2 * kBoardMargin) / m_pBar->getContentSize().height);
        const float side = m_pBar ? m_pBar->getBarPadding(false) * m_pBar->getScaleX() : 0;
        // The bar stands on one side, but its width is kept free on both, so the board stays
        // centred: at width 1280 and side 200, the room is 880 and x is 640.
        const float room = width - 2 * side;
        m_pChessboard->setScale(
            std::min((room - 2 * kBoardMargin) / board.width, (height - 2 * kBoardMargin) / board.height));
        m_pChessboard->setPosition((room - 2 * kBoardMargin) / 2 + kBoardMargin + side,
                                   (m_bSlidingOut ? kBoardOffShare : 0.5f) * height);
    }
    if (!m_pBar)
        return;
    // Done after the board is placed and scaled, because the conversion from world to board
    // coordinates depends on both. The points keep the order of the goals.
    std::vector<engine::Vec2> points = m_pBar->getAllGoalPiecePoints();
    for (engine::Vec2& point : points)
        point = m_pChessboard->convertToNodeSpace(point);
    m_pChessboard->setChessGoalPoint(points);
}
