// The tutorial's table, "guide.xml", as the overlay reads it (an update package may replace it); every guide read
// is then walked step by step, as the overlay does while it runs one.
#include "GameLogic/Guide/GuideScene.h"
#include "engine/core/Ptr.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr int kMostIds = 64;
constexpr int kMostSteps = 16;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    const engine::Ptr<GuideScene> overlay = engine::make<GuideScene>(std::string());
    overlay->readXml(std::string(fuzz::text(bytes, size)));
    for (int id = 0; id < kMostIds; ++id) {
        overlay->getGuideById(id);
        overlay->getGuideByMapId(id);
        const int steps = overlay->getGuideStepCount(id);
        for (int step = -1; step <= std::min(steps, kMostSteps); ++step)
            overlay->getGuideNode(id, step);
    }
    return 0;
}
