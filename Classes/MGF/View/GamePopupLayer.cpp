/*
 * Provides a coloured layer that catches touches before they reach what lies beneath it. Both init
 * paths register one swallowing listener, and doTouchDown decides for each touch whether the popup
 * claims it or lets it through one of the circles added by addTouchArea. Button presses are passed
 * on to a stored callback, and a change of size moves the children in proportion.
 */
#include "MGF/View/GamePopupLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

GamePopupLayer* GamePopupLayer::create()
{
    return engine::createAutoreleased<GamePopupLayer>();
}

GamePopupLayer* GamePopupLayer::createWithColor(engine::Color4B colour)
{
    engine::Ptr<GamePopupLayer> popup = engine::make<GamePopupLayer>();
    if (!popup->initWithColor(colour))
        return nullptr;
    return engine::autoreleased(std::move(popup));
}

GamePopupLayer* GamePopupLayer::createWaiting(engine::Node* node)
{
    // The colour is fully transparent, yet the popup still blocks touches, because the test looks
    // at its bounds and not at its colour.
    return createWaitingWithColor(node, {0, 0, 0, 0});
}

GamePopupLayer* GamePopupLayer::createWaitingWithColor(engine::Node* node, engine::Color4B colour)
{
    GamePopupLayer* popup = createWithColor(colour);
    if (popup && node) {
        popup->addChild(node);
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(popup->getContentSize().width / 2, popup->getContentSize().height / 2);
    }
    return popup;
}

GamePopupLayer* GamePopupLayer::createInfo(engine::Node* node)
{
    return createInfoWithColor(node, {0, 0, 0, 0});
}

GamePopupLayer* GamePopupLayer::createInfoWithColor(engine::Node* node, engine::Color4B colour)
{
    GamePopupLayer* popup = createWithColor(colour);
    // Unlike the waiting variant, the node keeps the position and anchor its creator gave it.
    if (popup && node)
        popup->addChild(node);
    return popup;
}

bool GamePopupLayer::init()
{
    if (!engine::LayerColor::init())
        return false;
    regTouchEvent();
    return true;
}

bool GamePopupLayer::initWithColor(engine::Color4B colour)
{
    // Covers the whole window, so touches anywhere in it fall within the popup's bounds.
    const engine::Size size = engine::Director::instance().getWinSize();
    if (!engine::LayerColor::initWithColor(colour, size.width, size.height))
        return false;
    regTouchEvent();
    return true;
}

void GamePopupLayer::regTouchEvent()
{
    // Every call makes a new listener, so run this once per popup. The handlers hold a bare this
    // and must not be called after the popup is gone.
    m_pListener = engine::EventListenerTouchOneByOne::create();
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return doTouchDown(touch, event);
    };
    m_pListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { doTouchMoved(touch, event); };
    m_pListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { doTouchUp(touch, event); };
    m_pListener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        doTouchCancelled(touch, event);
    };
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    events.addEventListenerWithSceneGraphPriority(m_pListener, this);
    // Kept for those who read it; the order of touches is the scene's.
    --m_nPriority;
    events.setPriority(m_pListener, m_nPriority);
}

bool GamePopupLayer::doTouchDown(engine::Touch* touch, engine::Event*)
{
    // The bounding box is in the parent's coordinates, so the touch is converted to those. The
    // circles are compared with the same point and must be given in the parent's coordinates too.
    const engine::Vec2 point =
        getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    if (!getBoundingBox().contains(point))
        return false;
    // Areas lie flat as x, y, radius. For a centre of (100, 100) and a radius of 50, a touch at
    // (130, 140) gives 900 + 1600 = 2500, which equals the squared radius: the edge counts as
    // inside, and the touch passes through.
    for (std::size_t i = 0; i + 2 < m_vTouchArea.size(); i += 3) {
        const float dx = point.x - m_vTouchArea[i], dy = point.y - m_vTouchArea[i + 1], radius = m_vTouchArea[i + 2];
        if (dx * dx + dy * dy <= radius * radius)
            return false;
    }
    // Claiming the touch is what makes the listener swallow it.
    return true;
}

void GamePopupLayer::doTouchMoved(engine::Touch*, engine::Event*) {}
void GamePopupLayer::doTouchUp(engine::Touch*, engine::Event*) {}
void GamePopupLayer::doTouchCancelled(engine::Touch*, engine::Event*) {}

void GamePopupLayer::addTouchArea(engine::Vec2 centre, float radius)
{
    // The order of the three numbers must match the loop in doTouchDown.
    m_vTouchArea.insert(m_vTouchArea.end(), {centre.x, centre.y, radius});
}

void GamePopupLayer::doCallBack(engine::Object* sender)
{
    // A sender that isn't a node reaches the callback as null.
    if (m_pCallbackFunc)
        m_pCallbackFunc(dynamic_cast<engine::Node*>(sender), this);
}

void GamePopupLayer::changeSize(float width, float height)
{
    // Taken before the new size is set, since the ratios need it. Going from 800 by 600 to 400 by
    // 300 moves a child from (400, 300) to (200, 150); its own size and scale stay.
    const engine::Size old = getContentSize();
    // A popup with no size yet has nothing to scale from: its children stay where they are.
    if (old.width > 0 && old.height > 0) {
        const auto children = getChildren();
        for (const auto& child : children) {
            const engine::Vec2 at = child->getPosition();
            child->setPosition(at.x * width / old.width, at.y * height / old.height);
        }
    }
    setContentSize({width, height});
}
