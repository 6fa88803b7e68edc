/*
 * Shows the waiting spinner as the root layer's system dialog and takes it down again. Without an
 * app or a root layer, both calls do nothing.
 */
#include "GameLogic/App/GameWaitingDialog.h"

#include "MGF/App/MGF_App.h"
#include "MGF/View/GamePopupLayer.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace tillerhaven {

namespace {

constexpr float kShortestWait = 10;
constexpr float kSpinnerScale = 0.5f;
constexpr float kSpinnerTurn = 360;
constexpr engine::Color4B kWaitShade{0, 0, 0, 130};

} // namespace

void GameWaitingDialog::show(float seconds)
{
    MGF_App* app = MGF_App::getInstance();
    if (!app || !app->m_pRootLayer)
        return;
    engine::Sprite* spinner = engine::Sprite::createWithSpriteFrameName("net_loading.png");
    if (!spinner)
        return;
    spinner->setScale(kSpinnerScale);
    // One full turn takes a second, and the turn is repeated without end.
    spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, kSpinnerTurn)));
    GamePopupLayer* popup = GamePopupLayer::createWaitingWithColor(spinner, kWaitShade);
    // Short waits are raised to the minimum: show(3) asks for 10, while show(25) keeps its 25.
    app->m_pRootLayer->addSystemDialog(popup, std::max(seconds, kShortestWait), true);
}

void GameWaitingDialog::remove()
{
    if (MGF_App* app = MGF_App::getInstance(); app && app->m_pRootLayer)
        app->m_pRootLayer->removeSystemDialog();
}

} // namespace tillerhaven
