// The round clock's phases: the start and end of a round, the result, the settled board, pollution, the start of
// the special effects, intermittent pieces and bombs. The removal, drop and erupt phases live beside their
// animations.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <set>

namespace {
constexpr float kReshuffleWait = 0.3f;
constexpr float kPolluteWait = 0.1f;
constexpr float kBombWait = 0.1f;
/// How often the round's result looks again whether the harvest sweep has crossed.
constexpr float kHarvestWait = 0.05f;
// This is the least time the intermittent phase lasts when a piece vanishes or appears. A longer
// piece animation stretches it.
constexpr float kIntermittentLeast = 0.3f;
constexpr int kComboZ = 4;
constexpr float kComboStartScale = 0.2f;
constexpr float kComboGrow = 0.3f;
constexpr float kComboHold = 0.5f;
constexpr float kComboLeave = 0.3f;
// This equals grow, hold and leave added up (0.3 + 0.5 + 0.3 seconds), so the round's result waits
// until the combo picture has faded. A change to one of those three has to be carried over here.
constexpr float kComboDelay = 1.1f;
constexpr float kComboScaleWide = 2.6f;
constexpr float kComboScaleNarrow = 2.1f;

/// Languages whose combo words are short enough to be shown larger.
bool showsLargeCombo(const std::string& language)
{
    static const std::set<std::string> kLarge = {"zh-Hant", "zh-Hans", "ja", "vi", "ko", "pt", "es", "de", "en"};
    // The match is on the whole code, so a regional form that is not listed, such as "en-US", gets
    // the narrower scale.
    return kLarge.contains(language);
}

std::string currentLanguage()
{
    const Abs_MGF_GameModel* model = MGF_App::getInstance()->m_pModel.get();
    // Without a model the answer is "en", which is in the large set, so the combo word is then
    // shown at the wide scale.
    return model ? model->getLocalLang() : "en";
}

// Shorthand for notices that pass true as the last argument. noMoveNotice needs false there and so
// calls postNotify directly.
void post(const std::string& name, const std::string& text = "")
{
    MGF_App::getInstance()->postNotify(name, text, true);
}
} // namespace

// Fills the table that maps a phase number to its handler. Working phases come from the member
// list and plain hand-overs from the pairs below it, so a phase left out of both would have an
// empty function.
void GameWidget_Chessboard::bindPhases()
{
    using Self = GameWidget_Chessboard;
    using Handler = void (Self::*)(engine::Node*);
    auto pass = [this](int next) { return [this, next](engine::Node*) { setGameStatus(next, 0); }; };
    // The position in this list is the phase number, so an entry added or removed in the middle
    // shifts the later phases away from their constants. A null entry marks a phase whose handler
    // comes from the pass table.
    const std::array<Handler, kPhaseCount> handlers = {
        &Self::func_none,
        &Self::func_round_begin,
        &Self::func_round_end,
        &Self::func_round_end_reslut,
        &Self::func_roundFrame_begin,
        &Self::func_roundFrame_end,
        &Self::func_roundFrame_polluteBlock_begin,
        nullptr,
        &Self::func_roundFrame_willRemoveBlock_surround_begin,
        nullptr,
        nullptr,
        nullptr,
        &Self::func_removeAni_specialEfficacy,
        &Self::func_removeAni_fly,
        &Self::func_removeAni_fly_big,
        &Self::func_roundFrame_willRemoveBlock_surround_erupt_begin,
        &Self::func_roundFrame_willRemoveBlock_surround_erupt_end,
        nullptr,
        nullptr,
        &Self::func_roundFrame_remove_begin,
        &Self::func_roundFrame_remove_end,
        &Self::func_roundFrame_drop_begin,
        &Self::func_roundFrame_drop_end,
        nullptr,
        nullptr,
        &Self::func_roundFrameEx_intermittent_begin,
        nullptr,
        &Self::func_roundFrameEx_bomb_begin,
        nullptr,
    };
    // The phases that only hand on to the next.
    const std::array<std::pair<int, int>, 10> passes = {{{kPhasePolluteEnd, kPhaseEffectsBegin},
                                                         {kPhaseEffectsEnd, kPhaseSurround},
                                                         {kPhaseUnused10, kPhaseUnused11},
                                                         {kPhaseUnused11, kPhaseRemove},
                                                         {kPhaseUnused17, kPhaseUnused18},
                                                         {kPhaseUnused18, kPhaseRemove},
                                                         {kPhaseAfter, kPhaseIntermittent},
                                                         {kPhaseUnused24, kPhaseRoundEnd},
                                                         {kPhaseIntermittentEnd, kPhaseBomb},
                                                         {kPhaseBombEnd, kPhaseRoundEnd}}};
    // Clearing first leaves the null entries empty, and the loop over the passes then fills them.
    // The passes are written last, so a pair naming a phase that already has a handler would
    // replace it.
    m_funcPhase = {};
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i])
            m_funcPhase[i] = [this, handler = handlers[i]](engine::Node* node) { (this->*handler)(node); };
    }
    for (auto [phase, next] : passes)
        m_funcPhase[size_t(phase)] = pass(next);
}

void GameWidget_Chessboard::func_round_begin(engine::Node*)
{
    // Both flags are armed once per round. A vanished piece or an exploded bomb sends the round
    // back into removal, and without the flags the intermittent and bomb phases could run again in
    // the same round.
    m_bIntermittentDue = true;
    m_bBombDue = true;
    // Without a move the round goes straight to its end, so neither removal nor the intermittent
    // and bomb phases run and both flags stay armed.
    if (m_bMoveMade) {
        getModel()->piece_count_reset();
        setGameStatus(kPhaseRemoveBegin, 0);
    } else {
        setGameStatus(kPhaseRoundEnd, 0);
    }
}

void GameWidget_Chessboard::func_round_end(engine::Node*)
{
    // A running tutorial moves on to its next step once the round has settled.
    if (GameData::getInstance()->inGuide)
        post("notify_guide_step_change");
    // Stays zero unless showCombo puts a picture up, so a round without a combo reaches its result
    // without a wait.
    float delay = 0;
    showCombo(delay);
    // Stops the board's own actions only. The combo picture runs its sequence on itself and plays
    // on. The stop comes before the next phase is set, so it cannot cancel what that call
    // schedules.
    stopAllActions();
    setGameStatus(kPhaseRoundResult, delay);
}

// Shows the combo picture in the middle of the board and sets delay to the time it needs. With no
// combo, or no picture for that number, delay keeps the caller's value. The picture removes itself
// at the end of its sequence.
void GameWidget_Chessboard::showCombo(float& delay)
{
    const int combo = getModel()->getCombInfo();
    if (combo <= 0)
        return;
    engine::Sprite* picture = BoardViewHelper::spriteFrame("play_comb_" + std::to_string(combo) + ".png");
    if (!picture)
        return;
    picture->setScale(kComboStartScale);
    picture->setOpacity(0);
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(picture, kComboZ);
    const float target = showsLargeCombo(currentLanguage()) ? kComboScaleWide : kComboScaleNarrow;
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kComboGrow, target), engine::FadeIn::create(kComboGrow)),
        engine::DelayTime::create(kComboHold),
        engine::Spawn::create(engine::MoveBy::create(kComboLeave, {0, picture->getContentSize().height / 2}),
                              engine::FadeOut::create(kComboLeave)),
        engine::RemoveSelf::create()));
    delay = kComboDelay;
}

// Puts the pieces exactly on their cells, then decides what follows: wait for the harvest,
// reshuffle, hand the board back to the player, or announce the end of play. The two harvest exits
// return early, so they never reach phase none at the bottom.
void GameWidget_Chessboard::func_round_end_reslut(engine::Node*)
{
    GameModel_Chessboard* model = getModel();
    for (int y = 0; y < model->getRows(); ++y) {
        for (int x = 0; x < model->getCols(); ++x) {
            if (engine::Node* piece = getItem(x, y, kPieceLayer))
                piece->setPosition(getItemPos(x, y));
        }
    }
    if (!model->isEndPlay()) {
        // Meeting every goal with moves left posts the finish at once; the play screen's listener starts the
        // harvest display, which names the next phase itself.
        if (model->isHarvestMode() == 2 && model->getBossID() == 0)
            return;
        // The refill asks whether the goals are met before the round's end does, so the harvest sweep mostly starts
        // in the middle of the round: the player may move again once it has crossed and turned the bombs.
        const engine::Node* sweep = m_pHarvestAni.get();
        // A sweep that has been taken off its parent no longer holds the round, even if the
        // crossing flag is still set.
        if (m_bHarvestCrossing && sweep && sweep->getParent()) {
            // Enters this same phase again after 0.05 seconds, so the snapping and the tests above
            // are repeated until the sweep is done.
            setGameStatus(kPhaseRoundResult, kHarvestWait);
            return;
        }
        // With no removable group left, input is not switched on here. The board is reset after a
        // short wait instead.
        if (!model->findCanRemove())
            scheduleReshuffle();
        else
            setGameOperatingMode(true);
        m_ctrlBoomCountdown.reset();
    } else {
        post("notify_chessboard_step_change");
        post(model->isWin() ? "notify_chessboard_end_play_win" : "notify_chessboard_end_play_failure");
        setGameOperatingMode(false);
    }
    setGameStatus(kPhaseNone, 0);
}

// Stopping the board's actions first drops a reshuffle that is still waiting, so two cannot be
// queued at once.
void GameWidget_Chessboard::scheduleReshuffle()
{
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(kReshuffleWait),
                                       engine::CallFunc::create([this] { chessboard_reset(); })));
}

// Gives the board back to the player before the notice goes out. The notice text holds the map id
// first and the PK difficulty second, joined by an underscore.
void GameWidget_Chessboard::noMoveNotice()
{
    setGameOperatingMode(true);
    const GameModel_Chessboard* model = getModel();
    MGF_App::getInstance()->postNotify("notify_chessboard_end_nochess",
                                       MGF_Helper::string_joinInt({model->getMapId(), model->getPKDifficulty()}, "_"),
                                       false);
}

void GameWidget_Chessboard::func_roundFrame_begin(engine::Node*)
{
    getModel()->calculate_removePiece();
    getModel()->piece_changeStatusWithRemove();
    setGameStatus(kPhasePollute, 0);
}

// An ordinary board goes on to the phase after the frame. A boss board leaves the next step to
// func_playAni_hit, so kPhaseAfter is not set from here.
void GameWidget_Chessboard::func_roundFrame_end(engine::Node*)
{
    if (getModel()->getBossID() != 0) {
        func_playAni_hit();
        return;
    }
    setGameStatus(kPhaseAfter, 0);
}

void GameWidget_Chessboard::func_playAni_hit()
{
    int lastHit = 0;
    int current = 0;
    int maximum = 0;
    getModel()->getBossHpEx(lastHit, current, maximum);
    // After a hit the clock is parked in phase none before the notice is posted, so a phase set by
    // a listener during the post is not overwritten.
    if (lastHit > 0)
        setGameStatus(kPhaseNone, 0);
    post("notify_chessboard_boss_change", "-1");
    // The step info is cleared only after the post, so it is still there while the notice is being
    // sent.
    getModel()->clearPlayerStepInfo();
}

void GameWidget_Chessboard::func_roundFrame_polluteBlock_begin(engine::Node*)
{
    stopAllActions();
    const GameModel_Chessboard::Bytes polluted = getModel()->piece_getPolluteBlock_WillRemovePiece();
    if (polluted.empty()) {
        setGameStatus(kPhasePolluteEnd, 0);
        return;
    }
    // The list is flat pairs of column and row: 2, 3, 4, 3 means cells (2,3) and (4,3). The bound
    // i + 1 keeps a stray last value from being read as half a pair.
    for (size_t i = 0; i + 1 < polluted.size(); i += 2) {
        if (GameWidget_ChessPiece* piece = getPiece(polluted[i], polluted[i + 1]))
            piece->change(getModel()->getItemInfo(polluted[i], polluted[i + 1]), -1);
    }
    MGF_App::getInstance()->effect_play("fx_30", false);
    setGameStatus(kPhasePolluteEnd, kPolluteWait);
}

void GameWidget_Chessboard::func_roundFrame_willRemoveBlock_surround_begin(engine::Node*)
{
    stopAllActions();
    // With nothing to remove, the special effect phase is skipped and the effects' end hands on to
    // the surround phase. Otherwise the effect controller is reset before its phase starts.
    if (getModel()->m_vRemoveInfo.empty()) {
        setGameStatus(kPhaseEffectsEnd, 0);
        return;
    }
    m_ctrlSpecialEfficacy.reset();
    setGameStatus(kPhaseSpecialEffect, 0);
}

// Lets the model switch its intermittent pieces, plays the vanishing and appearing, and waits for
// the longest animation. The result is 1 for vanished, 2 for appeared and 3 for both, and it picks
// the next phase.
void GameWidget_Chessboard::func_roundFrameEx_intermittent_begin(engine::Node*)
{
    if (!m_bIntermittentDue) {
        setGameStatus(kPhaseIntermittentEnd, 0);
        return;
    }
    // Cleared before the work, because a vanished piece leads back through the removal's end and
    // the round may come by here again.
    m_bIntermittentDue = false;
    float longest = kIntermittentLeast;
    int result = 0;
    GameModel_Chessboard* model = getModel();
    GameModel_Chessboard::Bytes vanished;
    GameModel_Chessboard::Bytes appeared;
    // Vanished comes back as pairs of column and row, appeared as triples with the piece type
    // third. The two loops below step by 2 and 3 to match.
    model->refreshInfo_intermittent(vanished, appeared);
    for (size_t i = 0; i + 1 < vanished.size(); i += 2) {
        const int x = vanished[i];
        const int y = vanished[i + 1];
        engine::Node* node = getItem(x, y, kPieceLayer);
        if (!node)
            continue;
        float d = 0;
        if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(node)) {
            piece->changeStatus(PieceType::Intermittent, 0, GameWidget_ChessPiece::kAniHidden,
                                model->getItemInfo(x, y)->getBoomCountdown(), -1);
            d = piece->getCurAniDuration();
        }
        node->runAction(engine::Sequence::create(engine::DelayTime::create(d), engine::RemoveSelf::create()));
        // The node stays on the board until its animation ends. With its tag cleared, a lookup by
        // the former tag cannot find it in the meantime.
        node->setTag(0);
        longest = std::max(longest, d);
    }
    if (!vanished.empty())
        result = 1;
    if (!appeared.empty()) {
        // One record serves all the new pieces. Only the type changes from cell to cell.
        GameModel_ChessItemInfo record;
        record.m_nCount = 1;
        record.m_nStage = 0;
        record.m_nAniStatus = GameWidget_ChessPiece::kAniChange;
        for (size_t i = 0; i + 2 < appeared.size(); i += 3) {
            const int x = appeared[i];
            const int y = appeared[i + 1];
            // A node still on the cell is hidden at once and removed later. It takes the longest
            // time known at this point, which a later piece may still raise, but being invisible
            // it does not show.
            if (engine::Node* old = getItem(x, y, kPieceLayer)) {
                old->setTag(0);
                old->setVisible(false);
                old->runAction(
                    engine::Sequence::create(engine::DelayTime::create(longest), engine::RemoveSelf::create()));
            }
            record.m_nType = appeared[i + 2];
            if (auto* piece = dynamic_cast<GameWidget_ChessPiece*>(addItemEx(x, y, x, y, &record))) {
                piece->changeStatus(PieceType::Intermittent, 0, GameWidget_ChessPiece::kAniChange,
                                    model->getItemInfo(x, y)->getBoomCountdown(), -1);
                longest = std::max(longest, piece->getCurAniDuration());
            }
        }
        MGF_App::getInstance()->effect_play("fx_20", false);
        result += 2;
    }
    // An odd result means something vanished, so the round returns to the end of removal. For
    // example, a vanishing of 0.5 and an appearing of 0.4 seconds give result 3 and a wait of 0.5.
    // Appearances alone only wait and then close the phase.
    if (result % 2 == 1) {
        stopAllActions();
        setGameStatus(kPhaseRemoveEnd, longest);
    } else if (result == 2) {
        stopAllActions();
        setGameStatus(kPhaseIntermittentEnd, longest);
    } else {
        setGameStatus(kPhaseIntermittentEnd, 0);
    }
}

void GameWidget_Chessboard::func_roundFrameEx_bomb_begin(engine::Node*)
{
    if (!m_bBombDue) {
        setGameStatus(kPhaseBombEnd, 0);
        return;
    }
    // Cleared before counting, so when an explosion sends the round through removal again, the
    // next visit passes straight on and the bombs count down once per round.
    m_bBombDue = false;
    m_ctrlBoomCountdown.countdown(getModel());
    // Posted whether or not a bomb went off, and before the phase changes.
    post("bomb_cutdown_time_msg");
    if (m_ctrlBoomCountdown.exploded()) {
        stopAllActions();
        // An explosion goes back to the removal phase after 0.1 seconds instead of ending the
        // round.
        setGameStatus(kPhaseRemove, kBombWait);
    } else {
        setGameStatus(kPhaseBombEnd, 0);
    }
}
