/*
 * Shows a person's picture in a square node, beginning with a default face from a sprite sheet.
 * Creation loads the sheet, makes the sprite and scales it to the width asked for; showPicture
 * later hands that same sprite to the network image manager.
 */
#include "GameLogic/Common/GameWidget_Avatar.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Player/Friend.h"
#include "MGF/Net/MGF_Mgr_NetImage.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"

GameWidget_Avatar* GameWidget_Avatar::create(float width)
{
    engine::Ptr<GameWidget_Avatar> avatar = engine::make<GameWidget_Avatar>();
    if (!avatar->initWithWidth(width))
        return nullptr;
    return engine::autoreleased(std::move(avatar));
}

bool GameWidget_Avatar::initWithWidth(float width)
{
    if (!Node::init())
        return false;
    // Must come before the sprite is made, because the default face is looked up by its frame
    // name. Without that frame the whole creation fails.
    GameArt::loadFriendsSheet();
    m_pPicture = engine::Sprite::createWithSpriteFrameName(kDefaultFrame);
    if (!m_pPicture)
        return false;
    setAnchorPoint(MGF_UI_Anchor::CENTER);
    setContentSize({width, width});
    // The picture keeps the size of the default face when its own arrives, so one scale fits both.
    const float pictureWidth = m_pPicture->getContentSize().width;
    // A width of 80 with a face 160 across gives a scale of 0.5.
    m_pPicture->setScale(pictureWidth > 0 ? width / pictureWidth : 1.0f);
    m_pPicture->setPosition(width / 2, width / 2);
    addChild(m_pPicture);
    return true;
}

void GameWidget_Avatar::showPicture(const std::string& url, const std::string& socialId)
{
    if (socialId.empty())
        return;
    // The file name comes from the id, not the url: id "42" gives "42.jpg".
    MGF_Mgr_NetImage::createNetImage(url, socialId + ".jpg", m_pPicture);
}

void GameWidget_Avatar::showFriend(const Friend* person)
{
    if (person)
        showPicture(person->picture, person->id);
}

bool GameWidget_Avatar::showsDefault() const
{
    // Textures are compared, not frames, so another picture from the same sheet would also count
    // as the default. If the frame is not in the cache, the answer is false.
    const engine::SpriteFrame* face = engine::SpriteFrameCache::instance().getSpriteFrameByName(kDefaultFrame);
    return face && m_pPicture->getTexture() == face->getTexture();
}
