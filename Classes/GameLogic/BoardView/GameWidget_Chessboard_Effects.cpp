// One-shot armature effects, particles, the harvest display and the idle hints.
#include "GameLogic/BoardView/GameWidget_Chessboard.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"

namespace {
// Time between hiding an armature and removing it; its end callback runs before this wait.
constexpr float kRetireWait = 0.1f;
constexpr int kHarvestZ = 65;
constexpr int kHarvestBatchZ = 64;
constexpr float kHarvestSpeed = 960;
constexpr int kHarvestShedLeast = 2;
constexpr int kHarvestShedMost = 8;
constexpr float kHarvestDrift = 0.01f;
constexpr float kHarvestSpread = 32;
constexpr float kHarvestTurn = 720;
constexpr float kHarvestShrink = 0.4f;
/// The grid the harvest is drawn on.
constexpr int kHarvestGrid = 2;
// Bombs with this many moves or fewer on their countdown are left out of the idle hints.
constexpr int kCloseBomb = 3;
constexpr int kTwinkleTag = -32;
constexpr int kTwinkleZ = -2;
constexpr int kTwinkleCount = 300;
constexpr float kTwinkleMargin = 80;
constexpr const char* kTwinklePicture = "play_ani.bundle/s01.png";
constexpr int kBoosterHintMoves = 5;
constexpr int kBoosterHintPercent = 50;
constexpr int kBoosterLastMoves = 3;
constexpr int kBoosterLastPercent = 90;

// Hides and stops the armature at once, but leaves the callback and the removal to actions. This
// is reached from the player's own movement callback, and the node should not be destroyed while
// that call is still running.
void retire(engine::Armature* armature, std::function<void()> onEnd)
{
    armature->setVisible(false);
    armature->getPlayer().stop();
    armature->runAction(engine::Sequence::create(engine::Hide::create(),
                                                 engine::CallFunc::create([onEnd = std::move(onEnd)] {
                                                     if (onEnd)
                                                         onEnd();
                                                 }),
                                                 engine::DelayTime::create(kRetireWait), engine::RemoveSelf::create()));
}

// Reacts only to Complete, so other movement events leave the effect playing. onEnd may be empty;
// retire checks it before calling.
void retireOnComplete(engine::Armature* armature, std::function<void()> onEnd)
{
    armature->getPlayer().setMovementCallback(
        [onEnd = std::move(onEnd)](engine::Armature* a, engine::MovementEvent event, const std::string&) {
            if (event == engine::MovementEvent::Complete)
                retire(a, onEnd);
        });
}
} // namespace

// Plays an effect at a node's place, as its sibling one step above it. Being a sibling, it plays
// on when the node shrinks or is removed, but the position is taken once and does not follow a
// moving node. A node without a parent gets no effect, and the callback runs only after a movement
// that started has completed.
engine::Armature* GameWidget_Chessboard::addAndPlay_armatureAni(engine::Node* node, const std::string& armature,
                                                                const std::string& movement,
                                                                std::function<void()> callback)
{
    if (!node || !node->getParent())
        return nullptr;
    engine::Armature* effect = BoardViewHelper::armature(armature);
    if (!effect)
        return nullptr;
    effect->setPosition(node->getPosition());
    node->getParent()->addChild(effect, node->getLocalZOrder() + 1);
    if (BoardViewHelper::playMovement(effect, movement))
        retireOnComplete(effect, std::move(callback));
    return effect;
}

// The cell version adds the effect to the board itself. It returns null when the armature or its
// movement is missing, which showHarvest takes as "no sweep to wait for". With removeAtEnd false
// the effect stays and the callback is not used.
engine::Armature* GameWidget_Chessboard::addAndPlay_armatureAni(int x, int y, int z, const std::string& armature,
                                                                const std::string& movement,
                                                                std::function<void()> callback, bool removeAtEnd)
{
    engine::Armature* effect = BoardViewHelper::armature(armature);
    if (!effect)
        return nullptr;
    effect->setPosition(getItemPos(x, y));
    addChild(effect, z);
    if (!BoardViewHelper::playMovement(effect, movement))
        return nullptr;
    if (removeAtEnd)
        retireOnComplete(effect, std::move(callback));
    return effect;
}

// Start and end cell are the same, so the particles appear in place. An empty name or a file that
// cannot be loaded adds nothing.
void GameWidget_Chessboard::addParticle(int x, int y, const std::string& name, int layer)
{
    if (name.empty())
        return;
    engine::ParticleSystem* particles = engine::ParticleSystem::create("play_ani.bundle/" + name + ".plist");
    if (!particles)
        return;
    particles->setBlendAdditive(true);
    addItem(x, y, x, y, particles, layer);
}

// A kind of 0 means "look up the type of the piece on the cell", so a removal has to call this
// before the model clears the record. Types without a case, and cells without a record, add
// nothing.
void GameWidget_Chessboard::addParticleByChangeItem(int x, int y, int kind)
{
    if (kind == 0) {
        const GameModel_ChessItemInfo* piece = getModel()->getItemInfo(x, y);
        kind = piece ? piece->m_nType : 0;
    }
    switch (kind) {
    case 12: addParticle(x, y, "bing", 4); break;
    case 11: addParticle(x, y, "guan", 4); break;
    case 8: addParticle(x, y, "gua", 4); break;
    default: break;
    }
}

// Takes a board position and a complete file path, unlike addParticle, which takes a cell and
// builds the path from a short name.
void GameWidget_Chessboard::addParticleAt(engine::Vec2 at, const std::string& file, float scale, int z)
{
    engine::ParticleSystem* particles = engine::ParticleSystem::create(file);
    if (!particles)
        return;
    particles->setBlendAdditive(true);
    particles->setPosition(at);
    particles->setScale(scale);
    addChild(particles, z);
}

// Starts or ends the harvest. Starting sends an armature across the board, changes the bombs back
// to plain pieces when it has passed, and sets the round-end phase to follow. Ending removes the
// leaves and the sweep, allows input again and restores the music of the level, which differs when
// there is a boss.
void GameWidget_Chessboard::showHarvest(bool show)
{
    GameModel_Chessboard* model = getModel();
    MGF_App* app = MGF_App::getInstance();
    showBgParticle(show);
    if (!show) {
        if (engine::Node* batch = m_pHarvestBatch.get()) {
            batch->removeAllChildren();
            batch->removeFromParent();
        }
        // A null batch or sweep is what makes shedHarvest stop adding leaves.
        m_pHarvestBatch = nullptr;
        if (engine::Node* harvest = m_pHarvestAni.get()) {
            harvest->setVisible(false);
            if (auto* armature = dynamic_cast<engine::Armature*>(harvest))
                BoardViewHelper::retireAfterMovement(armature, true);
        }
        m_pHarvestAni = nullptr;
        m_bHarvestCrossing = false;
        setGameOperatingMode(true);
        app->sound_play(model && model->getBossID() != 0 ? "bg_4" : "bg_2", -1);
        return;
    }
    const float w = float(getCellWidth());
    const int cols = model->getCols();
    // The sweep starts one cell left of the board and ends one cell right of it, so it covers two
    // cells more than there are columns. With cells 64 wide and 9 columns that is 704 / 960, about
    // 0.73 seconds.
    const float t = w / kHarvestSpeed * float(cols + 2);
    engine::Armature* harvest =
        addAndPlay_armatureAni(-1, model->getRows(), kHarvestZ, "play_fx_12", "fx_12", nullptr, true);
    if (harvest) {
        // shedHarvest counts this down, so leaves fall only for as long as the sweep moves.
        m_fHarvestTime = t;
        if (engine::SpriteBatch* batch = engine::SpriteBatch::create("play_ani.bundle/g1.png")) {
            batch->setBlendMode(engine::BlendMode::Additive);
            addChild(batch, kHarvestBatchZ);
            m_pHarvestBatch = batch;
        }
        // The bombs change only after the sweep has crossed and been hidden. The move covers the
        // same distance that t was worked out from, so both must change together.
        harvest->runAction(engine::Sequence::create(engine::MoveBy::create(t, {w * float(cols + 2), 0}),
                                                    engine::Hide::create(), engine::CallFunc::create([this] {
                                                        m_bHarvestCrossing = false;
                                                        BombChangeNormalFruit();
                                                    })));
        m_pHarvestAni = harvest;
        m_bHarvestCrossing = true;
        play_ani_boardGrid(kHarvestGrid, {0, 0}, t);
    } else {
        // Without the sweep to wait for, the bombs turn at once.
        BombChangeNormalFruit();
    }
    // The sweep's length, not its picture, decides when the round goes on, so that a missing picture cannot
    // leave the board locked.
    stopAllActions();
    setGameStatus(kPhaseRoundEnd, t);
    app->sound_play("bg_3", -1);
}

// The tag shows whether the lights are up: a second call to show them adds nothing, and hiding
// them when there are none does nothing.
void GameWidget_Chessboard::showBgParticle(bool show)
{
    if (!show) {
        if (engine::Node* lights = getChildByTag(kTwinkleTag))
            removeChild(lights, true);
        return;
    }
    if (getChildByTag(kTwinkleTag))
        return;
    // Lights share the batch's picture, so a few hundred of them are drawn together instead of one
    // by one.
    engine::SpriteBatch* batch = engine::SpriteBatch::create(kTwinklePicture);
    if (!batch)
        return;
    batch->setBlendMode(engine::BlendMode::Additive);
    const engine::Size size = getContentSize();
    for (int i = 0; i < kTwinkleCount; ++i) {
        engine::Sprite* light = engine::Sprite::create(kTwinklePicture);
        if (!light)
            continue;
        const auto o = uint8_t(MGF_Helper::rndInt() & 0xFF);
        // The lights are small and drawn sharp, without smoothing.
        if (engine::Texture* texture = light->getTexture())
            texture->setAliased(true);
        // Each cycle's last fade ends on this same value, so the opacity does not jump when the
        // cycle repeats.
        light->setOpacity(o);
        // Each time round, the light moves to a new place with a new colour and size, and twinkles there.
        auto reposition = engine::CallFunc::createWithNode([size](engine::Node* node) {
            // The margin lets lights appear up to 80 outside the board on every side. The size was
            // copied when the lights were made.
            const float x = MGF_Helper::rndFloat(-kTwinkleMargin, size.width + kTwinkleMargin);
            const float y = MGF_Helper::rndFloat(-kTwinkleMargin, size.height + kTwinkleMargin);
            node->setPosition(x, y);
            // One random byte sets all three channels, which keeps the colours between orange and
            // yellow-green. For 200, l is 50 and the colour is 205, 228, 50; 0 gives 255, 128, 0
            // and 255 gives 192, 255, 63.
            const auto r = uint8_t(MGF_Helper::rndInt() & 0xFF);
            const auto l = uint8_t((r >> 2) & 63);
            node->setColor({uint8_t(255 - l), uint8_t(128 + ((r >> 1) & 127)), l});
            node->setScale(MGF_Helper::rndFloat(0.8f, 1.3f));
        });
        light->runAction(engine::RepeatForever::create(engine::Sequence::create(
            reposition, engine::FadeTo::create(0.5f * float(o) / 2555, 255), engine::FadeOut::create(0.5f),
            engine::FadeTo::create(0.5f * float(255 - o) / 255, o))));
        batch->addChild(light);
    }
    batch->setPosition(0, 0);
    addChild(batch, kTwinkleZ, kTwinkleTag);
}

// Walks all cells and turns each piece whose record is flagged as a bomb into a plain one, with a
// dye effect on top. Called when the harvest sweep has passed, or straight away when there is no
// sweep.
void GameWidget_Chessboard::BombChangeNormalFruit()
{
    GameModel_Chessboard* model = getModel();
    engine::Node* pieces = getItemLayer(kPieceLayer);
    const int cols = model->getCols();
    for (int i = 0; i < model->cellCount(); ++i) {
        GameModel_ChessItemInfo* record = model->getItemInfo(i % cols, i / cols);
        // Piece tags are the cell index plus 1, because 0 is kept for nodes that belong to no
        // cell.
        auto* piece = dynamic_cast<GameWidget_ChessPiece*>(pieces->getChildByTag(i + 1));
        if (!piece || !record->m_bBomb)
            continue;
        // Countdown and flag are cleared first, since the piece is then redrawn from this record
        // and would otherwise still be shown as a bomb.
        record->m_nBoomCountdown = 0;
        record->m_bBomb = 0;
        piece->setStatus(-1);
        piece->change(record, i);
        engine::ArmatureCache::instance().addFile("play_ani.bundle/farm_ani_dyeing.ExportJson");
        engine::Armature* dye = BoardViewHelper::armature("farm_ani_dyeing");
        // The change itself is already done, so a missing dye picture costs only the effect.
        if (!dye)
            continue;
        // Centred on the piece's own armature; without one the dye stays at the piece's origin.
        if (const engine::Armature* own = piece->getArmature())
            dye->setPosition(own->getContentSize().width / 2, own->getContentSize().height / 2);
        piece->addChild(dye);
        const int index = record->m_nType + GameWidget_ChessPiece::kBombArmatureOffset;
        if (!BoardViewHelper::playMovement(dye, "farm_dyeing_" + std::to_string(index)))
            engine::log("BombChangeNormalFruit no ani !!!!!!");
    }
}

// Takes a position and not a cell, because it is played where a collected bomb reaches the goal
// bar. The index picks the movement within the armature.
void GameWidget_Chessboard::BombPlayEffects(engine::Vec2 position, int index)
{
    engine::ArmatureCache::instance().addFile("play_ani.bundle/farm_fx_countdown.ExportJson");
    engine::Armature* effect = BoardViewHelper::armature("farm_fx_countdown");
    if (!effect)
        return;
    effect->setPosition(position);
    effect->getPlayer().playIndex(index);
    addChild(effect);
    MGF_App::getInstance()->effect_play("fx_33", false);
}

// Scatters a handful of leaves around the sweep on each call, until the harvest time is used up or
// the sweep or batch is gone. Leaves are children of the batch, so showHarvest(false) removes
// those still falling.
void GameWidget_Chessboard::shedHarvest(float dt)
{
    auto* batch = dynamic_cast<engine::SpriteBatch*>(m_pHarvestBatch.get());
    engine::Node* harvest = m_pHarvestAni.get();
    if (!batch || !harvest || m_fHarvestTime <= 0)
        return;
    m_fHarvestTime -= dt;
    const int n = MGF_Helper::rndInt(kHarvestShedLeast, kHarvestShedMost);
    // The sign follows the way the sweep faces, a horizontal scale of -1 or less meaning mirrored.
    const float drift = harvest->getScaleX() <= -1 ? kHarvestDrift : -kHarvestDrift;
    for (int i = 0; i < n; ++i) {
        engine::Sprite* leaf = engine::Sprite::createWithTexture(batch->getTexture());
        if (!leaf)
            continue;
        const float d = MGF_Helper::rndFloat(2.4f, 3.6f);
        const float dy = -getContentSize().height * MGF_Helper::rndFloat(0.85f, 2.0f);
        // dy is negative, so a positive factor drifts left. Unmirrored, the factor runs from -0.01
        // to 0.04: a fall of 850 drifts between 8.5 to the right and 34 to the left, mostly behind
        // the sweep moving right.
        const float dx = (MGF_Helper::rndFloat(0, 0.05f) + drift) * dy;
        leaf->setScale(MGF_Helper::rndFloat(0.7f, 1.0f));
        const float ox = MGF_Helper::rndFloat(-kHarvestSpread, kHarvestSpread);
        const float oy = MGF_Helper::rndFloat(-kHarvestSpread, kHarvestSpread);
        leaf->setPosition(harvest->getPosition() + engine::Vec2{ox, oy});
        // Fall, fade, shrink and turn all last d, so the leaf has faded out when it is removed.
        leaf->runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveBy::create(d, {dx, dy}),
                                                                       engine::FadeOut::create(d),
                                                                       engine::ScaleTo::create(d, kHarvestShrink),
                                                                       engine::RotateBy::create(d, kHarvestTurn)),
                                                 engine::RemoveSelf::create()));
        batch->addChild(leaf);
    }
}

// Once per waiting time without play, animates the cells of the first tip, the selected piece and
// some random pieces, and may ask for the booster hint.
void GameWidget_Chessboard::stepIdle(float dt)
{
    m_fIdleTime += dt;
    if (m_fIdleTime <= GameConfig_Play::s_fTime_waitTips)
        return;
    // Subtracting instead of resetting carries the surplus into the next wait: at 5.02 with a wait
    // of 5, 0.02 is kept.
    m_fIdleTime -= GameConfig_Play::s_fTime_waitTips;
    GameModel_Chessboard* model = getModel();
    if (!model)
        return;
    // Such bombs are skipped in all three groups below, so a hint never replaces the animation
    // they are showing.
    auto closeBomb = [model](int x, int y) {
        const GameModel_ChessItemInfo* r = model->getItemInfo(x, y);
        return r && r->m_bBomb && r->getBoomCountdown() <= kCloseBomb;
    };
    GameModel_Chessboard::Bytes hints;
    if (!model->m_vTips.empty()) {
        const auto& tip = model->m_vTips.front();
        // Coordinates start at index 1; the first byte of a tip is not part of a cell.
        for (size_t i = 1; i + 1 < tip.size(); i += 2) {
            const int x = tip[i];
            const int y = tip[i + 1];
            // The selected cell is skipped here because it is added once after the loop, so it
            // cannot appear twice.
            if ((x == m_nSelectedX && y == m_nSelectedY) || !getItem(x, y, kPieceLayer) || closeBomb(x, y))
                continue;
            hints.push_back(uint8_t(x));
            hints.push_back(uint8_t(y));
        }
    }
    // -1 means nothing is selected. The check also keeps -1 from being narrowed to a byte and
    // taken for a cell.
    if (m_nSelectedX != -1 && m_nSelectedY != -1 && !closeBomb(m_nSelectedX, m_nSelectedY)) {
        hints.push_back(uint8_t(m_nSelectedX));
        hints.push_back(uint8_t(m_nSelectedY));
    }
    for (size_t i = 0; i + 1 < hints.size(); i += 2)
        setItemAni(hints[i], hints[i + 1], GameWidget_ChessPiece::kAniHintA);
    GameModel_Chessboard::Bytes waiting;
    model->getRndItems(waiting, hints, GameConfig_Play::s_nCount_WaittingAndPlayAniItems);
    for (size_t i = 0; i + 1 < waiting.size(); i += 2) {
        // These pieces get a different animation from the hinted ones, so the tip still stands
        // out.
        if (!closeBomb(waiting[i], waiting[i + 1]))
            setItemAni(waiting[i], waiting[i + 1], GameWidget_ChessPiece::kAniHintB);
    }
    const int moves = model->getPlaySteps();
    const int progress = model->getTotalProgressPer();
    // Few moves left combined with low progress triggers the hint. 5 moves at 50 percent does, 4
    // moves at 70 does not, and 3 moves at 70 does. It is posted again after each wait while this
    // holds.
    if ((moves <= kBoosterHintMoves && progress <= kBoosterHintPercent) ||
        (moves <= kBoosterLastMoves && progress <= kBoosterLastPercent))
        MGF_App::getInstance()->postNotify("notify_chessboard_do_tips_props_btn", "", true);
}
