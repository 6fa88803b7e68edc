/*
 * Resolves a picture's name to a sprite frame, preferring frames already loaded over image files,
 * and wraps a whole image file as a single frame.
 */
#include "engine/animation/PictureLookup.h"

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

std::string besideOrSearched(const std::string& name, const std::string& folder)
{
    // A name that starts with "/" is never joined to the folder. Otherwise "fx/" and "dot.png"
    // give "fx/dot.png" if that exists, and plain "dot.png" if not.
    if (!folder.empty() && !name.empty() && name.front() != '/' && files::exists(folder + name))
        return folder + name;
    return name;
}

SpriteFrame* findPicture(const std::string& name, const std::string& folder)
{
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    if (frames.hasSpriteFrame(name))
        return frames.getSpriteFrameByName(name);
    const std::string file = besideOrSearched(name, folder);
    if (!name.empty() && files::exists(file))
        if (Texture* texture = TextureCache::instance().addImage(file)) {
            const Size size = texture->getContentSize();
            return SpriteFrame::create(texture, {{0, 0}, size}, false, {}, size);
        }
    reportMissing(MissingKind::Frame, name);
    return nullptr;
}

} // namespace engine
