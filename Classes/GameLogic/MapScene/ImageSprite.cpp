#include "GameLogic/MapScene/ImageSprite.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/Net/MGF_Mgr_NetImage.h"
#include "engine/scene/Layer.h"

#include <cmath>

namespace {

/// Each friend behind stands this much higher than the one in front.
constexpr float kStackStep = 20;
/// Spread, the pictures overlap by this much.
constexpr float kSpreadOverlap = 35;
constexpr float kAvatarScale = 1.35f, kAvatarLift = 10;
constexpr const char* kSpreadKey = "ImageSprite.stack";

int friendsPoint(const Friend& f)
{
    return f.friendData ? static_cast<int>(f.friendData->checkPoints.size()) : 0;
}

} // namespace

ImageSprite::ImageSprite(int pointId) : m_nPointId(pointId) {}

ImageSprite* ImageSprite::create(int pointId)
{
    auto* sprite = new ImageSprite(pointId);
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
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
        addChild(layer, -static_cast<int>(m_vLayers.size()));
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("levelhead2.png");
        engine::Sprite* avatar = engine::Sprite::createWithSpriteFrameName("friend_default.png");
        if (frame && avatar) {
            frame->setPosition(kSize.width / 2, kSize.height / 2);
            avatar->setScale(kAvatarScale);
            avatar->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2 + kAvatarLift);
            layer->addChild(avatar);
            layer->addChild(frame);
            MGF_Mgr_NetImage::createNetImage(f->picture, f->id + ".jpg", avatar);
        }
        layer->setPosition(0, y);
        y += kStackStep;
        m_vLayers.push_back(layer);
    }
}

void ImageSprite::onSelImage()
{
    if (m_bSpread)
        return;
    m_bSpread = true;
    float y = 0;
    for (engine::Layer* layer : m_vLayers) {
        layer->setPosition(0, y);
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
