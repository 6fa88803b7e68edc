// Removal: the special effects of long runs and crossings, the removal of marked pieces with their flights to the
// goal bar, and the hand-over of the removal to the model.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_ChessItemLogic.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/BezierBy.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
/// Goal flights built since the last removal phase began; each takes off a little after the one before.
int s_nGoalFlyCount = 0;

constexpr int kBombGoal = 100; ///< goals from here on are a collectable bomb's goal slot plus this
constexpr int kFlyZ = 128;
constexpr int kExplosionZ = 66;
constexpr int kSparkZ = 65;
constexpr int kLandingZ = 64;
constexpr float kCrossScale = 1.5f;
constexpr float kLandingScale = 1.5f;
constexpr float kSparkTail = 0.06f;
constexpr float kGroupPad = 0.1f;
constexpr float kFusionDelay = 0.2f;
constexpr float kFusionStep = 0.2f;
constexpr float kCleanupWait = 0.1f;
constexpr float kGrow = 1.2f;
constexpr float kShrink = 0.1f;
constexpr float kFlyShrink = 0.4f;
constexpr float kBombFlyExtra = 0.1f;
constexpr int kBombGoalPenalty = 5;
// A shorter delay is left out of the sequence instead of becoming an action of its own.
constexpr float kLeastDelay = 0.01f;
constexpr int kExplosionEffect = 1;
constexpr int kSparkEffect = 2;
constexpr int kCrossEffect = 5;

// Effects are numbered, and this and effectMovement turn one number into the matching pair of
// names: 5 gives play_fx_5 and fx_5.
std::string effectArmature(int n)
{
    return "play_fx_" + std::to_string(n);
}

std::string effectMovement(int n)
{
    return "fx_" + std::to_string(n);
}

// Must be set on an armature whose movement has been started, since only its Complete event
// retires the effect; hide is passed on to that step.
void whenComplete(engine::Armature* armature, bool hide)
{
    armature->getPlayer().setMovementCallback(
        [hide](engine::Armature* a, engine::MovementEvent event, const std::string&) {
            if (event == engine::MovementEvent::Complete)
                BoardViewHelper::retireAfterMovement(a, hide);
        });
}

float length(engine::Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Returns null for types outside the fruit range, which callers take as "no sound". The table has
// to keep one entry for each type from FruitFirst to FruitLast.
const char* groupSound(int type)
{
    static const char* const kSounds[] = {"fx_21", "fx_22", "fx_23", "fx_24", "fx_25", "fx_26", "fx_26_1"};
    if (type < PieceType::FruitFirst || type > PieceType::FruitLast)
        return nullptr;
    return kSounds[type - PieceType::FruitFirst];
}
} // namespace

// Gives the cells with a raised count as a flat list of x, y. It is a copy, and it has to be taken
// before the removal phase begins, as that phase clears the model's list.
std::vector<int> GameWidget_Chessboard::countRiseCells() const
{
    const auto& rises = getModel()->m_vCountRise;
    return {rises.begin(), rises.end()};
}

// Picks one effect per visit. The controller moves on to the next group that deserves one, the
// effect is started, and the phase that follows is timed to it. The flight phases set
// kPhaseSpecialEffect again, and when nothing is left the sequence moves to kPhaseEffectsEnd.
void GameWidget_Chessboard::func_removeAni_specialEfficacy(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    m_ctrlSpecialEfficacy.next(model->m_vRemoveInfo);
    const int index = m_ctrlSpecialEfficacy.index();
    // With an empty list every index from 0 up is past the end, so front() below is not reached.
    if (index == -1 || index >= int(model->m_vRemoveInfo.size())) {
        setGameStatus(kPhaseEffectsEnd, 0);
        return;
    }
    const std::vector<int> cells = countRiseCells();
    const GameModel_PieceRemove& first = model->m_vRemoveInfo.front();
    const GameModel_PieceRemove& chosen = model->m_vRemoveInfo[size_t(index)];
    // The flight phase starts only after the explosion's own time plus a pause.
    const float explosion =
        GameConfig_Play::s_fTime_removeAni_explosion_fly + GameConfig_Play::s_fTime_removeAni_explosion_wait;
    // Mode 1 plays a cross and needs no flight. Modes 2 and 3 both play an explosion and then send
    // sparks to the raised cells; mode 3 adds a landing effect on each of them.
    switch (m_ctrlSpecialEfficacy.mode()) {
    case 1:
        func_removeAni_cross_ex(first.x, first.y);
        stopAllActions();
        setGameStatus(kPhaseSpecialEffect, GameConfig_Play::s_fTime_removeAni_explosion_fly);
        break;
    case 2:
    case 3:
        func_removeAni_explosion_ex(chosen.x, chosen.y, cells);
        stopAllActions();
        setGameStatus(m_ctrlSpecialEfficacy.mode() == 2 ? kPhaseFly : kPhaseFlyBig, explosion);
        break;
    default: setGameStatus(kPhaseEffectsEnd, 0);
    }
}

// Sends sparks without landing effects. The wait is the same when there is nothing to remove, so
// the phase always passes on.
void GameWidget_Chessboard::func_removeAni_fly(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    if (!model->m_vRemoveInfo.empty()) {
        const GameModel_PieceRemove& first = model->m_vRemoveInfo.front();
        func_removeAni_fly_ex(GameConfig_Play::s_fTime_removeAni_Fly, first.x, first.y, countRiseCells(), false);
    }
    setGameStatus(kPhaseSpecialEffect, GameConfig_Play::s_fTime_removeAni_Fly);
}

// As func_removeAni_fly, but with a landing effect on each target cell.
void GameWidget_Chessboard::func_removeAni_fly_big(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    if (!model->m_vRemoveInfo.empty()) {
        const GameModel_PieceRemove& first = model->m_vRemoveInfo.front();
        func_removeAni_fly_ex(GameConfig_Play::s_fTime_removeAni_Fly, first.x, first.y, countRiseCells(), true);
    }
    setGameStatus(kPhaseSpecialEffect, GameConfig_Play::s_fTime_removeAni_Fly);
}

// The sound plays even if the picture cannot be loaded. The raised cells are not needed here; the
// flight phase reads them afresh.
void GameWidget_Chessboard::func_removeAni_explosion_ex(int x, int y, const std::vector<int>&)
{
    if (engine::Armature* effect = BoardViewHelper::armature(effectArmature(kExplosionEffect))) {
        effect->setPosition(getItemPos(x, y));
        addChild(effect, kExplosionZ);
        if (BoardViewHelper::playMovement(effect, effectMovement(kExplosionEffect)))
            whenComplete(effect, false);
    }
    MGF_App::getInstance()->effect_play("fx_40", false);
}

// Adds particles to the cross and scales it up only if its movement exists. Unlike the explosion,
// it is retired with hide set.
void GameWidget_Chessboard::func_removeAni_cross_ex(int x, int y)
{
    if (engine::Armature* effect = BoardViewHelper::armature(effectArmature(kCrossEffect))) {
        effect->setPosition(getItemPos(x, y));
        addChild(effect, kExplosionZ);
        addParticle(x, y, "z", 4);
        if (effect->getPlayer().hasMovement(effectMovement(kCrossEffect))) {
            effect->setScale(kCrossScale);
            effect->getPlayer().play(effectMovement(kCrossEffect));
            whenComplete(effect, true);
        }
    }
    MGF_App::getInstance()->effect_play("fx_41", false);
}

// Sends one spark from the start cell to each listed cell along a bent curve, all at once and all
// taking the same duration, so near and far targets are reached together.
void GameWidget_Chessboard::func_removeAni_fly_ex(float duration, int x, int y, const std::vector<int>& cells,
                                                  bool landing)
{
    const engine::Vec2 start = getItemPos(x, y);
    for (size_t i = 0; i + 1 < cells.size(); i += 2) {
        // Prepared and hidden before the flight, then shown by the spark's own sequence on
        // arrival. The pointer is captured there, which keeps it valid until then.
        engine::Ptr<engine::Armature> land;
        if (landing) {
            land = BoardViewHelper::armature("play_fx_14");
            if (land) {
                land->setScale(kLandingScale);
                land->setPosition(getItemPos(cells[i], cells[i + 1]));
                land->setVisible(false);
                addChild(land.get(), kLandingZ);
            }
        }
        engine::Armature* spark = BoardViewHelper::armature(effectArmature(kSparkEffect));
        if (!spark)
            continue;
        const engine::Vec2 d = getItemPos(cells[i], cells[i + 1]) - start;
        spark->setPosition(start);
        addChild(spark, kSparkZ);
        // The picture points up at rotation 0: a target straight above gives 90 - 90 = 0, one
        // straight to the right gives 90 - 0 = 90.
        spark->setRotation(90 - std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>);
        if (!BoardViewHelper::playMovement(spark, effectMovement(kSparkEffect)))
            continue;
        // Points are offsets from the start, and the control points lie to the right of the
        // flight, so the path bows that way. For d = (100, 0) they are (0, -100) and (100, -50),
        // ending at (100, 0). The curve therefore grows with the distance.
        const engine::BezierPath path{{d.y, -d.x}, {d.x + d.y / 2, d.y - d.x / 2}, d};
        std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
        steps.emplace_back(
            engine::Spawn::create(engine::BezierBy::create(duration, path), engine::RotateBy::create(duration, 360)));
        // The spark rests on the target for a moment, and the landing effect appears before the
        // spark is hidden, so there is no gap between them.
        steps.emplace_back(engine::DelayTime::create(kSparkTail));
        if (landing) {
            steps.emplace_back(engine::CallFunc::create([land] {
                if (!land)
                    return;
                land->setVisible(true);
                // The landing's movement is named without the underscore of the others.
                if (BoardViewHelper::playMovement(land.get(), "fx14"))
                    whenComplete(land.get(), false);
            }));
        }
        steps.emplace_back(engine::Hide::create());
        steps.emplace_back(engine::RemoveSelf::create());
        spark->runAction(engine::Sequence::create(std::move(steps)));
    }
}

// Starts the removal animations without removing anything from the model yet. Raised counts are
// shown first, then the silent removals and the groups, each pushing longest up by reference. The
// end phase comes after that time, when the last piece should have left.
void GameWidget_Chessboard::func_roundFrame_remove_begin(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    float longest = 0;
    // Flights are staggered by this count, so without the reset the first one would wait for all
    // those of earlier removals.
    s_nGoalFlyCount = 0;
    model->piece_setGoalStatus_allWillRemovePieceEx();
    const auto& rises = model->m_vCountRise;
    for (size_t i = 0; i + 1 < rises.size(); i += 2) {
        if (GameWidget_ChessPiece* piece = getPiece(rises[i], rises[i + 1]))
            piece->setCount(model->getItemInfo(rises[i], rises[i + 1])->m_nCount);
    }
    // Cleared only now, because the special effects before this phase read the same list to find
    // their targets.
    model->m_vCountRise.clear();
    removeSilent(longest);
    for (const GameModel_PieceRemove& group : model->m_vRemoveInfo)
        removeGroup(group, longest);
    model->piece_setGoalStatus_allWillRemovePiece();
    setGameStatus(kPhaseRemoveEnd, longest);
}

// Removes pieces that belong to no group, such as collected bombs. The list is a flat row of x, y
// and is emptied at the end so that it is used once.
void GameWidget_Chessboard::removeSilent(float& longest)
{
    GameModel_Chessboard* model = getModel();
    const GameModel_Chessboard::Bytes silent = model->m_vSilentRemove;
    // Marking has a loop of its own, so a cell with no drawn node, which the second loop skips, is
    // still marked for removal.
    for (size_t i = 0; i + 1 < silent.size(); i += 2)
        model->getItemInfo(silent[i], silent[i + 1])->m_bWillRemove = 1;
    for (size_t i = 0; i + 1 < silent.size(); i += 2) {
        const int x = silent[i];
        const int y = silent[i + 1];
        engine::Node* node = getItem(x, y, kPieceLayer);
        if (!node)
            continue;
        const GameModel_ChessItemInfo record = *model->getItemInfo(x, y);
        setItemAni(x, y, GameWidget_ChessPiece::kAniSelected);
        // A piece may be caught in the middle of a move. Stopping it could leave it between cells,
        // so it is put back on its cell before the removal action starts.
        node->stopAllActions();
        node->setPosition(getItemPos(x, y));
        node->setTag(0);
        const engine::Vec2 to = getChessItemMovetoPointByRemove(x, y);
        engine::FiniteTimeAction* action = nullptr;
        // A Stage piece with no place to fly to disappears without the usual grow and shrink.
        if (to == engine::Vec2{} && record.m_nType == PieceType::Stage) {
            action = engine::RemoveSelf::create();
        } else {
            int goal = record.m_nGoalSlot;
            if (record.BombCanCollect()) {
                // Adding kBombGoal tells the later steps that this is a bomb: slot 2 becomes 102.
                goal = int(record.m_nBombGoalSlot) + kBombGoal;
                if (model->getRuleInfo(x, y)->isLockSky())
                    play_ani_breakIce(x, y);
            }
            action = static_getRemoveAction(longest, to, node->getPosition(), goal, 0);
            // A bomb flight starts from the current longest, so this gap spaces collected bombs
            // one after another.
            longest += kGroupPad;
        }
        node->runAction(action);
        addAndPlay_armatureAni(node, "play_fx_4", "fx_4", nullptr);
        addParticleByChangeItem(x, y, 0);
    }
    model->m_vSilentRemove.clear();
}

// Handles one group in one of two ways. In a fusion the other pieces slide into the anchor, which
// changes type; in a plain removal every cell of the row and column is removed, the anchor last.
void GameWidget_Chessboard::removeGroup(const GameModel_PieceRemove& group, float& longest)
{
    GameModel_Chessboard* model = getModel();
    const int ax = group.x;
    const int ay = group.y;
    if (group.fusionType != 0) {
        engine::Node* anchor = getItem(ax, ay, kPieceLayer);
        if (!anchor)
            return;
        // The delay equals the time the others need to slide in, so the anchor changes just as
        // they arrive.
        func_fusionChess_fusion(group, longest, kFusionDelay);
        // A pattern only: an action drives one node at a time, so each piece gets its own clone.
        engine::Ptr<engine::FiniteTimeAction> gather = engine::Sequence::create(
            engine::MoveTo::create(kFusionStep, anchor->getPosition()), engine::RemoveSelf::create());
        if (group.hasRowRun()) {
            for (int x = group.colFirst; x <= group.colLast; ++x) {
                if (x != ax)
                    func_fusionChess_remove(x, ay, gather->clone());
            }
        }
        for (int y = group.rowFirst; y <= group.rowLast; ++y) {
            if (y != ay)
                func_fusionChess_remove(ax, y, gather->clone());
        }
        longest += kGroupPad;
        return;
    }
    // The sound follows the anchor's type, and a type without a sound stays silent.
    if (const GameModel_ChessItemInfo* piece = model->getItemInfo(ax, ay)) {
        if (const char* sound = groupSound(piece->m_nType))
            MGF_App::getInstance()->effect_play(sound, false);
    }
    // The anchor is left out of both runs and removed once at the end. For columns 2 to 4 and rows
    // 1 to 3 crossing at (3,2) the order is (2,2), (4,2), (3,3), (3,1), (3,2). Handled twice, a
    // locked anchor would lose its lock and then its piece in the same removal.
    if (group.hasRowRun()) {
        for (int x = group.colFirst; x < ax; ++x)
            func_removeChess_remove(x, ay, longest);
        for (int x = ax + 1; x <= group.colLast; ++x)
            func_removeChess_remove(x, ay, longest);
    }
    if (group.hasColumnRun()) {
        for (int y = group.rowLast; y > ay; --y)
            func_removeChess_remove(ax, y, longest);
        for (int y = ay - 1; y >= group.rowFirst; --y)
            func_removeChess_remove(ax, y, longest);
    }
    func_removeChess_remove(ax, ay, longest);
}

// Starts the removal of one cell's piece. A locked cell uses up the hit: the lock breaks and the
// piece stays.
void GameWidget_Chessboard::func_removeChess_remove(int x, int y, float& longest)
{
    GameModel_Chessboard* model = getModel();
    GameModel_ChessRuleInfo* cell = model->getRuleInfo(x, y);
    if (cell->isLockSky()) {
        cell->unlockSky();
        play_ani_breakIce(x, y);
        return;
    }
    engine::Node* node = getItem(x, y, kPieceLayer);
    // A piece that the removal keeps (a goal piece whose count rose, an obstacle that only changed) stays drawn.
    const GameModel_ChessItemInfo* record = model->getItemInfo(x, y);
    if (!node || !record || !record->m_bWillRemove)
        return;
    // Must come before the tag is cleared, because the piece is looked up by its cell. From tag 0
    // on, the cell no longer finds this node, and the clean-up at the end of the phase will take
    // it.
    setItemAni(x, y, GameWidget_ChessPiece::kAniSelected);
    node->setTag(0);
    const engine::Vec2 to = getChessItemMovetoPointByRemove(x, y);
    node->runAction(static_getRemoveAction(longest, to, node->getPosition(), record->m_nGoalSlot, 0));
    // The effect is created one step above the piece and is moved here to one step below it.
    if (engine::Armature* effect = addAndPlay_armatureAni(node, "play_fx_4", "fx_4", nullptr))
        effect->setLocalZOrder(node->getLocalZOrder() - 1);
    addParticleByChangeItem(x, y, 0);
}

// Changes the anchor to the fused type after d. If that was the last stage, the piece does not
// stay: it is handed a removal action as well and leaves the board, possibly towards the goal bar.
void GameWidget_Chessboard::func_fusionChess_fusion(const GameModel_PieceRemove& group, float& longest, float d)
{
    const int x = group.x;
    const int y = group.y;
    const float k = kFusionStep;
    // Raised before the check for a missing piece, so the phase lasts long enough for the pieces
    // sliding in.
    longest = std::max(longest, d + k);
    GameModel_Chessboard* model = getModel();
    GameModel_ChessRuleInfo* cell = model->getRuleInfo(x, y);
    GameWidget_ChessPiece* piece = getPiece(x, y);
    if (!piece)
        return;
    GameModel_ChessItemInfo* record = model->getItemInfo(x, y);
    engine::FiniteTimeAction* action = nullptr;
    const bool finished = GameModel_ChessItemLogic::isFusionEnd(record);
    if (record && finished) {
        piece->setTag(0);
        model->piece_setGoalStatus_piece(*record);
        const engine::Vec2 to = getChessItemMovetoPointByRemove(x, y);
        // Starting from 0 makes the call report this piece's own time instead of the phase's; d is
        // added because the action runs only after the change.
        float t = 0;
        action = static_getRemoveAction(t, to, piece->getPosition(), record->m_nGoalSlot, k);
        longest = std::max(longest, d + t);
    }
    piece->runAction_changeStatus(d, group.fusionType, group.fusionStage, action);
    if (engine::Armature* effect = addAndPlay_armatureAni(piece, "play_fx_4", "fx_4", nullptr)) {
        effect->getPlayer().pause();
        effect->runAction(engine::Sequence::create(engine::Hide::create(), engine::DelayTime::create(d),
                                                   engine::CallFunc::create([this, effect, x, y] {
                                                       effect->getPlayer().resume();
                                                       addParticleByChangeItem(x, y, 0);
                                                   })));
        effect->setLocalZOrder(piece->getLocalZOrder() - 1);
    }
    // Unlike in a plain removal, a lock does not shield the cell: it breaks and the fusion goes
    // ahead.
    if (cell->isLockSky()) {
        cell->unlockSky();
        play_ani_breakIce(x, y);
        if (record && finished) {
            addParticleByChangeItem(x, y, 0);
            record->m_bWillRemove = 1;
        }
    }
    if (!record)
        return;
    MGF_App* app = MGF_App::getInstance();
    if (record->m_nType == PieceType::EggThree) {
        // Indexed by stage, with slot 0 unused; the check below limits it to 1 to 3.
        static const char* const kStageSounds[] = {nullptr, "fx_13", "fx_14", "fx_28"};
        if (record->m_nStage >= 1 && record->m_nStage <= 3)
            app->effect_play(kStageSounds[record->m_nStage], false);
    } else if (record->m_nType == PieceType::EggTwo) {
        // Stage 2 plays this in addition to the sound that every EggTwo fusion plays.
        if (record->m_nStage == 2)
            app->effect_play("fx_27", false);
        app->effect_play("fx_12", false);
    }
}

// Lets one piece slide into the anchor. A lock on its cell breaks but does not save the piece.
void GameWidget_Chessboard::func_fusionChess_remove(int x, int y, engine::FiniteTimeAction* action)
{
    if (!action) {
        engine::log("func_removeChess_fusion action is null");
        return;
    }
    // Keeps the action alive during the call and lets it go if there is no node to run it.
    engine::Ptr<engine::FiniteTimeAction> held = action;
    GameModel_Chessboard* model = getModel();
    GameModel_ChessRuleInfo* cell = model->getRuleInfo(x, y);
    if (cell->isLockSky()) {
        cell->unlockSky();
        play_ani_breakIce(x, y);
    }
    if (engine::Node* node = getItem(x, y, kPieceLayer)) {
        node->setTag(0);
        node->runAction(held.get());
        if (engine::Armature* effect = addAndPlay_armatureAni(node, "play_fx_4", "fx_4", nullptr))
            effect->setLocalZOrder(node->getLocalZOrder() - 1);
    }
    // Marked even when nothing is drawn on the cell, so the model and the picture do not drift
    // apart.
    model->getItemInfo(x, y)->m_bWillRemove = 1;
}

// Builds the action that takes a piece off the board and raises longest to cover it. A zero target
// means "no goal", and the piece grows and shrinks on the spot; any other target makes it fly
// there, report the hit and vanish. The action is only returned, so the caller has to run it.
engine::FiniteTimeAction* GameWidget_Chessboard::static_getRemoveAction(float& longest, engine::Vec2 to,
                                                                        engine::Vec2 from, int goal, float delay)
{
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    float t = 0;
    if (to == engine::Vec2{}) {
        const float n = GameConfig_Play::s_fTime_removeNormal;
        if (delay >= kLeastDelay)
            steps.emplace_back(engine::DelayTime::create(delay));
        steps.emplace_back(engine::ScaleTo::create(n / 2, kGrow));
        steps.emplace_back(engine::ScaleTo::create(n / 2, kShrink));
        steps.emplace_back(engine::RemoveSelf::create());
        t = n;
    } else {
        float f = GameConfig_Play::s_fTime_removeGoal;
        // Above 1 the speed decides and flights take longer the farther they go: 600 at a speed of
        // 1200 takes 0.5 seconds. Otherwise all take the fixed time.
        if (GameConfig_Play::s_fTime_removeGoalFlyV > 1)
            f = length(to - from) / GameConfig_Play::s_fTime_removeGoalFlyV;
        // Each flight leaves a little after the one before: with an offset of 0.05, the third
        // waits 0.1 seconds.
        const float offset = GameConfig_Play::s_fTime_removeGoalFlyOff * float(s_nGoalFlyCount);
        float start = delay + offset;
        if (goal >= kBombGoal) {
            f += kBombFlyExtra;
            // Bombs leave only after everything timed so far: with longest at 0.5 and an offset of
            // 0.1 they start at 0.6.
            start = longest + offset;
        }
        steps.emplace_back(engine::DelayTime::create(start));
        // Raised only after the wait, so the piece keeps its usual depth until it takes off.
        steps.emplace_back(BoardViewHelper::switchZOrder(kFlyZ));
        // The two scalings share the flight time, 7/8 stretched and 1/8 shrinking, so the piece is
        // smallest on arrival: with f at 0.8 that is 0.7 and 0.1 seconds.
        steps.emplace_back(engine::Spawn::create(
            engine::MoveTo::create(f, to), engine::Sequence::create(engine::ScaleTo::create(f * 7 / 8, 1.0f, kGrow),
                                                                    engine::ScaleTo::create(f / 8, kFlyShrink))));
        // The goal bar is told on arrival and not at take-off, so its number changes when the
        // piece gets there.
        steps.emplace_back(engine::CallFunc::create([this, goal] { funct_hitGoalItems(goal); }));
        if (goal >= kBombGoal)
            steps.emplace_back(engine::CallFunc::create([this, to] { BombPlayEffects(to, 0); }));
        steps.emplace_back(engine::RemoveSelf::create());
        t = start + f;
        ++s_nGoalFlyCount;
    }
    longest = std::max(longest, t);
    return engine::Sequence::create(std::move(steps));
}

// Finds where on the goal bar a removed piece should fly. Collectable bombs use their own goal
// slot, others the normal one. Slots count from 1, so slot 3 reads point 2; 0, a slot past the end
// or a missing record gives the zero vector, which means plain removal.
engine::Vec2 GameWidget_Chessboard::getChessItemMovetoPointByRemove(int x, int y)
{
    const GameModel_ChessItemInfo* record = getModel()->getItemInfo(x, y);
    if (!record)
        return {};
    const int n = record->BombCanCollect() ? int(record->m_nBombGoalSlot) : record->m_nGoalSlot;
    if (n < 1 || n > int(m_vecGoalPoints.size()))
        return {};
    return m_vecGoalPoints[size_t(n - 1)];
}

// Tells the goal bar that a piece has arrived. A normal goal sends just its slot, while a bomb
// also lowers the goal's done value and sends slot, new value and required amount.
void GameWidget_Chessboard::funct_hitGoalItems(int goal)
{
    std::string payload;
    if (goal < kBombGoal) {
        payload = std::to_string(goal);
    } else {
        const int n = goal - kBombGoal;
        auto& goals = getModel()->m_vGoals;
        if (n < 1 || n > int(goals.size()))
            return;
        GameModel_ItemGoal& g = goals[size_t(n - 1)];
        // Held at 0 because the field is unsigned and would wrap: 12 becomes 7, 3 becomes 0. For
        // slot 2 with 20 required, the first gives "2,7,20".
        const int done = std::max(0, int(g.done) - kBombGoalPenalty);
        payload = std::to_string(n) + "," + std::to_string(done) + "," + std::to_string(g.required);
        g.done = uint16_t(done);
    }
    MGF_App::getInstance()->postNotify("notify_chessboard_hit_GoalBarItem", payload, true);
}

// Completes the removal once the animations are over: the model drops its marked pieces, the rest
// are redrawn from their records, leftover nodes are cleared, and the next phase is chosen. The
// model goes first, as the redraw and the drop both rely on its new state.
void GameWidget_Chessboard::func_roundFrame_remove_end(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    model->piece_remove_allWillRemovePiece();
    MGF_App::getInstance()->postNotify("notify_chessboard_goal_change", "", true);
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x) {
            GameWidget_ChessPiece* piece = getPiece(x, y);
            GameModel_ChessItemInfo* record = model->getItemInfo(x, y);
            // Intermittent pieces are left as drawn; others are set back to their resting
            // animation.
            if (piece && record->m_nType != PieceType::Intermittent)
                piece->changeStatus(record->m_nType, record->m_nStage, GameWidget_ChessPiece::kAniRest,
                                    record->getBoomCountdown(), piece->getShownTag());
        }
    }
    runc_removeAllItemByTag_0();
    // This works out the first pass of the drop, which func_roundFrame_drop_begin then reads from
    // the controller.
    const bool moved = m_ctrlDrop.piece_autoDrop(model);
    if (moved) {
        setGameStatus(kPhaseDrop, 0);
    } else if (m_bDropRequested) {
        // A request brings on the drop phase even though nothing moved; it is cleared so that it
        // counts once.
        m_bDropRequested = false;
        setGameStatus(kPhaseDrop, 0);
    } else if (model->piece_check_canRemove()) {
        // Nothing fell but groups remain, so the next removal starts without a drop in between.
        model->checkFusionRemoveInfo();
        setGameStatus(kPhaseRemoveBegin, 0);
    } else {
        setGameStatus(kPhaseSettled, 0.6f);
    }
}

// Clears every node that gave up its cell. Actions still running on it are cut off, so a flight
// that has not arrived would never report its hit; that is why the phases wait for longest before
// coming here.
void GameWidget_Chessboard::runc_removeAllItemByTag_0()
{
    engine::Node* pieces = getItemLayer(kPieceLayer);
    // Copy first: the clean-up's own actions remove children later, never during this walk.
    const std::vector<engine::Ptr<engine::Node>> children = pieces->getChildren();
    for (const auto& child : children) {
        if (child->getTag() != 0)
            continue;
        child->stopAllActions();
        child->setVisible(false);
        child->runAction(
            engine::Sequence::create(engine::DelayTime::create(kCleanupWait), engine::RemoveSelf::create()));
    }
}
