/*
 * Puts friends' pictures over the points of the map and finds the one that was tapped. The
 * pictures are made once, when the player is logged in, and kept in m_vImages; later answers only
 * refresh them.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/MapScene/ImageSprite.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/ScrollView.h"

namespace {

/// A friend's picture floats this high above the point.
constexpr float kPictureLift = 130;

} // namespace

void MapScene::addImageSprite()
{
    // A filled list means the pictures already stand, so a repeated connect answer adds no second
    // set.
    if (!GameData::getInstance()->isFBLogined() || !m_vImages.empty())
        return;
    // Walking from the last point back puts the last points' pictures first in m_vImages, and
    // selImageSprite tries them in that order.
    for (auto point = m_vButtons.rbegin(); point != m_vButtons.rend(); ++point) {
        ImageSprite* picture = ImageSprite::create((*point)->getIndex());
        if (!picture)
            continue;
        picture->setPosition((*point)->getPositionX(), (*point)->getPositionY() + kPictureLift);
        m_pMapLayer->addChild(picture);
        m_vImages.push_back(picture);
    }
}

void MapScene::selImageSprite(engine::Vec2 location)
{
    const engine::Vec2 at = m_pScrollView->convertToNodeSpace(location);
    const float offsetY = m_pScrollView->getContentOffset().y;
    for (ImageSprite* picture : m_vImages) {
        // Pictures are placed in map units; the scroll offset brings them into the scroll view's
        // space. At y 5000 with an offset of -4800 a picture is looked for around 200.
        const engine::Vec2 origin =
            picture->getPosition() + engine::Vec2{0, offsetY} - picture->getAnchorPointInPoints();
        const engine::Size size = picture->getContentSize() * picture->getScale();
        if (engine::Rect(origin, size).contains(at)) {
            picture->onSelImage();
            return;
        }
    }
}

void MapScene::fbConnectCallBack(const std::string& payload)
{
    if (!MGF_Helper::string_atob(payload))
        return;
    GameData* data = GameData::getInstance();
    if (m_pHeadIcon)
        m_pHeadIcon->showPicture(data->getFBIcon(), data->getFBId());
    addImageSprite();
}

void MapScene::getFriendCallBack(const std::string&)
{
    for (ImageSprite* picture : m_vImages)
        picture->initImage();
}
