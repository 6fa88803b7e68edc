// The player's side of a move: touches select a piece, a second tap on a neighbour or a drag swaps, and each
// outcome of the swap is animated before the round clock takes over.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr int kMarkerZ = 2;
constexpr const char* kBusyMark = "BusyMark";
constexpr float kBusyFrom = 0.7f;
constexpr float kBusyTo = 1.15f;
constexpr float kBusySeconds = 0.35f;
constexpr std::uint8_t kBusyOpacity = 200;
constexpr float kMarkerPulse = 0.3f;
constexpr float kMarkerBig = 1.05f;
constexpr float kMarkerSmall = 0.85f;
// Applies among the pieces of the piece layer while a swap runs; both swap animations put the
// source back to 0 at the end.
constexpr int kMovingZ = 32;
constexpr int kVehicleZ = 64;
constexpr int kBlastZ = 256;
constexpr float kVehicleSpeed = 800;
// Stretches the tractor's own trip by a fifth, while the removal times of the cells are worked out
// at the full speed.
constexpr float kVehicleSlowdown = 1.2f;

// Picks the axis with the larger displacement, with y growing upwards: (5, 20) gives Up, (3, -8)
// gives Down and (-30, 10) falls through to Left.
int dragDirection(engine::Vec2 d)
{
    // Ties go to the later tests, so an exact diagonal counts as a drag to the left.
    if (d.y > std::abs(d.x))
        return MoveDirection::Up;
    if (d.y < -std::abs(d.x))
        return MoveDirection::Down;
    if (d.x > std::abs(d.y))
        return MoveDirection::Right;
    return MoveDirection::Left;
}

void playEffect(const char* name)
{
    MGF_App::getInstance()->effect_play(name, false);
}

// A running tutorial guide follows the player's moves on the board.
void tellGuide(const char* name)
{
    if (GameData::getInstance()->inGuide)
        MGF_App::getInstance()->postNotify(name, "", true);
}
} // namespace

// Turns a touch into a cell. The far edges are excluded: with 8 columns 80 wide, a point at x =
// 639 passes and one at 640 does not. When the result is false, x and y keep the caller's values.
bool GameWidget_Chessboard::touchCell(engine::Touch* touch, int& x, int& y) const
{
    const engine::Vec2 point = convertTouchToNodeSpace(*touch);
    const GameModel_Chessboard* model = getModel();
    if (!model || point.x < 0 || point.y < 0 || point.x >= float(model->getCols() * getCellWidth()) ||
        point.y >= float(model->getRows() * getCellHeight()))
        return false;
    getHitXY(x, y, point);
    return true;
}

// Two flags carry the selection between calls. m_bTapSelected means a piece waits for a second
// tap, m_bTouchSelected that the finger now down may still turn into a drag. m_nTouchX and
// m_nTouchY hold the cell a swap would start from.
bool GameWidget_Chessboard::doTouchDown(engine::Touch* touch, engine::Event*)
{
    if (!isPlayerOperatingMode()) {
        showBusy(touch);
        return false;
    }
    int x = 0;
    int y = 0;
    if (!touchCell(touch, x, y))
        return false;
    GameModel_Chessboard* model = getModel();
    // While a prop is in use, a touch chooses its target instead of a piece to swap. A cell the
    // model refuses, or the one already stored as touched, is turned down.
    if (isPropOp()) {
        if (!model->canHitByProp(x, y, m_nPropId) || (x == m_nTouchX && y == m_nTouchY))
            return false;
        // Cleared so that moving the finger afterwards does not start a swap.
        m_bTouchSelected = false;
        selectPropItem(x, y);
        tellGuide("notify_guide_step_change");
        return true;
    }
    // A tap on a cell that cannot move returns here, before the flags change, so an earlier
    // selection stays as it was.
    if (!model->getRuleInfo(x, y)->isFree() || !model->canMove(x, y))
        return false;
    if (m_bTapSelected) {
        m_bTouchSelected = false;
        m_nSwapDir = MoveDirection::None;
        // A second tap on the same piece drops the selection. With the flag cleared and no
        // direction set, neither branch further down runs.
        if (x == m_nTouchX && y == m_nTouchY) {
            m_bTapSelected = false;
            // The direction leads from the first cell to the second: with (3, 4) selected, a tap
            // on (3, 5) gives Up. The stored cell must stay the first one, because the swap starts
            // from it.
            disSelectItem();
        } else if (x == m_nTouchX && y == m_nTouchY + 1) {
            m_nSwapDir = MoveDirection::Up;
        } else if (x == m_nTouchX && y == m_nTouchY - 1) {
            m_nSwapDir = MoveDirection::Down;
        } else if (y == m_nTouchY && x == m_nTouchX + 1) {
            m_nSwapDir = MoveDirection::Right;
        } else if (y == m_nTouchY && x == m_nTouchX - 1) {
            m_nSwapDir = MoveDirection::Left;
        }
        if (m_nSwapDir != MoveDirection::None) {
            m_bTapSelected = false;
            disSelectItem();
            func_touchSwap_begin(nullptr);
        } else if (m_bTapSelected) {
            // The second tap was not on a neighbour, so the selection moves to the new cell, which
            // can then be tapped against or dragged.
            m_nTouchX = x;
            m_nTouchY = y;
            m_bTouchSelected = true;
            selectItem(x, y);
        }
        return true;
    }
    m_nTouchX = x;
    m_nTouchY = y;
    m_bTapSelected = true;
    if (m_bTouchSelected)
        return false;
    m_bTouchSelected = true;
    selectItem(x, y);
    return true;
}

// Turns a touch into a swap once the finger has gone far enough from where it came down.
void GameWidget_Chessboard::doTouchMoved(engine::Touch* touch, engine::Event*)
{
    // The flag is cleared when a swap starts, so the rest of the same finger movement is ignored
    // and one touch gives at most one swap.
    if (!m_bTouchSelected)
        return;
    // Both points are converted to board space, so that the distance can be compared with the cell
    // width even if the board is scaled.
    const engine::Vec2 now = convertToNodeSpace(touch->getLocation());
    const engine::Vec2 start = convertToNodeSpace(touch->getStartLocation());
    const engine::Vec2 d = now - start;
    // The threshold is a share of the cell width: a factor of 0.5 and cells 80 wide need more than
    // 40 of movement.
    if (std::sqrt(d.x * d.x + d.y * d.y) <= float(getCellWidth()) * GameConfig_Play::s_fLength_switchItem)
        return;
    m_bTapSelected = false;
    m_bTouchSelected = false;
    m_nSwapDir = dragDirection(d);
    // Needed before the swap call, which can return early without reaching its own deselection.
    disSelectItem();
    func_touchSwap_begin(nullptr);
}

// Ends the chance of a drag but leaves m_bTapSelected alone, so a piece that was simply tapped
// stays selected and waits for the second tap.
void GameWidget_Chessboard::doTouchUp(engine::Touch*, engine::Event*)
{
    m_bTouchSelected = false;
}

void GameWidget_Chessboard::doTouchCancelled(engine::Touch*, engine::Event*)
{
    m_bTouchSelected = false;
}

// The round still holds the board (the pieces settling, a combo on show, the boss's turn, the last move's cascade
// and the wait for the result): a ring pulses out of the touched cell and fades, so that a swipe made now is seen to
// be too early rather than lost without a sign.
void GameWidget_Chessboard::showBusy(engine::Touch* touch)
{
    int x = 0;
    int y = 0;
    if (!getModel() || !touchCell(touch, x, y))
        return;
    // The ring is found by name and replaced, so quick repeated touches leave one ring on the
    // board and not a pile.
    if (engine::Node* old = getChildByName(kBusyMark))
        old->removeFromParent();
    // The pointer keeps the sprite alive until addChild hands it to the board.
    engine::Ptr<engine::Node> mark = BoardViewHelper::spriteFrame("item_sel.png");
    if (!mark)
        return;
    mark->setName(kBusyMark);
    mark->setPosition(getItemPos(x, y));
    mark->setScale(kBusyFrom);
    mark->setOpacity(kBusyOpacity);
    mark->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kBusySeconds, kBusyTo), engine::FadeOut::create(kBusySeconds)),
        engine::RemoveSelf::create()));
    addChild(mark.get(), kMarkerZ);
}

void GameWidget_Chessboard::selectItem(int x, int y)
{
    if (m_nTouchX != -1 && m_nTouchY != -1)
        setItemAni(m_nTouchX, m_nTouchY, GameWidget_ChessPiece::kAniRest);
    // The marker is created at the first selection and then reused; deselecting just hides it. Its
    // endless pulse swings between 1.05 and 0.85, with a full cycle of 0.6 s.
    if (!m_pSelectMarker) {
        m_pSelectMarker = BoardViewHelper::spriteFrame("item_sel.png");
        if (m_pSelectMarker) {
            m_pSelectMarker->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(kMarkerPulse, kMarkerBig),
                                         engine::ScaleTo::create(kMarkerPulse, kMarkerSmall))));
            addChild(m_pSelectMarker.get(), kMarkerZ);
        }
    }
    // Without its picture there is no marker, but the cell is still recorded and its piece still
    // animated.
    if (m_pSelectMarker) {
        m_pSelectMarker->setVisible(true);
        m_pSelectMarker->setPosition(getItemPos(x, y));
    }
    m_nSelectedX = x;
    m_nSelectedY = y;
    setItemAni(x, y, GameWidget_ChessPiece::kAniSelected);
}

void GameWidget_Chessboard::disSelectItem()
{
    if (m_pSelectMarker)
        m_pSelectMarker->setVisible(false);
    // A value of -1 means nothing is selected. This makes a second call harmless, which matters
    // because a swap deselects both before and after it starts.
    if (m_nSelectedX != -1 && m_nSelectedY != -1) {
        setItemAni(m_nSelectedX, m_nSelectedY, GameWidget_ChessPiece::kAniRest);
        m_nSelectedX = -1;
        m_nSelectedY = -1;
    }
}

// Starts the swap described by m_nTouchX, m_nTouchY and m_nSwapDir, which the callers must set
// first; the node argument is unused. The model classifies the move, and the result decides which
// action follows the exchange of the two widgets.
void GameWidget_Chessboard::func_touchSwap_begin(engine::Node*)
{
    const int sx = m_nTouchX;
    const int sy = m_nTouchY;
    const int dir = m_nSwapDir;
    setGameStatus(kPhaseNone, 0);
    if (dir == MoveDirection::None)
        return;
    playEffect("fx_42");
    GameModel_Chessboard* model = getModel();
    if (!model)
        return;
    // The target starts out equal to the source, so a lookup that leaves it unchanged is
    // recognised below as no move.
    int tx = sx;
    int ty = sy;
    model->getMovetoXY(sx, sy, dir, tx, ty);
    // A refused swap leaves here before input is locked, so the player can try again at once.
    if ((tx == sx && ty == sy) || !model->canSwap(sx, sy, dir))
        return;
    engine::log("x,y %d %d %d %d", sx, sy, tx, ty);
    engine::Node* source = getItem(sx, sy, kPieceLayer);
    engine::Node* target = getItem(tx, ty, kPieceLayer);
    if (source && target) {
        setGameOperatingMode(false);
        const float t = GameConfig_Play::s_fTime_switchItem;
        engine::Ptr<engine::FiniteTimeAction> toTarget = engine::MoveTo::create(t, getItemPos(tx, ty));
        engine::Ptr<engine::FiniteTimeAction> toSource = engine::MoveTo::create(t, getItemPos(sx, sy));
        // The usual ending, taken by Match and Fusion. The other successful outcomes build their
        // own action, and a failed swap needs none.
        engine::Ptr<engine::FiniteTimeAction> end =
            engine::CallFunc::createWithNode([this](engine::Node* node) { func_touchSwap_end(node); });
        // The outcome is settled here, before anything moves; the animations merely show it.
        const int result = model->hasRemoveByMove(sx, sy, dir);
        source->setLocalZOrder(kMovingZ);
        engine::Ptr<engine::FiniteTimeAction> then;
        switch (result) {
        case SwapResult::Nothing:
            engine::log("------ none chess remove -------");
            // Leaves the follow-up action empty, so the exchange below is skipped and the cell
            // tags stay with their pieces.
            failedSwap(source, target, sx, sy, tx, ty);
            break;
        case SwapResult::Match:
            engine::log("------ chess srm -------");
            tellGuide("notify_guide_hide");
            then = end;
            break;
        case SwapResult::Fusion: {
            engine::log("------ chess fusion -------");
            playEffect("fx_31");
            const auto& fertilized = model->m_vFertilized;
            // The list is flat, with x and y in turn: {2, 3, 4, 3} means the cells (2, 3) and (4,
            // 3). Testing i + 1 keeps a lone last value from being read as a pair.
            for (size_t i = 0; i + 1 < fertilized.size(); i += 2)
                chessboard_reset_sprite_bg(fertilized[i], fertilized[i + 1], false);
            then = end;
            break;
        }
        case SwapResult::Boom:
            engine::log("------ chess boom -------");
            then = boomEnd();
            break;
        case SwapResult::SuperTractor:
            engine::log("------ chess supertractor -------");
            then = superTractorEnd();
            break;
        case SwapResult::AirDrop:
            engine::log("------ chess airdrop -------");
            then = airDropEnd();
            break;
        default: break;
        }
        if (then)
            func_auto_op_begin(tx, ty, source, target, toTarget->clone(), toSource->clone(), then.get());
    }
    MGF_App::getInstance()->postNotify("notify_chessboard_step_change", "", true);
    disSelectItem();
}

// Hands over to the round with no wait. Match, fusion, boom and air drop all finish through it,
// whereas the tractor enters the removal phase directly.
void GameWidget_Chessboard::func_touchSwap_end(engine::Node*)
{
    setGameStatus(kPhaseRoundBegin, 0);
}

// Animates an accepted swap. The source widget carries the follow-up action, so that action starts
// when the source has arrived.
void GameWidget_Chessboard::func_auto_op_begin(int tx, int ty, engine::Node* source, engine::Node* target,
                                               engine::FiniteTimeAction* sourceMove,
                                               engine::FiniteTimeAction* targetMove, engine::FiniteTimeAction* end)
{
    // The tags change before the widgets move, so lookups by cell already match the new
    // arrangement while the animation runs.
    setItemTag(m_nTouchX, m_nTouchY, target);
    setItemTag(tx, ty, source);
    const float d = sourceMove->getDuration();
    m_bMoveMade = true;
    // The growing, holding and shrinking take d / 4 + d / 2 + d / 4 = d, so the scale is back to
    // normal just as the move ends.
    source->runAction(engine::Sequence::create(
        engine::Spawn::create(
            sourceMove, BoardViewHelper::createScaleRount(GameConfig_Play::s_fScale_switchItem, d / 4, d / 2, d / 4)),
        BoardViewHelper::switchZOrder(0), end));
    target->runAction(targetMove);
}

// Sends both pieces across and back without touching their tags, since each ends in its own cell.
void GameWidget_Chessboard::failedSwap(engine::Node* source, engine::Node* target, int sx, int sy, int tx, int ty)
{
    const float d = GameConfig_Play::s_fTime_switchItem;
    const float s = GameConfig_Play::s_fScale_switchItem;
    const float m = GameConfig_Play::s_fTime_switchItem_midWaitting;
    // One leg of the trip takes d in total. The source is given s and the target -s, so their
    // sizes change in opposite directions.
    auto leg = [&](int x, int y, float scale) {
        return engine::Spawn::create(engine::MoveTo::create(d, getItemPos(x, y)),
                                     BoardViewHelper::createScaleRount(scale, d / 2, 0, d / 2));
    };
    m_bMoveMade = false;
    source->runAction(engine::Sequence::create(leg(tx, ty, s), engine::DelayTime::create(m), leg(sx, sy, s),
                                               BoardViewHelper::switchZOrder(0)));
    target->runAction(engine::Sequence::create(leg(sx, sy, -s), engine::DelayTime::create(m),
                                               engine::CallFunc::create([] { playEffect("fx_42"); }), leg(tx, ty, -s)));
    // The pieces are home after 2 * d + m, and the extra m is a pause before the result phase.
    // With d = 0.2 and m = 0.1 they arrive at 0.5 s and the phase follows at 0.6 s.
    setGameStatus(kPhaseRoundResult, 2 * m + 2 * d);
}

engine::FiniteTimeAction* GameWidget_Chessboard::boomEnd()
{
    // The node passed in is the one running the sequence, here the source piece, which has already
    // reached the target cell. The blast therefore appears there.
    return engine::CallFunc::createWithNode([this](engine::Node* source) {
        playEffect("fx_33");
        addParticleAt(source->getPosition(), "play_ani.bundle/Untitled02.plist", 2.5f, kBlastZ);
        addParticleAt(source->getPosition(), "play_ani.bundle/Untitled.plist", 4.0f, kBlastZ);
        source->setVisible(false);
        refresh_board(kPieceLayer);
        func_touchSwap_end(nullptr);
    });
}

// Clears the cells listed in m_vSilentRemove along the line of the swap, timing each one by its
// distance from where the tractor enters.
engine::FiniteTimeAction* GameWidget_Chessboard::superTractorEnd()
{
    return engine::CallFunc::create([this] {
        GameModel_Chessboard* model = getModel();
        const int cols = model->getCols();
        const int rows = model->getRows();
        const bool vertical = m_nSwapDir == MoveDirection::Up || m_nSwapDir == MoveDirection::Down;
        int startX = m_nTouchX;
        int startY = m_nTouchY;
        switch (m_nSwapDir) {
        // The trip begins outside the board and covers two cells more than the board has. With 8
        // rows, Up runs from -1 to 9 and Down from 9 to -1.
        case MoveDirection::Up: startY = -1; break;
        case MoveDirection::Right: startX = -1; break;
        case MoveDirection::Down: startY = rows + 1; break;
        default: startX = cols + 1; break;
        }
        // The tractor clears its cells whether or not it can be drawn; without its picture the round goes on
        // once the last of them would have been reached.
        engine::Armature* vehicle =
            addAndPlay_armatureAni(startX, startY, kVehicleZ, "play_fx_11", "fx_11_1", nullptr, false);
        const float span = vertical ? float(getCellHeight() * (rows + 2)) : float(getCellWidth() * (cols + 2));
        const int cells = (vertical ? rows : cols) + 2;
        const bool backwards = m_nSwapDir == MoveDirection::Down || m_nSwapDir == MoveDirection::Left;
        float longest = 0;
        // A copy, so the loop does not depend on the model's list staying unchanged while removals
        // are started.
        const GameModel_Chessboard::Bytes silent = model->m_vSilentRemove;
        for (size_t i = 0; i + 1 < silent.size(); i += 2) {
            const int along = vertical ? silent[i + 1] : silent[i];
            // Counts the cells travelled from the starting point. With 8 columns, column 3 is 4
            // cells away going right and 8 - 3 + 1 = 6 going left. For cells 80 wide the span is
            // 800, so going right it is cleared after 0.4 s.
            const int reached = backwards ? (vertical ? rows : cols) - along + 1 : along + 1;
            func_removeAniEx(longest, silent[i], silent[i + 1], span / kVehicleSpeed * float(reached) / float(cells));
        }
        playEffect("fx_34");
        const float travel = span * kVehicleSlowdown / kVehicleSpeed;
        auto finish = [this] {
            refresh_board(kPieceLayer);
            setGameStatus(kPhaseRemoveBegin, 0);
        };
        if (!vehicle) {
            runAction(engine::Sequence::create(engine::DelayTime::create(std::max(travel, longest)),
                                               engine::CallFunc::create(finish)));
            return;
        }
        const float move = backwards ? -span : span;
        // Right uses the picture as it is. Vertical trips turn it, and the mirroring below
        // reverses it along its own axis, which covers both Left and Down.
        if (vertical)
            vehicle->setRotation(-90);
        if (backwards)
            vehicle->setScaleX(-1);
        vehicle->runAction(engine::Sequence::create(
            engine::MoveBy::create(travel, vertical ? engine::Vec2{0, move} : engine::Vec2{move, 0}),
            engine::CallFunc::createWithNode([finish](engine::Node* node) {
                // The round goes on first; retiring the vehicle is a separate matter that does not
                // hold it up.
                finish();
                if (auto* armature = dynamic_cast<engine::Armature*>(node))
                    BoardViewHelper::retireAfterMovement(armature, false);
            })));
    });
}

// Flies a plane along the top row from one cell left of the board, while the bombs run on their
// own timers. With 8 columns 80 wide, a column takes 0.1 s and the whole trip 1 s.
engine::FiniteTimeAction* GameWidget_Chessboard::airDropEnd()
{
    return engine::CallFunc::create([this] {
        playEffect("fx_35");
        GameModel_Chessboard* model = getModel();
        const int cols = model->getCols();
        const float columnTime = float(getCellWidth()) / kVehicleSpeed;
        const float travel = columnTime * float(cols + 2);
        engine::Armature* plane =
            addAndPlay_armatureAni(-1, model->getRows() - 1, kVehicleZ, "play_fx_12", "fx_12", nullptr, true);
        dropBombs(columnTime);
        auto finish = [this] { func_touchSwap_end(nullptr); };
        if (!plane) {
            // With no plane to time the round, the board waits itself: at least the flight time,
            // or longer when many bombs and rows call for it.
            const float last = columnTime * float(model->m_vAirDrop.size() + model->getRows());
            runAction(engine::Sequence::create(engine::DelayTime::create(std::max(travel, last)),
                                               engine::CallFunc::create(finish)));
            return;
        }
        plane->runAction(
            engine::Sequence::create(engine::MoveBy::create(travel, {float(getCellWidth() * (cols + 2)), 0}),
                                     engine::CallFunc::createWithNode([finish](engine::Node* node) {
                                         finish();
                                         if (auto* armature = dynamic_cast<engine::Armature*>(node))
                                             BoardViewHelper::retireAfterMovement(armature, false);
                                     })));
    });
}

// Bomb number i starts in column i of the top row after i column times, and its target is a cell
// index split by the column count.
void GameWidget_Chessboard::dropBombs(float columnTime)
{
    GameModel_Chessboard* model = getModel();
    const int cols = model->getCols();
    const int top = model->getRows() - 1;
    const auto& targets = model->m_vAirDrop;
    for (size_t i = 0; i < targets.size(); ++i) {
        const int cx = targets[i] % cols;
        const int cy = targets[i] / cols;
        engine::Sprite* bomb = BoardViewHelper::spriteFile("play_ani.bundle/bao.png");
        if (!bomb)
            continue;
        const engine::Vec2 from = getItemPos(int(i), top);
        const engine::Vec2 to = getItemPos(cx, cy);
        // The straight distance in cells gives the bombs an even speed. From (0, 7) to (3, 3) it
        // is 5, so at 0.1 s per column the fall takes 0.5 s.
        const float k = std::sqrt(float((cx - int(i)) * (cx - int(i)) + (cy - top) * (cy - top)));
        // The bomb stays hidden until its turn, and its callback holds the target by value because
        // it runs after this loop has ended.
        bomb->runAction(engine::Sequence::create(
            engine::Hide::create(), engine::Place::create(from), engine::DelayTime::create(float(i) * columnTime),
            engine::Show::create(), engine::MoveTo::create(k * columnTime, to), engine::Hide::create(),
            engine::CallFunc::create([this, to, cx, cy] {
                addParticleAt(to, "play_ani.bundle/Untitled02.plist", 2.5f, kBlastZ);
                // The piece is looked up on landing, not at launch, and takes the look of the
                // model's record at that time.
                if (GameWidget_ChessPiece* piece = getPiece(cx, cy))
                    piece->change(getModel()->getItemInfo(cx, cy), cx + 1 + 8 * cy);
            }),
            engine::RemoveSelf::create()));
        addChild(bomb, kVehicleZ);
    }
}
