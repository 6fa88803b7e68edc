// What lives on the country of the map besides its points: the animations that stand on the background pictures
// (windmills, ducks, smoke...), and the drifting particles over the heights and the snow.

#include "GameLogic/MapScene/MapScene.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <tinyxml2.h>

namespace {

constexpr const char* kAnimationsFile = "map_ani.xml";
constexpr const char* kAnimationFolder = "mapui.bundle/";
constexpr const char* kGlowFile = "mapui.bundle/bg01.plist";
constexpr const char* kSnowFile = "mapui.bundle/snow.plist";
// Where the particles stand: the glow over the heights twice, the snow over the frost country.
constexpr engine::Vec2 kLowerGlow{560, 8692};
constexpr engine::Vec2 kUpperGlow{940, 9366};
constexpr engine::Size kUpperGlowSize{80, 60};
constexpr float kSnowLeftOfMiddle = 320;
constexpr float kSnowHeight = 3760;

const char* textOf(const tinyxml2::XMLElement* element)
{
    return element && element->GetText() ? element->GetText() : "";
}

} // namespace

int MapScene::initBgAni()
{
    tinyxml2::XMLDocument document;
    const std::string text = engine::files::readText(kAnimationsFile);
    if (const tinyxml2::XMLError error = document.Parse(text.c_str(), text.size()); error != tinyxml2::XML_SUCCESS) {
        engine::log("initBgAni errorid: %d", static_cast<int>(error));
        return 1;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // The first "Ani" starts the list; every element after it counts, whatever its name. Each is read by the order
    // of its parts: x, y, the armature's name.
    for (const tinyxml2::XMLElement* ani = root ? root->FirstChildElement("Ani") : nullptr; ani;
         ani = ani->NextSiblingElement()) {
        const tinyxml2::XMLElement* x = ani->FirstChildElement("x");
        const tinyxml2::XMLElement* y = x ? x->NextSiblingElement() : nullptr;
        const tinyxml2::XMLElement* name = y ? y->NextSiblingElement() : nullptr;
        addBgAni(textOf(name), {static_cast<float>(MGF_Helper::string_atoi(textOf(x), 0)),
                                static_cast<float>(MGF_Helper::string_atoi(textOf(y), 0))});
    }
    return 0;
}

void MapScene::addBgAni(const std::string& name, engine::Vec2 position)
{
    if (name.empty())
        return;
    // The game loads the map's animations when it starts; a map opened before that reads its own.
    engine::ArmatureCache& cache = engine::ArmatureCache::instance();
    if (!cache.getArmature(name))
        cache.addFile(kAnimationFolder + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    if (!armature)
        return;
    armature->setAnchorPoint({0.5f, 0.5f});
    armature->setPosition(position);
    m_pMapLayer->addChild(armature);
    armature->getPlayer().playIndex(0);
}

void MapScene::addDecorations()
{
    auto add = [this](const char* file, engine::Vec2 position) -> engine::ParticleSystem* {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
        if (!particles)
            return nullptr;
        particles->setFollow(engine::ParticleFollow::Relative);
        particles->setPosition(position);
        m_pMapLayer->addChild(particles);
        return particles;
    };
    if (engine::ParticleSystem* glow = add(kGlowFile, kLowerGlow))
        glow->setBlendAdditive(true);
    if (engine::ParticleSystem* glow = add(kGlowFile, kUpperGlow)) {
        glow->setBlendAdditive(true);
        glow->setContentSize(kUpperGlowSize);
    }
    add(kSnowFile, {m_sWinSize.width / 2 - kSnowLeftOfMiddle, kSnowHeight});
}
