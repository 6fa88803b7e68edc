#include "engine/scene/Director.h"

#include <gtest/gtest.h>

using engine::Director;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

namespace {

class DirectorTest : public ::testing::Test
{
protected:
    ~DirectorTest() override
    {
        director().setFrameSize(m_frame);
        director().setDesignResolutionSize(m_design, m_policy);
    }
    static Director& director() { return Director::instance(); }

private:
    const Size m_frame = director().getFrameSize();
    const Size m_design = director().getDesignResolutionSize();
    const ResolutionPolicy m_policy = director().getResolutionPolicy();
};

} // namespace

TEST_F(DirectorTest, EachPolicyFitsTheSquareDesignToATallWindow)
{
    // A 1080 x 1920 window over a 2048 x 2048 design. Pixels run down from the top, design units up from the bottom.
    const struct
    {
        ResolutionPolicy policy;
        float scale;
        Size winSize;
        Size visibleSize;
        Vec2 visibleOrigin;
        Vec2 lowerLeftPixel; // where the design's origin lands in the window
    } cases[] = {
        {ResolutionPolicy::FixedWidth,
         1080.f / 2048,
         {2048, 1920 * 2048.f / 1080},
         {2048, 1920 * 2048.f / 1080},
         {0, 0},
         {0, 1920}},
        {ResolutionPolicy::NoBorder, 1920.f / 2048, {2048, 2048}, {1152, 2048}, {448, 0}, {-420, 1920}},
        {ResolutionPolicy::ShowAll, 1080.f / 2048, {2048, 2048}, {2048, 2048}, {0, 0}, {0, 1500}},
    };
    director().setFrameSize({1080, 1920});
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.policy));
        director().setDesignResolutionSize({2048, 2048}, expected.policy);
        EXPECT_FLOAT_EQ(director().getScaleX(), expected.scale);
        EXPECT_FLOAT_EQ(director().getWinSize().height, expected.winSize.height);
        EXPECT_EQ(director().getWinSize().width, expected.winSize.width);
        EXPECT_FLOAT_EQ(director().getVisibleSize().width, expected.visibleSize.width);
        EXPECT_FLOAT_EQ(director().getVisibleSize().height, expected.visibleSize.height);
        EXPECT_FLOAT_EQ(director().getVisibleOrigin().x, expected.visibleOrigin.x);
        EXPECT_FLOAT_EQ(director().getVisibleOrigin().y, expected.visibleOrigin.y);

        const Vec2 pixel = director().convertToPixels({0, 0});
        EXPECT_NEAR(pixel.x, expected.lowerLeftPixel.x, 1e-3);
        EXPECT_NEAR(pixel.y, expected.lowerLeftPixel.y, 1e-3);
        // A touch comes back to the point drawn under it, also in the bars that show-all leaves.
        const Vec2 touched = director().convertToDesign(director().convertToPixels({300, -100}));
        EXPECT_NEAR(touched.x, 300, 1e-2);
        EXPECT_NEAR(touched.y, -100, 1e-2);
        if (expected.policy != ResolutionPolicy::ShowAll) {
            // The design covers the window, so the window's lower left corner is the visible origin.
            const Vec2 corner = director().convertToDesign({0, 1920});
            EXPECT_NEAR(corner.x, expected.visibleOrigin.x, 1e-2);
            EXPECT_NEAR(corner.y, expected.visibleOrigin.y, 1e-2);
        }
    }
}
