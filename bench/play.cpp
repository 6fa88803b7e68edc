// The whole play screen in play: the game started as the desktop host starts it, at 540x960, drawing offscreen, a
// level opened from the map and played by touch, swap after swap, with its backdrop, top bar, boosters, board and
// effects. Beside it, in the same context and the same run, the floor: the bare GL loop drawing a backdrop and a
// board's 162 cell quads from arrays built beforehand, the least that such a picture costs. The two take turns in
// blocks of frames, so that the machine's noise falls on both alike.
//
//   floor_frame_ms          median frame of the bare GL loop, ended when GL has finished it
//   empty_scene_frame_ms    median frame of the engine drawing an empty scene, the same way
//   play_frame_ms           median frame of the play screen, the same way
//   frame_ratio             play_frame_ms over floor_frame_ms
//   draw_calls_play         draw calls of a play frame, the most seen
//   frame_cpu_p99_ms        update and batching of a play frame, without rasterising, 99th percentile
//   screen_cover_play       how many times over a play frame covers the screen, the most seen
//   allocations_per_frame   heap allocations of such a frame, median (every thread's)
//   allocations_mean_frame  their mean, the frames of a move's falls and effects included
//   allocations_still_frame the same with the board standing still, between moves, its pieces idling
//   moves_played            swaps the frames saw

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Play/GameView_Play.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "bench/support/BenchGame.h"
#include "bench/support/BoardMoves.h"
#include "bench/support/FloorLoop.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <numeric>
#include <vector>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Every allocation of the process is counted; the figure is the count over a frame.
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr engine::Size kWindow{540, 960};
/// A level of the orchard, on a board with lands and obstacles, neither the first nor a boss.
constexpr int kLevel = 20;
/// Long enough for the goals to show and go and the board to settle.
constexpr float kSettleSeconds = 4;
constexpr int kFrames = 600;
/// Drawn play frames in a block, and as many of each floor after it.
constexpr int kBlockFrames = 10;
constexpr int kStillFrames = 120;
/// Neither the moves nor the goals may end the level while it is measured.
constexpr int kExtraMoves = 30000;
constexpr std::uint16_t kEndlessGoal = 60000;
/// A finger drawn most of the way to the neighbour, in a few moves.
constexpr int kDragSteps = 4;
constexpr float kDragReach = 0.8f;

/// Takes what a frame hands the renderer and draws nothing: what the engine costs before the GPU's share. It adds up
/// the area drawn on screen, to tell how many times over a frame covers it.
class CountingRenderer : public engine::Renderer
{
public:
    explicit CountingRenderer(engine::Rect screen) : m_screen(screen) {}

    void beginFrame() override { m_area = 0; }
    void drawQuads(const engine::Texture*, std::span<const engine::Vertex> vertices, engine::BlendMode) override
    {
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
            m_area += onScreen(vertices.subspan(i, 4));
    }
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex> vertices, std::span<const std::uint16_t>,
                       engine::BlendMode) override
    {
        // Meshes are the armatures' few skinned parts; their box is near enough.
        m_area += onScreen(vertices);
    }
    void pushScissor(const engine::Rect&) override {}
    void popScissor() override {}

    /// The last frame's area on screen over the screen's.
    double getCover() const { return m_area / (double(m_screen.size.width) * m_screen.size.height); }

private:
    /// The part of the vertices' box that lies on screen.
    double onScreen(std::span<const engine::Vertex> vertices) const
    {
        float left = m_screen.maxX(), right = m_screen.minX(), bottom = m_screen.maxY(), top = m_screen.minY();
        for (const engine::Vertex& v : vertices) {
            left = std::min(left, v.position.x), right = std::max(right, v.position.x);
            bottom = std::min(bottom, v.position.y), top = std::max(top, v.position.y);
        }
        const float width = std::min(right, m_screen.maxX()) - std::max(left, m_screen.minX());
        const float height = std::min(top, m_screen.maxY()) - std::max(bottom, m_screen.minY());
        return width > 0 && height > 0 ? double(width) * height : 0;
    }

    engine::Rect m_screen;
    double m_area = 0;
};

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

/// Plays one of the possible moves whenever the board is the player's, by a finger drawn from the piece to its
/// neighbour, as a player would.
void playWhenIdle(GameWidget_Chessboard& board, GameModel_Chessboard& model)
{
    const std::optional<bench::BoardMove> move = bench::pickMove(board, model);
    if (!move)
        return;
    const engine::Vec2 to = board.convertToWorldSpace(board.getItemPos(move->x + move->dx, move->y + move->dy));
    bench::swipe(move->from, to, kDragSteps, kDragReach);
}

/// The level opened as the level-start dialog opens it, made endless.
GameView_Play* openLevel(bench::BenchGame& game)
{
    bench::BenchGame::halfWay(kLevel);
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(1);
    MGF_App::getInstance()->jumpView("GameView_Play", std::to_string(kLevel), 0);
    game.wait(kSettleSeconds);
    auto* play = dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
    if (!play || !play->getModel() || !play->getBoard())
        return nullptr;
    play->getModel()->add_playSteps(kExtraMoves);
    for (GameModel_ItemGoal& goal : play->getModel()->m_vGoals)
        goal.required = kEndlessGoal;
    return play;
}

struct Figures
{
    std::vector<double> play, floor, emptyScene, cpu, allocations;
    int drawCalls = 0;
    double cover = 0;
};

/// The engine's least: its renderer drawing a scene with nothing in it, ended when GL has finished.
double emptySceneFrame(engine::GlRenderer& renderer, engine::Scene& empty)
{
    const auto start = std::chrono::steady_clock::now();
    renderer.beginFrame();
    empty.visit(renderer, engine::Transform::identity());
    renderer.endFrame();
    glFinish();
    return bench::millisecondsSince(start);
}

double floorFrame(const bench::FloorLoop& floor)
{
    const auto start = std::chrono::steady_clock::now();
    floor.frame();
    glFinish();
    return bench::millisecondsSince(start);
}

/// Blocks of play frames, each followed by as many frames of the bare loop and of the empty scene. Within a block,
/// play frames take turns: one drawn and timed, one batched for the counting renderer.
Figures measure(bench::BenchGame& game, GameView_Play& play, engine::GlRenderer& renderer)
{
    engine::Director& director = engine::Director::instance();
    const engine::Ptr<engine::Scene> empty = engine::Scene::create();
    const bench::FloorLoop floor;
    CountingRenderer counting({director.getVisibleOrigin(), director.getVisibleSize()});
    Figures figures;
    for (int block = 0; block < kFrames / kBlockFrames; ++block) {
        for (int i = 0; i < 2 * kBlockFrames; ++i) {
            playWhenIdle(*play.getBoard(), *play.getModel());
            const bool drawn = i % 2 == 0;
            director.setRenderer(drawn ? static_cast<engine::Renderer*>(&renderer) : &counting);
            const long allocations = g_allocations.load();
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            const double ms = bench::millisecondsSince(start);
            director.setRenderer(&renderer);
            if (drawn) {
                figures.play.push_back(ms);
                figures.drawCalls = std::max(figures.drawCalls, renderer.getDrawCalls());
            } else {
                figures.cpu.push_back(ms);
                figures.allocations.push_back(double(g_allocations.load() - allocations));
                figures.cover = std::max(figures.cover, counting.getCover());
            }
        }
        for (int i = 0; i < kBlockFrames; ++i)
            figures.floor.push_back(floorFrame(floor));
        for (int i = 0; i < kBlockFrames; ++i)
            figures.emptyScene.push_back(emptySceneFrame(renderer, *empty));
    }
    return figures;
}

/// Frames with no move played, once the last one has settled: the idle pieces, the bars and the backdrop.
double stillAllocations(bench::BenchGame& game, GameView_Play& play)
{
    engine::Director& director = engine::Director::instance();
    engine::Renderer* renderer = director.getRenderer();
    CountingRenderer counting({director.getVisibleOrigin(), director.getVisibleSize()});
    for (int i = 0; i < kFrames && (!play.getBoard()->isPlayerOperatingMode() || play.getBoard()->getGameStatus() != 0);
         ++i)
        game.frame();
    director.setRenderer(&counting);
    std::vector<double> allocations;
    for (int i = 0; i < kStillFrames; ++i) {
        const long before = g_allocations.load();
        game.frame();
        allocations.push_back(double(g_allocations.load() - before));
    }
    director.setRenderer(renderer);
    return percentile(allocations, 0.5);
}

} // namespace

int main()
{
    bench::BenchGame game("play", kWindow, true);
    if (!game.start()) {
        std::fprintf(stderr, "the game did not come to its menu\n");
        return 1;
    }
    auto* renderer = dynamic_cast<engine::GlRenderer*>(engine::Director::instance().getRenderer());
    GameView_Play* play = renderer ? openLevel(game) : nullptr;
    if (!play) {
        std::fprintf(stderr, "level %d did not open\n", kLevel);
        return 1;
    }
    const int movesBefore = play->getModel()->getUsedSteps();
    const Figures figures = measure(game, *play, *renderer);
    const double still = stillAllocations(game, *play);
    const double floorMs = percentile(figures.floor, 0.5), playMs = percentile(figures.play, 0.5);
    std::printf("floor_frame_ms %.3f\n", floorMs);
    std::printf("empty_scene_frame_ms %.3f\n", percentile(figures.emptyScene, 0.5));
    std::printf("play_frame_ms %.3f\n", playMs);
    std::printf("frame_ratio %.2f\n", playMs / floorMs);
    std::printf("draw_calls_play %d\n", figures.drawCalls);
    std::printf("frame_cpu_p99_ms %.3f\n", percentile(figures.cpu, 0.99));
    std::printf("screen_cover_play %.2f\n", figures.cover);
    std::printf("allocations_per_frame %.0f\n", percentile(figures.allocations, 0.5));
    std::printf("allocations_mean_frame %.1f\n", mean(figures.allocations));
    std::printf("allocations_still_frame %.0f\n", still);
    std::printf("moves_played %d\n", play->getModel()->getUsedSteps() - movesBefore);
    return 0;
}
