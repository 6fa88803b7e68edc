#include "engine/app/StatsDisplay.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace engine {

namespace {

/// How long the figures are averaged over, in seconds.
constexpr float kAveragingTime = 0.5f;
constexpr Size kPanelSize{150, 28};
constexpr Color4B kPanelColor{0, 0, 0, 160};
constexpr float kTextSize = 16;
constexpr Vec2 kTextMargin{8, 0};

} // namespace

StatsDisplay* StatsDisplay::create()
{
    return createAutoreleased<StatsDisplay>();
}

bool StatsDisplay::init()
{
    if (!initWithColor(kPanelColor, kPanelSize.width, kPanelSize.height))
        return false;
    m_label = Label::createWithTTF("", "", kTextSize);
    m_label->setAnchorPoint({0, 0.5f});
    m_label->setPosition(kTextMargin + Vec2{0, kPanelSize.height / 2});
    addChild(m_label);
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
    if (m_label) {
        m_label->setString(m_text);
        // The figures are drawn in the language's face, which may run wider than the panel was made for.
        const float width = m_label->getContentSize().width + 2 * kTextMargin.x;
        setContentSize({std::max(kPanelSize.width, width), kPanelSize.height});
    }
    setPosition(Director::instance().getVisibleOrigin());
}

} // namespace engine
