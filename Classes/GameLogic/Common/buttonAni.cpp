/*
 * Runs a sprite as a button with its own animations and touch handling. Creation sets the picture,
 * then initButton starts a pop-in that can lead into endless breathing. A touch on the button
 * stops the animation and shrinks it; the release calls the callback, springs the button back and
 * refuses new touches for a while. The resting scale in m_fBaseScale is what the animations are
 * measured from, and the pressed and waiting flags decide which touch events count.
 */
#include "GameLogic/Common/buttonAni.h"

#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kPopFrom = 0.8f;
constexpr float kPopTime = 1.5f;
constexpr float kPopPeriod = 0.15f;
constexpr float kBreathIn = 0.9f;
constexpr float kBreathTime = 1.5f;
constexpr float kPressedScale = 0.85f;
constexpr float kSpringTime = 1.0f;
constexpr const char* kTouchAgainKey = "touchAgain";

template <typename Init>
buttonAni* make(Init init, bool breathe)
{
    engine::Ptr<buttonAni> button = engine::make<buttonAni>();
    // A failed init returns before any animation starts, and the pointer frees the button.
    if (!init(*button))
        return nullptr;
    button->initButton({}, {}, breathe);
    return engine::autoreleased(std::move(button));
}

} // namespace

buttonAni* buttonAni::create(const std::string& image, const std::string&, bool breathe)
{
    return make(
        [&image](buttonAni& button) {
            // This sprite only loads the image; the button takes over its frame.
            auto* picture = engine::Sprite::create(image);
            if (!button.init() || !picture)
                return false;
            button.setSpriteFrame(picture->getSpriteFrame());
            return true;
        },
        breathe);
}

buttonAni* buttonAni::createWithFrameName(const std::string& frame, const std::string&, bool breathe)
{
    return make([&frame](buttonAni& button) { return button.init() && button.setSpriteFrame(frame); }, breathe);
}

bool buttonAni::init()
{
    if (!engine::Sprite::init())
        return false;
    m_bPressed = false;
    m_bWaitTouchAgain = false;
    m_bTouchEnable = true;
    m_fBaseScale = 0;
    return true;
}

void buttonAni::initButton(const std::string&, const std::string&, bool breathe)
{
    m_bAutoAni = breathe;
    m_bPressed = false;
    m_bWaitTouchAgain = false;
    m_bDownAni = true;
    m_bTouchEnable = true;
    initAnimation();
}

void buttonAni::initAnimation()
{
    setAnchorPoint(MGF_UI_Anchor::CENTER);
    // Whatever scale the button has now becomes its resting scale, so this must not run in the
    // middle of an animation. At 0.5 the pop starts from 0.4 and settles at 0.5.
    m_fBaseScale = getScale();
    setScale(kPopFrom * m_fBaseScale);
    runAction(engine::Sequence::create(
        engine::Ease::create(engine::ScaleTo::create(kPopTime, m_fBaseScale), engine::Easing::ElasticOut, kPopPeriod),
        engine::CallFunc::create([this] { runAnimation(); })));
}

void buttonAni::runAnimation()
{
    if (!m_bAutoAni)
        return;
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Ease::create(engine::ScaleTo::create(kBreathTime, kBreathIn * m_fBaseScale), engine::Easing::SineInOut),
        engine::Ease::create(engine::ScaleTo::create(kBreathTime, m_fBaseScale), engine::Easing::SineInOut))));
}

void buttonAni::setButtonScale(float scale)
{
    // Stopping first keeps the old pop-in from pulling the scale back and from starting a second
    // breathing loop beside the new one.
    stopAllActions();
    setScale(scale);
    initAnimation();
}

void buttonAni::buttonPressed(engine::Object* sender)
{
    if (m_pfnCallback)
        m_pfnCallback(dynamic_cast<engine::Node*>(sender));
}

void buttonAni::touchAgain(float)
{
    m_bWaitTouchAgain = false;
}

void buttonAni::onEnter()
{
    // Each entry makes a fresh listener, and onExit removes it. The handlers hold a bare pointer
    // to the button, so they must not outlive it.
    m_pListener = engine::EventListenerTouchOneByOne::create();
    m_pListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    m_pListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    m_pListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    m_pListener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchCancelled(); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_pListener, this);
    engine::Sprite::onEnter();
}

void buttonAni::onExit()
{
    engine::Director::instance().getEventDispatcher().removeEventListenersForTarget(this);
    m_pListener.reset();
    engine::Sprite::onExit();
}

bool buttonAni::contains(const engine::Touch& touch) const
{
    const engine::Node* parent = getParent();
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the button's own. The box follows the scale: a button 100 wide at rest answers on 85
    // while pressed.
    const engine::Vec2 at = parent ? parent->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
    return getBoundingBox().contains(at);
}

bool buttonAni::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouchEnable || m_bWaitTouchAgain)
        return false;
    // Every touch is claimed, but only one that begins on the button presses it.
    m_bPressed = contains(*touch);
    if (m_bPressed) {
        stopAllActions();
        if (m_bDownAni)
            setScale(kPressedScale * m_fBaseScale);
    }
    return true;
}

void buttonAni::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (!m_bTouchEnable || m_bWaitTouchAgain || !m_bPressed)
        return;
    if (!contains(*touch)) {
        // Sliding off gives the press up for good: coming back does not restore it, as only
        // onTouchBegan sets the flag, and the release then calls nothing.
        m_bPressed = false;
        springBack();
    }
}

void buttonAni::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (!m_bTouchEnable || m_bWaitTouchAgain)
        return;
    // The callback may remove the button from its parent; this reference keeps it alive for the
    // lines after the call.
    const engine::Ptr<buttonAni> keep = this;
    if (m_bPressed)
        buttonPressed(this);
    springBack();
    // Until touchAgain clears this, new touches are refused, so a quick double tap calls the
    // callback once.
    m_bWaitTouchAgain = true;
    m_bPressed = false;
    scheduleOnce([this](float dt) { touchAgain(dt); }, kTouchAgainDelay, kTouchAgainKey);
}

// A touch taken away from the button presses nothing, now or later.
void buttonAni::onTouchCancelled()
{
    if (!m_bPressed)
        return;
    m_bPressed = false;
    springBack();
}

void buttonAni::springBack()
{
    if (!m_bDownAni)
        return;
    // Scale and opacity return side by side over one second, to the resting scale and to fully
    // opaque.
    runAction(engine::Spawn::create(
        engine::Ease::create(engine::ScaleTo::create(kSpringTime, m_fBaseScale), engine::Easing::ElasticOut),
        engine::FadeTo::create(kSpringTime, 255)));
}
