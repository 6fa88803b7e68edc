// The board of a level in play: a nine by nine board of fruit through swaps and their cascades at 540x960,
// drawn offscreen with the game's own pictures and armatures. Beside it, the floor: the same number of quads
// from the board's own sheets, handed to the renderer in two draws, the least that the picture needs.
//
//   board_frame_ratio      median frame of the board over the floor's
//   board_draw_calls       draw calls of a frame in play (the most seen)
//   board_frame_cpu_p99_ms update and batching of a frame, without rasterising, 99th percentile
//
// The whole play screen around it is bench_play's.

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "bench/support/BoardMoves.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/ReleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSide = 9;
constexpr int kCell = 180;
constexpr float kScale = float(kWidth) / (kSide * kCell);
constexpr int kWarmUpFrames = 60;
constexpr int kFrames = 600;
constexpr float kFrameTime = 1.f / 60;

/// Batches as the real renderer does but draws nothing: what the engine costs before the GPU's share.
class CountingRenderer : public engine::Renderer
{
public:
    void drawQuads(const engine::Texture*, std::span<const engine::Vertex> vertices, engine::BlendMode) override
    {
        m_quads += vertices.size() / 4;
    }
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex> vertices, std::span<const std::uint16_t>,
                       engine::BlendMode) override
    {
        m_quads += vertices.size() / 6;
    }
    void pushScissor(const engine::Rect&) override {}
    void popScissor() override {}

private:
    std::size_t m_quads = 0;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

std::string randomPieces(int side)
{
    std::string text;
    for (int i = 0; i < side * side; ++i)
        text += i ? ",255,0" : "255,0";
    return text;
}

void loadContent()
{
    const auto res = std::filesystem::canonical("/proc/self/exe").parent_path() / "res";
    engine::files::setSearchPaths({res.string()});
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("board.plist");
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pieces.plist");
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("play_ui0.plist");
    for (int k = 1; k <= 25; ++k)
        engine::ArmatureCache::instance().addFile("play_ani.bundle/play_ani_" + std::to_string(k) + ".ExportJson");
    for (int n = 1; n <= 14; ++n)
        engine::ArmatureCache::instance().addFile("play_ani.bundle/play_fx_" + std::to_string(n) + ".ExportJson");
}

/// Plays one of the possible moves whenever the board is the player's, by touch as a player would: down on the
/// piece, one step onto its neighbour, up.
void playWhenIdle(GameWidget_Chessboard& board, GameModel_Chessboard& model)
{
    if (const std::optional<bench::BoardMove> move = bench::pickMove(board, model)) {
        const engine::Vec2 step{float(move->dx) * kCell * kScale, float(move->dy) * kCell * kScale};
        bench::swipe(move->from, move->from + step, 1, 1.0f);
    }
}

/// The floor: the board's quads (a tile and a piece on every cell) from their sheets, in two draws. Negative when a
/// picture is not in the sheets.
double floorFrameMs(engine::GlRenderer& renderer)
{
    auto& frames = engine::SpriteFrameCache::instance();
    std::vector<engine::Vertex> tiles, pieces;
    const engine::Color4B white{255, 255, 255, 255};
    auto quads = [&](std::vector<engine::Vertex>& out, const char* name) {
        const engine::SpriteFrame* frame = frames.hasSpriteFrame(name) ? frames.getSpriteFrameByName(name) : nullptr;
        if (!frame)
            return static_cast<const engine::Texture*>(nullptr);
        const engine::Texture* sheet = frame->getTexture();
        const engine::Size size = sheet->getContentSize();
        const engine::Rect r = frame->getRect();
        const float u0 = r.minX() / size.width, u1 = r.maxX() / size.width;
        const float v0 = r.minY() / size.height, v1 = r.maxY() / size.height;
        const float cell = kCell * kScale, bottom = (kHeight - kSide * cell) / 2;
        for (int i = 0; i < kSide * kSide; ++i) {
            const int row = i / kSide;
            const float x = float(i % kSide) * cell, y = bottom + float(row) * cell;
            out.push_back({{x, y}, {u0, v1}, white});
            out.push_back({{x + cell, y}, {u1, v1}, white});
            out.push_back({{x, y + cell}, {u0, v0}, white});
            out.push_back({{x + cell, y + cell}, {u1, v0}, white});
        }
        return sheet;
    };
    const engine::Texture* tileSheet = quads(tiles, "chessboard_0.png");
    const engine::Texture* pieceSheet = quads(pieces, "cherry.png");
    if (!tileSheet || !pieceSheet) {
        std::fprintf(stderr, "bench: the board's tile or cherry is in no sheet\n");
        return -1;
    }
    std::vector<double> times;
    for (int i = 0; i < kWarmUpFrames + kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer.beginFrame();
        renderer.drawQuads(tileSheet, tiles, engine::BlendMode::Normal);
        renderer.drawQuads(pieceSheet, pieces, engine::BlendMode::Normal);
        renderer.endFrame();
        glFinish();
        if (i >= kWarmUpFrames)
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return percentile(times, 0.5);
}

} // namespace

int main()
{
    const auto context = engine::GraphicsContext::createOffscreen(kWidth, kHeight);
    if (!context) {
        std::fprintf(stderr, "bench: no offscreen GL ES 2 context\n");
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    director.setFrameSize({kWidth, kHeight});
    director.setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);
    loadContent();
    MGF_Helper::rndInt(); // the shared generator, as the game seeds it once

    GameModel_Chessboard model;
    model.loadMapRow(1,
                     {"0,9,40,30,60,90", "1,0,30", "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "", "", randomPieces(kSide)});
    model.add_playSteps(100000);
    // Every cell on land, as a level's board is, so that the grid is drawn under the pieces.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            model.getRuleInfo(x, y)->m_nLand = CellLand::Base;
    engine::Scene* scene = engine::Scene::create();
    director.runWithScene(scene);
    GameWidget_Chessboard* board = GameWidget_Chessboard::create();
    scene->addChild(board);
    board->setModel(&model, kCell, kCell);
    board->setScale(kScale);
    board->setPosition(kWidth / 2.f, kHeight / 2.f);

    engine::GlRenderer renderer;
    CountingRenderer counting;
    std::vector<double> cpu, frames;
    int drawCalls = 0;
    for (int i = 0; i < kWarmUpFrames + 2 * kFrames; ++i) {
        playWhenIdle(*board, model);
        const bool drawn = i % 2 == 0;
        director.setRenderer(drawn ? static_cast<engine::Renderer*>(&renderer) : &counting);
        const auto start = std::chrono::steady_clock::now();
        director.step(kFrameTime);
        if (drawn)
            glFinish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        director.setRenderer(nullptr);
        if (i < kWarmUpFrames)
            continue;
        if (drawn) {
            frames.push_back(ms);
            drawCalls = std::max(drawCalls, renderer.getDrawCalls());
        } else {
            cpu.push_back(ms);
        }
    }
    const double floorMs = floorFrameMs(renderer);
    if (floorMs < 0)
        return 1;
    std::printf("board_floor_frame_ms %.3f\n", floorMs);
    std::printf("board_frame_ms %.3f\n", percentile(frames, 0.5));
    std::printf("board_frame_ratio %.2f\n", percentile(frames, 0.5) / floorMs);
    std::printf("board_draw_calls %d\n", drawCalls);
    std::printf("board_frame_cpu_p99_ms %.3f\n", percentile(cpu, 0.99));
    std::printf("board_moves_played %d\n", model.getUsedSteps());
    director.reset();
    return 0;
}
