/*
 * Gives a box up to two backgrounds: a flat colour sent to the renderer as a quad, and a picture
 * kept as a decoration node that is refitted when the panel's size changes. The colour is drawn
 * before the base class draws, so it lies beneath.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

Panel* Panel::create()
{
    return createAutoreleased<Panel>();
}

bool Panel::init()
{
    return Widget::init();
}

void Panel::setBackgroundColor(Color4B color)
{
    m_fill = color;
}

void Panel::removeBackgroundColor()
{
    m_fill.reset();
}

bool Panel::setBackgroundImage(const std::string& name, std::optional<Insets> slice)
{
    SpriteFrame* frame = findPicture(name);
    // Set even when null, so a missing name also takes the old picture away.
    setBackgroundFrame(frame, slice);
    return frame != nullptr;
}

void Panel::setBackgroundFrame(SpriteFrame* frame, std::optional<Insets> slice)
{
    if (m_background)
        removeDecoration(m_background);
    m_background = makePictureNode(frame, slice);
    addDecoration(m_background);
    fitPicture(m_background, getContentSize());
}

void Panel::onSizeChanged()
{
    fitPicture(m_background, getContentSize());
}

void Panel::draw(Renderer& renderer, const Transform& transform)
{
    if (m_fill) {
        const Size size = getContentSize();
        // The fill's alpha is scaled by the displayed opacity: 200 at opacity 128 gives about
        // 100.4.
        const float alpha = m_fill->a * getDisplayedOpacity() / 255.f;
        const Color3B tint = getDisplayedColor();
        // Each channel is tinted and multiplied by the alpha: 255 with a tint of 128 at alpha
        // 100.4 gives 50.
        const auto channel = [alpha](std::uint8_t own, std::uint8_t tinted) {
            return static_cast<std::uint8_t>(own * tinted * alpha / (255.f * 255.f));
        };
        const Color4B color{channel(m_fill->r, tint.r), channel(m_fill->g, tint.g), channel(m_fill->b, tint.b),
                            static_cast<std::uint8_t>(alpha)};
        const Vertex quad[4] = {{transform.apply({0, 0}), {}, color},
                                {transform.apply({size.width, 0}), {}, color},
                                {transform.apply({0, size.height}), {}, color},
                                {transform.apply({size.width, size.height}), {}, color}};
        // An alpha under 1 has been cut to 0 by the cast, and then no quad is sent.
        if (color.a > 0)
            renderer.drawQuads(nullptr, quad, BlendMode::Normal);
    }
    Widget::draw(renderer, transform);
}

} // namespace engine::ui
