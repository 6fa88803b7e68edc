#include "engine/scene/Layer.h"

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
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getWinSize());
    return true;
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
    auto* layer = new LayerColor;
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LayerColor::init()
{
    const Size size = Director::instance().getWinSize();
    return initWithColor({0, 0, 0, 0}, size.width, size.height);
}

bool LayerColor::initWithColor(Color4B color, float width, float height)
{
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
    const auto premultiply = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    const Color4B color{premultiply(rgb.r), premultiply(rgb.g), premultiply(rgb.b), alpha};
    const Size size = getContentSize();
    const Vertex quad[] = {
        {transform.apply({0, 0}), {0, 0}, color},
        {transform.apply({size.width, 0}), {1, 0}, color},
        {transform.apply({0, size.height}), {0, 1}, color},
        {transform.apply({size.width, size.height}), {1, 1}, color},
    };
    renderer.drawQuads(nullptr, quad, m_additive ? BlendMode::Additive : BlendMode::Normal);
}

} // namespace engine
