#include "GameLogic/Play/GameWidget_PlayTips.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/MoveBy.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kBarFrame = "panelbar_9.png";
/// The bar runs well past both edges of the screen, and is squeezed in height.
constexpr float kBarWidthShare = 3;
constexpr float kBarHeightScale = 0.65f;
constexpr float kLeaveSeconds = 0.5f;
/// The most of the screen's width a tip's line takes; a longer line is drawn smaller rather than cut at the edges.
constexpr float kTextShare = 0.94f;

} // namespace

GameWidget_PlayTips* GameWidget_PlayTips::create()
{
    return engine::createAutoreleased<GameWidget_PlayTips>();
}

bool GameWidget_PlayTips::init()
{
    if (!initWithColor({0, 0, 0, 0}, engine::Director::instance().getWinSize().width,
                       engine::Director::instance().getWinSize().height))
        return false;
    regTouchEvent();
    scheduleUpdate();
    return true;
}

// Every touch that begins is the tip's, so that the board beneath stays still while it shows.
void GameWidget_PlayTips::regTouchEvent()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return doTouchDown(touch, event); };
    engine::Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

bool GameWidget_PlayTips::doTouchDown(engine::Touch*, engine::Event*)
{
    if (m_nState == kDismissable)
        m_nState = kLeaveRequested;
    return true;
}

void GameWidget_PlayTips::onEnter()
{
    LayerColor::onEnter();
    m_nState = kEntering;
}

void GameWidget_PlayTips::setTimeInfo(float showTime, float hideTime)
{
    m_fShowTime = showTime;
    m_fHideTime = hideTime;
}

void GameWidget_PlayTips::setTips(const std::string& text)
{
    m_fElapsed = 0;
    m_nState = kEntering;
    removeAllChildren();
    m_pPanel = nullptr;
    const engine::Size size = getContentSize();
    auto* panel = engine::Node::create();
    panel->setAnchorPoint(MGF_UI_Anchor::CENTER);
    panel->setPosition(size.width / 2, size.height);
    // Without its bar the tip shows nothing, but still comes and goes and calls back: the win waits on it.
    addChild(panel);
    m_pPanel = panel;
    engine::Sprite* bar = MGF_UI_Helper::createSprite(kBarFrame, int(MGF_UI_SpriteSource::CachedFrame));
    if (!bar)
        return;
    engine::Size room = bar->getContentSize();
    bar->setScale(size.width * kBarWidthShare / room.width, kBarHeightScale);
    room.width = size.width;
    bar->setPosition(room.width / 2, room.height / 2);
    panel->addChild(bar);
    if (engine::Label* label = GameUtils::createGameLabel(text, 0, 1, engine::TextAlign::Left, 0)) {
        label->setName("TipText");
        label->setPosition(room.width / 2, room.height / 2);
        if (const float width = label->getContentSize().width; width > room.width * kTextShare)
            label->setScale(room.width * kTextShare / width);
        panel->addChild(label);
    }
    panel->setContentSize(room);
}

void GameWidget_PlayTips::setContentSize(engine::Size size)
{
    const engine::Size old = getContentSize();
    if (m_pPanel && old.width > 0 && old.height > 0) {
        const engine::Vec2 at = m_pPanel->getPosition();
        LayerColor::setContentSize(size);
        m_pPanel->setPosition(at.x * size.width / old.width, at.y * size.height / old.height);
        return;
    }
    LayerColor::setContentSize(size);
}

void GameWidget_PlayTips::update(float dt)
{
    const engine::Size size = getContentSize();
    switch (m_nState) {
    case kEntering:
        if (!m_pPanel)
            return;
        m_pPanel->setPosition(size.width / 2, size.height / 2);
        // No tap counts before the bar has come in.
        m_fShowTime = std::max(m_fShowTime, GameHelper::doEnterAnimation(true, m_pPanel, this));
        m_fElapsed = 0;
        m_nState = kShowing;
        break;
    case kShowing:
    case kDismissable:
        m_fElapsed += dt;
        if (m_nState == kShowing && m_fElapsed >= m_fShowTime)
            m_nState = kDismissable;
        else if (m_nState == kDismissable && m_fElapsed >= m_fHideTime)
            m_nState = kLeaveRequested;
        break;
    case kLeaveRequested:
        if (!m_pPanel)
            return;
        m_pPanel->runAction(engine::MoveBy::create(kLeaveSeconds, {0, size.height}));
        m_fElapsed = 0;
        m_nState = kLeaving;
        break;
    case kLeaving:
        m_fElapsed += dt;
        if (m_fElapsed >= kLeaveSeconds)
            m_nState = kFinished;
        break;
    case kFinished: {
        const engine::Ptr<GameWidget_PlayTips> keep = this;
        exec();
        if (m_ppOwnerSlot)
            *std::exchange(m_ppOwnerSlot, nullptr) = nullptr;
        // Removal may be the end of the tip: nothing of it is touched after this.
        removeFromParent();
        break;
    }
    default: break;
    }
}

void GameWidget_PlayTips::exec()
{
    if (m_fnEnd)
        m_fnEnd();
}
