// What the neighbours of a removal do (eruptions, jumps, stage changes), and the drop and refill that follow.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {
// Jumping pieces are not moved by an action here; this only sets how long the phase stays open
// while their change animation and effect run.
constexpr float kJumpTime = 0.5f;
constexpr float kStageChangeWait = 0.8f;
constexpr int kJumpEffectZ = 128;
constexpr float kSettleWait = 0.6f;

// One piece's whole journey through the drop. The passes are worked out first and the actions
// built afterwards, so the piece is held here meanwhile, with one path point for each pass in
// which it moves.
struct Mover
{
    engine::Ptr<GameWidget_ChessPiece> piece;
    std::vector<engine::Vec2> path;
    // Counted in passes, not seconds: 0 for a piece already on the board, otherwise the pass that
    // created it.
    int start = 0;
};

// The effect is a child of the piece, centred on it, so it follows the piece. It is retired only
// once a movement that really started has completed.
void playJumpEffect(GameWidget_ChessPiece* piece)
{
    engine::Armature* effect = BoardViewHelper::armature("mbfx");
    if (!effect)
        return;
    effect->setPosition(piece->getContentSize().width / 2, piece->getContentSize().height / 2);
    piece->addChild(effect, kJumpEffectZ);
    if (effect->getPlayer().playIndex(0)) {
        effect->getPlayer().setMovementCallback(
            [](engine::Armature* a, engine::MovementEvent event, const std::string&) {
                if (event == engine::MovementEvent::Complete)
                    BoardViewHelper::retireAfterMovement(a, false);
            });
    }
}
} // namespace

// Shows what the model has already recorded, in three steps: eruptions, jump pairs, then
// neighbours that changed stage. Each step raises longest to its own duration, and the next phase
// waits for that maximum; with nothing recorded it stays 0.
void GameWidget_Chessboard::func_roundFrame_willRemoveBlock_surround_erupt_begin(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    MGF_App* app = MGF_App::getInstance();
    float longest = 0;
    for (const GameModel_EruptInfo& erupt : model->m_vEruptInfo) {
        if (erupt.withTargets != 0) {
            const float duration = GameConfig_Play::s_fTime_erupt;
            longest = std::max(longest, duration);
            const engine::Vec2 source = getItemPos(erupt.x, erupt.y);
            // Targets are a flat list of x, y, x, y. Testing i + 1 keeps an empty list or an odd
            // last value from being read as a cell.
            for (size_t i = 0; i + 1 < erupt.targets.size(); i += 2) {
                const int tx = erupt.targets[i];
                const int ty = erupt.targets[i + 1];
                if (engine::Node* old = getItem(tx, ty, kPieceLayer)) {
                    // Tag 0 means "belongs to no cell". The old piece must give up its tag before
                    // the thrown one is added for the same cell, yet it stays visible until the
                    // throw lands.
                    old->setTag(0);
                    old->runAction(
                        engine::Sequence::create(engine::DelayTime::create(duration), engine::RemoveSelf::create()));
                }
                GameModel_ChessItemInfo thrown;
                thrown.m_nType = erupt.type;
                thrown.m_nCount = erupt.count;
                thrown.m_nStage = erupt.stage;
                auto* piece = dynamic_cast<GameWidget_ChessPiece*>(addItemEx(erupt.x, erupt.y, tx, ty, &thrown));
                if (!piece)
                    continue;
                const engine::Vec2 target = getItemPos(tx, ty);
                piece->setOtherAction(target, duration);
                // Height is measured from the source, so the arc clears the higher end. With
                // source y 100, target y 180, cell height 80 and factor 0.5 it is 180 + 40 - 100 =
                // 120; with target y 20 it is 40.
                const float height =
                    std::max(source.y, target.y) + float(getCellHeight()) * GameConfig_Play::s_fHeight_erupt - source.y;
                piece->runAction(engine::JumpTo::create(duration, target, height, 1));
            }
        }
        // The erupting piece is redrawn from its record even when it threw nothing, and holds the
        // phase for at least kStageChangeWait.
        if (engine::Node* node = getItem(erupt.x, erupt.y, kPieceLayer)) {
            if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(node))
                piece->change(model->getItemInfo(erupt.x, erupt.y), -1);
            longest = std::max(longest, kStageChangeWait);
        }
        app->effect_play("fx_29", false);
    }
    // Jumps are stored in twos, the cell left behind and then the landing cell. Integer division
    // ignores an unpaired last entry: 5 entries give 2 pairs.
    const size_t pairs = model->m_vJumpInfo.size() / 2;
    if (pairs > 0) {
        app->effect_play("fx_20", false);
        engine::ArmatureCache::instance().addFile("play_ani.bundle/mbfx.ExportJson");
    }
    for (size_t k = 0; k < pairs; ++k) {
        const GameModel_JumpInfo& left = model->m_vJumpInfo[2 * k];
        const GameModel_JumpInfo& landing = model->m_vJumpInfo[2 * k + 1];
        longest = std::max(longest, kJumpTime);
        if (GameWidget_ChessPiece* piece = getPiece(left.x, left.y)) {
            // Type and stage come from the jump entry, the bomb countdown from the cell's current
            // record. Only the cell left behind also gets a new count.
            piece->changeStatus(left.type, left.stage, GameWidget_ChessPiece::kAniChange,
                                model->getItemInfo(left.x, left.y)->getBoomCountdown(), piece->getShownTag());
            piece->setCount(left.count);
            playJumpEffect(piece);
        }
        if (GameWidget_ChessPiece* piece = getPiece(landing.x, landing.y)) {
            piece->changeStatus(landing.type, landing.stage, GameWidget_ChessPiece::kAniChange,
                                model->getItemInfo(landing.x, landing.y)->getBoomCountdown(), piece->getShownTag());
            playJumpEffect(piece);
        }
        app->effect_play("fx_44", false);
    }
    if (model->hasPiece_changeByRemoeSur()) {
        const auto& changes = model->m_vSurroundChange;
        for (size_t i = 0; i + 1 < changes.size(); i += 2) {
            GameModel_ChessItemInfo* record = model->getItemInfo(changes[i], changes[i + 1]);
            if (GameWidget_ChessPiece* piece = getPiece(changes[i], changes[i + 1]))
                piece->change(record, -1);
            // Indexed directly by stage, hence the empty slot 0; the range check below keeps every
            // other stage out of the table.
            static const char* const kStageSounds[] = {nullptr, "fx_15", "fx_16", "fx_17"};
            if (record->m_nType == PieceType::Stage && record->m_nStage >= 1 && record->m_nStage <= 3)
                app->effect_play(kStageSounds[record->m_nStage], false);
        }
        // Emptied once shown, so the next round does not replay these changes. The eruption and
        // jump lists are refreshed in the end phase instead.
        model->m_vSurroundChange.clear();
    }
    setGameStatus(kPhaseSurroundEnd, longest);
}

void GameWidget_Chessboard::func_roundFrame_willRemoveBlock_surround_erupt_end(engine::Node*)
{
    if (GameModel_Chessboard* model = getModel()) {
        model->refreshInfo_erupt();
        model->refreshInfo_jump();
    }
    setGameStatus(kPhaseRemove, 0);
}

// Runs every pass of the drop in the model at once, moving tags to their final cells, and only
// then gives each piece a single sequence covering its whole path. The first pass uses the drops
// the controller already holds; each later one is produced by piece_autoDrop in the loop
// condition.
void GameWidget_Chessboard::func_roundFrame_drop_begin(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    const float step = GameConfig_Play::s_fTime_drop;
    std::vector<Mover> movers;
    int pass = 0;
    do {
        const std::vector<GameModel_PieceDrop> drops = m_ctrlDrop.drops();
        std::vector<engine::Node*> passNodes;
        for (const GameModel_PieceDrop& drop : drops) {
            // newIndex 0 marks a piece already on the board; a positive value is a 1-based index
            // into m_vNewItems.
            if (drop.newIndex != 0)
                continue;
            engine::Node* node = getItem(drop.fromX, drop.fromY, kPieceLayer);
            if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(node)) {
                auto known = std::find_if(movers.begin(), movers.end(),
                                          [piece](const Mover& m) { return m.piece.get() == piece; });
                if (known != movers.end())
                    known->path.push_back(getItemPos(drop.toX, drop.toY));
                else
                    movers.push_back({piece, {getItemPos(drop.toX, drop.toY)}, 0});
            }
            // Nodes are collected before any tag changes, because one drop's target can be
            // another's source. If (2,2) moves to (2,3) while (2,3) moves to (2,4), retagging at
            // once could leave two nodes claiming (2,3). Every node is pushed, piece or not, to
            // keep the index of the next walk in step.
            passNodes.push_back(node);
        }
        size_t i = 0;
        for (const GameModel_PieceDrop& drop : drops) {
            if (drop.newIndex != 0)
                continue;
            setItemTag(drop.toX, drop.toY, passNodes[i++]);
        }
        for (const GameModel_PieceDrop& drop : drops) {
            engine::log("1willDropPiece.size:%d", int(drops.size()));
            if (drop.newIndex <= 0 || size_t(drop.newIndex) > model->m_vNewItems.size())
                continue;
            engine::Node* node =
                addItemEx(drop.fromX, drop.fromY, drop.toX, drop.toY, &model->m_vNewItems[size_t(drop.newIndex - 1)]);
            if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(node)) {
                // A piece from a later pass is hidden until its turn, or it would sit at its entry
                // cell from the start.
                if (pass != 0)
                    piece->setVisible(false);
                movers.push_back({piece, {getItemPos(drop.toX, drop.toY)}, pass});
            }
        }
        ++pass;
    } while (m_ctrlDrop.piece_autoDrop(model));

    for (const Mover& mover : movers) {
        std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
        if (mover.start > 0) {
            // With a step of 0.1, a piece created in pass 2 waits 0.2 seconds, appears, and then
            // starts to move.
            steps.emplace_back(engine::DelayTime::create(float(mover.start) * step));
            steps.emplace_back(engine::Show::create());
        }
        for (engine::Vec2 point : mover.path)
            steps.emplace_back(engine::MoveTo::create(step, point));
        engine::WeakPtr<GameWidget_ChessPiece> weak(mover.piece.get());
        steps.emplace_back(engine::CallFunc::create([this, weak] {
            // The piece may be gone or have had its tag cleared by the time it lands, so both are
            // checked. Tags are cell index plus 1: with 9 columns, tag 23 gives 22, which is
            // column 4, row 2.
            GameWidget_ChessPiece* piece = weak.get();
            if (!piece || piece->getTag() < 1)
                return;
            const int cols = getModel()->getCols();
            const int tag = piece->getTag() - 1;
            piece->setLandAni(getModel()->getItemInfo(tag % cols, tag / cols));
        }));
        mover.piece->runAction(engine::Sequence::create(std::move(steps)));
    }
    stopAllActions();
    // No mover has more path points than passes left from its start, so step times the pass count
    // covers the longest journey: 4 passes of 0.1 take 0.4 seconds.
    setGameStatus(kPhaseDropEnd, step * float(pass));
}

// Cleans up released nodes, updates the land in the model and redraws the pieces before looking
// for new groups, so the search sees the board as it lies after the drop.
void GameWidget_Chessboard::func_roundFrame_drop_end(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    runc_removeAllItemByTag_0();
    MGF_App::getInstance()->postNotify("notify_chessboard_boss_change", "", true);
    model->piece_clear_allLandInfo();
    model->GrassLandAddCount();
    model->piece_check_byLand();
    refresh_board(kPieceLayer);
    // Groups formed by the drop start another removal at once, which is how chains arise;
    // otherwise the board settles after a short wait.
    if (model->piece_check_canRemove()) {
        model->checkFusionRemoveInfo();
        setGameStatus(kPhaseRemoveBegin, 0);
    } else {
        setGameStatus(kPhaseSettled, kSettleWait);
    }
}
