#include "engine/render/ProgressNode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace engine {

namespace {

constexpr float kFull = 100;
/// The radial fan's rim: twelve o'clock, the picture's four corners and the sweep's end.
constexpr std::size_t kRimPoints = 6;

/// A point of the sprite's quad, by fractions of its width and height: positions and texels are both affine in them.
Vertex at(const Vertex corners[4], float fx, float fy)
{
    const Vertex& origin = corners[0];
    const auto mix = [&](Vec2 Vertex::*field) {
        return origin.*field + (corners[1].*field - origin.*field) * fx + (corners[2].*field - origin.*field) * fy;
    };
    return {mix(&Vertex::position), mix(&Vertex::uv), origin.color};
}

/// The angle of a direction, clockwise from straight up, in 0..2π.
float bearing(Vec2 direction)
{
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + 2 * std::numbers::pi_v<float> : angle;
}

/// Where a ray from `from`, inside the unit square, leaves it.
Vec2 edgeAlong(Vec2 from, Vec2 direction)
{
    float distance = std::numeric_limits<float>::max();
    if (direction.x != 0)
        distance = std::min(distance, ((direction.x > 0 ? 1 : 0) - from.x) / direction.x);
    if (direction.y != 0)
        distance = std::min(distance, ((direction.y > 0 ? 1 : 0) - from.y) / direction.y);
    return from + direction * distance;
}

} // namespace

ProgressNode* ProgressNode::create(Sprite* sprite, ProgressKind kind)
{
    return createAutoreleased<ProgressNode>(sprite, kind);
}

bool ProgressNode::init(Sprite* sprite, ProgressKind kind)
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    m_kind = kind;
    setSprite(sprite);
    return true;
}

void ProgressNode::setSprite(Sprite* sprite)
{
    m_sprite = sprite;
    if (m_sprite)
        setContentSize(m_sprite->getContentSize());
}

void ProgressNode::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.f, kFull);
}

void ProgressNode::draw(Renderer& renderer, const Transform& transform)
{
    if (!m_sprite || !m_sprite->getSpriteFrame() || m_percentage <= 0 || getDisplayedOpacity() == 0)
        return;
    m_sprite->setContentSize(getContentSize());
    m_sprite->updateDisplayedColor(getDisplayedColor());
    m_sprite->updateDisplayedOpacity(getDisplayedOpacity());
    Vertex corners[4];
    m_sprite->quad(transform, corners);
    if (m_kind == ProgressKind::Bar)
        drawBar(renderer, corners);
    else
        drawRadial(renderer, corners);
}

void ProgressNode::drawBar(Renderer& renderer, const Vertex corners[4])
{
    const float shown = m_percentage / kFull;
    // An axis that does not change shows all of the picture along it.
    const auto extent = [shown](float midpoint, float rate) {
        const float length = 1 - std::clamp(rate, 0.f, 1.f) * (1 - shown);
        const float start = std::clamp(midpoint, 0.f, 1.f) * (1 - length);
        return std::pair{start, start + length};
    };
    const auto [left, right] = extent(m_midpoint.x, m_changeRate.x);
    const auto [bottom, top] = extent(m_midpoint.y, m_changeRate.y);
    const Vertex quad[] = {at(corners, left, bottom), at(corners, right, bottom), at(corners, left, top),
                           at(corners, right, top)};
    renderer.drawQuads(m_sprite->getTexture(), quad, m_sprite->getBlendMode());
}

// A fan about the midpoint: from twelve o'clock, past each corner of the picture that the sweep has passed, to the
// sweep's end.
void ProgressNode::drawRadial(Renderer& renderer, const Vertex corners[4])
{
    if (m_percentage >= kFull) {
        renderer.drawQuads(m_sprite->getTexture(), std::span(corners, 4), m_sprite->getBlendMode());
        return;
    }
    const Vec2 centre{std::clamp(m_midpoint.x, 0.f, 1.f), std::clamp(m_midpoint.y, 0.f, 1.f)};
    const float sweep = m_percentage / kFull * 2 * std::numbers::pi_v<float>;
    // Reversed, the sweep runs the mirror way; mirror the directions and keep measuring clockwise.
    const float mirror = m_reverse ? -1.f : 1.f;
    const auto direction = [mirror](float angle) { return Vec2{mirror * std::sin(angle), std::cos(angle)}; };

    // On the stack: a timer draws every frame.
    std::array<std::pair<float, Vec2>, kRimPoints> rim;
    std::size_t points = 0;
    rim[points++] = {0.f, edgeAlong(centre, direction(0))};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 towards = corner - centre;
        const float angle = bearing({mirror * towards.x, towards.y});
        if (towards.length() > 0 && angle > 0 && angle < sweep)
            rim[points++] = {angle, corner};
    }
    std::sort(rim.begin() + 1, rim.begin() + points, [](const auto& a, const auto& b) { return a.first < b.first; });
    rim[points++] = {sweep, edgeAlong(centre, direction(sweep))};

    std::array<Vertex, kRimPoints + 1> vertices;
    std::array<std::uint16_t, 3 * (kRimPoints - 1)> indices;
    std::size_t count = 0, indexCount = 0;
    vertices[count++] = at(corners, centre.x, centre.y);
    for (std::size_t i = 0; i < points; ++i) {
        vertices[count++] = at(corners, rim[i].second.x, rim[i].second.y);
        if (count > 2) {
            const auto last = static_cast<std::uint16_t>(count - 1);
            for (const std::uint16_t index : {std::uint16_t(0), static_cast<std::uint16_t>(last - 1), last})
                indices[indexCount++] = index;
        }
    }
    renderer.drawTriangles(m_sprite->getTexture(), std::span(vertices.data(), count),
                           std::span(indices.data(), indexCount), m_sprite->getBlendMode());
}

} // namespace engine
