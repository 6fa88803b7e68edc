#pragma once

#include "engine/render/Sprite.h"

#include <vector>

namespace engine {
class Layer;
}

/// The pictures of the friends who have got as far as one map point, stacked above it. A tap spreads the pile
/// upwards for a few seconds so that each face can be seen.
class ImageSprite : public engine::Sprite
{
public:
    explicit ImageSprite(int pointId);
    static ImageSprite* create(int pointId);

    bool init() override;
    /// Builds one layer per friend on this point, the first friend in front.
    void initImage();
    void onSelImage();

    int getPointId() const { return m_nPointId; }
    bool isSpread() const { return m_bSpread; }
    const std::vector<engine::Layer*>& getLayers() const { return m_vLayers; }

    static constexpr engine::Size kSize{90, 110};
    /// How long a pile stays spread.
    static constexpr float kSpreadSeconds = 3;

private:
    void stack();

    std::vector<engine::Layer*> m_vLayers;
    int m_nPointId = 0;
    bool m_bSpread = false;
};
