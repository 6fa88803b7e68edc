/*
 * Renders a node or the running scene into an offscreen image and can save it as a PNG. `node` and
 * `screen` each build a world-to-pixel transform and a size, then hand `drawToImage` a callback
 * that visits the scene graph. `screenToFile` builds on `screen`, writes the file at once and
 * defers only the callback.
 */
#include "engine/render/Capture.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <filesystem>

namespace engine::capture {

namespace {

GlRenderer* glRenderer()
{
    return dynamic_cast<GlRenderer*>(Director::instance().getRenderer());
}

} // namespace

Image node(Node& node)
{
    GlRenderer* renderer = glRenderer();
    if (!renderer)
        return {};
    const Director& director = Director::instance();
    const Rect box = node.getWorldBoundingBox();
    const float sx = director.getScaleX(), sy = director.getScaleY();
    const int width = static_cast<int>(std::lround(box.size.width * sx));
    const int height = static_cast<int>(std::lround(box.size.height * sy));
    // The right-hand transform applies first: the box corner moves to the origin, then scales.
    // With minX 100, width 50 and sx 2, world x 150 lands on pixel 100, the image's right edge.
    const Transform worldToPixels = Transform{sx, 0, 0, sy, 0, 0} * Transform::translation(-box.minX(), -box.minY());
    const Transform parent = node.getParent() ? node.getParent()->nodeToWorldTransform() : Transform::identity();
    return renderer->drawToImage(worldToPixels, width, height, [&] { node.visit(*renderer, parent); });
}

Image screen()
{
    GlRenderer* renderer = glRenderer();
    Scene* scene = Director::instance().getRunningScene();
    if (!renderer || !scene)
        return {};
    const Director& director = Director::instance();
    const Size frame = director.getFrameSize();
    return renderer->drawToImage(director.designToPixels(), static_cast<int>(frame.width),
                                 static_cast<int>(frame.height),
                                 [&] { scene->visit(*renderer, Transform::identity()); });
}

void screenToFile(const std::string& file, SavedCallback done)
{
    const bool relative = !std::filesystem::path(file).is_absolute();
    const std::string path = relative ? files::writablePath() + file : file;
    const Image image = screen();
    if (image.empty())
        logError("capture: nothing on screen to save to %s", path.c_str());
    // An empty image skips the write but still reaches the callback, with `saved` false. The
    // lambda holds its own copies because it runs after this function has returned.
    const bool saved = !image.empty() && image.savePng(path);
    Director::instance().runOnMain([done = std::move(done), saved, path] {
        if (done)
            done(saved, path);
    });
}

} // namespace engine::capture
