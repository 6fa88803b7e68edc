// A sprite sheet file as the frame cache takes it, over a texture of its own: the frames it cuts are looked up,
// then the sheet is unloaded again.
#include "engine/core/Ptr.h"
#include "engine/render/SheetReader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kFile = "fuzz.plist";
constexpr int kSide = 64;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    static const engine::Ptr<engine::Texture> texture =
        engine::Texture::createWithPixels(std::vector<std::uint8_t>(kSide * kSide * 4, 0xff), kSide, kSide);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    const std::string_view json = fuzz::text(bytes, size);
    if (cache.addSpriteFramesWithData(kFile, json, texture.get())) {
        const auto sheet = engine::readSheet(json, kFile);
        fuzz::require(sheet.has_value(), "a sheet the cache took reads again");
        for (const auto& [name, frame] : sheet->frames)
            fuzz::require(cache.getSpriteFrameByName(name) != nullptr, "every frame of a loaded sheet is there");
    }
    cache.removeSpriteFramesFromFile(kFile);
    return 0;
}
