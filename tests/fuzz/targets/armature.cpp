// An armature file as the game loads it through the armature cache. Every armature the file brings is made and
// plays each of its movements for a few frames.
#include "engine/animation/Armature.h"

#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ArmatureData.h"
#include "engine/core/Ptr.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kFile = "fuzz.ExportJson";
constexpr int kFrames = 4;
constexpr float kFrame = 1.f / 30;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeContent(kFile, fuzz::text(bytes, size));
    engine::ArmatureCache& cache = engine::ArmatureCache::instance();
    cache.clear();
    if (cache.addFile(kFile)) {
        const auto file = engine::readArmatureFile(fuzz::text(bytes, size), kFile);
        fuzz::require(file != nullptr, "a file the cache took reads again");
        for (const auto& data : file->armatures) {
            const engine::Ptr<engine::Armature> armature = engine::Armature::create(data->name);
            fuzz::require(armature != nullptr, "a loaded armature can be made");
            for (int movement = 0; movement < armature->getPlayer().getMovementCount(); ++movement) {
                armature->getPlayer().playIndex(movement);
                for (int frame = 0; frame < kFrames; ++frame)
                    armature->update(kFrame);
            }
        }
    }
    cache.clear();
    return 0;
}
