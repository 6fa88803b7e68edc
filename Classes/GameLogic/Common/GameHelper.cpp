/*
 * Turns a few fixed times and distances into action sequences and runs them on the node it is
 * given, so control returns while the motion plays. The edge motions first take a snapshot of node
 * and container and derive their marks from it. The two pulses store the starting scale in the
 * node's user object and tag their action, which is how removeZoomAnimation finds and undoes them.
 * Button feedback keeps its one piece of state, the highlighted flag, on the shared instance.
 */
#include "GameLogic/Common/GameHelper.h"

#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"

#include <array>

namespace {

constexpr const char* kSwishEffect = "fx_6";
constexpr float kPressedScale = 0.9f;
constexpr float kReleaseTime = 0.8f;
constexpr float kShakeStartScale = 0.8f;

// A bounce in three moves: past the mark, back a little short of it, onto it.
constexpr float kInTime = 0.2f, kBackTime = 0.15f, kSettleTime = 0.1f;
// Distances from the resting place: the first move runs 13 past it, the second comes to 9.1 on the
// other side. A panel that rests at y 480 goes to 467, then 489.1, then 480.
constexpr float kOvershoot = 13, kReturn = 9.1f;
constexpr float kSideOvershoot = 20, kSideReturn = 14;
// A leaving panel moves for 0.1 + 0.2 s and waits 0.1 s more, so the closing actions begin 0.4 s
// after the start.
constexpr float kLeaveDipTime = 0.1f, kLeaveTime = 0.2f, kLeaveWait = 0.1f;

// Quick at first and slow towards the mark, so each leg of a bounce settles before the next one
// turns back.
engine::ActionInterval* sineOutMove(float time, engine::Vec2 to)
{
    return engine::Ease::create(engine::MoveTo::create(time, to), engine::Easing::SineOut);
}

// Slow at first and fastest at the end, for a panel that gathers speed on its way out.
engine::ActionInterval* sineInMove(float time, engine::Vec2 to)
{
    return engine::Ease::create(engine::MoveTo::create(time, to), engine::Easing::SineIn);
}

void playSwish()
{
    // Without an app object the motion still runs, only silently.
    if (MGF_App* app = MGF_App::getInstance())
        app->effect_play(kSwishEffect, false);
}

// Keeps the scale a pulse started from, so that stopping the pulse can put it back.
void rememberScale(engine::Node* node)
{
    // A bare node, never added to the scene, holds the number. It takes the node's user object
    // slot, so a node that pulses cannot keep anything else there.
    engine::Node* memo = engine::Node::create();
    memo->setScale(node->getScale());
    node->setUserObject(memo);
}

// Position, unscaled size and scale of the bar, and in W and H the size of its container. The sums
// below treat the position as the bar's lower left corner.
struct EdgeGeometry
{
    float x, y, w, h, sx, sy, W, H;
};

EdgeGeometry geometryOf(const engine::Node* node, const engine::Node* container)
{
    const engine::Size size = node->getContentSize(), outer = container->getContentSize();
    return {node->getPositionX(), node->getPositionY(), size.width,  size.height,
            node->getScaleX(),    node->getScaleY(),    outer.width, outer.height};
}

// The three marks a bar passes on its way in from an edge; the offset moves them all into the screen.
std::array<engine::Vec2, 3> edgeTargets(EDGE_TYEP edge, const EdgeGeometry& g, float offset)
{
    const double back = kReturn;
    switch (edge) {
    case EDGE_TOP: {
        // With a container 960 high, a bar 100 high at scale 1 and no offset, the bar rests at 860
        // and passes 847 and 869.1 before that.
        const float rest = g.H - g.h * g.sy - offset;
        return {{{g.x, rest - kOvershoot}, {g.x, static_cast<float>(rest + back)}, {g.x, rest}}};
    }
    case EDGE_BOTTOM: return {{{g.x, kOvershoot + offset}, {g.x, static_cast<float>(-back + offset)}, {g.x, offset}}};
    case EDGE_LEFT: return {{{kSideOvershoot + offset, g.y}, {-kSideReturn + offset, g.y}, {offset, g.y}}};
    // The right edge bounces by 13 and 9.1, like the top and bottom; the left one uses 20 and 14.
    case EDGE_RIGHT: {
        const float rest = g.W - g.w * g.sx - offset;
        return {{{rest - kOvershoot, g.y}, {static_cast<float>(rest + back), g.y}, {rest, g.y}}};
    }
    }
    // Reached only with a value outside the four edges.
    return {};
}

// Where the bar is put before it moves in. The flag matters for the top edge alone.
engine::Vec2 edgeStart(EDGE_TYEP edge, const EdgeGeometry& g, bool topFromContainer)
{
    switch (edge) {
    case EDGE_TOP: return {g.x, topFromContainer ? g.H : g.H * g.sy};
    case EDGE_BOTTOM: return {g.x, -g.h * g.sy};
    case EDGE_LEFT: return {-g.w * g.sx, g.y};
    case EDGE_RIGHT: return {g.W, g.y};
    }
    return {g.x, g.y};
}

// Where a bar goes out to: just past the screen's edge.
engine::Vec2 edgeOutside(EDGE_TYEP edge, const EdgeGeometry& g)
{
    switch (edge) {
    case EDGE_TOP: return {g.x, g.H};
    case EDGE_BOTTOM: return {g.x, -g.h * g.sy};
    case EDGE_LEFT: return {-g.w * g.sx, g.y};
    case EDGE_RIGHT: return {g.W, g.y};
    }
    return {g.x, g.y};
}

} // namespace

GameHelper* GameHelper::getInstance()
{
    // Kept for the life of the process.
    static GameHelper* const instance = engine::makeLasting<GameHelper>();
    return instance;
}

// Compares the button's highlight with the one seen at the last event and acts only on a change: a
// press jumps to 0.9 of the scale, a release springs back. One flag serves all buttons, so a
// handler has to pass on the end of a touch as well as its start; otherwise the next press finds
// the flag still up and does not shrink.
void GameHelper::updateButtonState(engine::ui::Widget* button, engine::ui::TouchEventType type, float scale,
                                   engine::Node*)
{
    if (!button)
        return;
    GameHelper* helper = getInstance();
    if (type == engine::ui::TouchEventType::Began) {
        // A pulse would go on writing the scale under the finger, so it ends before the pressed
        // look is set.
        removeZoomAnimation(button);
        if (MGF_App* app = MGF_App::getInstance())
            app->effect_play_click();
    }
    const bool highlighted = button->isHighlighted();
    if (highlighted && !helper->m_bButtonHighlighted) {
        // The spring of an earlier release can run for 0.8 s and would overwrite the pressed
        // scale. Whatever else runs on the button stops with it.
        button->stopAllActions();
        button->setScale(kPressedScale * scale);
    } else if (!highlighted && helper->m_bButtonHighlighted) {
        // The target is the caller's absolute scale, not a factor on the present one, so quick
        // repeated presses do not add up.
        button->runAction(
            engine::Ease::create(engine::ScaleTo::create(kReleaseTime, scale), engine::Easing::ElasticOut));
    }
    helper->m_bButtonHighlighted = highlighted;
}

void GameHelper::removeZoomAnimation(engine::Node* node)
{
    if (!node)
        return;
    // With nothing remembered, or a user object of another kind, there is no pulse to undo and the
    // node is left as it is.
    auto* memo = dynamic_cast<engine::Node*>(node->getUserObject());
    if (!memo)
        return;
    // The memo stays on the node, so a later call sets this same scale again.
    node->setScale(memo->getScaleX(), memo->getScaleY());
    node->stopActionByTag(kZoomActionTag);
}

// The panel's present height is taken as its resting place, so it must be laid out before the
// call; across, a panel ends at the container's middle wherever it stood. The sums take the
// panel's position to be its centre.
float GameHelper::doEnterAnimation(bool vertical, engine::Node* panel, engine::Node* container)
{
    if (!panel || !container)
        return 0;
    playSwish();
    const float y = panel->getPositionY(), h = panel->getContentSize().height, w = panel->getContentSize().width;
    const engine::Size outer = container->getContentSize();
    const float midX = outer.width / 2;
    engine::Sequence* motion = nullptr;
    if (vertical) {
        // In a container 960 high, a panel 400 high starts at 960 + 200 + 13 = 1173, wholly above
        // the top edge.
        panel->setPosition(midX, outer.height + h / 2 + kOvershoot);
        motion = engine::Sequence::create(sineOutMove(kInTime, {midX, y - kOvershoot}),
                                          sineOutMove(kBackTime, {midX, static_cast<float>(y + double{kReturn})}),
                                          sineOutMove(kSettleTime, {midX, y}));
    } else {
        // A panel 500 wide starts at -270; in a container 640 wide it then goes to 340, 306 and
        // 320.
        panel->setPosition(-w / 2 - kSideOvershoot, y);
        motion = engine::Sequence::create(sineOutMove(kInTime, {midX + kSideOvershoot, y}),
                                          sineOutMove(kBackTime, {static_cast<float>(midX - double{kSideReturn}), y}),
                                          sineOutMove(kSettleTime, {midX, y}));
    }
    panel->runAction(motion);
    return kInTime + kBackTime + kSettleTime;
}

void GameHelper::doRemoveAnimation(bool vertical, engine::Node* panel, engine::Node* container,
                                   engine::FiniteTimeAction* first, engine::FiniteTimeAction* second)
{
    if (!panel || !container)
        return;
    playSwish();
    const engine::Size outer = container->getContentSize();
    const engine::Size size = panel->getContentSize();
    const engine::Vec2 at = panel->getPosition();
    // An empty call takes the place of a missing first action, so the sequence keeps the same
    // shape either way.
    engine::FiniteTimeAction* done = first ? first : engine::CallFunc::create([] {});
    // Upwards, the panel dips by 13 before it leaves; sideways, it swings 20 to the right of the
    // middle and then goes out on the left.
    if (vertical)
        panel->runAction(
            engine::Sequence::create(sineInMove(kLeaveDipTime, {at.x, at.y - kOvershoot}),
                                     sineInMove(kLeaveTime, {at.x, outer.height + size.height / 2 + kOvershoot}),
                                     engine::DelayTime::create(kLeaveWait), done, second));
    else
        panel->runAction(engine::Sequence::create(sineInMove(kLeaveDipTime, {outer.width / 2 + kSideOvershoot, at.y}),
                                                  sineInMove(kLeaveTime, {-size.width / 2 - kSideOvershoot, at.y}),
                                                  engine::DelayTime::create(kLeaveWait), done, second));
}

void GameHelper::doShakeAnimation(engine::Node* node, float delay, engine::FiniteTimeAction* callback)
{
    if (!node)
        return;
    // One stage of the wobble: its length in sixtieths of a second and the factors on the node's
    // scale across and up.
    struct Step
    {
        int sixtieths;
        double x, y;
    };
    // 25 sixtieths in all, about 0.42 s after the delay. The last stage brings both factors back
    // to 1, so the node ends at the scale it had.
    static constexpr Step kSteps[] = {{4, 1.1, 0.8},  {4, 0.9, 1.1},   {3, 0.9, 1.05},
                                      {4, 1.02, 0.9}, {5, 1.01, 1.05}, {5, 1, 1}};
    // Read before the node is shrunk, since each stage is a factor of it. The node then stands at
    // 0.8 of this scale for the whole delay.
    const float s = node->getScale();
    node->setScale(kShakeStartScale * s);
    std::vector<engine::Ptr<engine::FiniteTimeAction>> actions{engine::DelayTime::create(delay)};
    for (const Step& step : kSteps)
        actions.emplace_back(engine::ScaleTo::create(static_cast<float>(step.sixtieths) / 60,
                                                     static_cast<float>(step.x * s), static_cast<float>(step.y * s)));
    actions.emplace_back(callback);
    node->runAction(engine::Sequence::create(std::move(actions)));
}

void GameHelper::doZoomAnimation(engine::Node* node, float amplitude)
{
    if (!node)
        return;
    const float s = node->getScale();
    rememberScale(node);
    // At scale 1 an amplitude of 0.05 swings between 0.95 and 1.05, 2.4 s a round. Both ends are
    // fixed from the starting scale, so the rounds do not drift.
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(1.2f, (1 - amplitude) * s), engine::ScaleTo::create(1.2f, (1 + amplitude) * s)));
    pulse->setTag(kZoomActionTag);
    node->runAction(pulse);
}

// Half a swing down in 0.6 s, a full one up in 1.2 s and half a swing back in 0.6 s: the average
// pace stays even and the node ends where it began.
void GameHelper::doZoomAnimationOnce(engine::Node* node, float amplitude)
{
    if (!node)
        return;
    const float s = node->getScale();
    rememberScale(node);
    engine::Action* pulse =
        engine::Sequence::create(engine::ScaleTo::create(0.6f, (1 - amplitude) * s),
                                 engine::ScaleTo::create(1.2f, (1 + amplitude) * s), engine::ScaleTo::create(0.6f, s));
    pulse->setTag(kZoomActionTag);
    node->runAction(pulse);
}

void GameHelper::edgeMoveIn(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay, float offset,
                            engine::FiniteTimeAction* callback, bool topFromContainer)
{
    if (!node || !container)
        return;
    // Measured before the node is moved, because the marks keep its laid-out position along the
    // edge.
    const EdgeGeometry g = geometryOf(node, container);
    const auto targets = edgeTargets(edge, g, offset);
    // The jump to the start is immediate; the bar waits there through the delay.
    node->setPosition(edgeStart(edge, g, topFromContainer));
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), sineOutMove(kInTime, targets[0]),
                                             sineOutMove(kBackTime, targets[1]), sineOutMove(kSettleTime, targets[2]),
                                             callback));
}

void GameHelper::doEdgeMoveInAnimation(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay,
                                       float offset, engine::FiniteTimeAction* callback)
{
    edgeMoveIn(edge, node, container, delay, offset, callback, false);
}

void GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TYEP edge, engine::Node* node, engine::Node* container,
                                                 float delay, engine::FiniteTimeAction* callback)
{
    edgeMoveIn(edge, node, container, delay, 0, callback, true);
}

void GameHelper::doEdgeMoveOutAnimation(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay,
                                        engine::FiniteTimeAction* callback)
{
    if (!node || !container)
        return;
    const EdgeGeometry g = geometryOf(node, container);
    // A small move to the mark 13 inside the flush position, then out past the edge, 0.35 s in all
    // after the delay. A top bar 100 high in a container 960 high goes to 847 and then to 960.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             sineOutMove(kInTime, edgeTargets(edge, g, 0)[0]),
                                             sineOutMove(kBackTime, edgeOutside(edge, g)), callback));
}
