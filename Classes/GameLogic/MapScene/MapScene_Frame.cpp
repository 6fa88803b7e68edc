/*
 * Keeps the map's clocks running. The frame update counts frames and seconds: the seconds set off
 * a wiggle of one side button picked at random, the frames space out the question to GameData
 * about a rewarded video. The two rhythms are independent of each other.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/ui/Button.h"

#include <cmath>

namespace {

/// Every so often one side button wiggles, to draw the eye.
constexpr float kWiggleEvery = 3;
/// How often the map asks whether a rewarded video is ready, in frames.
constexpr int kAdAskFrames = 600;
constexpr int kFarmFromPoint = 6;
constexpr float kWiggleScale = 1.4f, kWiggleRest = 1.0f, kWiggleGrow = 0.1f, kWiggleSwing = 0.05f;
/// The button leans one way and the other, its x and y axes turned apart.
constexpr engine::Vec2 kWiggleLean{3, 7};
constexpr unsigned kWiggleSwings = 3;

} // namespace

void MapScene::update(float dt)
{
    Abs_MGF_UI_View::update(dt);
    ++m_nFrameCount;
    m_fWiggleTime += dt;
    if (m_fWiggleTime >= kWiggleEvery) {
        // The remainder is carried over so that the rhythm does not drift: 3.02 s leaves 0.02 s
        // for the next round. A stall of 7 s gives one wiggle, not two, and leaves 1 s.
        m_fWiggleTime = std::fmod(m_fWiggleTime, kWiggleEvery);
        playAni_rndScale();
    }
    if (m_nFrameCount % kAdAskFrames == 0 && GameData::getInstance()->playVideoAD())
        GameUtils::postMsgReadyAdReward();
}

void MapScene::playAni_rndScale()
{
    // A null entry keeps its place in the draw, so a round that lands on it passes without a
    // wiggle.
    engine::ui::Button* choices[] = {m_nCurPointId >= kFarmFromPoint ? m_pFarmBtn : nullptr, m_pFirstBuyBtn,
                                     m_pDiscountBtn, m_pLotteryBtn, m_pVideoBtn};
    engine::ui::Button* button = choices[MGF_Helper::rndInt(0, static_cast<int>(std::size(choices)) - 1)];
    if (!button || !button->isVisible() || button->isHighlighted())
        return;
    button->stopAllActions();
    auto* swing = engine::Sequence::create(engine::RotateTo::create(kWiggleSwing, -kWiggleLean.x, -kWiggleLean.y),
                                           engine::RotateTo::create(kWiggleSwing, kWiggleLean.x, kWiggleLean.y));
    // The whole wiggle takes 0.1 + 3 × (0.05 + 0.05) + 0.1 = 0.5 s, well inside the three seconds
    // between two of them. The last step brings scale and rotation back to rest together.
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(kWiggleGrow, kWiggleScale),
                                               engine::Repeat::create(swing, kWiggleSwings),
                                               engine::Spawn::create(engine::ScaleTo::create(kWiggleGrow, kWiggleRest),
                                                                     engine::RotateTo::create(kWiggleGrow, 0))));
}
