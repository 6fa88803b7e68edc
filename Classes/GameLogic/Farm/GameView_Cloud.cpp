/*
 * Draws a curtain from one cloud picture used twice, the right one mirrored, and slides the halves
 * in or out. cloudTargetPosition works out the covering pose from the view's size; closing moves
 * towards it from outside, opening leaves from wherever the clouds stand, and a resize jumps
 * straight to it. m_nState records which movement was started last, so that changeSize can tell
 * whether a closing has to be cut short.
 */
#include "GameLogic/Farm/GameView_Cloud.h"

#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

MGF_REGISTER_VIEW(GameView_Cloud)

namespace {

constexpr const char* kCloudFile = "cloud1.png";
constexpr float kStartScale = 2.0f;
constexpr float kMoveSeconds = 0.5f;
// Each cloud reaches this far past the middle, so that the two overlap there.
constexpr float kOverlap = 220;

// The callback hangs on one cloud's move only, the right one's. Both moves last equally long, so
// it runs once, when both have arrived. Without a callback the plain move is enough.
engine::FiniteTimeAction* moveThen(engine::Vec2 to, const GameView_Cloud::Done& done)
{
    engine::FiniteTimeAction* move = engine::MoveTo::create(kMoveSeconds, to);
    if (!done)
        return move;
    return engine::Sequence::create(move, engine::CallFunc::create(done));
}

} // namespace

Abs_MGF_UI_View* GameView_Cloud::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Cloud>(param, "GameView_Cloud");
}

GameView_Cloud::~GameView_Cloud()
{
    // The picture is large and used only here, so it leaves the texture cache with the view.
    engine::TextureCache::instance().removeTextureForKey(kCloudFile);
}

bool GameView_Cloud::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_nState = kIdle;
    m_pLeft = engine::Sprite::create(kCloudFile);
    m_pRight = engine::Sprite::create(kCloudFile);
    if (!m_pLeft || !m_pRight)
        return false;
    for (engine::Sprite* cloud : {m_pLeft, m_pRight})
        cloud->setScale(kStartScale);
    m_pRight->setFlippedX(true);
    // Each cloud is anchored at its outer edge, so x 0 and x view.width hold them against the
    // sides and any scaling grows them inwards.
    m_pLeft->setAnchorPoint(MGF_UI_Anchor::LEFT_MIDDLE);
    m_pRight->setAnchorPoint(MGF_UI_Anchor::RIGHT_MIDDLE);
    addChild(m_pLeft);
    addChild(m_pRight);
    // Going through changeSize puts the clouds in the closed pose at once, with the scale worked
    // out there replacing the starting one.
    changeSize(getContentSize().width, getContentSize().height, true, 1.0f);
    return true;
}

void GameView_Cloud::cloudTargetPosition(engine::Vec2& leftPosition, float& leftScale, engine::Vec2& rightPosition,
                                         float& rightScale) const
{
    const engine::Size view = getContentSize();
    const engine::Size cloud = m_pLeft->getContentSize();
    const float target = view.width / 2 + kOverlap;
    // Whichever way fits the picture to the target also covers the other way.
    const bool wider = cloud.width / cloud.height > target / view.height;
    leftScale = rightScale = wider ? view.height / cloud.height : target / cloud.width;
    leftPosition = {0, view.height / 2};
    rightPosition = {view.width, view.height / 2};
}

void GameView_Cloud::showClosed()
{
    engine::Vec2 left, right;
    float leftScale = 1, rightScale = 1;
    cloudTargetPosition(left, leftScale, right, rightScale);
    m_pLeft->setScale(leftScale);
    m_pLeft->setPosition(left);
    m_pRight->setScale(rightScale);
    m_pRight->setPosition(right);
}

// This is the cloud's drawn width. Shifted outwards by that much from its side, its inner edge
// just reaches the border of the view.
float GameView_Cloud::outside(const engine::Sprite* cloud) const
{
    return cloud->getContentSize().width * cloud->getScaleX();
}

void GameView_Cloud::doCloseAnimation(const Done& done)
{
    m_nState = kClosing;
    engine::Vec2 left, right;
    float leftScale = 1, rightScale = 1;
    cloudTargetPosition(left, leftScale, right, rightScale);
    const engine::Size view = getContentSize();
    const float width = m_pLeft->getContentSize().width * leftScale;
    m_pLeft->setScale(leftScale);
    m_pRight->setScale(rightScale);
    // The scale is set before the move, so the clouds start fully outside at the size in which
    // they will meet.
    m_pLeft->setPosition(-width, view.height / 2);
    m_pRight->setPosition(view.width + width, view.height / 2);
    m_pLeft->runAction(engine::MoveTo::create(kMoveSeconds, left));
    m_pRight->runAction(moveThen(right, done));
}

void GameView_Cloud::doOpenAnimation(const Done& done)
{
    m_nState = kOpening;
    // A closing still under way is stopped, or two moves would pull at the same cloud; its
    // callback then does not run.
    m_pLeft->stopAllActions();
    m_pRight->stopAllActions();
    const engine::Size view = getContentSize();
    m_pLeft->runAction(engine::MoveTo::create(kMoveSeconds, {-outside(m_pLeft), view.height / 2}));
    m_pRight->runAction(moveThen({view.width + outside(m_pRight), view.height / 2}, done));
}

// A new size shows the clouds closed at once; a closing that was under way is cut short, its end not run.
void GameView_Cloud::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    // A size can arrive before init has made the clouds; there is nothing to place then.
    if (!m_pLeft || !m_pRight)
        return;
    if (m_nState == kClosing) {
        // A move left running would carry the clouds on to the places worked out for the old size.
        m_pLeft->stopAllActions();
        m_pRight->stopAllActions();
    }
    showClosed();
}
