#include "GameLogic/Common/GameAction_NodeSwitchZorder.h"

#include "engine/scene/Node.h"

GameAction_NodeSwitchZorder* GameAction_NodeSwitchZorder::create(int zOrder)
{
    auto* action = new GameAction_NodeSwitchZorder();
    action->initWithTag(zOrder);
    action->autorelease();
    return action;
}

bool GameAction_NodeSwitchZorder::initWithTag(int zOrder)
{
    m_nZOrder = zOrder;
    return true;
}

void GameAction_NodeSwitchZorder::update(float)
{
    if (engine::Node* target = getTarget())
        target->setLocalZOrder(m_nZOrder);
}
