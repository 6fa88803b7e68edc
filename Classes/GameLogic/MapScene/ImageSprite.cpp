/*
 * Builds a pile of friends' pictures for one map point and moves the layers between two spacings.
 * initImage picks the friends and fills m_vLayers from front to back; onSelImage spreads those
 * same layers and schedules stack, which puts them back.
 */
#include "GameLogic/MapScene/ImageSprite.h"

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Player/GameData.h"
#include "engine/scene/Layer.h"

#include <cmath>

namespace {

/// Each friend behind stands this much higher than the one in front.
constexpr float kStackStep = 20;
/// Spread, the pictures overlap by this much.
constexpr float kSpreadOverlap = 35;
/// The face fills the frame's window.
constexpr float kAvatarWidth = 81, kAvatarLift = 10;
constexpr const char* kSpreadKey = "ImageSprite.stack";

// A friend's place is the number of checkpoint records: 12 records mean point 12. Without data it
// is 0.
int friendsPoint(const Friend& f)
{
    return f.friendData ? static_cast<int>(f.friendData->checkPoints.size()) : 0;
}

} // namespace

ImageSprite::ImageSprite(int pointId) : m_nPointId(pointId) {}

ImageSprite* ImageSprite::create(int pointId)
{
    engine::Ptr<ImageSprite> sprite = engine::make<ImageSprite>(pointId);
    if (!sprite->init())
        return nullptr;
    return engine::autoreleased(std::move(sprite));
}

bool ImageSprite::init()
{
    if (!Sprite::init())
        return false;
    setContentSize(kSize);
    initImage();
    return true;
}

void ImageSprite::initImage()
{
    // The vector holds plain pointers to the child layers, so it is emptied before they are
    // removed.
    m_vLayers.clear();
    removeAllChildren();
    std::vector<Friend*> friends;
    GameData::getInstance()->getGameFriendList(friends);
    float y = 0;
    for (const Friend* f : friends) {
        if (friendsPoint(*f) != m_nPointId)
            continue;
        engine::Layer* layer = engine::Layer::create();
        layer->setContentSize(kSize);
        // The z orders run 0, -1, -2, so each later friend lies behind the one before.
        addChild(layer, -static_cast<int>(m_vLayers.size()));
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("levelhead2.png");
        GameWidget_Avatar* avatar = GameWidget_Avatar::create(kAvatarWidth);
        // If either picture is missing, the layer stays empty but keeps its place in the pile.
        if (frame && avatar) {
            frame->setPosition(kSize.width / 2, kSize.height / 2);
            avatar->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2 + kAvatarLift);
            // Added before the frame at the same z order, so the frame is drawn over the face's
            // edges.
            layer->addChild(avatar);
            layer->addChild(frame);
            avatar->showFriend(f);
        }
        layer->setPosition(0, y);
        y += kStackStep;
        m_vLayers.push_back(layer);
    }
}

void ImageSprite::onSelImage()
{
    // A tap on a spread pile is ignored and does not prolong the time.
    if (m_bSpread)
        return;
    m_bSpread = true;
    float y = 0;
    for (engine::Layer* layer : m_vLayers) {
        layer->setPosition(0, y);
        // With layers 110 high the step is 75, giving 0, 75, 150 in place of the stacked 0, 20,
        // 40.
        y = std::trunc(y + layer->getContentSize().height - kSpreadOverlap);
    }
    scheduleOnce([this](float) { stack(); }, kSpreadSeconds, kSpreadKey);
}

void ImageSprite::stack()
{
    m_bSpread = false;
    float y = 0;
    for (engine::Layer* layer : m_vLayers) {
        layer->setPosition(0, y);
        y += kStackStep;
    }
}
