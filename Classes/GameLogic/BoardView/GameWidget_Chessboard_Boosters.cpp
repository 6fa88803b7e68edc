// Boosters on the board: choosing one, marking its target, and its effect and removals.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_ChessItemLogic.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/BoardView/PieceArt.h"
#include "GameLogic/Common/GameAction_Shake2D.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {
// Siblings with a higher value are drawn on top. The sparkle sits one step above the tool because
// propShovel plays both on the same cell, and the rain has the highest value of the set.
constexpr int kArrowZ = 16;
constexpr int kVehicleZ = 64;
constexpr int kToolZ = 65;
constexpr int kSparkleZ = 66;
constexpr int kRainZ = 256;
constexpr int kFlyZ = 128;
// Vehicle speeds are distances per second: a run's time is its length divided by the speed, so the
// timing follows the cell width and the number of columns.
constexpr float kTractorSpeed = 800;
constexpr float kHunterSpeed = 1800;
constexpr float kVehicleSlowdown = 1.2f;
constexpr float kFadeIn = 0.05f;
constexpr float kRetireWait = 0.1f;
constexpr float kCleanupTime = 2;
constexpr float kRainFade = 4;
constexpr float kCrackWait = 0.4f;
constexpr float kCrackShake = 0.3f;
constexpr float kCrackShakeStrength = 32;
constexpr float kRainSpreadY = 30;
// In func_removeAniEx a piece that shrinks in place skips its wait if the delay is no longer than
// this; pieces that fly to a goal keep even a tiny delay.
constexpr float kLeastDelay = 0.06f;
constexpr float kGrow = 1.2f;
constexpr float kShrink = 0.1f;
constexpr float kFlyShrink = 0.3f;
/// Without its picture a booster's effect still lasts this long, so that the round goes on.
constexpr float kEffectStandIn = 0.5f;

void play(const char* name)
{
    MGF_App::getInstance()->effect_play(name, false);
}

void post(const std::string& name, const std::string& text)
{
    MGF_App::getInstance()->postNotify(name, text, true);
}

float length(engine::Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}
} // namespace

// Zero and negative ids are dropped here, so such a payload leaves a booster that is already
// chosen untouched. Cancelling goes through fun_game_op_prop instead.
void GameWidget_Chessboard::fun_game_chose_prop(const std::string& payload)
{
    const int id = MGF_Helper::string_atoi(payload, 0);
    if (id > 0)
        setPropOp(uint8_t(id));
}

void GameWidget_Chessboard::fun_game_op_prop(const std::string& payload)
{
    // Sent before the answer is handled, because both branches can end in disSelectPropItem, which
    // resets m_nPropId to 0 and would lose the id that belongs in the message.
    post("notify_chessboard_propchose_show_yes_no", "0_" + std::to_string(m_nPropId));
    if (MGF_Helper::string_atob(payload))
        func_doPropOp();
    else
        disSelectPropItem();
}

void GameWidget_Chessboard::func_roundFrame_endEx(const std::string&)
{
    // A level that is over goes on to its result even without a move left, so a reshuffle cannot take a
    // finished level away.
    if (getModel()->findCanRemove() || getModel()->isEndPlay()) {
        setGameStatus(kPhaseAfter, 0);
        return;
    }
    setGameStatus(kPhaseNone, 0);
    scheduleReshuffle();
}

void GameWidget_Chessboard::func_after_playHitAni(const std::string&) {}

void GameWidget_Chessboard::BombCutDownTimePostNotify(const std::string&)
{
    GameModel_Chessboard* model = getModel();
    engine::Node* pieces = getItemLayer(kPieceLayer);
    const int cols = model->getCols();
    for (int i = 0; i < model->cellCount(); ++i) {
        const GameModel_ChessItemInfo* record = model->getItemInfo(i % cols, i / cols);
        // A piece's tag is its cell index plus one: with 9 columns, index 20 is cell (2, 2) and
        // has tag 21. Tag 0 is thereby free for pieces that are on their way out, which this
        // lookup skips.
        auto* piece = dynamic_cast<GameWidget_ChessPiece*>(pieces->getChildByTag(i + 1));
        if (!piece || !record->m_bBomb)
            continue;
        engine::Armature* armature = piece->getArmature();
        const int c = record->getBoomCountdown();
        PieceArt::showCountdown(armature, c);
        const int index = record->m_nType + GameWidget_ChessPiece::kBombArmatureOffset;
        const std::string normal =
            GameWidget_ChessPiece::movementName(index, record->m_nStage, GameWidget_ChessPiece::kAniBombNormal);
        const std::string warning =
            GameWidget_ChessPiece::movementName(index, record->m_nStage, GameWidget_ChessPiece::kAniChange);
        if (armature && armature->getPlayer().hasMovement(normal)) {
            if (c <= 2) {
                // Drops a half-second sequence still pending from an earlier countdown step, which
                // could otherwise switch the movement in the middle of the new one.
                armature->stopAllActions();
                // The callbacks share ownership of the armature, so it stays valid for as long as
                // either of them can still run.
                engine::Ptr<engine::Armature> held(armature);
                armature->runAction(engine::Sequence::create(
                    engine::CallFunc::create([held, normal] { BoardViewHelper::playMovement(held.get(), normal); }),
                    engine::DelayTime::create(0.5f),
                    engine::CallFunc::create([held, warning] { BoardViewHelper::playMovement(held.get(), warning); })));
            } else {
                BoardViewHelper::playMovement(armature, normal);
            }
        }
        if (c <= 3)
            BoardViewHelper::playMovement(armature, warning);
    }
}

void GameWidget_Chessboard::setPropOp(uint8_t id)
{
    if (id == 0)
        disSelectPropItem();
    m_nPropId = id;
    // These three work on the whole board and need no target, so they start at once, without the
    // yes/no question and without marking a cell.
    if (id == kPropPlusOne || id == kPropEggCracker || id == kPropCleanup) {
        func_doPropOp();
        return;
    }
    post("notify_chessboard_propchose_show_yes_no", "1_" + std::to_string(id));
    GameModel_Chessboard* model = getModel();
    // The suggested target is the first cell the booster can hit, searched row by row from row 2
    // and only from the middle column to the right: with 9 columns, from x = 4. If none qualifies,
    // nothing is marked and the touch coordinates keep their earlier values; func_doPropOp tests
    // them again before use.
    for (int y = 2; y < model->getRows(); ++y) {
        for (int x = model->getCols() / 2; x < model->getCols(); ++x) {
            if (model->canHitByProp(x, y, id)) {
                selectPropItem(x, y);
                return;
            }
        }
    }
}

void GameWidget_Chessboard::selectPropItem(int x, int y)
{
    selectItem(x, y);
    // The arrow is created on first use and then only moved, shown and hidden. If its picture
    // cannot be loaded the pointer stays null, the next selection tries again, and the target is
    // still recorded below.
    if (!m_pPropArrow) {
        m_pPropArrow = BoardViewHelper::spriteFrame("booster_arrow.png");
        if (m_pPropArrow) {
            m_pPropArrow->setAnchorPoint({0, 0});
            addChild(m_pPropArrow.get(), kArrowZ);
        }
    }
    if (m_pPropArrow) {
        m_pPropArrow->setVisible(true);
        m_pPropArrow->setPosition(getItemPos(x, y));
    }
    // These two fields are how the target reaches func_doPropOp once the player confirms.
    m_nTouchX = x;
    m_nTouchY = y;
}

void GameWidget_Chessboard::hidePropArrow()
{
    if (m_pPropArrow)
        m_pPropArrow->setVisible(false);
}

void GameWidget_Chessboard::disSelectPropItem()
{
    disSelectItem();
    hidePropArrow();
    m_nPropId = 0;
    // A negative x alone marks the target as missing, since func_doPropOp rejects an aimed booster
    // when either coordinate is below zero.
    m_nTouchX = -1;
    // Leaving booster mode also ends a tap selection, or the next tap would swap from a cell that is gone.
    m_bTapSelected = false;
    m_bTouchSelected = false;
}

// Runs the chosen booster in a fixed order: check the target, reset the model's step and goal
// records, spend the booster, then start its effect. The effects finish through
// func_propAni_begin, which relies on m_nPropId still holding the booster's id.
void GameWidget_Chessboard::func_doPropOp()
{
    GameModel_Chessboard* model = getModel();
    const int x = m_nTouchX;
    const int y = m_nTouchY;
    const bool aimed = m_nPropId == kPropShovel || m_nPropId == kPropTractor || m_nPropId == kPropHunter;
    // An aimed booster without a valid target is cancelled before anything is spent.
    if (aimed && (x < 0 || y < 0 || !model->canHitByProp(x, y, m_nPropId))) {
        disSelectPropItem();
        return;
    }
    model->clearPlayerStepInfo();
    model->piece_setGoalStatus_silentRemovePiece();
    // A refusal ends booster mode before any effect has started, so the pieces stay as they are.
    if (!BoardHost::get().useBooster(m_nPropId)) {
        disSelectPropItem();
        return;
    }
    switch (m_nPropId) {
    case kPropShovel: propShovel(x, y); break;
    case kPropFiveMoves:
        // The lock lasts only for this call: func_propAni_begin goes straight on to
        // func_propAni_end, which unlocks the board for this booster.
        setGameOperatingMode(false);
        model->func_addSteps();
        func_propAni_begin(nullptr);
        break;
    case kPropTractor: propTractor(y); break;
    case kPropPlusOne:
        model->piece_setGoalStatus_silentRemovePiece();
        model->piece_plusOneCountWithCollection();
        setGameOperatingMode(false);
        func_propAni_begin(nullptr);
        play("fx_36");
        break;
    case kPropHunter: propHunter(x, y); break;
    case kPropEggCracker: propEggCracker(); break;
    case kPropCleanup: propCleanup(); break;
    default: break;
    }
}

void GameWidget_Chessboard::propShovel(int x, int y)
{
    // Only the selection and the arrow are cleared here. disSelectPropItem would also reset
    // m_nPropId, and func_propAni_end could then no longer tell which booster has finished.
    disSelectItem();
    hidePropArrow();
    setGameOperatingMode(false);
    engine::Armature* tool = addAndPlay_armatureAni(x, y, kToolZ, "play_fx_7", "fx_7", nullptr, true);
    addAndPlay_armatureAni(x, y, kSparkleZ, "play_fx_13", "fx_13", nullptr, true);
    play("fx_32");
    if (!tool) {
        // Without the shovel's picture there is no "clean" event to wait for: dig at once.
        shovelClean(x, y);
        return;
    }
    // The frame callback can be called for many frame events, but the cell must be dug once. The
    // flag is shared on the heap because the lambda is not mutable and could not change a bool
    // captured by value.
    auto done = std::make_shared<bool>(false);
    tool->getPlayer().setFrameCallback([this, x, y, done](engine::Bone*, const std::string& event, int, int) {
        if (event != "clean" || *done)
            return;
        *done = true;
        shovelClean(x, y);
    });
}

// Applies the shovel to the model and shows the result. A sky-locked cell loses its lock picture
// and its piece gets no removal animation; on other cells a fruit is sent off with one. Either way
// the board then waits and continues with func_propAni_begin.
void GameWidget_Chessboard::shovelClean(int x, int y)
{
    GameModel_Chessboard* model = getModel();
    // func_removeAni gets this by reference to report how long its animation takes. It stays 0
    // when no piece is animated, and the wait at the end is then empty.
    float longest = 0;
    if (model->getRuleInfo(x, y)->isLockSky()) {
        play_ani_breakIce(x, y);
        model->func_shovel(x, y);
    } else {
        model->func_shovel(x, y);
        // Read after func_shovel, so the type tested below is the one the cell holds once the dig
        // has been applied.
        const GameModel_ChessItemInfo* record = model->getItemInfo(x, y);
        GameModel_ChessItemLogic::playEffect_shovel(record);
        if (record && record->m_nType >= PieceType::FruitFirst && record->m_nType <= PieceType::FruitLast) {
            model->piece_setGoalStatus_silentRemovePieceEx({uint8_t(x), uint8_t(y)});
            func_removeAni(longest, x, y, 0);
        }
    }
    runAction(
        engine::Sequence::create(engine::DelayTime::create(longest),
                                 engine::CallFunc::createWithNode([this](engine::Node* n) { func_propAni_begin(n); })));
}

void GameWidget_Chessboard::propTractor(int y)
{
    GameModel_Chessboard* model = getModel();
    setGameOperatingMode(false);
    model->piece_remove_oneLine_x(y);
    disSelectItem();
    hidePropArrow();
    engine::Armature* vehicle = addAndPlay_armatureAni(-1, y, kVehicleZ, "play_fx_11", "fx_11_0", nullptr, false);
    const int cols = model->getCols();
    const float span = float(getCellWidth() * (cols + 2));
    float longest = 0;
    model->piece_setGoalStatus_silentRemovePieceEx(model->m_vSilentRemove);
    // The list is flat, x then y for each cell, hence the step of 2 and the i + 1 test, which
    // ignores an odd last byte. Looping over a copy keeps the walk valid even if the model's list
    // changes meanwhile.
    const GameModel_Chessboard::Bytes silent = model->m_vSilentRemove;
    for (size_t i = 0; i + 1 < silent.size(); i += 2)
        func_removeAni(longest, silent[i], silent[i + 1],
                       span / kTractorSpeed * float(silent[i] + 1) / float(cols + 2));
    play("fx_34");
    // The vehicle takes 1.2 times the base time used for the pieces, 1.32 s in the example above,
    // so a piece starts to leave shortly before the vehicle reaches its column.
    const float travel = span / kTractorSpeed * kVehicleSlowdown;
    engine::FiniteTimeAction* finish = vehicleEnd();
    if (!vehicle) {
        // With no vehicle the board itself waits, for the longer of the run and the last removal,
        // so that no piece is still animating when the round goes on.
        runAction(engine::Sequence::create(engine::DelayTime::create(std::max(travel, longest)), finish));
        return;
    }
    vehicle->runAction(
        engine::Sequence::create(engine::MoveBy::create(travel, {span, 0}), engine::FadeIn::create(kFadeIn), finish));
}

// The last step of a vehicle's run, or of the board's wait when the vehicle could not be shown: the board goes on
// from the booster, and the vehicle leaves a moment later.
engine::FiniteTimeAction* GameWidget_Chessboard::vehicleEnd()
{
    return engine::CallFunc::createWithNode([this](engine::Node* node) {
        func_propAni_begin(nullptr);
        // When the board ran the action itself, node is the board, and RemoveSelf would take the
        // whole view off the screen.
        if (node != this)
            node->runAction(
                engine::Sequence::create(engine::DelayTime::create(kRetireWait), engine::RemoveSelf::create()));
    });
}

// The vehicle crosses the board three times: to the right along row 1, back to the left while
// moving to row rows - 2, and to the right again. Each matching piece is timed to one of these
// passes by the diagonal it lies on.
void GameWidget_Chessboard::propHunter(int x, int y)
{
    GameModel_Chessboard* model = getModel();
    model->piece_remove_allOfOneTypeEx(x, y);
    setGameOperatingMode(false);
    disSelectItem();
    hidePropArrow();
    engine::Armature* vehicle = addAndPlay_armatureAni(-1, 1, kVehicleZ, "play_fx_10", "fx_10", nullptr, false);
    const int cols = model->getCols();
    const int rows = model->getRows();
    const float width = float(getCellWidth() * (cols + 2));
    const float pass = width / kHunterSpeed;
    const int half = cols / 2;
    float longest = 0;
    const GameModel_Chessboard::Bytes silent = model->m_vSilentRemove;
    for (size_t i = 0; i + 1 < silent.size(); i += 2) {
        const int cx = silent[i];
        const int s = cx + silent[i + 1];
        float delay = 0;
        // The sum x + y picks the pass. On a 9 by 9 board of width-80 cells a pass takes 880 /
        // 1800 = 0.49 s and half is 4: (2, 1) has sum 3 and goes at 0.13 s, (4, 4) has 8 and goes
        // at 0.67 s on the way back, (7, 7) has 14 and goes at 1.11 s. In the last case y is at
        // most rows - 1, so cx is above half and the delay cannot fall below two passes.
        if (s <= half)
            delay = pass * float(cx + 1) / float(cols + 2);
        else if (s < half + rows)
            delay = pass + pass * float(cols - 1 - cx) / float(cols + 2);
        else
            delay = 2 * pass + pass * float(cx - half) / float(cols + 2);
        func_removeAniEx(longest, cx, silent[i + 1], delay);
    }
    play("fx_37");
    engine::FiniteTimeAction* finish = vehicleEnd();
    if (!vehicle) {
        runAction(engine::Sequence::create(engine::DelayTime::create(std::max(3 * pass, longest)), finish));
        return;
    }
    vehicle->runAction(engine::Sequence::create(
        engine::MoveBy::create(pass, {width, 0}), engine::ScaleTo::create(0, -1, 1),
        engine::MoveTo::create(pass, {-float(getCellWidth()), float(getCellHeight() * (rows - 2))}),
        engine::ScaleTo::create(0, 1, 1), engine::MoveBy::create(pass, {width, 0}), engine::FadeIn::create(kFadeIn),
        finish));
}

void GameWidget_Chessboard::propEggCracker()
{
    setGameOperatingMode(false);
    getModel()->func_crackAllEgg(-1);
    auto end = [this] { func_propAni_begin(nullptr); };
    engine::Armature* effect = addAndPlay_armatureAni(this, "play_fx_9", "fx_9", end);
    // The board shakes as the eggs crack; the shake ends where the board stood.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kCrackWait),
                                       GameAction_Shake2D::create(kCrackShake, kCrackShakeStrength)));
    // An effect that was not created or is not playing would not call end, and the board would
    // stay locked; this wait calls it instead.
    if (!effect || !effect->getPlayer().isPlaying())
        runAction(engine::Sequence::create(engine::DelayTime::create(kEffectStandIn), engine::CallFunc::create(end)));
    play("fx_38");
}

void GameWidget_Chessboard::propCleanup()
{
    GameModel_Chessboard* model = getModel();
    // The model is cured at once, but the pieces keep their old look until func_propAni_end
    // redraws them after kCleanupTime. The result holds cell indices, split into column and row
    // further down.
    const std::vector<int> cleaned = model->func_cureAllPlant();
    setGameOperatingMode(false);
    if (engine::ParticleSystem* rain = engine::ParticleSystem::create("play_ani.bundle/rain.plist")) {
        rain->setBlendAdditive(true);
        rain->setSourcePosition({getContentSize().width / 2, getContentSize().height});
        rain->setSpread({getContentSize().width, kRainSpreadY});
        addChild(rain, kRainZ);
        // An endless emitter has no length of its own to fade over.
        const float fade = rain->getDuration() <= -1 ? kRainFade : rain->getDuration();
        rain->runAction(engine::Sequence::create(engine::FadeOut::create(fade), engine::RemoveSelf::create()));
    }
    // The board goes on after this wait whether or not the rain could be loaded, and does not wait
    // for the rain to fade out.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kCleanupTime),
                                 engine::CallFunc::createWithNode([this](engine::Node* n) { func_propAni_begin(n); })));
    const int cols = model->getCols();
    for (int index : cleaned) {
        const int cx = index % cols;
        const int cy = index / cols;
        if (engine::Node* node = getItem(cx, cy, kPieceLayer)) {
            node->stopAllActions();
            // A stopped move can leave the piece between cells, so it is put back on its own.
            node->setPosition(getItemPos(cx, cy));
            node->runAction(engine::Sequence::create(
                engine::DelayTime::create(kCleanupTime), engine::CallFunc::create([this, cx, cy] {
                    addAndPlay_armatureAni(cx, cy, kToolZ, "play_fx_8", "fx_8", nullptr, true);
                })));
        }
    }
    play("fx_39");
}

void GameWidget_Chessboard::func_propAni_begin(engine::Node*)
{
    func_propAni_end(nullptr);
}

// Common end of the boosters, choosing by m_nPropId how play resumes. Boosters that remove pieces
// enter the removal phase with a drop requested, those that only change moves or counts unlock the
// board, and those that change pieces redraw them and join the round where a drop ends.
void GameWidget_Chessboard::func_propAni_end(engine::Node*)
{
    getModel()->piece_setGoalStatus_silentRemovePiece();
    switch (m_nPropId) {
    case kPropShovel:
    case kPropTractor:
    case kPropHunter:
        m_bDropRequested = true;
        setGameStatus(kPhaseRemoveBegin, 0);
        break;
    case kPropFiveMoves:
        // The extra moves are on the board at once; give it back and let the bar show them.
        setGameOperatingMode(true);
        MGF_App::getInstance()->postNotify("notify_chessboard_step_change", "", true);
        break;
    case kPropPlusOne:
        // Only the numbers on the pieces have changed, so the pictures need no full redraw.
        refresh_boardItemCount(kPieceLayer);
        setGameOperatingMode(true);
        break;
    case kPropEggCracker:
    case kPropCleanup:
        refresh_board(kPieceLayer);
        func_roundFrame_drop_end(nullptr);
        break;
    default: break;
    }
    // Must stay last, since it resets the id that the switch reads.
    disSelectPropItem();
}

// Sends one piece off after the given delay and raises longest if this removal ends later than
// those before it. A cell without a piece node is skipped and leaves longest as it was.
void GameWidget_Chessboard::func_removeAni(float& longest, int x, int y, float delay)
{
    engine::Node* node = getItem(x, y, kPieceLayer);
    if (!node)
        return;
    setItemAni(x, y, GameWidget_ChessPiece::kAniSelected);
    const engine::Vec2 to = getChessItemMovetoPointByRemove(x, y);
    engine::FiniteTimeAction* action =
        static_getRemoveAction(longest, to, node->getPosition(), getModel()->getItemInfo(x, y)->m_nGoalSlot, delay);
    // Ends whatever the piece was doing and puts it on its cell before the removal starts. Done
    // after runAction, this would cancel the removal too.
    node->stopAllActions();
    node->setPosition(getItemPos(x, y));
    // With tag 0 the node no longer counts as the piece of its cell, so lookups by cell index plus
    // one, such as those in refresh_board, pass over it while it animates.
    node->setTag(0);
    node->runAction(action);
    addAndPlay_armatureAni(node, "play_fx_4", "fx_4", nullptr);
}

// Works like func_removeAni but builds the steps itself: a piece either swells and shrinks in
// place or flies to its goal and reports there. Bombs take the first way even when a goal position
// exists.
void GameWidget_Chessboard::func_removeAniEx(float& longest, int x, int y, float delay)
{
    engine::Node* node = getItem(x, y, kPieceLayer);
    if (!node)
        return;
    // A copy taken before setItemAni writes a new status into the live record; the bomb flag and
    // goal slot used below come from it.
    const GameModel_ChessItemInfo record = *getModel()->getItemInfo(x, y);
    setItemAni(x, y, GameWidget_ChessPiece::kAniSelected);
    engine::Vec2 to = getChessItemMovetoPointByRemove(x, y);
    if (record.m_bBomb)
        to = {};
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    // The zero point stands for "no goal to fly to".
    if (to == engine::Vec2{}) {
        const float n = GameConfig_Play::s_fTime_removeNormal;
        if (delay > kLeastDelay)
            steps.emplace_back(engine::DelayTime::create(delay));
        steps.emplace_back(engine::ScaleTo::create(n / 2, kGrow));
        steps.emplace_back(engine::ScaleTo::create(n / 2, kShrink));
    } else {
        // Flight time is distance divided by speed, so pieces farther from the goal take longer
        // but all fly equally fast.
        const float f = length(to - node->getPosition()) / GameConfig_Play::s_fTime_removeGoalFlyV;
        const int goal = record.m_nGoalSlot;
        steps.emplace_back(engine::DelayTime::create(delay));
        steps.emplace_back(BoardViewHelper::switchZOrder(kFlyZ));
        // Moving and scaling run side by side for the same total time: a 0.8 s flight stretches
        // the piece in height for 0.7 s and shrinks it in the last 0.1 s.
        steps.emplace_back(engine::Spawn::create(
            engine::MoveTo::create(f, to), engine::Sequence::create(engine::ScaleTo::create(f * 7 / 8, 1.0f, kGrow),
                                                                    engine::ScaleTo::create(f / 8, kFlyShrink))));
        // Runs on arrival, so the goal reacts when the piece gets there. The slot is captured by
        // value, as the record is a local that is gone by then.
        steps.emplace_back(engine::CallFunc::create([this, goal] { funct_hitGoalItems(goal); }));
    }
    steps.emplace_back(engine::RemoveSelf::create());
    engine::FiniteTimeAction* action = engine::Sequence::create(std::move(steps));
    // The duration includes the delay, so longest measures from now until the last piece has gone.
    longest = std::max(longest, action->getDuration());
    node->stopAllActions();
    node->setPosition(getItemPos(x, y));
    node->setTag(0);
    node->runAction(action);
    addAndPlay_armatureAni(node, "play_fx_4", "fx_4", nullptr);
}
