// A bitmap font file as the game reads it, over a small glyph texture beside it; a text of every kind of character
// is measured with a font that reads.
#include "engine/core/Ptr.h"
#include "engine/render/Image.h"
#include "engine/text/BitmapFont.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kTexture = "glyphs.png";
constexpr int kSide = 64;
constexpr char32_t kSample[] = U"0123 ,.x\u00e9\u4e2d\U0001F600";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    static const bool textureWritten = [] {
        const engine::Image image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4, 0xff)};
        return image.savePng(fuzz::contentFolder() + kTexture);
    }();
    fuzz::require(textureWritten, "the glyph texture is written");
    const engine::Ptr<engine::BitmapFont> font =
        engine::BitmapFont::createWithData(std::string(fuzz::text(bytes, size)), fuzz::contentFolder() + "fuzz.fnt");
    if (!font)
        return 0;
    char32_t previous = 0;
    for (const char32_t character : kSample) {
        font->advance(character);
        font->kerning(previous, character);
        font->glyph(character);
        previous = character;
    }
    return 0;
}
