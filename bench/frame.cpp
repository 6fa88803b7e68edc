// The cost of a board frame: a backdrop and 162 cells (a nine by nine board of tiles with a piece on each) at
// 540x960, drawn offscreen. The floor is the least that GL ES 2 needs for the picture: two draw calls from arrays
// built beforehand. The engine draws the same picture from a scene of sprites.

#include "bench/support/FloorLoop.h"
#include "engine/core/ReleasePool.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::FloorLoop;

constexpr int kWarmUpFrames = 30;
/// The machine is shared, so the two loops take turns, in rounds, and each figure is the median round.
constexpr int kRounds = 15;
constexpr int kFramesPerRound = 40;

/// Milliseconds a frame of each loop, over frames that each end when GL has finished them.
std::pair<double, double> timeFrames(const std::function<void()>& first, const std::function<void()>& second)
{
    for (int i = 0; i < kWarmUpFrames; ++i)
        first(), glFinish(), second(), glFinish();
    const auto round = [](const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRound; ++i)
            frame(), glFinish();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / kFramesPerRound;
    };
    std::vector<double> firsts, seconds;
    for (int i = 0; i < kRounds; ++i) {
        firsts.push_back(round(first));
        seconds.push_back(round(second));
    }
    const auto median = [](std::vector<double>& rounds) {
        std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
        return rounds[kRounds / 2];
    };
    return {median(firsts), median(seconds)};
}

/// The same picture through the engine: a scene of a backdrop sprite and the cells' sprites from one sheet.
engine::Scene* makeBoardScene(engine::Texture* backdrop, engine::Texture* sheet)
{
    std::string frames;
    for (int i = 0; i < FloorLoop::kSheetCells * FloorLoop::kSheetCells; ++i) {
        const engine::Rect r = FloorLoop::cellRect(i);
        frames += (i ? ",\"" : "\"") + std::to_string(i) + ".png\": {\"rect\": [" + std::to_string(int(r.minX())) +
                  ", " + std::to_string(int(r.minY())) + ", 180, 180]}";
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithData(
        "cells.plist",
        R"({"format": "sheet", "texture": "cells.png", "size": [1024, 1024], "mipmap": true, "frames": {)" + frames +
            "}}",
        sheet);

    engine::Scene* scene = engine::Scene::create();
    auto* backdropSprite = engine::Sprite::createWithTexture(backdrop);
    backdropSprite->setPosition(FloorLoop::kWidth / 2.f, FloorLoop::kHeight / 2.f);
    scene->addChild(backdropSprite);
    constexpr int kCells = FloorLoop::kColumns * FloorLoop::kRows;
    for (int layer = 0; layer < FloorLoop::kLayers; ++layer)
        for (int row = 0; row < FloorLoop::kRows; ++row)
            for (int column = 0; column < FloorLoop::kColumns; ++column) {
                const int index = (layer * kCells + row * FloorLoop::kColumns + column) %
                                  (FloorLoop::kSheetCells * FloorLoop::kSheetCells);
                auto* cell = engine::Sprite::createWithSpriteFrameName(std::to_string(index) + ".png");
                cell->setScale(FloorLoop::kCellScale);
                cell->setPosition(FloorLoop::cellCentre(column, row));
                scene->addChild(cell);
            }
    return scene;
}

} // namespace

int main()
{
    const auto context = engine::GraphicsContext::createOffscreen(FloorLoop::kWidth, FloorLoop::kHeight);
    if (!context) {
        std::fprintf(stderr, "bench: no offscreen GL ES 2 context\n");
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    director.setFrameSize({FloorLoop::kWidth, FloorLoop::kHeight});
    director.setDesignResolutionSize({FloorLoop::kWidth, FloorLoop::kHeight}, engine::ResolutionPolicy::ShowAll);

    const FloorLoop floor;
    engine::GlRenderer renderer;
    director.runWithScene(makeBoardScene(floor.getBackdrop(), floor.getSheet()));

    const auto [floorMs, engineMs] = timeFrames([&] { floor.frame(); },
                                                [&] {
                                                    director.setRenderer(&renderer);
                                                    director.step(1.f / 60);
                                                    director.setRenderer(nullptr);
                                                });
    std::printf("engine_floor_frame_ms %.3f\n", floorMs);
    std::printf("engine_frame_ms %.3f\n", engineMs);
    std::printf("engine_draw_calls %d\n", renderer.getDrawCalls());
    director.reset();
    return 0;
}
