// The shared styles, "styles.json", as the layout reader takes them the first time it reads a layout; a small
// dialog that names the shipped styles is read with them.
#include "engine/core/Ptr.h"
#include "engine/ui/LayoutReader.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kDialog = R"({
  "format": "layout",
  "root": { "type": "panel", "name": "Root", "size": ["100%", "100%"], "children": [
    { "type": "panel", "name": "Dimmer", "style": "dimmer", "size": ["100%", "100%"] },
    { "type": "image", "name": "MainPanel", "style": "woodPanel", "position": ["50%", "50%"], "size": [560, 420],
      "children": [ { "style": "greenButton", "name": "OkButton", "text": "OK", "position": ["50%", 80] },
                    { "style": "closeButton", "name": "CloseButton", "margin": { "right": -10, "top": -10 } } ] }
  ] }
})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeContent("styles.json", fuzz::text(bytes, size));
    engine::ui::LayoutReader::reloadStyles();
    if (const engine::Ptr<engine::ui::Widget> root = engine::ui::LayoutReader::readFromString(kDialog, "dialog.json"))
        root->applyLayout({540, 960});
    return 0;
}
