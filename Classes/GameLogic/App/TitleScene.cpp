#include "GameLogic/App/TitleScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace tillerhaven {

namespace {

constexpr engine::Color4B kSky{0x4F, 0xC0, 0xF7, 255};
constexpr engine::Color4B kField{0x5F, 0xAE, 0x3E, 255};
/// The share of the screen's height that the field takes, from the bottom.
constexpr float kFieldShare = 0.4f;

} // namespace

TitleScene* TitleScene::create()
{
    return engine::createAutoreleased<TitleScene>();
}

bool TitleScene::init()
{
    if (!Scene::init())
        return false;
    const engine::Director& director = engine::Director::instance();
    const engine::Size size = director.getWinSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    auto* sky = engine::LayerColor::create(kSky, size.width, size.height);
    sky->setName("Sky");
    addChild(sky);
    // The field runs from the bottom of what is visible, whatever the window's shape leaves of the design.
    auto* field = engine::LayerColor::create(kField, visible.width, visible.height * kFieldShare);
    field->setPosition(origin);
    field->setName("Field");
    addChild(field);
    return true;
}

} // namespace tillerhaven
