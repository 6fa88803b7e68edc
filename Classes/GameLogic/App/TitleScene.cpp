#include "GameLogic/App/TitleScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace tillerhaven {

namespace {

constexpr engine::Color4B kSky{0x4F, 0xC0, 0xF7, 255};
constexpr engine::Color4B kField{0x5F, 0xAE, 0x3E, 255};
/// The share of the screen's height that the field takes, from the bottom.
constexpr float kFieldShare = 0.4f;
constexpr const char* kGameName = "Tillerhaven";
constexpr float kNameSize = 72;
/// Where the name stands, as a share of the visible height from the bottom.
constexpr float kNameHeight = 0.68f;
constexpr engine::Color4B kNameOutline{0x24, 0x58, 0x1F, 255};
constexpr float kNameOutlineWidth = 5;
constexpr engine::Color4B kNameShadow{0x17, 0x3A, 0x85, 110};
constexpr engine::Vec2 kNameShadowOffset{0, -6};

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

    auto* name = engine::Label::createWithTTF(kGameName, "", kNameSize);
    name->enableOutline(kNameOutline, kNameOutlineWidth);
    name->enableShadow(kNameShadow, kNameShadowOffset);
    name->setPosition(origin + engine::Vec2{visible.width / 2, visible.height * kNameHeight});
    name->setName("GameName");
    addChild(name);
    return true;
}

} // namespace tillerhaven
