#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

enum class ProgressKind
{
    /// A rectangle of the picture that grows from the midpoint along the axes of the change rate.
    Bar,
    /// A sector of the picture that sweeps clockwise from twelve o'clock about the midpoint.
    Radial,
};

/// Shows part of a sprite's picture: the given percentage of it, as a bar or a sweep.
class ProgressNode : public Node
{
public:
    static ProgressNode* create(Sprite* sprite, ProgressKind kind = ProgressKind::Radial);
    bool init(Sprite* sprite, ProgressKind kind);
    using Node::init;

    void setKind(ProgressKind kind) { m_kind = kind; }
    ProgressKind getKind() const { return m_kind; }
    /// 0 to 100, clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    /// Where the bar grows from, or the centre of the sweep, in 0..1 of the picture. Default: the centre.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    Vec2 getMidpoint() const { return m_midpoint; }
    /// For a bar: 1 on an axis grows the bar along it, 0 shows the full extent there. Default: (1, 0).
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }
    Vec2 getBarChangeRate() const { return m_changeRate; }
    /// A reversed sweep turns counter-clockwise.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    void draw(Renderer& renderer, const Transform& transform) override;

private:
    void drawBar(Renderer& renderer, const Vertex corners[4]);
    void drawRadial(Renderer& renderer, const Vertex corners[4]);

    Ptr<Sprite> m_sprite;
    ProgressKind m_kind = ProgressKind::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1, 0};
    bool m_reverse = false;
};

} // namespace engine
