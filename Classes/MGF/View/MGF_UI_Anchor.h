/*
 * Gives the nine usual anchor points as fractions of a node's width and height, with x running
 * from left to right and y from bottom to top.
 */
#pragma once

#include "engine/core/Geometry.h"

/// Anchor points by name.
namespace MGF_UI_Anchor {

inline constexpr engine::Vec2 LEFT_BOTTOM{0, 0};
inline constexpr engine::Vec2 LEFT_MIDDLE{0, 0.5f};
inline constexpr engine::Vec2 LEFT_TOP{0, 1};
inline constexpr engine::Vec2 CENTER{0.5f, 0.5f};
inline constexpr engine::Vec2 TOP_MIDDLE{0.5f, 1};
inline constexpr engine::Vec2 BOTTOM_MIDDLE{0.5f, 0};
inline constexpr engine::Vec2 RIGHT_TOP{1, 1};
inline constexpr engine::Vec2 RIGHT_MIDDLE{1, 0.5f};
inline constexpr engine::Vec2 RIGHT_BOTTOM{1, 0};

} // namespace MGF_UI_Anchor
