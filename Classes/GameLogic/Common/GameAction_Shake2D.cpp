/*
 * Shakes a node by throwing it to alternate sides of its starting point with shrinking offsets.
 * The current offset is not stored but read back from the node's position each frame, so anything
 * else moving the node meanwhile feeds into the shake.
 */
#include "GameLogic/Common/GameAction_Shake2D.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace {

// Each jump keeps at least this share of the last one.
constexpr float kShrinkAtMost = 0.618f;

float randomSign()
{
    // Maps a draw of 1 to -1 and a draw of 2 to 1.
    return static_cast<float>(2 * MGF_Helper::rndInt(1, 2) - 3);
}

} // namespace

GameAction_Shake2D* GameAction_Shake2D::create(float duration, float strength)
{
    return createWithStrength(duration, strength, strength);
}

GameAction_Shake2D* GameAction_Shake2D::createWithStrength(float duration, float strengthX, float strengthY)
{
    engine::Ptr<GameAction_Shake2D> action = engine::make<GameAction_Shake2D>();
    if (!action->initWithDuration(duration, strengthX, strengthY))
        return nullptr;
    return engine::autoreleased(std::move(action));
}

bool GameAction_Shake2D::initWithDuration(float duration, float strengthX, float strengthY)
{
    if (!engine::ActionInterval::initWithDuration(duration))
        return false;
    m_fStrengthX = strengthX;
    m_fStrengthY = strengthY;
    return true;
}

GameAction_Shake2D* GameAction_Shake2D::clone() const
{
    return createWithStrength(getDuration(), m_fStrengthX, m_fStrengthY);
}

GameAction_Shake2D* GameAction_Shake2D::reverse() const
{
    // Both signs are drawn at random on start, so the negated strengths give the same set of
    // possible first jumps.
    return createWithStrength(getDuration(), -m_fStrengthX, -m_fStrengthY);
}

void GameAction_Shake2D::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    if (!target) {
        m_fStartX = m_fStartY = 0;
        return;
    }
    m_fStartX = target->getPositionX();
    m_fStartY = target->getPositionY();
    const float signX = randomSign();
    const float signY = randomSign();
    target->setPosition(m_fStartX + signX * m_fStrengthX, m_fStartY + signY * m_fStrengthY);
}

void GameAction_Shake2D::update(float)
{
    engine::Node* target = getTarget();
    if (!target)
        return;
    // With an offset of 10 the draw lies between 6.18 and 10, and subtracting it from the start
    // puts the node that far on the opposite side.
    const float dx = target->getPositionX() - m_fStartX;
    const float dy = target->getPositionY() - m_fStartY;
    const float nextX = MGF_Helper::rndFloat(kShrinkAtMost * dx, dx);
    const float nextY = MGF_Helper::rndFloat(kShrinkAtMost * dy, dy);
    target->setPosition(m_fStartX - nextX, m_fStartY - nextY);
    engine::log("shake %f %f", nextX, nextY);
}

void GameAction_Shake2D::stop()
{
    // Put back before the base `stop`, so the restoring does not depend on the target still being
    // set after that call.
    if (engine::Node* target = getTarget())
        target->setPosition(m_fStartX, m_fStartY);
    engine::ActionInterval::stop();
}
