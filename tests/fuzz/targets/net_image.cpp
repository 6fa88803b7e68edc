// A picture downloaded from the network (a friend's avatar), as the game makes a sprite of the cached file.
#include "MGF/Net/MGF_Mgr_NetImage.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "tests/fuzz/FuzzSandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeFile("avatar.png", fuzz::text(bytes, size));
    const engine::Ptr<engine::Sprite> sprite = MGF_Mgr_NetImage::createLocalImage(fuzz::folder() + "avatar.png");
    fuzz::removeFile("avatar.png");
    return 0;
}
