/*
 * Places the parts of the screen for its size and orientation, and moves the loading bar. A size
 * change handles whichever parts exist. The bar has two kinds of caller: the frame update adds the
 * current step while loading lasts, and the start-up chain sets a new target, from which that step
 * is worked out again. Target, step and percent are the state they share. Once target and percent
 * both pass 99.99, loading ends and the menu state follows 0.3 seconds later.
 */
#include "GameLogic/Menu/GameView_MainMenu.h"

#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace {

constexpr float kButtonLayerShare = 0.8f;
constexpr float kPortraitButtonsY = 100;
constexpr float kPortraitBarY = 260;
constexpr float kLandscapeBarY = 160;
constexpr float kPortraitTitleGap = 100;
constexpr float kLandscapeTitleGap = 40;
constexpr float kTitleShare = 0.9f;
constexpr float kWideTitleScale = 0.8f;
// Width over height: a 16:9 screen (1.78) counts as wide, a 4:3 one (1.33) does not.
constexpr float kWideAspect = 1.5f;
constexpr engine::Vec2 kPicture1Portrait{664, 438};
constexpr engine::Vec2 kPicture1Landscape{812, 411};
constexpr engine::Vec2 kPicture2Portrait{386, 360};
constexpr engine::Vec2 kPicture2Landscape{186, 360};
constexpr engine::Vec2 kLandscapeBackgroundAnchor{0.5f, 0.14f};

// The loading bar: a target set smoothly is reached in this many frames; between targets the bar creeps on, but
// not past the hold until loading is really over.
constexpr float kSmoothFrames = 15;
constexpr float kCreep = 0.1f;
constexpr float kHold = 97;
// Just short of 100, because a sum of float steps may stop a hair below it.
constexpr float kFull = 99.99f;
constexpr float kMenuDelay = 0.3f;

} // namespace

void GameView_MainMenu::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    const engine::Size size = getContentSize();
    // Taken from the view's own size, not from the landscape argument; a square counts as
    // landscape.
    const bool portrait = size.height > size.width;
    if (m_pBackground) {
        m_pBackground->setPosition(size.width / 2, 0);
        m_pBackground->setAnchorPoint(portrait ? MGF_UI_Anchor::BOTTOM_MIDDLE : kLandscapeBackgroundAnchor);
    }
    if (m_pButtonLayer) {
        m_pButtonLayer->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
        m_pButtonLayer->setPosition(size.width / 2, portrait ? kPortraitButtonsY : 0);
        // At a width of 720 the limit is 576: a layer 960 wide is scaled to 0.6, one 500 wide gets
        // the plain 0.8.
        const float layerWidth = m_pButtonLayer->getContentSize().width;
        m_pButtonLayer->setScale(layerWidth > width * kButtonLayerShare ? width * kButtonLayerShare / layerWidth
                                                                        : kButtonLayerShare);
    }
    if (m_pBarContainer)
        m_pBarContainer->setPosition(size.width / 2, portrait ? kPortraitBarY : kLandscapeBarY);
    if (m_pTitle) {
        m_pTitle->stopAllActions();
        const float titleWidth = m_pTitle->getContentSize().width;
        const float titleHeight = m_pTitle->getContentSize().height;
        // The height it stands by: whole in portrait; in landscape at its current scale, 0.8 on a wide screen.
        float y = size.height - titleHeight / 2 - kPortraitTitleGap;
        if (!portrait) {
            if (size.width / size.height > kWideAspect)
                m_pTitle->setScale(kWideTitleScale);
            y = size.height - titleHeight * m_pTitle->getScaleY() / 2 - kLandscapeTitleGap;
        }
        m_pTitle->setPosition(size.width / 2, y);
        m_pTitle->setScale(titleWidth > kTitleShare * size.width ? kTitleShare * size.width / titleWidth : 1.0f);
    }
    resetSpritePosition(portrait);
    // Inverse of the screen's scale, so 0.5 gives 2; a scale of zero or less would break the
    // division and leaves the label alone.
    if (m_pTipLabel && scale > 0)
        m_pTipLabel->setScale(1 / scale);
}

void GameView_MainMenu::resetSpritePosition(bool portrait)
{
    if (m_pPicture1)
        m_pPicture1->setPosition(portrait ? kPicture1Portrait : kPicture1Landscape);
    if (m_pPicture2)
        m_pPicture2->setPosition(portrait ? kPicture2Portrait : kPicture2Landscape);
}

void GameView_MainMenu::update(float dt)
{
    // The step is added per frame, whatever dt is, so the bar's pace follows the frame rate.
    Abs_MGF_UI_View::update(dt);
    if (m_bLoading)
        updateLoadingBarProgress(m_fBarPercent + m_fBarStep, false);
}

void GameView_MainMenu::updateLoadingBarProgress(float percent, bool smooth)
{
    // A hidden bar also stops the count, so loading cannot finish here until it is visible again.
    if (!m_pBarContainer || !m_pBarContainer->isVisible() || !m_pLoadingBar)
        return;
    if (smooth) {
        m_fBarTarget = percent;
        // From 10 to 40 the step is 30 / 15 = 2 a frame. A target at or behind the bar still gives
        // the creep, so the bar never runs backwards here.
        m_fBarStep = std::max((m_fBarTarget - m_fBarPercent) / kSmoothFrames, kCreep);
        percent = m_fBarPercent + m_fBarStep;
    }
    if (m_fBarPercent > m_fBarTarget)
        m_fBarStep = std::min(m_fBarStep, kCreep);
    if (m_fBarTarget < kFull)
        percent = std::min(percent, kHold);
    m_fBarPercent = percent;
    m_pLoadingBar->setPercent(percent);
    if (percent > kFull && m_fBarTarget > kFull && m_bLoading) {
        // Cleared before the delay, so the frame update stops and the menu is not asked for twice.
        m_bLoading = false;
        m_fBarPercent = 100;
        m_pLoadingBar->setPercent(100);
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kMenuDelay), engine::CallFunc::create([this] { refreshLoadingState(); })}));
    }
}
