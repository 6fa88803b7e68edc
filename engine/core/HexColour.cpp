/*
 * Turns colour texts into four channel bytes, checking the length first and then each pair of
 * digits; a single bad digit rejects the whole text.
 */
#include "engine/core/HexColour.h"

#include <cstdint>

namespace engine {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<Color4B> parseHexColour(std::string_view text, bool withAlpha)
{
    if (text.empty() || text[0] != '#' || (text.size() != 7 && (!withAlpha || text.size() != 9)))
        return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    // The accepted lengths, 7 and 9, leave whole pairs after '#', so `i + 1` stays inside the
    // text. "#FF8000" gives 255, 128, 0.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[channel] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color4B{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace engine
