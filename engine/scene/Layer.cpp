/*
 * Builds window-sized nodes that can take touches, and a variant that fills itself with one
 * colour. Touch handling rests on a single listener that exists while touches are enabled and the
 * layer is running: entering the scene or enabling touches creates it, leaving or disabling
 * removes it. Its callbacks forward to the virtual handlers, so a subclass overrides those and
 * leaves the listener alone. The coloured variant keeps its fill as the node's own colour and
 * opacity and turns them into a quad when drawn.
 */
#include "engine/scene/Layer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create()
{
    return createAutoreleased<Layer>();
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    coverWindow();
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (!enabled)
        stopListening();
    else if (isRunning())
        listenToTouches();
}

void Layer::setSwallowsTouches(bool swallow)
{
    // Kept in the field as well as passed on, because a listener made later takes its setting from
    // the field.
    m_swallowTouches = swallow;
    if (m_touchListener)
        m_touchListener->setSwallowTouches(swallow);
}

bool Layer::onTouchBegan(Touch*, Event*)
{
    return false;
}

void Layer::onTouchMoved(Touch*, Event*) {}
void Layer::onTouchEnded(Touch*, Event*) {}
void Layer::onTouchCancelled(Touch*, Event*) {}

void Layer::onEnter()
{
    Node::onEnter();
    // A handler run by Node::onEnter may have enabled touches already, which registers a listener
    // at once since the layer counts as running by then; the second test keeps that one.
    if (m_touchEnabled && !m_touchListener)
        listenToTouches();
}

void Layer::onExit()
{
    stopListening();
    Node::onExit();
}

void Layer::listenToTouches()
{
    stopListening();
    m_touchListener = EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(m_swallowTouches);
    // The listener goes with the layer, so it may call back into it without holding it.
    m_touchListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_touchListener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    m_touchListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    m_touchListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void Layer::stopListening()
{
    if (!m_touchListener)
        return;
    Director::instance().getEventDispatcher().removeEventListener(m_touchListener);
    m_touchListener.reset();
}

LayerColor* LayerColor::create()
{
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color)
{
    const Size size = Director::instance().getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    engine::Ptr<LayerColor> layer = engine::make<LayerColor>();
    if (!layer->initWithColor(color, width, height))
        return nullptr;
    return engine::autoreleased(std::move(layer));
}

bool LayerColor::init()
{
    const Size size = Director::instance().getWinSize();
    // Opacity is zero, so draw returns early until an opacity is set.
    return initWithColor({0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height)
{
    // Layer::init sizes the layer to the window and centres its anchor; the size set below
    // replaces the window's, while the centred anchor stays.
    if (!Layer::init())
        return false;
    // The fill is the layer's own; what lies on it keeps its colours.
    setCascadeOpacityEnabled(false);
    setCascadeColorEnabled(false);
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::draw(Renderer& renderer, const Transform& transform)
{
    const Color3B rgb = getDisplayedColor();
    const std::uint8_t alpha = getDisplayedOpacity();
    if (alpha == 0)
        return;
    // Channels are scaled by opacity up front: 200 at alpha 128 becomes 200 * 128 / 255 = 100,
    // rounded down. The product is an int, so it does not overflow eight bits.
    const auto premultiply = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    const Color4B color{premultiply(rgb.r), premultiply(rgb.g), premultiply(rgb.b), alpha};
    const Size size = getContentSize();
    // Corners run lower left, lower right, upper left, upper right, and are transformed one by
    // one, so a turned or sheared layer keeps its shape.
    const Vertex quad[] = {
        {transform.apply({0, 0}), {0, 0}, color},
        {transform.apply({size.width, 0}), {1, 0}, color},
        {transform.apply({0, size.height}), {0, 1}, color},
        {transform.apply({size.width, size.height}), {1, 1}, color},
    };
    renderer.drawQuads(nullptr, quad, m_additive ? BlendMode::Additive : BlendMode::Normal);
}

} // namespace engine
