#pragma once

#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Texture.h"
#include "tests/support/SceneFixture.h"

#include <functional>
#include <memory>

namespace test {

/// A running scene drawn offscreen at one pixel to the design unit, with the frame read back.
class GlFixture : public SceneFixture
{
protected:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 100;

    GlFixture() : m_context(engine::GraphicsContext::createOffscreen(kWidth, kHeight))
    {
        if (!m_context)
            return;
        m_renderer = std::make_unique<engine::GlRenderer>();
        director().setFrameSize({kWidth, kHeight});
        director().setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
        director().setRenderer(m_renderer.get());
    }
    ~GlFixture() override
    {
        director().setRenderer(nullptr);
        director().reset();
    }

    void SetUp() override { ASSERT_TRUE(m_context) << "no offscreen GL ES 2 context"; }

    /// Draws a frame and reads it back.
    engine::Image drawFrame()
    {
        step();
        return m_renderer->readScreen();
    }
    /// The frame's pixel at x, y from the lower left, as design coordinates run.
    static engine::Color4B at(const engine::Image& image, int x, int y) { return image.pixel(x, image.height - 1 - y); }

    engine::GlRenderer& renderer() { return *m_renderer; }

private:
    std::unique_ptr<engine::GraphicsContext> m_context;
    std::unique_ptr<engine::GlRenderer> m_renderer;
};

/// A texture whose texels are given by `color(x, y)`, y down from the top row.
inline engine::Texture* makeTexture(int width, int height, const std::function<engine::Color4B(int x, int y)>& color)
{
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color4B c = color(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return engine::Texture::createWithPixels(std::move(rgba), width, height);
}

inline engine::Texture* solidTexture(int width, int height, engine::Color4B color)
{
    return makeTexture(width, height, [color](int, int) { return color; });
}

/// Within two steps of rounding, channel by channel.
inline void expectNear(engine::Color4B actual, engine::Color4B expected)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    EXPECT_TRUE(near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
                near(actual.a, expected.a))
        << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
}

} // namespace test

namespace engine {

inline void PrintTo(const Color4B& c, std::ostream* out)
{
    *out << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

} // namespace engine
