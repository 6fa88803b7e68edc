/*
 * Turns touches on the map into a choice of level. A touch that did not scroll is tested against
 * the friends' pictures and then the points, and a point that was hit goes to choiceLevel. That
 * method is also where the unlock sequence ends, so it serves taps and automatic opening alike.
 * Road blocks and ordinary levels part ways there, and only ordinary levels may lead to a request
 * for a review.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"
#include "platform/SDKManager.h"

#include <cmath>

namespace {

/// A finger that travels this far up or down is scrolling, not choosing.
constexpr float kDragDistance = 10;

} // namespace

bool MapScene::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouchEnable)
        return false;
    m_fTouchBeginY = touch->getLocation().y;
    return true;
}

void MapScene::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    // Sideways travel is ignored: the map only scrolls up and down.
    if (m_bTouchEnable && std::abs(touch->getLocation().y - m_fTouchBeginY) >= kDragDistance)
        m_bMoved = true;
}

void MapScene::onTouchEnded(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouchEnable)
        return;
    if (!m_bMoved) {
        selImageSprite(touch->getLocation());
        const int id = getChoiceIndex(touch->getLocation());
        if (id > 0)
            choiceLevel(nullptr, id);
    }
    // Cleared at the end of the touch, so that the next one counts as a tap until it moves far
    // enough.
    m_bMoved = false;
}

// Returns the index of the first point in the list whose scaled rectangle holds the touch, or -1
// when there is none. The scroll offset is added because points are placed in map units: with an
// offset of -900, a point at y 1000 is looked for around 100.
int MapScene::getChoiceIndex(engine::Vec2 location) const
{
    const engine::Vec2 at = m_pScrollView->convertToNodeSpace(location);
    const float offsetY = m_pScrollView->getContentOffset().y;
    for (const buttonSprite* point : m_vButtons) {
        const engine::Vec2 origin = point->getPosition() + engine::Vec2{0, offsetY} - point->getAnchorPointInPoints();
        const engine::Size size{point->getContentSize().width * point->getScaleX(),
                                point->getContentSize().height * point->getScaleY()};
        if (engine::Rect(origin, size).contains(at))
            return point->getIndex();
    }
    return -1;
}

std::string MapScene::inttostr(int value)
{
    return MGF_Helper::string_itoa(value);
}

void MapScene::choiceLevel(engine::Node*, int pointId)
{
    const buttonSprite* point = getPoint(pointId);
    // Points beyond the current one are still locked, and a choice of them is ignored.
    if (!point || pointId > m_nCurPointId)
        return;
    // setUnlockPos switches touches off while the marker travels; when the unlock ends here, they
    // come back on.
    m_bTouchEnable = true;
    if (point->isRoadBlock()) {
        chooseRoadBlock(pointId);
        return;
    }
    // Number and type travel as one text: point 12 of type 0 is sent as "12,0".
    openDialog("GameView_LevelInfo", inttostr(pointId) + "," + inttostr(point->getType()));
    askForReview();
}

void MapScene::chooseRoadBlock(int id)
{
    GameData* data = GameData::getInstance();
    // A block without a record always opens the plain dialog. One that is not passed opens the
    // popup if it can be unlocked now, else the plain dialog. A passed block opens the popup only
    // while the player stands on it, and further back it does nothing.
    const CheckPoint* record = data->getCheckpointFromUserData(id);
    if (!record) {
        openDialog("GameView_RoadBlock", inttostr(id));
    } else if (!record->pass) {
        openDialog(data->isCanUnlockBlock(m_nCurPointId) ? "GameView_RoadBlockPop" : "GameView_RoadBlock",
                   inttostr(id));
    } else if (id == m_nCurPointId) {
        openDialog("GameView_RoadBlockPop", inttostr(id));
    }
}

void MapScene::askForReview()
{
    // Every ten levels from the sixth on, the player may be asked for a review.
    constexpr int kFirstReviewPoint = 6, kReviewEvery = 10;
    const GameData* data = GameData::getInstance();
    // This lets points 6, 16, 26 and so on through. Points 1 to 5 give remainders from -5 to -1,
    // never zero, so they are left out too.
    if (data->rateOpen == 0 || (m_nCurPointId - kFirstReviewPoint) % kReviewEvery != 0)
        return;
    if (!MGF_Plat_Review::canReviewWithInfo(inttostr(m_nCurPointId)))
        return;
    constexpr float kReviewDelay = 0.3f;
    // The delay puts the request 0.3 s behind the level dialog, which choiceLevel opens just
    // before.
    runAction(engine::Sequence::create(engine::DelayTime::create(kReviewDelay),
                                       engine::CallFunc::create([] { SDKManager::getInstance()->showRatingAlert(); })));
}
