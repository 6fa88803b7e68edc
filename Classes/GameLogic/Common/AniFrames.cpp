/*
 * Makes one sprite frame per cell of a picture's grid and plays them in an endless action on a
 * child sprite; init does all the work.
 */
#include "GameLogic/Common/AniFrames.h"

#include "engine/actions/RepeatForever.h"
#include "engine/animation/Animate.h"
#include "engine/animation/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

AniFrames* AniFrames::create(const std::string& image, int columns, int rows)
{
    return engine::createAutoreleased<AniFrames>(image, columns, rows);
}

bool AniFrames::init(const std::string& image, int columns, int rows)
{
    // The counts are divisors below, and frames.front() needs at least one frame, so a grid
    // without cells is refused first.
    if (!engine::Layer::init() || columns < 1 || rows < 1)
        return false;
    engine::Texture* texture = engine::TextureCache::instance().addImage(image);
    if (!texture)
        return false;
    m_strImage = image;
    m_nColumns = columns;
    m_nRows = rows;
    // A picture of 400 by 200 with 4 columns and 2 rows gives cells of 100 by 100, and its 8
    // frames loop in 0.4 seconds.
    const float width = texture->getContentSize().width / static_cast<float>(columns);
    const float height = texture->getContentSize().height / static_cast<float>(rows);
    setContentSize({width, height});
    std::vector<engine::Ptr<engine::SpriteFrame>> frames;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            frames.emplace_back(engine::SpriteFrame::create(
                texture, {static_cast<float>(column) * width, static_cast<float>(row) * height, width, height}));
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames.front());
    addChild(sprite);
    sprite->runAction(
        engine::RepeatForever::create(engine::Animate::create(engine::Animation::create(frames, kFrameTime))));
    return true;
}
