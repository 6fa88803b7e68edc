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
    const engine::Size size = engine::Director::instance().getWinSize();
    auto* sky = engine::LayerColor::create(kSky, size.width, size.height);
    sky->setName("Sky");
    addChild(sky);
    auto* field = engine::LayerColor::create(kField, size.width, size.height * kFieldShare);
    field->setName("Field");
    addChild(field);
    return true;
}

} // namespace tillerhaven
