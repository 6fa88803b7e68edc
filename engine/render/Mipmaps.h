#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// One level of a mipmap chain: premultiplied RGBA, top row first.
struct MipLevel
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// The levels below a picture, each half the one above (at least one texel) down to 1 by 1, every texel the mean of
/// the two by two it covers. Built on the processor so that any thread can make them ahead of an upload: the driver's
/// own generation can stall the frame that first draws the picture for far longer than a copy takes.
std::vector<MipLevel> mipChain(const std::vector<std::uint8_t>& rgba, int width, int height);

} // namespace engine
