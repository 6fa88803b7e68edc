// What the board draws besides moving pieces: the cell grid, land and sky-lock overlays, and the redraw of the
// pieces from the model.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/ScaleTo.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace {
constexpr int kGridTag = 360;
/// The cell tiles and the outline pieces share one texture, so that each draws as one batch.
constexpr const char* kGroundSheet = "play_ui0.png";
constexpr std::size_t kBatchCapacity = 29;
constexpr int kGroundLayer = 1;
constexpr int kMudLayer = 3;
constexpr int kSkyLayer = 4;
constexpr int kLandPictureBase = 100;
constexpr int kSkyPictureBase = 200;
constexpr const char* kSilkPicture = "item_201.png";
constexpr int kSilkLayer = 5;
constexpr float kGrowFrom = 0.1f;
constexpr float kGrowTime = 0.3f;
constexpr int kIceParticles = 12;
} // namespace

namespace {
struct PatternPiece
{
    int frame;
    int quarterTurns;
    bool flip;
};

/// The outline pieces at a corner point, by which of its four cells (1 upper left, 2 upper right, 4 lower right,
/// 8 lower left) hold no land: 3 an inner corner, 4 half an edge, 5 an outer corner.
const std::vector<PatternPiece>& patternPieces(int mask)
{
    static const std::vector<PatternPiece> kPieces[16] = {
        {},
        {{3, 2, false}},
        {{3, 3, false}},
        {{4, 2, false}, {4, 0, true}},
        {{3, 0, false}},
        {{3, 0, false}, {3, 2, false}},
        {{4, 3, false}, {4, 1, true}},
        {{4, 1, true}, {5, 1, false}, {4, 2, false}},
        {{3, 1, false}},
        {{4, 3, true}, {4, 1, false}},
        {{3, 1, false}, {3, 3, false}},
        {{4, 1, false}, {5, 0, false}, {4, 0, true}},
        {{4, 2, true}, {4, 0, false}},
        {{4, 3, true}, {5, 3, false}, {4, 0, false}},
        {{4, 2, true}, {5, 2, false}, {4, 3, false}},
        {},
    };
    return kPieces[mask & 15];
}

constexpr int kPatternZ = 1;
constexpr int kLowerLeftCorner = 3;

/// The corner points of the cell lattice in the order their outline pieces are laid: the board's four corners; then
/// the inner points of the left, right, bottom and top edges, each edge from its low end up, first where a run of
/// land along it begins, then where one ends, then between two of its land cells; then the inner points row by row.
/// A point between two open edge cells has no piece and is left out.
std::vector<std::pair<int, int>> outlineOrder(int cols, int rows, const std::function<bool(int, int)>& open)
{
    std::vector<std::pair<int, int>> points{{0, 0}, {0, rows}, {cols, 0}, {cols, rows}};
    // An edge's points k = 1 .. length - 1, with the edge cell before and after each point along it.
    const auto edge = [&](int length, const std::function<std::pair<int, int>(int)>& point,
                          const std::function<bool(int)>& landAt) {
        for (int pass = 0; pass < 3; ++pass)
            for (int k = 1; k < length; ++k) {
                const bool before = landAt(k - 1), after = landAt(k);
                if ((pass == 0 && !before && after) || (pass == 1 && before && !after) ||
                    (pass == 2 && before && after))
                    points.push_back(point(k));
            }
    };
    edge(
        rows,
        [](int j) {
            return std::pair{0, j};
        },
        [&](int y) { return !open(0, y); });
    edge(
        rows,
        [cols](int j) {
            return std::pair{cols, j};
        },
        [&](int y) { return !open(cols - 1, y); });
    edge(
        cols,
        [](int i) {
            return std::pair{i, 0};
        },
        [&](int x) { return !open(x, 0); });
    edge(
        cols,
        [rows](int i) {
            return std::pair{i, rows};
        },
        [&](int x) { return !open(x, rows - 1); });
    for (int j = 1; j < rows; ++j)
        for (int i = 1; i < cols; ++i)
            points.emplace_back(i, j);
    return points;
}
} // namespace

void GameWidget_Chessboard::chessboard_setItem_pattern()
{
    showHarvest(false);
    GameModel_Chessboard* model = getModel();
    engine::Node* ground = getItemLayer(kGroundLayer);
    if (!model || !ground)
        return;
    const int cols = model->getCols();
    const int rows = model->getRows();
    auto open = [&](int x, int y) {
        return x < 0 || y < 0 || x >= cols || y >= rows || model->getRuleInfo(x, y)->getBG() == 0;
    };
    engine::SpriteBatch* batch = engine::SpriteBatch::create(kGroundSheet, kBatchCapacity);
    if (!batch)
        return;
    batch->setBlendMode(engine::BlendMode::Additive);
    for (const auto& [i, j] : outlineOrder(cols, rows, open)) {
        const int mask = open(i - 1, j) * 1 + open(i, j) * 2 + open(i, j - 1) * 4 + open(i - 1, j - 1) * 8;
        for (const PatternPiece& piece : patternPieces(mask)) {
            // The lower left corner of cell (i, j) is the point itself, also past the board's edges.
            if (engine::Sprite* sprite = chessboard_item_pattern_getSprite(piece.frame, piece.quarterTurns, piece.flip))
                addItemPattern_intersection(batch, i, j, kLowerLeftCorner, sprite, kGroundLayer);
        }
    }
    ground->addChild(batch, kPatternZ);
}

engine::Sprite* GameWidget_Chessboard::chessboard_item_pattern_getSprite(int frame, int quarterTurns, bool flip)
{
    engine::Sprite* sprite = BoardViewHelper::spriteFrame("chessboard_" + std::to_string(frame) + ".png");
    if (!sprite)
        return nullptr;
    sprite->setFlippedY(flip);
    sprite->setRotation(90.0f * float(quarterTurns));
    sprite->setBlendMode(engine::BlendMode::Additive);
    return sprite;
}

void GameWidget_Chessboard::refresh_boardGrid(int mode)
{
    engine::Node* ground = getItemLayer(kGroundLayer);
    GameModel_Chessboard* model = getModel();
    if (!ground || !model)
        return;
    if (engine::Node* old = ground->getChildByTag(kGridTag))
        ground->removeChild(old, true);
    engine::SpriteBatch* grid = engine::SpriteBatch::create(kGroundSheet, kBatchCapacity);
    if (!grid)
        return;
    const bool harvest = mode > 1;
    const std::string tiles[2] = {harvest ? "chessboard_2.png" : "chessboard_0.png",
                                  harvest ? "chessboard_2_ex.png" : "chessboard_1.png"};
    // All tiles of one kind first, so that the grid draws in two runs of one picture each.
    for (int kind = 0; kind < 2; ++kind) {
        for (int y = 0; y < model->getRows(); ++y) {
            for (int x = 0; x < model->getCols(); ++x) {
                if (model->getRuleInfo(x, y)->getBG() == 0 || ((x + y) % 2 == 1) != (kind == 0))
                    continue;
                if (engine::Sprite* tile = BoardViewHelper::spriteFrame(tiles[kind])) {
                    tile->setPosition(getItemPos(x, y));
                    grid->addChild(tile);
                }
            }
        }
    }
    ground->addChild(grid, 0, kGridTag);
}

void GameWidget_Chessboard::play_ani_boardGrid(int mode, engine::Vec2, float)
{
    refresh_boardGrid(mode);
}

void GameWidget_Chessboard::chessboard_setItem_bg(int x, int y, int frame)
{
    const GameModel_ChessRuleInfo* cell = getItemRule(x, y);
    if (!cell || cell->getBG() == 0)
        return;
    if (engine::Sprite* tile = BoardViewHelper::spriteFrame("chessboard_" + std::to_string(frame) + ".png"))
        addItemBG(x, y, tile, kGroundLayer);
}

GameModel_ChessRuleInfo* GameWidget_Chessboard::getItemRule(int x, int y) const
{
    GameModel_Chessboard* model = getModel();
    return model ? model->getRuleInfo(x, y) : nullptr;
}

GameModel_ChessItemInfo* GameWidget_Chessboard::getItemInfo(int x, int y) const
{
    GameModel_Chessboard* model = getModel();
    return model ? model->getItemInfo(x, y) : nullptr;
}

void GameWidget_Chessboard::chessboard_reset_sprite_bg(int x, int y, bool keep)
{
    GameModel_Chessboard* model = getModel();
    if (!model)
        return;
    const GameModel_ChessRuleInfo* cell = model->getRuleInfo(x, y);
    const int land = cell->getBG();
    if (land != CellLand::Fertilized && land != CellLand::Polluted)
        return;
    if (!keep) {
        removeItem(getItem(x, y, kGroundLayer), kGroundLayer);
        removeItem(getItem(x, y, kMudLayer), kMudLayer);
    }
    engine::Sprite* overlay = BoardViewHelper::spriteFrame("item_" + std::to_string(kLandPictureBase + land) + ".png");
    if (!overlay)
        return;
    addItem(x, y, x, y, overlay, kGroundLayer);
    if (land == CellLand::Polluted && !cell->isLockSky()) {
        if (engine::ParticleSystem* mud = engine::ParticleSystem::create("play_ani.bundle/niba.plist")) {
            mud->setBlendAdditive(true);
            addItem(x, y, x, y, mud, kMudLayer);
        }
    } else if (land == CellLand::Fertilized) {
        overlay->setScale(kGrowFrom);
        overlay->runAction(engine::ScaleTo::create(kGrowTime, 1));
    }
}

void GameWidget_Chessboard::chessboard_reset_sprite_sky(int x, int y, bool keep)
{
    GameModel_Chessboard* model = getModel();
    if (!model)
        return;
    const GameModel_ChessRuleInfo* cell = model->getRuleInfo(x, y);
    if (!cell->isLockSky())
        return;
    if (!keep)
        removeItem(getItem(x, y, kSkyLayer), kSkyLayer);
    const std::string name = "item_" + std::to_string(kSkyPictureBase + cell->m_nSkyLock) + ".png";
    engine::log("chessboard_reset_sprite_sky buf:%s", name.c_str());
    if (engine::Sprite* lock = BoardViewHelper::spriteFrame(name))
        addItem(x, y, x, y, lock, kSkyLayer);
}

void GameWidget_Chessboard::chessboard_reset_sprite_spidersilk(int x, int y, bool)
{
    // The board holds four item layers; the silk's would be a fifth, so the board takes the request and draws none.
    if (engine::Sprite* silk = BoardViewHelper::spriteFrame(kSilkPicture))
        addItem(x, y, x, y, silk, kSilkLayer);
}

void GameWidget_Chessboard::play_ani_breakIce(int x, int y)
{
    removeItem(getItem(x, y, kSkyLayer), kSkyLayer);
    addParticleByChangeItem(x, y, kIceParticles);
    MGF_App::getInstance()->effect_play("fx_18", false);
}

void GameWidget_Chessboard::refresh_board(int layer)
{
    GameModel_Chessboard* model = getModel();
    if (!model || !getItemLayer(layer))
        return;
    if (layer == kPieceLayer) {
        engine::Node* pieces = getItemLayer(kPieceLayer);
        const int cols = model->getCols();
        for (int i = 0; i < model->cellCount(); ++i) {
            if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(pieces->getChildByTag(i + 1)))
                piece->change(model->getItemInfo(i % cols, i / cols), i);
        }
    } else if (layer == kGroundLayer) {
        for (int y = 0; y < model->getRows(); ++y) {
            for (int x = 0; x < model->getCols(); ++x)
                chessboard_reset_sprite_bg(x, y, false);
        }
    }
}

void GameWidget_Chessboard::refresh_boardItemCount(int layer)
{
    GameModel_Chessboard* model = getModel();
    if (!model || layer != kPieceLayer)
        return;
    engine::Node* pieces = getItemLayer(kPieceLayer);
    const int cols = model->getCols();
    for (int i = 0; i < model->cellCount(); ++i) {
        if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(pieces->getChildByTag(i + 1)))
            piece->setCount(model->getItemInfo(i % cols, i / cols)->m_nCount);
    }
}

void GameWidget_Chessboard::setItemAni(int x, int y, int status)
{
    GameModel_Chessboard* model = getModel();
    engine::Node* node = getItem(x, y, kPieceLayer);
    GameModel_ChessItemInfo* record = model ? model->getItemInfo(x, y) : nullptr;
    if (!node || !record)
        return;
    record->setAniStatus(status);
    if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(node))
        piece->change(record, x + 1 + 8 * y);
}
