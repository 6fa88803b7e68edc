/*
 * Makes sprites from three kinds of source and converts rectangles between a node's space and the
 * world's. The two functions that take fractions build on the full world box, the one with edges
 * by way of the one with sizes. A null node gives a zero rectangle and a null armature a duration
 * of 0, while an unknown source or frame name gives a null sprite.
 */
#include "MGF/View/MGF_UI_Helper.h"

#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

#include <span>

namespace {

engine::Sprite* spriteFromRawFile(const std::string& name)
{
    const auto bytes = engine::files::readFile(name);
    if (!bytes)
        return nullptr;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    engine::Texture* texture = engine::Texture::createWithData(std::span(data, bytes->size()), false, name);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

} // namespace

engine::Sprite* MGF_UI_Helper::createSprite(const std::string& name, int source)
{
    // A number outside the enum matches no case and ends at the null return below.
    switch (static_cast<MGF_UI_SpriteSource>(source)) {
    case MGF_UI_SpriteSource::ImageFile: return engine::Sprite::create(name);
    case MGF_UI_SpriteSource::CachedFrame:
        if (!engine::SpriteFrameCache::instance().hasSpriteFrame(name)) {
            engine::log("Invalid spriteFrameName: %s", name.c_str());
            return nullptr;
        }
        return engine::Sprite::createWithSpriteFrameName(name);
    case MGF_UI_SpriteSource::RawFile: return spriteFromRawFile(name);
    }
    return nullptr;
}

engine::Rect MGF_UI_Helper::getNodeToWorldBox(const engine::Node* node)
{
    if (!node)
        return {};
    const engine::Size size = node->getContentSize();
    return node->nodeToWorldTransform().applyToRect({{0, 0}, size});
}

// For a box at (100, 50) sized 200 by 80, the fractions 0.25, 0.5, 0.5 and 0.25 give the origin
// (150, 90) and the size 100 by 20.
engine::Rect MGF_UI_Helper::getNodeToWorldBox_lb_wh(const engine::Node* node, float left, float bottom, float width,
                                                    float height)
{
    if (!node)
        return {};
    const engine::Rect box = getNodeToWorldBox(node);
    return {{box.origin.x + box.size.width * left, box.origin.y + box.size.height * bottom},
            {box.size.width * width, box.size.height * height}};
}

// Edges become sizes: left 0.25 and right 0.75 ask for a width of 0.5.
engine::Rect MGF_UI_Helper::getNodeToWorldBox_lb_rt(const engine::Node* node, float left, float bottom, float right,
                                                    float top)
{
    return getNodeToWorldBox_lb_wh(node, left, bottom, right - left, top - bottom);
}

engine::Rect MGF_UI_Helper::getWorldToNodeBox(const engine::Node* node, const engine::Rect& world)
{
    return node ? node->worldToNodeTransform().applyToRect(world) : engine::Rect{};
}

float MGF_UI_Helper::getArmatureAniDuration(const engine::Armature* armature, int fps)
{
    // The rate is a divisor below, so 0 must not get past here.
    if (!armature || fps < 1)
        return 0;
    const engine::MovementPlayer& player = armature->getPlayer();
    return player.getSpeed() * static_cast<float>(player.getFrameCount()) / static_cast<float>(fps);
}
