/*
 * Small value types for points, sizes, rectangles, colours and affine transforms, on which the
 * rest of the engine's drawing and layout can calculate. Operations return new values, apart from
 * the compound assignments of Vec2. Rectangles are an origin and a size, with the origin as the
 * left and bottom edge, so their tests and unions expect sizes that are not negative. Transforms
 * map points and rectangles and are chained by multiplication, the right-hand one acting first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor is not checked, so a zero gives infinities or NaN rather than an error.
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares the floats exactly, as the other types here do; values that were calculated in
    // different ways may differ in the last bit.
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
    float distance(Vec2 other) const { return (*this - other).length(); }
    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    /// The angle from the x axis, in radians, counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    // t is not limited to 0 to 1. From (0, 0) to (10, 20), 0.25 gives (2.5, 5) and 1.5 goes past
    // the end to (15, 30).
    static constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
};

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 toVec2() const { return {width, height}; }
};

struct Rect
{
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    // All four edges belong to the rectangle, so a point on the border shared by two neighbours is
    // in both, and an empty rectangle still contains its origin.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    // Touching counts: one rectangle from x 0 to 10 and another starting at 10 intersect if their
    // heights meet, because 10 < 10 is false.
    constexpr bool intersects(const Rect& other) const
    {
        return !(maxX() < other.minX() || other.maxX() < minX() || maxY() < other.minY() || other.maxY() < minY());
    }
    /// The smallest rectangle that holds both.
    Rect unite(const Rect& other) const
    {
        // An empty rectangle is not skipped. Uniting a default one with {5, 5, 1, 1} gives {0, 0,
        // 6, 6}, so a running union should start from the first real rectangle.
        const float left = std::min(minX(), other.minX()), bottom = std::min(minY(), other.minY());
        return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3B&) const = default;

    // Only declared here, since the type is incomplete inside its own definition; the inline
    // constexpr definitions follow the struct.
    static const Color3B White;
    static const Color3B Black;
};
inline constexpr Color3B Color3B::White{255, 255, 255};
inline constexpr Color3B Color3B::Black{0, 0, 0};

struct Color4B
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    constexpr Color4B(Color3B rgb, std::uint8_t a) : r(rgb.r), g(rgb.g), b(rgb.b), a(a) {}
    constexpr Color3B rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4B&) const = default;
};

/// A colour in 0 to 1, as drawing takes it.
struct Color4F
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Maps 0 to 0 and 255 to exactly 1. It is explicit, so that bytes do not turn into fractions
    // unnoticed.
    constexpr explicit Color4F(Color4B c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    constexpr bool operator==(const Color4F&) const = default;
};

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform identity() { return {}; }
    static constexpr Transform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// This transform after `inner`: (this * inner)(p) = this(inner(p)).
    constexpr Transform operator*(const Transform& inner) const
    {
        // Order matters. A move by (10, 0) times a scaling by 2 takes (1, 1) to (2, 2) and then
        // (12, 2); the other way round, the move is scaled as well and the result is (22, 2).
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Transform inverse() const
    {
        const float determinant = a * d - b * c;
        // A transform that flattens everything, such as a scale of 0, has no inverse, and the
        // identity is returned in its place. Callers that must tell the two apart have to check
        // for themselves.
        if (determinant == 0)
            return {};
        const float i = 1 / determinant;
        // For a scale of 2 with tx 10, the determinant is 4 and the result has scale 0.5 and tx
        // -20 * 0.25 = -5, which takes x = 12 back to 1.
        return {d * i, -b * i, -c * i, a * i, (c * ty - d * tx) * i, (b * tx - a * ty) * i};
    }
    /// The bounding box of a rectangle after this transform.
    Rect applyToRect(const Rect& rect) const
    {
        // All four corners are needed, since rotation or mirroring can make any of them the
        // outermost. A quarter turn takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
        const Vec2 corners[] = {apply(rect.origin), apply({rect.maxX(), rect.minY()}),
                                apply({rect.minX(), rect.maxY()}), apply({rect.maxX(), rect.maxY()})};
        float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
        for (const Vec2& corner : corners) {
            left = std::min(left, corner.x), right = std::max(right, corner.x);
            bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
        }
        return {left, bottom, right - left, top - bottom};
    }
    constexpr bool operator==(const Transform&) const = default;
};

} // namespace engine
