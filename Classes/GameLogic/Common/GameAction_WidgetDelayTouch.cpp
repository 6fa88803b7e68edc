/*
 * Switches a widget's touches off on start and on again once the duration has run out. The earlier
 * state is not remembered, so a widget that was already off also ends up on.
 */
#include "GameLogic/Common/GameAction_WidgetDelayTouch.h"

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Widget.h"

GameAction_WidgetDelayTouch* GameAction_WidgetDelayTouch::create(float duration)
{
    return engine::createAutoreleased<GameAction_WidgetDelayTouch>(duration);
}

GameAction_WidgetDelayTouch* GameAction_WidgetDelayTouch::clone() const
{
    return create(getDuration());
}

void GameAction_WidgetDelayTouch::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(target))
        widget->setTouchEnabled(false);
}

void GameAction_WidgetDelayTouch::update(float)
{
    engine::Node* target = getTarget();
    // Updates before the end change nothing; at the end the first matching type decides which
    // switch is turned on, layers included.
    if (!isDone() || !target)
        return;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(target))
        widget->setTouchEnabled(true);
    else if (auto* item = dynamic_cast<engine::ui::MenuItem*>(target))
        item->setEnabled(true);
    else if (auto* layer = dynamic_cast<engine::Layer*>(target))
        layer->setTouchEnabled(true);
}
