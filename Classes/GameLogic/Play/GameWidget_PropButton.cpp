/*
 * Shows one booster's stock and refill, driven mainly by status texts of numbers joined by
 * underscores. statusChange is the centre: it splits the text, passes the count to setCounts and
 * the refill to setRateAni, and enables the button. The running wipe action on the mask is itself
 * the clock, so getRateTime asks that action instead of keeping a time of its own. setPropID has
 * to run before setCounts, because the icon it loads sets the size by which the badge is placed.
 */
#include "GameLogic/Play/GameWidget_PropButton.h"

#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "GameLogic/Common/GameAction_WidgetDelayTouch.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr const char* kStatusChange = "notify_chessboard_prop_status_change";
constexpr const char* kMaskFrame = "booster_mask.png";
constexpr const char* kDiscFrame = "booster_disc.png";
// The disc lies under the icon, the mask over it and the badge on top, so a running wipe covers
// the picture but leaves the badge clear.
constexpr int kDiscZ = -1;
constexpr const char* kOwnedBadge = "green_bg.png";
constexpr const char* kBuyBadge = "btn_plus.png";
constexpr int kIconZ = 0;
constexpr int kMaskZ = 1;
constexpr int kBadgeZ = 2;
constexpr int kLabelZ = 2;
constexpr int kRefillTag = 1;
constexpr int kReady = 100;
constexpr int kNoRefill = -1;
constexpr float kReadySeconds = 0.1f;
constexpr size_t kFullStatus = 4;
constexpr float kTouchDelaySeconds = 2.0f;
constexpr float kPressScale = 1.1f;
constexpr float kPressSeconds = 0.1f;
// The hint: a swell, ten wiggles either way, and back.
constexpr float kHintScale = 1.1f;
constexpr float kHintTurnSeconds = 0.08f;
constexpr float kHintAngle = 7;
constexpr unsigned kHintWiggles = 10;
constexpr float kHintEdgeSeconds = 0.1f;

} // namespace

GameWidget_PropButton* GameWidget_PropButton::create(Callback callback)
{
    engine::Ptr<GameWidget_PropButton> button = engine::make<GameWidget_PropButton>();
    if (!button->init())
        return nullptr;
    // Until autoreleased takes over, the local Ptr owns the button, so a failed init leaves
    // nothing behind.
    button->setCallback(std::move(callback));
    return engine::autoreleased(std::move(button));
}

void GameWidget_PropButton::onEnter()
{
    MenuItem::onEnter();
    MGF_App::getInstance()->addNotifyListener(kStatusChange, this, &GameWidget_PropButton::statusChange);
}

void GameWidget_PropButton::onExit()
{
    MGF_App::getInstance()->removeNotifyListener(this);
    MenuItem::onExit();
}

void GameWidget_PropButton::activate()
{
    MenuItem::activate();
    runAction(GameAction_WidgetDelayTouch::create(kTouchDelaySeconds));
}

void GameWidget_PropButton::selected()
{
    pressTo(kPressScale);
    MenuItem::selected();
}

void GameWidget_PropButton::unselected()
{
    pressTo(1.0f);
    MenuItem::unselected();
}

void GameWidget_PropButton::pressTo(float scale)
{
    // The press effect is off until setClickAni(true). Stopping all actions touches only those on
    // the button itself; the hint runs on the icon and the wipe on the mask, so both go on through
    // a press.
    if (!m_bClickAni || !isEnabled())
        return;
    stopAllActions();
    runAction(engine::ScaleTo::create(kPressSeconds, scale));
}

void GameWidget_PropButton::setPropID(int id)
{
    // The id picks out this button's statuses, chooses the icon and, as the tag, tells the box
    // which booster was tapped.
    m_nPropId = id;
    setBG(GameMgr_Asset::getPropIconPathByID(id));
    setTag(id);
}

// May be called again for another picture: the icon is replaced, while the disc and the mask are
// made once and then only placed anew. If the picture can't be made, the method stops with no icon
// and the old size.
void GameWidget_PropButton::setBG(const std::string& spriteFrameName)
{
    if (m_pIcon)
        m_pIcon->removeFromParentAndCleanup(true);
    m_pIcon = MGF_UI_Helper::createSprite(spriteFrameName, int(MGF_UI_SpriteSource::CachedFrame));
    if (!m_pIcon)
        return;
    // The button is as large as the booster's picture, which stands at its centre on a wooden disc of its size.
    const engine::Size size = m_pIcon->getContentSize();
    if (!m_pDisc && (m_pDisc = MGF_UI_Helper::createSprite(kDiscFrame, int(MGF_UI_SpriteSource::CachedFrame))))
        addChild(m_pDisc, kDiscZ);
    if (m_pDisc) {
        const engine::Size disc = m_pDisc->getContentSize();
        m_pDisc->setPosition(size.width / 2, size.height / 2);
        if (disc.width > 0 && disc.height > 0)
            m_pDisc->setScale(std::min(size.width / disc.width, size.height / disc.height));
    }
    m_pIcon->setPosition(size.width / 2, size.height / 2);
    addChild(m_pIcon, kIconZ);
    setContentSize(size);
    if (!m_pMask) {
        engine::Sprite* shade = MGF_UI_Helper::createSprite(kMaskFrame, int(MGF_UI_SpriteSource::CachedFrame));
        if (!shade)
            return;
        m_pMask = engine::ProgressNode::create(shade, engine::ProgressKind::Radial);
        // Mirrored, the wipe runs back anticlockwise as the refill nears its end.
        m_pMask->setScaleX(-1);
        m_pMask->setMidpoint({0.5f, 0.5f});
        m_pMask->setPercentage(0);
        addChild(m_pMask, kMaskZ);
        setCascadeOpacityEnabled(true);
        setCascadeColorEnabled(true);
    }
    const engine::Size shade = m_pMask->getSprite() ? m_pMask->getSprite()->getContentSize() : size;
    m_pMask->setPosition(shade.width / 2, shade.height / 2);
}

void GameWidget_PropButton::setCounts(int count)
{
    // The count starts at -1, so a first count of 0 still gets past this check and builds the plus
    // badge.
    if (count == m_nCount)
        return;
    m_nCount = count;
    const char* frame = count >= 1 ? kOwnedBadge : kBuyBadge;
    if (m_pBadge) {
        m_pBadge->setSpriteFrame(std::string(frame));
    } else if ((m_pBadge = MGF_UI_Helper::createSprite(frame, int(MGF_UI_SpriteSource::CachedFrame)))) {
        m_pBadge->setAnchorPoint(MGF_UI_Anchor::RIGHT_BOTTOM);
        m_pBadge->setPosition(getContentSize().width, 0);
        addChild(m_pBadge, kBadgeZ);
    }
    if (!m_pBadge)
        return;
    // No number is shown beside the plus: 3 gives the owned badge with "3", 0 gives the plus with
    // an empty, hidden label.
    const std::string text = count > 0 ? std::to_string(count) : std::string();
    if (m_pLabel) {
        m_pLabel->setString(text);
    } else if ((m_pLabel = GameUtils::createGameLabel(text, 0, 1, engine::TextAlign::Left, 0))) {
        const engine::Size badge = m_pBadge->getContentSize();
        m_pLabel->setPosition(badge.width / 2, badge.height / 2);
        m_pBadge->addChild(m_pLabel, kLabelZ);
    }
    if (m_pLabel)
        m_pLabel->setVisible(count > 0);
}

void GameWidget_PropButton::setRate(float rate)
{
    // The rate is the share already refilled, while the mask shows what is left: 0.25 is stored as
    // 25 and leaves the mask at 75. Values outside 0 to 1 are clamped.
    m_nRate = std::clamp(int(rate * 100.0f), 0, kReady);
    if (m_pMask)
        m_pMask->setPercentage(float(kReady - m_nRate));
    if (m_pLabel)
        m_pLabel->setVisible(m_nRate == kReady);
}

void GameWidget_PropButton::setRateAni(float rate, float seconds)
{
    // This sets the mask's percentage, from which the wipe below starts. m_nRate then keeps the
    // starting figure while the wipe runs.
    setRate(rate);
    if (!m_pMask)
        return;
    // Ends the wipe of an earlier status, so that two never pull at the mask together. At a full
    // rate no new one follows, and getRateTime then gives 0.
    m_pMask->stopAllActions();
    if (m_nRate >= kReady)
        return;
    engine::Action* wipe = engine::ProgressFromTo::create(seconds, m_pMask->getPercentage(), 0);
    wipe->setTag(kRefillTag);
    m_pMask->runAction(wipe);
    if (m_pLabel) {
        m_pLabel->stopAllActions();
        // The number stays hidden for as long as the wipe runs and comes back with its end.
        m_pLabel->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(seconds),
                                                     engine::Show::create()));
    }
}

float GameWidget_PropButton::getRateTime() const
{
    if (!m_pMask)
        return 0;
    // A finished wipe is no longer found under its tag, which gives 0. One of 30 seconds that has
    // run for 12 gives 18.
    const auto* wipe = dynamic_cast<const engine::ProgressFromTo*>(m_pMask->getActionByTag(kRefillTag));
    return wipe ? std::max(0.0f, wipe->getDuration() - wipe->getElapsed()) : 0;
}

void GameWidget_PropButton::statusChange(const std::string& payload)
{
    std::vector<int> values;
    MGF_Helper::string_splitInt(payload, values, "_");
    // For booster 5, "5_0_75_90" means none owned, 75 percent still to run and 90 seconds left:
    // the rate becomes 0.25 and the mask wipes from 75 to 0. Another booster's status, or one with
    // a single number, changes neither count nor mask.
    if (values.size() >= 2 && values[0] == m_nPropId) {
        setCounts(values[1]);
        if (values.size() >= kFullStatus && m_nCount == 0) {
            setRateAni(1.0f - float(values[2]) / 100.0f, float(values[3]));
            // Nothing refills it: the booster stands greyed out with its plus.
            if (values[2] == kNoRefill && m_pMask)
                m_pMask->setPercentage(float(kReady));
        } else {
            setRateAni(1.0f, kReadySeconds);
        }
    }
    // Any status, "-1" included, gives the player the buttons back.
    setEnabled(true);
}

bool GameWidget_PropButton::canUsingProp()
{
    std::string state;
    if (GameData::getInstance()->canUseTool(m_nPropId, state))
        return true;
    // More than a question: a refusal rewrites count and wipe and enables the button. cb_chose
    // relies on this when it reads the refill time right afterwards.
    statusChange(state);
    return false;
}

void GameWidget_PropButton::setTipsAni(float)
{
    if (!m_pIcon)
        return;
    auto* wiggle = engine::Sequence::create(engine::RotateTo::create(kHintTurnSeconds, kHintAngle),
                                            engine::RotateTo::create(kHintTurnSeconds, -kHintAngle));
    // The last wiggle ends at -7 degrees, so the icon has to be turned back to 0 before it
    // shrinks. The whole hint takes 0.1 + 10 * 0.16 + 0.1 + 0.1 = 1.9 seconds, whatever length the
    // caller passes.
    m_pIcon->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kHintEdgeSeconds, kHintScale), engine::Repeat::create(wiggle, kHintWiggles),
        engine::RotateTo::create(kHintEdgeSeconds, 0), engine::ScaleTo::create(kHintEdgeSeconds, 1.0f)));
}
