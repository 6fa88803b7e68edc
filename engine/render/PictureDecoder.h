#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A picture's pixels as its file holds them: straight-alpha RGBA rows, top row first.
struct DecodedPicture
{
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    /// Every pixel is opaque, as in a JPEG or a PNG without alpha: premultiplying would change nothing.
    bool opaque = false;
};

/// Decodes PNG or JPEG bytes. Each decode keeps all its state to itself, so that any number of threads decode at
/// once. Nothing, with the reason in `error`, for bytes that are neither, a damaged file or a picture too large to
/// hold.
std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> encoded, std::string& error);

} // namespace engine
