/*
 * An instant action that carries one drawing order and hands it to its target when updated.
 */
#include "GameLogic/Common/GameAction_NodeSwitchZorder.h"

#include "engine/scene/Node.h"

GameAction_NodeSwitchZorder* GameAction_NodeSwitchZorder::create(int zOrder)
{
    engine::Ptr<GameAction_NodeSwitchZorder> action = engine::make<GameAction_NodeSwitchZorder>();
    action->initWithTag(zOrder);
    return engine::autoreleased(std::move(action));
}

bool GameAction_NodeSwitchZorder::initWithTag(int zOrder)
{
    m_nZOrder = zOrder;
    return true;
}

void GameAction_NodeSwitchZorder::update(float)
{
    // Without a target the update does nothing; the order stays stored for clones.
    if (engine::Node* target = getTarget())
        target->setLocalZOrder(m_nZOrder);
}
