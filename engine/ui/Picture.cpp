/*
 * Turns a picture name into a sprite frame, a frame into a node, and fits that node to a box.
 */
#include "engine/ui/Picture.h"

#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

SpriteFrame* findPicture(const std::string& name, const std::string& folder)
{
    // An empty name means no picture and is not reported as missing.
    if (name.empty())
        return nullptr;
    auto& frames = SpriteFrameCache::instance();
    if (frames.hasSpriteFrame(name))
        return frames.getSpriteFrameByName(name);
    std::string file = name;
    // The folder is joined as it stands, so it must end in its separator: "ui/" and "a.png" give
    // "ui/a.png". A name with a leading slash is not joined.
    if (!folder.empty() && name.front() != '/' && files::exists(folder + name))
        file = folder + name;
    if (!files::exists(file)) {
        reportMissing(MissingKind::Frame, name);
        return nullptr;
    }
    Texture* texture = TextureCache::instance().addImage(file);
    if (!texture)
        return nullptr;
    // The frame covers the whole texture.
    return SpriteFrame::create(texture, {{0, 0}, texture->getContentSize()});
}

Node* makePictureNode(SpriteFrame* frame, const std::optional<Insets>& slice)
{
    if (!frame)
        return nullptr;
    if (slice)
        return NineSliceSprite::createWithSpriteFrame(frame, *slice);
    return Sprite::createWithSpriteFrame(frame);
}

Size pictureSize(SpriteFrame* frame)
{
    return frame ? frame->getOriginalSize() : Size{};
}

void fitPicture(Node* picture, Size size, float scale)
{
    if (!picture)
        return;
    // With the anchor in the middle, scaling spreads evenly: a 100 by 40 box centres the node at
    // (50, 20), and a scale of 1.1 overhangs it by 5 at the left and right.
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setContentSize(size);
    picture->setPosition({size.width / 2, size.height / 2});
    picture->setScale(scale);
}

} // namespace engine::ui
