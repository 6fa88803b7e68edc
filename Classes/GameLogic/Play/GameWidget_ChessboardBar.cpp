/*
 * Shows the moves left, the goal icons and a progress bar with stars for an ordinary level.
 * setModel() makes the icons, and changeSize() loads the layout for the screen's shape and puts
 * them into it, so both must run before goals appear. Refreshes read the model and set a target
 * for the progress bar, and update() moves the bar there. The target, the stars shown and the weak
 * state live in members, so a newly loaded layout can pick up where the old one stopped.
 */
#include "GameLogic/Play/GameWidget_ChessboardBar.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kPortraitLayout = "bar_play_top.ExportJson";
constexpr const char* kLandscapeLayout = "bar_play_top_v.ExportJson";
/// Icons keep this much of their box free on each side.
constexpr float kIconMargin = 12;
constexpr int kIconZ = 2;
constexpr float kCaptionShare = 0.66f;
constexpr float kFullPercent = 100;
/// The bar reaches its target in this time.
constexpr float kFillSeconds = 0.5f;
/// Within a point of the target the bar snaps to it.
constexpr float kSnapPercent = 1;
constexpr float kPopSeconds = 0.1f;
constexpr engine::Vec2 kPopMove{0, 20};
constexpr float kPopScale = 1.1f;
constexpr const char* kWarningArmature = "play_fx_6";
constexpr const char* kWarningName = "ani";
constexpr int kWarningZ = -1;
constexpr engine::Vec2 kWarningShift{3, 13};

// Accepts a null parent, so a star missing from the layout needs no test of its own.
engine::Node* child(engine::Node* parent, const char* name)
{
    return parent ? parent->getChildByName(name) : nullptr;
}

} // namespace

GameWidget_ChessboardBar* GameWidget_ChessboardBar::create()
{
    return engine::createAutoreleased<GameWidget_ChessboardBar>();
}

bool GameWidget_ChessboardBar::init()
{
    if (!Node::init())
        return false;
    // update(), which fills the progress bar, is not called without this.
    scheduleUpdate();
    return true;
}

// Old icons go first, even when there is no new model. The new ones have no parent until
// changeSize() places them.
bool GameWidget_ChessboardBar::setModel(GameModel_Chessboard* model)
{
    clearAllPiece();
    if (!model)
        return false;
    makeGoalPieces(*model, false);
    return true;
}

// Loads the layout anew each time and swaps it for the old one. If loading fails the old layout
// goes all the same and the bar is left without one.
void GameWidget_ChessboardBar::changeSize(float width, float height)
{
    engine::ui::Widget* layout =
        GameUtils::getWidgetFromJsonFile(width < height ? kPortraitLayout : kLandscapeLayout, false, false);
    if (layout) {
        setContentSize(layout->getContentSize());
        layout->setPosition(0, 0);
        addChild(layout);
        const std::string lang =
            MGF_App::getInstance()->m_pModel ? MGF_App::getInstance()->m_pModel->getLocalLang() : std::string("en");
        auto* caption = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(layout, "lab_moves"));
        // Without an app model the language falls back to "en", so the model used inside this
        // branch is there.
        if (caption && lang != "en") {
            caption->setString(MGF_App::getInstance()->m_pModel->getStringRes("info_play", "info_moves", ""));
            const float room = kCaptionShare * mgf_ui_getDimension(caption->getParent()).width;
            const float wide = caption->getContentSize().width;
            // Long translations are shrunk, short ones never stretched: in a parent 100 wide the
            // room is 66, so a caption of 88 gets scale 0.75.
            if (wide > room && wide > 0)
                caption->setScale(room / wide);
        }
    }
    // The icons may still hang in the old layout here; m_arrGoalPieces keeps them alive until they
    // are placed in the new one. The warning glow goes with the old layout.
    if (m_pLayout)
        m_pLayout->removeFromParentAndCleanup(true);
    m_pLayout = layout;
    if (!m_pLayout)
        return;
    // Puts the warning glow into the new layout if the player is weak.
    setPlayerWeak(m_bPlayerWeak);
    placeGoalPieces();
    placeStars();
}

void GameWidget_ChessboardBar::placeGoalPieces()
{
    for (size_t i = 0; i < m_vGoalPieces.size(); ++i) {
        GameWidget_GoalPiece* icon = m_vGoalPieces[i];
        engine::ui::Widget* box = engine::ui::Widget::findIfPresent(m_pLayout, "item_" + std::to_string(i + 1));
        if (!icon || !box)
            continue;
        // Keep the icon alive while it moves from the old layout to the new one.
        const engine::Ptr<GameWidget_GoalPiece> held = icon;
        // Without cleanup, the icon's running actions survive the move.
        if (icon->getParent())
            icon->removeFromParentAndCleanup(false);
        const engine::Size room = box->getContentSize();
        const engine::Size size = icon->getContentSize();
        icon->setPosition(room.width / 2, room.height / 2);
        // In a box of 100 by 80 the margins leave 76 by 56, so an icon of 100 by 100 gets scale
        // 0.56.
        if (size.width > 0 && size.height > 0)
            icon->setScale(
                std::min((room.width - 2 * kIconMargin) / size.width, (room.height - 2 * kIconMargin) / size.height));
        box->addChild(icon, kIconZ);
    }
}

void GameWidget_ChessboardBar::placeStars()
{
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::findIfPresent(m_pLayout, "pro"));
    if (!bar)
        return;
    bar->stopAllActions();
    // The new bar jumps to the target instead of filling again from the layout's own value.
    bar->setPercent(m_fTargetPercent);
    const float width = bar->getContentSize().width;
    // Slot 0 is the empty bar, the slots from 1 to kStars are the stars and the last slot is the
    // full bar, so the array needs kStars + 2 places.
    m_fStarPositions.fill(0);
    m_fStarPositions[kStars + 1] = kFullPercent;
    for (int star = 1; star <= kStars; ++star) {
        engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(m_pLayout, "star" + std::to_string(star));
        showStar(star, star <= m_nStarsShown);
        // A star's place as a percentage of the bar: x 150 on a width of 300 gives 50.
        // refresh_goal() depends on these, so a layout has to be loaded first.
        if (widget && width > 0)
            m_fStarPositions[size_t(star)] = widget->getPositionX() * kFullPercent / width;
    }
}

void GameWidget_ChessboardBar::showStar(int star, bool lit)
{
    engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(m_pLayout, "star" + std::to_string(star));
    if (engine::Node* passed = child(widget, "passed"))
        passed->setVisible(lit);
    if (engine::Node* dark = child(widget, "notpassed"))
        dark->setVisible(!lit);
}

// Lights the star, then lifts and grows it for 0.1 seconds and plays both backwards, so it ends
// where it began.
void GameWidget_ChessboardBar::popStar(int star)
{
    engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(m_pLayout, "star" + std::to_string(star));
    showStar(star, true);
    engine::Node* passed = child(widget, "passed");
    if (!passed)
        return;
    passed->stopAllActions();
    auto* move = engine::MoveBy::create(kPopSeconds, kPopMove);
    auto* grow = engine::ScaleBy::create(kPopSeconds, kPopScale);
    passed->runAction(engine::Sequence::create(engine::Spawn::create(move, grow),
                                               engine::Spawn::create(move->reverse(), grow->reverse())));
}

// The size before scaling; the view multiplies it by the bar's scale.
float GameWidget_ChessboardBar::getBarPadding(bool vertical)
{
    return vertical ? getContentSize().height : getContentSize().width;
}

void GameWidget_ChessboardBar::refresh_steps(GameModel_Chessboard* model)
{
    if (!m_pLayout || !model)
        return;
    if (auto* steps = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(m_pLayout, "steps")))
        steps->setString(std::to_string(model->getPlaySteps()));
    setPlayerWeak(model->isPlayerWeak());
}

void GameWidget_ChessboardBar::setPlayerWeak(bool weak)
{
    // The base keeps the flag, so it is remembered even when the layout has no "left" box.
    GameWidget_Abs_ChessboardBar::setPlayerWeak(weak);
    engine::Node* left = engine::ui::Widget::findIfPresent(m_pLayout, "left");
    if (!left)
        return;
    engine::Node* warning = left->getChildByName(kWarningName);
    if (!weak) {
        if (warning)
            warning->setVisible(false);
        return;
    }
    // The glow is made the first time it is needed in this layout.
    if (!warning && !(warning = makeWarning(left)))
        return;
    warning->setVisible(true);
}

// The glow behind the moves count is made once per layout, then only shown or hidden.
engine::Node* GameWidget_ChessboardBar::makeWarning(engine::Node* left)
{
    engine::Armature* glow = engine::Armature::create(kWarningArmature);
    if (!glow) {
        engine::log("%s", kWarningArmature);
        return nullptr;
    }
    glow->setName(kWarningName);
    left->addChild(glow, kWarningZ);
    if (engine::Node* steps = engine::ui::Widget::findIfPresent(m_pLayout, "steps")) {
        // The count need not be a direct child of the box, so its place is converted by way of
        // world space.
        const engine::Vec2 anchor = steps->convertToWorldSpace(steps->getAnchorPointInPoints());
        glow->setPosition(left->convertToNodeSpace(anchor) + kWarningShift);
    }
    glow->getPlayer().playIndex(0);
    return glow;
}

void GameWidget_ChessboardBar::refresh_goal(GameModel_Chessboard* model)
{
    if (!model)
        return;
    // Stops at the shorter list, as the model may hold more goals than there are icons.
    for (size_t i = 0; i < m_vGoalPieces.size() && i < model->m_vGoals.size(); ++i) {
        if (m_vGoalPieces[i])
            m_vGoalPieces[i]->refresh(model->m_vGoals[i]);
    }
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::findIfPresent(m_pLayout, "pro"));
    if (!bar)
        return;
    int stars = 0;
    // Gives the progress towards the next star in percent and fills in the number of stars
    // reached.
    const int percent = model->getProgressPer(stars);
    // The count is used as an index below and must stay within the table.
    stars = std::clamp(stars, 0, kStars);
    for (int star = stars + 1; star <= kStars; ++star)
        showStar(star, false);
    // Only stars reached by this refresh pop; one already lit stays as it is.
    for (int star = m_nStarsShown + 1; star <= stars; ++star)
        popStar(star);
    // Updated after the loop above, which needs the old count to tell which stars are new.
    m_nStarsShown = std::uint8_t(stars);
    const float from = m_fStarPositions[size_t(stars)];
    const float to = stars < kStars ? m_fStarPositions[size_t(stars) + 1] : kFullPercent;
    // The percentage is a share of the stretch between two stars: with stars at 40 and 70, one
    // star and 50 percent give 40 + 30 * 0.5 = 55.
    m_fTargetPercent = std::min(kFullPercent, from + (to - from) * float(percent) / kFullPercent);
    if (m_fTargetPercent == 0)
        bar->setPercent(0);
    // Speed in percent per second, from where the bar stands now: from 20 to 55 it is 70.
    m_fFillSpeed = (m_fTargetPercent - bar->getPercent()) / kFillSeconds;
}

void GameWidget_ChessboardBar::update(float dt)
{
    // Looked up each time, because changeSize() may have replaced the layout.
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(engine::ui::Widget::findIfPresent(m_pLayout, "pro"));
    if (!bar || bar->getPercent() == m_fTargetPercent)
        return;
    const float next = bar->getPercent() + m_fFillSpeed * dt;
    // With a target of 55, a step to 53.5 is kept, while 54.2 is within a point and becomes
    // exactly 55, which ends the updates. A target below the current value is reached in one step,
    // so the bar climbs gradually but drops at once.
    bar->setPercent(next - m_fTargetPercent < -kSnapPercent ? next : m_fTargetPercent);
}
