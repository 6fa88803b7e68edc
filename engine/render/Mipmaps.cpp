/*
 * Builds a mipmap chain by repeated halving, each level made from the one before it and not from
 * the full picture. It keeps no shared state, and the picture itself is not part of the result, so
 * a 1 by 1 picture gives an empty chain.
 */
#include "engine/render/Mipmaps.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr int kChannels = 4;

/// The level below: each texel the rounded mean of the two by two above it; an odd last row or column repeats.
MipLevel halve(const std::uint8_t* above, int width, int height)
{
    // Halves round down but stop at 1: 5 by 1 becomes 2 by 1, then 1 by 1.
    MipLevel level{std::max(1, width / 2), std::max(1, height / 2), {}};
    level.rgba.resize(static_cast<std::size_t>(level.width) * level.height * kChannels);
    std::uint8_t* out = level.rgba.data();
    for (int y = 0; y < level.height; ++y) {
        // The clamps serve a side of one texel: with height 1, row 2 * 0 + 1 comes back to row 0
        // and both samples agree.
        const std::uint8_t* top = above + static_cast<std::size_t>(std::min(2 * y, height - 1)) * width * kChannels;
        const std::uint8_t* bottom =
            above + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width * kChannels;
        for (int x = 0; x < level.width; ++x) {
            const std::size_t left = static_cast<std::size_t>(std::min(2 * x, width - 1)) * kChannels;
            const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, width - 1)) * kChannels;
            // Adding 2 before dividing by 4 rounds to nearest: 10, 11, 11, 11 sum to 43, and 45 /
            // 4 gives 11.
            for (int c = 0; c < kChannels; ++c)
                *out++ = static_cast<std::uint8_t>(
                    (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
    return level;
}

} // namespace

std::vector<MipLevel> mipChain(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    std::vector<MipLevel> chain;
    // `halve` trusts the dimensions, so a buffer of any other size would be read out of bounds.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * kChannels)
        return chain;
    while (width > 1 || height > 1) {
        MipLevel below = halve(chain.empty() ? rgba.data() : chain.back().rgba.data(), width, height);
        width = below.width;
        height = below.height;
        chain.push_back(std::move(below));
    }
    return chain;
}

} // namespace engine
