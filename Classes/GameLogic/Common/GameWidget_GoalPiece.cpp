/*
 * Shows one goal as a picture above its count, with a tick that pops when the goal is met. After
 * init has made the label, setType builds the picture and sizes the node, and refresh and hitGoal
 * take in the counts and decide whether the tick is due. The tick is placed once, from the node's
 * size at that moment, so the type should be set before the counts. hideLabelOfCount belongs
 * before setType if the layout is to leave out the label.
 */
#include "GameLogic/Common/GameWidget_GoalPiece.h"

#include "GameLogic/Common/GameUtils.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr int kLabelSize = 1;
constexpr int kTickZ = 32;
constexpr int kLabelZ = 1;
constexpr const char* kTickFrame = "gou_lv.png";
constexpr const char* kMetSound = "fx_8";
constexpr int kFrameSource = int(MGF_UI_SpriteSource::CachedFrame);
constexpr engine::Color4B kYellow{255, 255, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
// Yellow and white counts stand on paper and wood alike only inside a dark outline.
constexpr engine::Color4B kCountOutline{84, 42, 16, 255};
constexpr float kCountOutlineWidth = 10;
constexpr float kTickPopScale = 2;
constexpr float kTickPopSeconds = 0.2f;
constexpr float kBumpScale = 1.1f;
constexpr float kBumpSeconds = 0.05f;

} // namespace

GameWidget_GoalPiece* GameWidget_GoalPiece::create()
{
    return engine::createAutoreleased<GameWidget_GoalPiece>();
}

bool GameWidget_GoalPiece::init()
{
    if (!Node::init())
        return false;
    // The placeholder gives setType a label size to measure before the first counts arrive.
    m_pLabel = GameUtils::createGameLabel(" / ", 0, kLabelSize, engine::TextAlign::Left, 0);
    if (!m_pLabel)
        return false;
    m_pLabel->enableOutline(kCountOutline, kCountOutlineWidth);
    // With this anchor a longer count grows evenly to both sides and stays on the node's lower
    // edge.
    m_pLabel->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    addChild(m_pLabel, kLabelZ);
    return true;
}

engine::Sprite* GameWidget_GoalPiece::createPieceIcon(int type, int subType)
{
    return MGF_UI_Helper::createSprite(engine::format("item_%d_%d.png", type, subType), kFrameSource);
}

void GameWidget_GoalPiece::setType(int type, int subType)
{
    // The old picture is taken out first, so setting the type again replaces it. Removal may free
    // the sprite, hence the cleared pointer.
    if (m_pImage) {
        m_pImage->removeFromParentAndCleanup(true);
        m_pImage = nullptr;
    }
    engine::Size size;
    // With the count hidden the size starts at zero, and the node ends up exactly as large as the
    // picture.
    if (!m_bCountHidden)
        size = m_pLabel->getContentSize();
    m_pImage = createPieceIcon(type, subType);
    if (m_pImage) {
        const engine::Size picture = m_pImage->getContentSize();
        // A label of 60 by 50 under a picture of 80 by 70 makes a node of 80 by 120, with the
        // middle of the picture at 40, 85.
        size.height += picture.height;
        size.width = std::max(size.width, picture.width);
        setContentSize(size);
        m_pImage->setPosition(size.width / 2, size.height - picture.height / 2);
        addChild(m_pImage);
    }
    // Without a picture the node keeps its earlier size, and the label is placed by its own width
    // alone.
    m_pLabel->setPosition(size.width / 2, 0);
}

void GameWidget_GoalPiece::setModel(const GameModel_ItemGoal& goal)
{
    // The type goes first because refresh may create the tick, which is placed by the picture and
    // size set here.
    setType(goal.type, goal.subType);
    refresh(goal);
}

void GameWidget_GoalPiece::hideLabelOfCount()
{
    m_bCountHidden = true;
    m_pLabel->setVisible(false);
}

void GameWidget_GoalPiece::refresh(int done, int required)
{
    m_nRequired = required;
    m_nDone = done;
    // A requirement of 0 is met at once, even with nothing done.
    const bool met = done >= required;
    if (!m_bCountHidden) {
        m_pLabel->setString(engine::format("%d/%d", done, required));
        m_pLabel->setTextColor(met ? kWhite : kYellow);
    }
    // This runs before popTick, so for a goal met again the tick is already visible there, and
    // neither pop nor sound follows.
    if (m_pTick)
        m_pTick->setVisible(met);
    if (!met) {
        m_bMet = false;
        return;
    }
    // Counts that go on rising after the goal is met stop here.
    if (m_bMet)
        return;
    m_bMet = true;
    popTick();
}

// The tick pops the first time a goal is met; one that is lost and met again just shows.
void GameWidget_GoalPiece::popTick()
{
    const bool made = m_pTick == nullptr;
    if (made) {
        m_pTick = MGF_UI_Helper::createSprite(kTickFrame, kFrameSource);
        if (!m_pTick)
            return;
        const engine::Size tick = m_pTick->getContentSize();
        const float pictureHeight = m_pImage ? m_pImage->getContentSize().height : 0;
        // The lower edge of the picture, so that the tick sits in its bottom right corner. In a
        // node of 80 by 120 with a picture 70 high, this is 50, and a tick of 20 by 20 is centred
        // at 70, 60.
        const float bottom = m_pImage ? getContentSize().height - pictureHeight : 0;
        m_pTick->setPosition(getContentSize().width - tick.width / 2, bottom + tick.height / 2);
        addChild(m_pTick, kTickZ);
        // Hidden at first so that the visibility test below lets a new tick through to its pop.
        m_pTick->setVisible(false);
    }
    if (m_pTick->isVisible())
        return;
    m_pTick->stopAllActions();
    m_pTick->setVisible(true);
    m_pTick->setScale(kTickPopScale);
    m_pTick->runAction(engine::ScaleTo::create(kTickPopSeconds, 1));
    MGF_App::getInstance()->effect_play(kMetSound, false);
}

void GameWidget_GoalPiece::hitGoal(int done, int required)
{
    // One -1 is enough to add a piece, and the other argument is then ignored: 4 of 10 becomes 5
    // of 10.
    if (done == -1 || required == -1)
        refresh(m_nDone + 1, m_nRequired);
    else
        refresh(done, required);
    if (!m_pImage)
        return;
    // A bump lasts 0.1 seconds and the next piece may arrive sooner. Stopping it and going back to
    // scale 1 makes each bump start from the normal size.
    m_pImage->stopAllActions();
    m_pImage->setScale(1);
    m_pImage->runAction(engine::Sequence::create(engine::ScaleTo::create(kBumpSeconds, kBumpScale),
                                                 engine::ScaleTo::create(kBumpSeconds, 1)));
}
