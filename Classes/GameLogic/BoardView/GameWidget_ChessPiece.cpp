/*
 * Shows one board piece and moves it. A record enters through change, which picks armature and
 * movement in changeStatus and then the badge in setCount; one-shot movements come back through
 * animationEvent and settle to rest. Moves are set up by setMoveAction or setOtherAction, timed by
 * update and closed by endMove, which starts the landing movement. The shown type, status and
 * animation status are kept as members, and changeStatus compares against them to skip requests
 * that change nothing.
 */
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_ChessItemInfo.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/PieceArt.h"
#include "MGF/App/MGF_App.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace {
constexpr float kMoveStartScale = 1.2f;
// Taken off evenly over the whole move, so a piece shrinks from 1.2 to about 0.9 before endMove
// puts it back to 1.
constexpr float kMoveScaleDrop = 0.3f;
constexpr float kStillSpeed = 10; ///< points a second under which a movement is a jump into place
// Added to the time in setOtherAction, so the landing starts just after the given time is over;
// times shorter than this count as none.
constexpr float kOtherActionSlack = 0.01f;
constexpr int kBadgeZ = 4;
constexpr int kEffectZ = 64;
constexpr int kMaxBadgeCount = 10;
constexpr int kFramesPerSecond = 30;
constexpr float kChangeStatusShare = 0.8f;
/// Eggs of three stages show their last stage as the piece they hatch into.
constexpr int kHatchedStage = 3;
constexpr int kHatchedType = PieceType::Fusion;

// Tells changeStatus which movements need no completion callback; the others get one that returns
// them to rest.
bool loops(int aniStatus)
{
    return aniStatus == GameWidget_ChessPiece::kAniRest || aniStatus == GameWidget_ChessPiece::kAniSelected ||
           aniStatus == GameWidget_ChessPiece::kAniHidden;
}
} // namespace

GameWidget_ChessPiece* GameWidget_ChessPiece::create()
{
    return engine::createAutoreleased<GameWidget_ChessPiece>();
}

bool GameWidget_ChessPiece::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

std::string GameWidget_ChessPiece::armatureName(int index)
{
    return "play_ani_" + std::to_string(index);
}

std::string GameWidget_ChessPiece::movementName(int index, int status, int aniStatus)
{
    return "item_" + std::to_string(index) + "_" + std::to_string(status) + "_" + std::to_string(aniStatus);
}

// Null when nothing is held, and also when setStatus has put a still sprite in place of the
// armature.
engine::Armature* GameWidget_ChessPiece::getArmature() const
{
    return dynamic_cast<engine::Armature*>(m_pAni.get());
}

// Takes the record's values over and keeps its bare pointer, which animationEvent and endMove read
// later, so the record must outlive its use here or be replaced by another call. Null drops the
// pointer but leaves the picture as it is. The status goes before the count because the badge is
// sized and placed by the content size the armature sets.
void GameWidget_ChessPiece::change(GameModel_ChessItemInfo* record, int tag)
{
    if (record) {
        m_nTag = tag;
        changeStatus(record->m_nType, record->m_nStage, record->m_nAniStatus, record->getBoomCountdown(), tag);
        setCount(record->m_nCount);
    }
    m_pItemInfo = record;
}

void GameWidget_ChessPiece::changeStatus(int type, int status, int aniStatus, int countdown, int tag)
{
    m_nTag = tag;
    // Without this return a repeated request would restart the running movement. The tag is
    // already stored by then.
    if (status == m_nStatus && type == m_nType && aniStatus == m_nAniStatus)
        return;
    if (type < 1 || type > PieceArt::aniItemCount())
        return;
    // From here on the hatched type stands in for the requested one, for the armature as well as
    // for the values stored at the end.
    if (type == PieceType::EggThree && status == kHatchedStage && aniStatus == kAniRest) {
        type = kHatchedType;
        status = 0;
        aniStatus = kAniSelected;
    }
    // The index numbers both armature and movement, while m_nType keeps the plain type. If type 3
    // is a fruit, countdown 5 leads to "play_ani_20" and names starting with "item_20_"; countdown
    // -1 means none and leaves 3.
    int index = type;
    if (countdown != -1 && type >= PieceType::FruitFirst && type <= PieceType::FruitLast)
        index = type + kBombArmatureOffset;
    if (type != m_nType || !m_pAni)
        replaceArmature(index, countdown);
    // A new status on an already shown piece of these types overrides the requested animation with
    // the change movement. A first showing has a different m_nType and keeps what was asked. The
    // old values must therefore still be in the members here.
    if (type == m_nType && (type == PieceType::Stage || type == PieceType::Erupt) && status != m_nStatus) {
        aniStatus = kAniChange;
        if (type == PieceType::Erupt && status == 2)
            MGF_App::getInstance()->effect_play("fx_19", false);
        else if (type == PieceType::Erupt && status == 1)
            MGF_App::getInstance()->effect_play("fx_19_0", false);
    }
    if (engine::Armature* armature = getArmature()) {
        const std::string name = movementName(index, status, aniStatus);
        if (armature->getPlayer().hasMovement(name)) {
            armature->getPlayer().stop();
            armature->getPlayer().play(name);
            // Drops the callback of an interrupted one-shot, which would otherwise fire for a
            // movement it was not meant for.
            armature->getPlayer().setMovementCallback(nullptr);
            if (!loops(aniStatus)) {
                armature->getPlayer().setMovementCallback(
                    [this](engine::Armature* a, engine::MovementEvent event, const std::string& movement) {
                        animationEvent(a, int(event), movement);
                    });
            }
            // Stored only when the movement exists, whereas status and type are stored in either
            // case.
            m_nAniStatus = uint8_t(aniStatus);
        } else {
            engine::log("!!!!!!!!!!!!!!!!!!! no ani [%s]", name.c_str());
        }
    }
    m_nStatus = int8_t(status);
    m_nType = uint8_t(type);
}

// Takes the old picture off before loading the new one, so a failed load leaves m_pAni null, the
// state in which changeStatus tries to load again.
void GameWidget_ChessPiece::replaceArmature(int index, int countdown)
{
    if (m_pAni)
        m_pAni->removeFromParentAndCleanup(true);
    m_pAni = nullptr;
    const std::string name = armatureName(index);
    engine::Armature* armature = BoardViewHelper::armature(name);
    if (!armature) {
        engine::log("load failure: %s", name.c_str());
        return;
    }
    m_pAni = armature;
    const engine::Size size = armature->getContentSize();
    armature->setPosition(size.width / 2, size.height / 2);
    // The piece takes the armature's size; the badge and the count effect are placed by it.
    setContentSize(size);
    addChild(armature);
    if (countdown != -1)
        PieceArt::showCountdown(armature, countdown);
}

void GameWidget_ChessPiece::animationEvent(engine::Armature* armature, int eventType, const std::string& movementName)
{
    if (eventType != int(engine::MovementEvent::Complete))
        return;
    // Swaps the last number of the name for the rest status: "item_5_2_7" becomes "item_5_2_1".
    const auto cut = movementName.rfind('_');
    const std::string rest = movementName.substr(0, cut) + "_1";
    // Clear the callback before playing: it belongs to the movement that just ended.
    armature->getPlayer().setMovementCallback(nullptr);
    armature->getPlayer().play(rest);
    m_nAniStatus = kAniRest;
    // The record is brought to rest along with the picture, except for intermittent pieces, whose
    // record keeps its own status.
    if (m_pItemInfo && m_pItemInfo->m_nType != PieceType::Intermittent)
        m_pItemInfo->setAniStatus(kAniRest);
}

void GameWidget_ChessPiece::runAction_changeStatus(float delay, int type, int status, engine::FiniteTimeAction* then)
{
    auto doChange = [this, type, status] { changeStatus(type, status, kAniRest, -1, -1); };
    if (delay <= 0) {
        doChange();
        if (then)
            runAction(then);
        return;
    }
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    // The change comes at four fifths of the delay, and the following action starts right after
    // it: a delay of 0.5 changes the piece at 0.4 seconds.
    steps.emplace_back(engine::DelayTime::create(delay * kChangeStatusShare));
    steps.emplace_back(engine::CallFunc::create(doChange));
    if (then)
        steps.emplace_back(then);
    runAction(engine::Sequence::create(std::move(steps)));
}

void GameWidget_ChessPiece::setCount(int count)
{
    if (count == m_nCount)
        return;
    // The effect marks growth of a count already shown; the first count given to a piece appears
    // without it.
    if (m_nCount != 0 && count > m_nCount)
        hitMeByIncCount();
    m_nCount = uint8_t(count);
    if (m_pCountLabel)
        m_pCountLabel->removeFromParentAndCleanup(true);
    m_pCountLabel = nullptr;
    // Only counts from 2 to 10 have a badge, and the frame number is one lower: 2 shows
    // "item_num_1.png".
    if (count < 2 || count > kMaxBadgeCount)
        return;
    engine::Sprite* badge = BoardViewHelper::spriteFrame("item_num_" + std::to_string(count - 1) + ".png");
    if (!badge)
        return;
    const float width = getContentSize().width;
    // Fits the badge to a third of the piece's width: a 60-point badge on a 90-point piece is
    // scaled by 0.5.
    if (badge->getContentSize().width > 0)
        badge->setScale(width / 3 / badge->getContentSize().width);
    badge->setAnchorPoint({1, 0});
    badge->setPosition(width, 0);
    addChild(badge, kBadgeZ);
    m_pCountLabel = badge;
}

void GameWidget_ChessPiece::hitMeByIncCount()
{
    engine::Armature* effect = BoardViewHelper::armature("play_fx_3");
    if (!effect)
        return;
    effect->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(effect, kEffectZ);
    if (BoardViewHelper::playMovement(effect, "fx_3")) {
        effect->getPlayer().setMovementCallback(
            [](engine::Armature* a, engine::MovementEvent event, const std::string&) {
                if (event == engine::MovementEvent::Complete)
                    BoardViewHelper::retireAfterMovement(a, false);
            });
    }
}

// Leaves the stored count alone, so setCount with the same number does not bring the badge back; a
// different number builds a new one.
void GameWidget_ChessPiece::hideCountLabel()
{
    if (m_pCountLabel)
        m_pCountLabel->setVisible(false);
}

// Shows a still sprite instead of an armature, with the frame named by type and status, such as
// "item_4_1.png". Type 0 stands for no piece and leaves the picture empty.
void GameWidget_ChessPiece::setStatus(int status)
{
    if (status == m_nStatus)
        return;
    m_nStatus = int8_t(status);
    if (m_pAni)
        m_pAni->removeFromParentAndCleanup(true);
    m_pAni = nullptr;
    if (m_nType == 0)
        return;
    const std::string name = "item_" + std::to_string(m_nType) + "_" + std::to_string(status) + ".png";
    engine::Sprite* still = BoardViewHelper::spriteFrame(name);
    if (!still) {
        engine::log("load chess piece bg[%s] failure", name.c_str());
        return;
    }
    m_pAni = still;
    const engine::Size size = still->getContentSize();
    still->setPosition(size.width / 2, size.height / 2);
    setContentSize(size);
    addChild(still);
}

void GameWidget_ChessPiece::setType(int type)
{
    m_nType = uint8_t(type);
    if (m_pAni)
        m_pAni->removeFromParentAndCleanup(true);
    m_pAni = nullptr;
    setStatus(0);
}

float GameWidget_ChessPiece::getCurAniDuration() const
{
    return BoardViewHelper::aniDuration(getArmature(), kFramesPerSecond);
}

void GameWidget_ChessPiece::setMoveAction(float x, float y, float time)
{
    m_fMoveTime = time;
    m_nMoveMode = 1;
    m_vMoveTarget = {x, y};
    const engine::Vec2 from = getPosition();
    m_vMoveSpeed = time > 0 ? engine::Vec2{(x - from.x) / time, (y - from.y) / time} : engine::Vec2{};
    // Jumps need both axes to be slow: 4 points in 0.5 seconds is 8 a second, so the piece is set
    // in place at once, with no landing movement.
    if (time <= 0 || (std::abs(m_vMoveSpeed.x) < kStillSpeed && std::abs(m_vMoveSpeed.y) < kStillSpeed)) {
        m_nMoveMode = 0;
        m_fMoveTime = 0;
        setPosition(m_vMoveTarget);
        return;
    }
    m_fScale = kMoveStartScale;
    m_fScaleSpeed = -kMoveScaleDrop / time;
    setScale(m_fScale);
}

// Only times a movement that something else carries out: in mode 2 neither update nor endMove
// touches the position, but the landing still plays when the time is up.
void GameWidget_ChessPiece::setOtherAction(engine::Vec2 target, float time)
{
    m_fMoveTime = time + kOtherActionSlack;
    m_nMoveMode = 2;
    m_vMoveTarget = target;
    if (std::abs(time) < kOtherActionSlack) {
        m_nMoveMode = 0;
        m_fMoveTime = 0;
        setPosition(target);
    }
}

void GameWidget_ChessPiece::update(float dt)
{
    if (m_nMoveMode == 0)
        return;
    m_fMoveTime -= dt;
    // The last step is not added up but left to endMove, which sets the exact target, so uneven
    // frame times cannot make the piece overshoot.
    if (m_fMoveTime > 0) {
        if (m_nMoveMode == 1) {
            setPosition(getPosition() + engine::Vec2{m_vMoveSpeed.x * dt, m_vMoveSpeed.y * dt});
            m_fScale += m_fScaleSpeed * dt;
            setScale(m_fScale);
        }
        return;
    }
    endMove();
}

void GameWidget_ChessPiece::endMove()
{
    if (m_nMoveMode == 1)
        setPosition(m_vMoveTarget);
    m_nMoveMode = 0;
    m_fMoveTime = 0;
    m_fScale = 1;
    m_fScaleSpeed = 0;
    setLandAni(m_pItemInfo);
    setScale(1);
}

void GameWidget_ChessPiece::setLandAni(const GameModel_ChessItemInfo* record)
{
    // Without a record the countdown is one no piece has, so that a fruit asks for its bomb armature's landing.
    constexpr int kNoRecordCountdown = -9999;
    constexpr int kLandTag = -998;
    // Passing the shown type and status changes just the movement; a piece already landing is not
    // restarted.
    changeStatus(m_nType, m_nStatus, kAniLand, record ? record->getBoomCountdown() : kNoRecordCountdown, kLandTag);
}
