/*
 * Builds one plot and runs its countdown. createPlant lays out the children; after that,
 * changePhase takes each phase from outside, lets showTransition choose the movement by comparing
 * it with m_nPrevPhase, and ends with a call to updatePlant. updatePlant, which is also the
 * regular tick, counts down and calls changePhase in turn when the time left belongs to another
 * stage. Touches arrive in onTouch, which answers them on screen and passes finished taps to the
 * select callback. The child pointers are plain ones, and those made from pictures or the armature
 * can be null, so check them before use.
 */
#include "GameLogic/Farm/FarmPlant.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"

#include <cstdio>

namespace {

// The number filled into these patterns is the plant id.
constexpr const char* kArmatureFile = "play_ani.bundle/play_farm_%d.ExportJson";
constexpr const char* kArmatureName = "play_farm_%d";
// The plant's movements, by the phase shown and how it was reached.
constexpr const char* kEmptyRest = "farm_%d_0_3";
constexpr const char* kEmptyPressed = "farm_%d_0_4";
constexpr const char* kSown = "farm_%d_0_1";
constexpr const char* kSprout = "farm_%d_0_0";
constexpr const char* kGrown = "farm_%d_1_1";
constexpr const char* kGrowing = "farm_%d_1_0";
constexpr const char* kRipened = "farm_%d_2_1";
constexpr const char* kRipe = "farm_%d_2_0";
constexpr const char* kHarvested = "farm_%d_2_2";
constexpr const char* kGrowSound = "nc_1";
constexpr const char* kTapSound = "nc_2";

constexpr engine::Size kSeedNodeSize{150, 160};
constexpr float kSeedNodeY = 195;
constexpr float kTouchHeight = 230;
constexpr float kAnimationLift = 10;
constexpr float kSoilShift = -10;
constexpr float kProgressLift = 160;
constexpr float kProgressScale = 0.7f;
constexpr float kTimeScale = 1.6f;
constexpr float kPressedScale = 1.05f;
constexpr float kClickLockSeconds = 0.5f;
constexpr float kHarvestSeconds = 0.875f;
constexpr float kRipenSeconds = 0.3f;
constexpr int kFruitZ = 20;
constexpr int kFruitTurn = 20;
// Bounds of the box in which fruits are scattered, measured from the origin of the armature's
// bones: up to 30 to either side and 100 to 130 above.
constexpr float kFruitSpread = 30, kFruitLow = 100, kFruitHigh = 130;
constexpr float kGlowScale = 0.8f, kGlowLift = 20, kGlowTurnSeconds = 3, kFullTurn = 360;
constexpr int kSecondsPerHour = 3600, kSecondsPerMinute = 60, kMillisecondsPerSecond = 1000;
constexpr float kFull = 100;

// snprintf cuts off what does not fit in the buffer. The longest pattern here, the armature file,
// has 37 characters besides the number, so any int fits; a longer pattern may need a larger
// buffer.
std::string numbered(const char* pattern, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

std::string twoDigits(long n)
{
    return (n <= 9 ? "0" : "") + std::to_string(n);
}

} // namespace

FarmPlant* FarmPlant::create()
{
    return engine::createAutoreleased<FarmPlant>();
}

FarmPlant* FarmPlant::createPlant(int plantId, engine::Size size)
{
    const PlantConfigData* kind = ConfigData::getInstance()->getPlantById(plantId);
    if (!kind)
        return nullptr;
    FarmPlant* plant = create();
    if (!plant)
        return nullptr;
    // The id and the size must be set before configLayer, which builds the armature's file name
    // from the one and places the children by the other.
    plant->m_nPlantId = plantId;
    plant->setIgnoreAnchorPointForPosition(false);
    plant->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    plant->setContentSize(size);
    plant->configLayer();
    plant->m_nGrowSeconds = kind->growTime;
    return plant;
}

bool FarmPlant::init()
{
    const bool ok = engine::Layer::init();
    m_nPhase = 0;
    m_nPrevPhase = 0;
    m_fnSelect = nullptr;
    m_pGlow = nullptr;
    m_bClickLock = false;
    return ok;
}

FarmPlant::~FarmPlant()
{
    // The name stays empty until addAnimation has run, so a plant made by create() alone has
    // nothing to remove.
    if (!m_strArmatureFile.empty())
        engine::ArmatureCache::instance().removeFile(m_strArmatureFile);
}

void FarmPlant::configLayer()
{
    const engine::Size size = getContentSize();
    m_pSeedNode = engine::Node::create();
    m_pSeedNode->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pSeedNode->setContentSize(kSeedNodeSize);
    m_pSeedNode->setPosition(size.width / 2, kSeedNodeY);
    addChild(m_pSeedNode);
    addTouchArea(size);
    // The animation comes before the soil and the progress bar because both are placed from its
    // position. For a plot of 200 by 300 it stands at (100, 160), the soil at (90, 160) and the
    // bar's centre at (100, 320). Without an animation the middle of the plot, (100, 150), takes
    // its place.
    addAnimation(size);
    const engine::Vec2 foot =
        m_pAnimation ? m_pAnimation->getPosition() : engine::Vec2{size.width / 2, size.height / 2};
    m_pSoil = engine::Sprite::createWithSpriteFrameName("dig.png");
    if (m_pSoil) {
        m_pSoil->setName("dig.png");
        m_pSoil->setPosition(size.width / 2 + kSoilShift, foot.y);
        addChild(m_pSoil);
    }
    addProgress();
}

void FarmPlant::addTouchArea(engine::Size size)
{
    m_pTouchArea = engine::ui::Button::create("sun_icon.png");
    if (!m_pTouchArea)
        return;
    m_pTouchArea->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pTouchArea->setContentSize({size.width / 2, kTouchHeight});
    m_pTouchArea->setPosition(size.width / 2, size.height / 4);
    // Fully transparent, the button serves only to catch touches; its picture is never seen. Its
    // own press effect is off because onTouch shows the press on the plant instead.
    m_pTouchArea->setOpacity(0);
    m_pTouchArea->setPressedActionEnabled(false);
    m_pTouchArea->addTouchEventListener([this](engine::Object*, engine::ui::TouchEventType type) { onTouch(type); });
    addChild(m_pTouchArea);
}

void FarmPlant::addAnimation(engine::Size size)
{
    // Kept in a member because the destructor needs the same name to take the file out of the
    // cache.
    m_strArmatureFile = numbered(kArmatureFile, m_nPlantId);
    engine::ArmatureCache::instance().addFile(m_strArmatureFile);
    m_pAnimation = engine::Armature::create(numbered(kArmatureName, m_nPlantId));
    if (!m_pAnimation)
        return;
    m_pAnimation->setAnchorPoint(MGF_UI_Anchor::BOTTOM_MIDDLE);
    m_pAnimation->setPosition(size.width / 2, size.height / 2 + kAnimationLift);
    addChild(m_pAnimation);
}

void FarmPlant::addProgress()
{
    m_pProgressFrame = engine::ui::ImageView::create("xuecao3.png");
    if (!m_pProgressFrame)
        return;
    const engine::Size size = getContentSize();
    const engine::Vec2 foot =
        m_pAnimation ? m_pAnimation->getPosition() : engine::Vec2{size.width / 2, size.height / 2};
    m_pProgressFrame->setAnchorPoint(MGF_UI_Anchor::CENTER);
    m_pProgressFrame->setPosition(foot.x, foot.y + kProgressLift);
    m_pProgressFrame->setScale(kProgressScale);
    addChild(m_pProgressFrame);
    // The bar and the label are children of the frame, so they are placed in its coordinates and
    // shrink with it: the label's scale of 1.6 comes out as 0.7 * 1.6 = 1.12 on the plot.
    const engine::Size frame = m_pProgressFrame->getContentSize();
    m_pLoadingBar = engine::ui::LoadingBar::create("xuecao4.png", kFull);
    if (m_pLoadingBar) {
        m_pLoadingBar->setAnchorPoint(MGF_UI_Anchor::CENTER);
        m_pLoadingBar->setPosition(frame.width / 2, frame.height / 2);
        m_pProgressFrame->addChild(m_pLoadingBar);
    }
    m_pTimeLabel = GameUtils::createGameLabel("12:12:12", GameLabelStyle::Plain, GameLabelSize::Normal,
                                              engine::TextAlign::Left, 0);
    if (m_pTimeLabel) {
        m_pTimeLabel->setAnchorPoint(MGF_UI_Anchor::CENTER);
        m_pTimeLabel->setPosition(frame.width / 2, frame.height / 2);
        m_pTimeLabel->setScale(kTimeScale);
        // Small on the farm, the figures are rasterized at the size they are drawn, so that they stay crisp.
        m_pTimeLabel->setRasterizedAtDrawnSize(true);
        m_pProgressFrame->addChild(m_pTimeLabel);
    }
}

std::string FarmPlant::animationName(const char* pattern) const
{
    return numbered(pattern, m_nPlantId);
}

void FarmPlant::play(const char* pattern)
{
    if (m_pAnimation)
        m_pAnimation->getPlayer().play(animationName(pattern));
}

void FarmPlant::after(float seconds, std::function<void()> step)
{
    // The steps run on the widget, so they go with it.
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

void FarmPlant::changePhase(int phase, long milliseconds)
{
    // Part seconds are dropped, so 90500 ms becomes 90. A negative value leaves the running
    // countdown alone, which is how updatePlant changes the stage without resetting the time.
    if (milliseconds >= 0)
        m_lSecondsLeft = milliseconds / kMillisecondsPerSecond;
    m_nPhase = phase;
    if (m_pProgressFrame)
        m_pProgressFrame->setVisible(phase != Plant::kEmpty);
    if (m_pSoil)
        m_pSoil->setVisible(phase != Plant::kEmpty);
    showTransition(phase);
    // A ripe plant has no countdown to show. Its glow is left to showTransition, which may turn it
    // on later; in any other phase the glow goes out here.
    if (phase == Plant::kRipe) {
        if (m_pProgressFrame)
            m_pProgressFrame->setVisible(false);
    } else {
        showMatrueAni(false);
    }
    // Set only after showTransition has compared the old phase with the new, and before
    // updatePlant, which may enter this method again and must find the phase just shown.
    m_nPrevPhase = phase;
    if (m_pTimeLabel)
        m_pTimeLabel->setString(getTimeStr(m_lSecondsLeft));
    // Ticks at once, which takes one second off and corrects a stage that does not match the time.
    // With 100 seconds of growing, kGrowing handed in with 40000 ms goes from 40 to 39, below the
    // half of 50, and so moves on to kGrowingLate.
    updatePlant();
}

void FarmPlant::showTransition(int phase)
{
    // True only for a step to the very next phase. Showing the same phase again, or jumping over
    // one, plays the plain movement of that phase without the growing sound.
    const bool grew = phase == m_nPrevPhase + 1 && phase != Plant::kEmpty;
    switch (phase) {
    case Plant::kEmpty:
        if (m_nPrevPhase == Plant::kRipe) {
            play(kHarvested);
            // m_nPhase is already kEmpty here, so this call takes the old fruits away and hangs no
            // new ones.
            refreshFruitCount();
            after(kHarvestSeconds, [this] { play(kEmptyRest); });
        } else {
            play(kEmptyRest);
        }
        return;
    case Plant::kGrowing: play(grew ? kSown : kSprout); break;
    case Plant::kGrowingLate: play(grew ? kGrown : kGrowing); break;
    case Plant::kRipe:
        play(grew ? kRipened : kRipe);
        if (grew) {
            // Fruits and glow wait until the ripening movement has run for 0.3 seconds; a plant
            // that was already ripe gets them at once.
            after(kRipenSeconds, [this] {
                refreshFruitCount();
                showMatrueAni(true);
            });
        } else {
            refreshFruitCount();
            showMatrueAni(true);
        }
        break;
    default: return;
    }
    if (grew)
        MGF_App::getInstance()->effect_play(kGrowSound, false);
}

void FarmPlant::updatePlant()
{
    if (m_nPhase == Plant::kEmpty || m_nPhase == Plant::kRipe)
        return;
    // Tested before the countdown steps, so the tick from 1 to 0 still shows 00:00:00 and the
    // plant ripens on the tick after it.
    if (m_lSecondsLeft <= 0) {
        changePhase(Plant::kRipe, 0);
        return;
    }
    --m_lSecondsLeft;
    // The share of time left, so the bar starts full and runs empty: 30 of 120 seconds gives 25.
    // The division is done in double because whole numbers would give 0, and the test keeps out a
    // growing time of zero.
    if (m_pLoadingBar && m_nGrowSeconds > 0)
        m_pLoadingBar->setPercent(static_cast<float>(static_cast<double>(m_lSecondsLeft) / m_nGrowSeconds * kFull));
    if (m_pTimeLabel)
        m_pTimeLabel->setString(getTimeStr(m_lSecondsLeft));
    // A plant is in its first stage while at least half its growing time is left.
    const long half = m_nGrowSeconds / 2;
    // With 100 seconds of growing, 50 left is still the first stage and 49 is the second. The test
    // on m_nPhase keeps the stage from being started again on every tick.
    if (m_lSecondsLeft >= half && m_nPhase != Plant::kGrowing)
        changePhase(Plant::kGrowing, -1);
    if (m_lSecondsLeft < half && m_nPhase != Plant::kGrowingLate)
        changePhase(Plant::kGrowingLate, -1);
}

// Splits seconds into hours, minutes and seconds: 3725 gives 01:02:05. Hours are not wrapped into
// days, so 360000 gives 100:00:00.
std::string FarmPlant::getTimeStr(long seconds)
{
    return twoDigits(seconds / kSecondsPerHour) + ":" + twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + ":" +
           twoDigits(seconds % kSecondsPerMinute);
}

void FarmPlant::refreshFruitCount()
{
    // Rebuilds the fruits from nothing, so repeated calls do not pile them up. The vector does not
    // own the sprites; it is cleared right after they leave their parent, so that no stale pointer
    // stays in it.
    for (engine::Sprite* fruit : m_vFruits)
        fruit->removeFromParent();
    m_vFruits.clear();
    if (m_nPhase != Plant::kRipe || !m_pAnimation)
        return;
    const Plant* record = GameData::getInstance()->getPlantById(m_nPlantId);
    // The id is padded to two digits: plant 3 uses fruit03.png.
    const std::string frame = numbered("fruit%02d.png", m_nPlantId);
    // The fruits hang about the stem, placed in the bones' own space.
    const engine::Vec2 stem = m_pAnimation->getBonesOrigin();
    // A plot without a record, or with no gains, gets no fruit.
    for (int n = record ? record->gains : 0; n > 0; --n) {
        engine::Sprite* fruit = engine::Sprite::createWithSpriteFrameName(frame);
        if (!fruit)
            return;
        // Rotation, then x, then y: the order of the draws is part of where the fruits fall.
        fruit->setRotation(static_cast<float>(MGF_Helper::rndInt(-kFruitTurn, kFruitTurn)));
        const float x = MGF_Helper::rndFloat(-kFruitSpread, kFruitSpread);
        const float y = MGF_Helper::rndFloat(kFruitLow, kFruitHigh);
        fruit->setPosition(stem.x + x, stem.y + y);
        m_vFruits.push_back(fruit);
        m_pAnimation->addChild(fruit, kFruitZ);
    }
}

void FarmPlant::showMatrueAni(bool show)
{
    // The glow is made the first time it is shown, so hiding it before then has nothing to do.
    if (!show && !m_pGlow)
        return;
    if (!m_pGlow) {
        m_pGlow = engine::Sprite::createWithSpriteFrameName("GG.png");
        if (!m_pGlow)
            return;
        m_pGlow->setScale(kGlowScale);
        const engine::Size node = m_pSeedNode->getContentSize();
        m_pGlow->setPosition(node.width / 2, node.height / 2 + kGlowLift);
        m_pSeedNode->addChild(m_pGlow);
    }
    // Stops the old turning first; otherwise a second call to show would add another rotation on
    // top and the glow would spin faster.
    m_pGlow->stopAllActions();
    if (show)
        m_pGlow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurnSeconds, kFullTurn)));
    m_pGlow->setVisible(show);
}

void FarmPlant::onTouch(engine::ui::TouchEventType type)
{
    using Type = engine::ui::TouchEventType;
    if (m_nPhase == Plant::kEmpty) {
        if (type == Type::Began)
            play(kEmptyPressed);
        else if (type == Type::Ended || type == Type::Cancelled)
            play(kEmptyRest);
    } else if (m_pAnimation) {
        // The plant is enlarged while the button counts as pressed and goes back to full size once
        // the highlight is gone. The button can be used unchecked because this method is called
        // only from its listener.
        m_pAnimation->setScale(m_pTouchArea->isHighlighted() ? kPressedScale : 1.0f);
    }
    // Played when the touch begins, so it is heard even if the tap is later dropped by the lock.
    if (type == Type::Began)
        MGF_App::getInstance()->effect_play(kTapSound, false);
    // Only a touch released as a tap goes on; a cancelled one ends here without selecting the
    // plant or setting the lock.
    if (type != Type::Ended)
        return;
    if (m_fnSelect && !m_bClickLock)
        m_fnSelect(this);
    // Taps count at most once every half second.
    m_bClickLock = true;
    after(kClickLockSeconds, [this] { m_bClickLock = false; });
}
