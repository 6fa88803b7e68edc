#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {

class Label;

/// Frames per second and draw calls, in the lower left corner of what is visible, over every scene.
///
/// The figures are averaged over half a second, so that they can be read.
class StatsDisplay : public LayerColor
{
public:
    static StatsDisplay* create();
    bool init() override;

    /// One finished frame of `dt` seconds that took `drawCalls` calls.
    void record(float dt, int drawCalls);

    float getFramesPerSecond() const { return m_fps; }
    int getDrawCalls() const { return m_drawCalls; }
    /// What is shown: "60.0 fps  2 draws".
    const std::string& getText() const { return m_text; }

private:
    void show();

    float m_elapsed = 0;
    int m_frames = 0;
    float m_fps = 0;
    int m_drawCalls = 0;
    std::string m_text;
    Label* m_label = nullptr; // a child
};

} // namespace engine
