#pragma once

#include "engine/render/Image.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace test {

inline constexpr engine::Color4B kSheetRed{255, 0, 0, 255};
inline constexpr engine::Color4B kSheetBlue{0, 0, 255, 255};

/// A 16 by 8 sheet that holds one picture twice: a 20 by 10 original whose trimmed part, 6 by 4 with its lower left
/// corner at (10, 2), is red on the left half and blue on the right. "plain.png" is stored upright at the top left,
/// "turned.png" turned a quarter clockwise at x 8, so its red half is on top.
inline std::string writeSheet(const TempFolder& folder, const std::string& extra = {})
{
    engine::Image image{16, 8, std::vector<std::uint8_t>(16 * 8 * 4, 0)};
    const auto paint = [&image](int x, int y, engine::Color4B c) {
        std::uint8_t* p = image.rgba.data() + (y * 16 + x) * 4;
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            paint(x, y, x < 3 ? kSheetRed : kSheetBlue);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x)
            paint(8 + x, y, y < 3 ? kSheetRed : kSheetBlue);
    image.savePng((folder.path() / "pieces.png").string());
    return folder
        .write("pieces.plist", R"({
  "format": "sheet",
  "texture": "pieces.png",
  "size": [16, 8],
  "frames": {
    "plain.png": { "rect": [0, 0, 6, 4], "offset": [10, 2], "size": [20, 10] },
    "turned.png": { "rect": [8, 0, 4, 6], "rotated": true, "offset": [10, 2], "size": [20, 10] })" +
                                   extra + R"(
  }
})")
        .string();
}

} // namespace test
