#pragma once

#include "engine/scene/Scene.h"

namespace tillerhaven {

/// The screen the game opens on: the game's name on the colours of the farm.
class TitleScene : public engine::Scene
{
public:
    static TitleScene* create();
    bool init() override;
};

} // namespace tillerhaven
