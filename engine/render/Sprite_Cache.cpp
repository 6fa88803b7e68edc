/*
 * Makes sprites from file or frame names and changes their frames by name, passing on whatever the
 * shared caches answer, null included.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file)
{
    return createWithTexture(TextureCache::instance().addImage(file));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

bool Sprite::setSpriteFrame(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(name);
    // A missed name passes null on as well; the return value tells the caller.
    setSpriteFrame(frame);
    return frame != nullptr;
}

} // namespace engine
