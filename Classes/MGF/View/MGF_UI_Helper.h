#pragma once

#include "engine/core/Geometry.h"

#include <string>

namespace engine {
class Armature;
class Node;
class Sprite;
} // namespace engine

/// Where a sprite's picture comes from.
enum class MGF_UI_SpriteSource
{
    ImageFile = 0,
    CachedFrame = 1,
    /// The file's bytes, decoded outside the texture cache: for pictures that change on disk, such as downloads.
    RawFile = 2,
};

/// Sprites from any source, rectangles between node and world space, and armature timings.
class MGF_UI_Helper
{
public:
    static engine::Sprite* createSprite(const std::string& name, int source);

    /// The node's content rectangle in world space; the zero rectangle for no node.
    static engine::Rect getNodeToWorldBox(const engine::Node* node);
    /// A part of that rectangle, its left, bottom, width and height given as fractions of it.
    static engine::Rect getNodeToWorldBox_lb_wh(const engine::Node* node, float left, float bottom, float width,
                                                float height);
    static engine::Rect getNodeToWorldBox_lb_rt(const engine::Node* node, float left, float bottom, float right,
                                                float top);
    static engine::Rect getWorldToNodeBox(const engine::Node* node, const engine::Rect& world);

    /// Seconds the current movement lasts at the player's speed; 0 for no armature or a rate below 1.
    static float getArmatureAniDuration(const engine::Armature* armature, int fps);
};
