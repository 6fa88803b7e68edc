// A particle emitter file as the game makes an emitter from it; the emitter runs for a while.
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Ptr.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kFile = "fuzz_particles.plist";
constexpr int kFrames = 20;
constexpr float kFrame = 1.f / 10;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeContent(kFile, fuzz::text(bytes, size));
    engine::ParticleSystem::setSeedSequence(1);
    if (const engine::Ptr<engine::ParticleSystem> emitter = engine::ParticleSystem::create(kFile))
        for (int frame = 0; frame < kFrames; ++frame)
            emitter->update(kFrame);
    return 0;
}
