/*
 * Checks how pictures shrink into mipmap chains and which contexts may sample them. The first test
 * spreads plain numbers over four channels, has engine::mipChain shrink them and reads one channel
 * back, so the expected levels can be worked out by hand. The second passes version and extension
 * strings straight to GraphicsContext::mipmapsAnySize, so it needs no context of its own.
 */
#include "engine/render/Mipmaps.h"

#include "engine/render/GraphicsContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

/// One channel's values as a picture whose four channels all hold them.
std::vector<std::uint8_t> grey(const std::vector<int>& values)
{
    std::vector<std::uint8_t> rgba;
    for (const int value : values)
        rgba.insert(rgba.end(), 4, static_cast<std::uint8_t>(value));
    return rgba;
}

// grey() gave a texel's four channels one value, so every fourth byte is enough to get the values
// back.
std::vector<int> firstChannel(const engine::MipLevel& level)
{
    std::vector<int> values;
    for (std::size_t i = 0; i < level.rgba.size(); i += 4)
        values.push_back(level.rgba[i]);
    return values;
}

TEST(MipmapsTest, EachLevelHalvesTheOneAboveDownToOneTexel)
{
    struct Case
    {
        int width, height;
        std::vector<int> texels;
        // The levels below the picture, without the picture itself, so a picture of one texel
        // expects none.
        std::vector<std::vector<int>> levels;
    };
    // Halves round up: the first picture's level {15, 100} gives (15 + 100) / 2 = 57.5, which
    // becomes 58.
    const Case cases[] = {
        // Two by two blocks, rounded: (0 + 10 + 20 + 31) / 4 = 15.25, and so on.
        {4, 2, {0, 10, 100, 100, 20, 31, 100, 101}, {{15, 100}, {58}}},
        // A strip narrows on one side only, then stays one texel wide.
        {1, 4, {0, 40, 80, 120}, {{20, 100}, {60}}},
        // An odd last column and row are left out of the level below.
        {3, 3, {8, 8, 255, 8, 8, 255, 255, 255, 255}, {{8}}},
        {1, 1, {7}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::vector<engine::MipLevel> chain = engine::mipChain(grey(c.texels), c.width, c.height);
        ASSERT_EQ(chain.size(), c.levels.size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            EXPECT_EQ(firstChannel(chain[i]), c.levels[i]) << "level " << i + 1;
            EXPECT_EQ(chain[i].rgba.size(), std::size_t(chain[i].width) * chain[i].height * 4);
        }
    }
    // Three texels are 12 bytes where 2 by 2 needs 16, and the answer is an empty chain.
    EXPECT_TRUE(engine::mipChain(grey({1, 2, 3}), 2, 2).empty()) << "pixels that do not fill the size";
}

} // namespace

TEST(MipmapsTest, OnlyContextsThatAllowItSampleMipmapsOfAnySize)
{
    struct Case
    {
        const char* version;
        const char* extensions;
        bool anySize;
    };
    // A version of ES 3.2 or desktop 4.6 is enough alone, while ES 2.0 has to list
    // GL_OES_texture_npot by its exact name.
    const Case cases[] = {
        {"OpenGL ES 3.2 Mesa 24.2.8", "", true},
        {"OpenGL ES 2.0 Mesa 24.2.8", "GL_EXT_blend_minmax GL_OES_texture_npot GL_OES_vertex_array_object", true},
        {"OpenGL ES 2.0 Mesa 24.2.8", "GL_OES_texture_npot", true},
        {"4.6 (Compatibility Profile) Mesa 24.2.8", "", true},
        {"OpenGL ES 2.0 V@331.0", "GL_OES_rgb8_rgba8 GL_OES_depth24", false},
        // Only the whole name counts.
        {"OpenGL ES 2.0", "GL_OES_texture_npot_partial GL_APPLE_texture_2D_limited_npot", false},
        {"OpenGL ES 2.0", "", false},
        {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::GraphicsContext::mipmapsAnySize(c.version, c.extensions), c.anySize)
            << c.version << " / " << c.extensions;
}
