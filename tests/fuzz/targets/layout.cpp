// A layout as the game reads it, after its texts are put in, with the shipped shared styles. A layout that reads is
// laid out at a portrait and a landscape size, as a screen turn does.
#include "engine/core/Ptr.h"
#include "engine/ui/LayoutReader.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr engine::Size kPortrait{540, 960};
constexpr engine::Size kLandscape{1366, 768};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    const engine::Ptr<engine::ui::Widget> root =
        engine::ui::LayoutReader::readFromString(fuzz::text(bytes, size), "fuzz.json");
    if (!root)
        return 0;
    root->applyLayout(kPortrait);
    root->applyLayout(kLandscape);
    engine::ui::Widget::findIfPresent(root.get(), "MainPanel");
    return 0;
}
