#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Widget.h"

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

/// A screen edge, for bars that come in and go out.
enum EDGE_TYEP : int
{
    EDGE_TOP = 0,
    EDGE_BOTTOM = 1,
    EDGE_LEFT = 2,
    EDGE_RIGHT = 3,
};

/// The motion every screen shares: dialogs dropping or sliding in and out with a small bounce, bars from the edges,
/// the pressed look of buttons, pulses and wobbles. Each operation starts its actions and returns at once.
class GameHelper : public engine::Object
{
public:
    static GameHelper* getInstance();

    /// The press feedback of a widget button: call it from the button's touch handler with every event.
    static void updateButtonState(engine::ui::Widget* button, engine::ui::TouchEventType type, float scale,
                                  engine::Node* unused);
    static void removeZoomAnimation(engine::Node* node);
    /// Drops (vertical) or slides the panel in to where it stands; the time it takes.
    static float doEnterAnimation(bool vertical, engine::Node* panel, engine::Node* container);
    /// Takes the panel out the way it came, then runs `first` and `second`.
    static void doRemoveAnimation(bool vertical, engine::Node* panel, engine::Node* container,
                                  engine::FiniteTimeAction* first, engine::FiniteTimeAction* second);
    static void doShakeAnimation(engine::Node* node, float delay, engine::FiniteTimeAction* callback);
    /// A pulse without end of `amplitude` (a fraction of the scale) either way.
    static void doZoomAnimation(engine::Node* node, float amplitude);
    static void doZoomAnimationOnce(engine::Node* node, float amplitude);
    static void doEdgeMoveInAnimation(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay,
                                      float offset, engine::FiniteTimeAction* callback);
    /// The same without an offset, from just above the container for the top edge: for the top bar.
    static void doEdgeMoveInAnimation_toTopMenu(EDGE_TYEP edge, engine::Node* node, engine::Node* container,
                                                float delay, engine::FiniteTimeAction* callback);
    static void doEdgeMoveOutAnimation(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay,
                                       engine::FiniteTimeAction* callback);

    /// The tag of the pulse action.
    static constexpr int kZoomActionTag = 1001;

    bool m_bAlertPanelShown = false;
    bool m_bRatePanelShown = false;
    bool m_bButtonHighlighted = false;

private:
    static void edgeMoveIn(EDGE_TYEP edge, engine::Node* node, engine::Node* container, float delay, float offset,
                           engine::FiniteTimeAction* callback, bool topFromContainer);
};
