#include "engine/app/StatsDisplay.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

/// How long the figures are averaged over, in seconds.
constexpr float kAveragingTime = 0.5f;
constexpr Size kPanelSize{150, 28};
constexpr Color4B kPanelColor{0, 0, 0, 160};

} // namespace

StatsDisplay* StatsDisplay::create()
{
    return createAutoreleased<StatsDisplay>();
}

bool StatsDisplay::init()
{
    if (!initWithColor(kPanelColor, kPanelSize.width, kPanelSize.height))
        return false;
    show();
    return true;
}

void StatsDisplay::record(float dt, int drawCalls)
{
    m_drawCalls = drawCalls;
    m_elapsed += dt;
    ++m_frames;
    if (m_elapsed < kAveragingTime)
        return;
    m_fps = static_cast<float>(m_frames) / m_elapsed;
    m_elapsed = 0;
    m_frames = 0;
    show();
}

void StatsDisplay::show()
{
    m_text = format("%.1f fps  %d draws", m_fps, m_drawCalls);
    setPosition(Director::instance().getVisibleOrigin());
}

} // namespace engine
