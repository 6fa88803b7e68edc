// Laying a board out when a model is attached, and the reshuffle display when no move is left.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {
constexpr float kSpiderScale = 1.5f;
// The delay grows by this much per position in the list of reshuffled cells: the piece at position
// 20 sets off 0.2 s after the first, so the pieces leave in a wave.
constexpr float kStepPerCell = 0.01f;
constexpr float kGatherScale = 0.4f;
constexpr float kNewPieceScale = 1.2f;
// The spread has already brought the scale to 1, so the ScaleTo that takes this time acts as a
// short hold.
constexpr float kSettle = 0.08f;
constexpr float kArmPad = 0.1f;
constexpr float kFailedRest = 1.5f;
constexpr int kFailedRounds = 3;
constexpr int kBannerZ = 64;
constexpr float kBannerGrow = 0.2f;
constexpr float kBannerScale = 2;
constexpr float kBannerHold = 1;
constexpr float kBannerLeave = 0.4f;
constexpr float kBannerRise = 40;
constexpr float kBannerBack = 0.7f;
// The comparison is strict: a bomb with a countdown of 2 gets the warning, one at 3 does not yet.
constexpr int kCloseBomb = 3;
} // namespace

// Empties the item layers before filling them from the model, so a second call does not stack
// sprites on the old ones. Without a model it returns before touching a layer.
void GameWidget_Chessboard::chessboard_init()
{
    GameModel_Chessboard* model = getModel();
    if (!model)
        return;
    // Layers are numbered from 1, hence the inclusive upper bound.
    for (int layer = 1; layer <= kLayerCount; ++layer) {
        if (engine::Node* items = getItemLayer(layer))
            items->removeAllChildren();
    }
    m_ctrlDrop.init_baseInfo(model->getCols(), model->getRows());
    chessboard_setItem_pattern();
    refresh_boardGrid(1);
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x)
            chessboard_reset_sprite_bg(x, y, true);
    }
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x)
            chessboard_reset_sprite_sky(x, y, true);
    }
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x) {
            GameModel_ChessItemInfo* piece = model->getItemInfo(x, y);
            // An empty cell gets no widget: a widget stands for a piece.
            if (!piece || piece->isNull() || !model->getRuleInfo(x, y)->canPlace())
                continue;
            // The cell is passed twice, as the place and as the source of the tag; at setup the
            // two agree.
            engine::Node* widget = addItemEx(x, y, x, y, piece);
            if (!widget || !piece->isSpiderActivite())
                continue;
            engine::log("spider:x:%d,y:%d,stauts:%d,tag:%d", x, y, piece->m_nStage, widget->getTag());
            if (engine::Node* marker = addItemSpider(x, y, piece)) {
                // The marker becomes a child of the piece's widget, so it moves and disappears
                // with the piece. Its position is therefore in the widget's own space, where half
                // the content size is the middle.
                marker->setPosition(widget->getContentSize().width / 2, widget->getContentSize().height / 2);
                widget->addChild(marker, 0, piece->m_nStage);
            }
        }
    }
    addItemSpideSilk();
}

// Builds a resting widget from the model's record and puts it on the piece layer. The result is
// null when the widget cannot be made or there is no record, so callers test it before use.
engine::Node* GameWidget_Chessboard::addItemEx(int x, int y, int tagX, int tagY, GameModel_ChessItemInfo* pieceInfo)
{
    GameWidget_ChessPiece* piece = GameWidget_ChessPiece::create();
    if (!piece || !pieceInfo)
        return nullptr;
    piece->changeStatus(pieceInfo->m_nType, pieceInfo->m_nStage, GameWidget_ChessPiece::kAniRest,
                        pieceInfo->getBoomCountdown(), -1);
    piece->setCount(pieceInfo->m_nCount);
    addItem(x, y, tagX, tagY, piece, kPieceLayer);
    return piece;
}

// Returns a marker that has no parent yet; the caller places and attaches it. The arguments play
// no part in how it looks.
engine::Node* GameWidget_Chessboard::addItemSpider(int, int, GameModel_ChessItemInfo*)
{
    engine::Sprite* marker = BoardViewHelper::spriteFile("play_ani.bundle/bao.png");
    if (marker)
        marker->setScale(kSpiderScale);
    return marker;
}

void GameWidget_Chessboard::addItemSpideSilk()
{
    // Each active spider asks for silk over the cells around it that are on the board and exist.
    GameModel_Chessboard* model = getModel();
    const int cols = model->getCols();
    const int rows = model->getRows();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            if (!model->getItemInfo(x, y)->isSpiderActivite())
                continue;
            engine::log("x:%d,y:%d", x, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // The bounds must be tested before the lookups below. A spider in the corner
                    // (0,0) keeps just (1,0), (0,1) and (1,1) of its eight neighbours.
                    if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= cols || ny >= rows)
                        continue;
                    if (model->getItemInfo(nx, ny) && model->getRuleInfo(nx, ny)->canPlace())
                        chessboard_reset_sprite_spidersilk(nx, ny, true);
                }
            }
        }
    }
}

void GameWidget_Chessboard::endChessBoard_restAni(engine::Node*)
{
    setGameOperatingMode(true);
}

// Lets the model rearrange the pieces first and then plays the result. On success the old widgets
// gather in the centre and are replaced by new ones that spread out; on failure the same widgets
// gather and return for three rounds.
void GameWidget_Chessboard::chessboard_reset()
{
    GameModel_Chessboard* model = getModel();
    const engine::Vec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    const float s = GameConfig_Play::s_fTime_noChess_scaleSamll;
    const float w = GameConfig_Play::s_fTime_noChess_wait;
    // Cancels what the board itself still has queued. It has to come before the new sequences are
    // started, or it would cancel those too.
    stopAllActions();
    model->clearPlayerStepInfo();
    GameModel_Chessboard::Bytes cells;
    const bool ok = model->chessboard_reset_comb(cells);
    const int cols = model->getCols();
    float total = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        // A cell is stored as y * cols + x: with 8 columns, 19 gives x = 3 and y = 2.
        const int x = cells[i] % cols;
        const int y = cells[i] / cols;
        engine::Node* old = getItem(x, y, kPieceLayer);
        if (!old)
            continue;
        const float step = kStepPerCell * float(i);
        const engine::Vec2 home = getItemPos(x, y);
        old->stopAllActions();
        // A piece stopped in the middle of a move would otherwise start gathering from wherever it
        // was.
        old->setPosition(home);
        if (ok) {
            // Old and new widgets share the layer until the gathering ends. Cell tags start at 1,
            // so tag 0 takes the old widget out of lookups by cell and leaves the cell's tag to
            // its replacement.
            old->setTag(0);
            engine::Ptr<engine::FiniteTimeAction> gather = engine::Sequence::create(
                engine::DelayTime::create(step),
                engine::Spawn::create(engine::MoveTo::create(s, centre), engine::ScaleTo::create(s, kGatherScale)),
                engine::DelayTime::create(w), engine::DelayTime::create(step), engine::RemoveSelf::create());
            const float d1 = gather->getDuration();
            old->runAction(gather.get());
            // The new widget waits exactly as long as the old one needs to gather and go, so it
            // appears in the centre at the moment the old one is removed.
            engine::Ptr<engine::FiniteTimeAction> spread = engine::Sequence::create(
                engine::Hide::create(), engine::DelayTime::create(d1), engine::Place::create(centre),
                engine::Show::create(),
                engine::Spawn::create(engine::MoveTo::create(s, home), engine::ScaleTo::create(s, 1)),
                engine::ScaleTo::create(kSettle, 1));
            total = std::max(total, d1 + spread->getDuration());
            if (engine::Node* fresh = addItemEx(x, y, x, y, model->getItemInfo(x, y))) {
                fresh->setScale(kNewPieceScale);
                // Hidden directly as well, so that the piece cannot show at its cell before the
                // sequence gets to its Hide step.
                fresh->setVisible(false);
                fresh->runAction(spread.get());
            }
        } else {
            // The rest makes up for the two staggered delays, which keeps the pieces in step from
            // round to round. At position 20 the step is 0.2 s and the rest 1.1 s, so the round
            // lasts 2 * s + w + 1.5 s, as at position 0. This balance holds up to position 75,
            // where the rest reaches 0.
            const float rest = std::max(0.0f, kFailedRest - 2 * step);
            auto round = engine::Sequence::create(
                engine::DelayTime::create(step),
                engine::Spawn::create(engine::MoveTo::create(s, centre), engine::ScaleTo::create(s, kGatherScale)),
                engine::DelayTime::create(w), engine::DelayTime::create(step),
                engine::Spawn::create(engine::MoveTo::create(s, home), engine::ScaleTo::create(s, 1)),
                engine::DelayTime::create(rest));
            engine::FiniteTimeAction* rounds = engine::Repeat::create(round, kFailedRounds);
            total = rounds->getDuration();
            old->runAction(rounds);
        }
    }
    if (ok) {
        // The wait follows the slowest piece, because total holds the largest value found over the
        // list.
        setGameStatus(kPhaseSettled, total + kArmPad);
    } else {
        // Every round of the gathering lasts the same, whatever the list holds.
        total = float(kFailedRounds) * (2 * s + w + kFailedRest);
        // The model keeps the last arrangement it tried, so the pieces come home showing it.
        runAction(engine::Sequence::create(engine::DelayTime::create(total), engine::CallFunc::create([this] {
                                               refresh_board(kPieceLayer);
                                               noMoveNotice();
                                           })));
    }
    MGF_App::getInstance()->effect_play("fx_4", false);
    engine::Sprite* banner = BoardViewHelper::spriteFrame("play_comb_5.png");
    if (!banner)
        return;
    banner->setPosition(centre);
    addChild(banner, kBannerZ);
    // One cycle lasts 0.2 + 1 + 0.4 + 0.7 = 2.3 s. The FadeIn runs while the banner is hidden: it
    // restores the opacity the FadeOut took away, so that a repeat starts visible.
    auto cycle = engine::Sequence::create(engine::Show::create(), engine::ScaleTo::create(kBannerGrow, kBannerScale),
                                          engine::DelayTime::create(kBannerHold),
                                          engine::Spawn::create(engine::MoveBy::create(kBannerLeave, {0, kBannerRise}),
                                                                engine::FadeOut::create(kBannerLeave)),
                                          engine::Hide::create(), engine::FadeIn::create(kBannerBack));
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    steps.emplace_back(engine::Repeat::create(cycle, ok ? 1 : kFailedRounds));
    // After a reshuffle the round itself runs to its end and gives the board back; the banner must not unlock
    // input while that is still to come.
    if (!ok)
        steps.emplace_back(engine::CallFunc::create([this] { setGameOperatingMode(true); }));
    steps.emplace_back(engine::CallFunc::create([this] { bombWarning(); }));
    // Must stay last, since the banner carries the sequence and the callbacks before it have to
    // run first.
    steps.emplace_back(engine::RemoveSelf::create());
    banner->runAction(engine::Sequence::create(std::move(steps)));
}

// Plays the change movement on bombs that are close to going off, taking the countdown from the
// model and the widget from the piece layer.
void GameWidget_Chessboard::bombWarning()
{
    GameModel_Chessboard* model = getModel();
    engine::Node* pieces = getItemLayer(kPieceLayer);
    const int cols = model->getCols();
    for (int i = 0; i < model->cellCount(); ++i) {
        const GameModel_ChessItemInfo* record = model->getItemInfo(i % cols, i / cols);
        if (!record->m_bBomb || record->getBoomCountdown() >= kCloseBomb)
            continue;
        // Tags are the cell index plus 1. The cast gives null when no child has the tag or the
        // child is not a piece, and the armature is then null too.
        auto* piece = dynamic_cast<GameWidget_ChessPiece*>(pieces->getChildByTag(i + 1));
        engine::Armature* armature = piece ? piece->getArmature() : nullptr;
        // Bomb movements are named after the piece type shifted by a fixed offset, so the plain
        // type would name a different movement.
        BoardViewHelper::playMovement(
            armature, GameWidget_ChessPiece::movementName(record->m_nType + GameWidget_ChessPiece::kBombArmatureOffset,
                                                          record->m_nStage, GameWidget_ChessPiece::kAniChange));
    }
}
