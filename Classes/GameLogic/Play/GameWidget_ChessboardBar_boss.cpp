/*
 * Runs the boss duel: it builds the boss and the pig, lays them out, and plays out each round's
 * hit. setModel creates the actors, changeSize loads a layout and puts them on it, and the refresh
 * methods fill in the numbers. A hit goes from playAniHitBoss through hitGoal to the pig's throw,
 * comes back as a notification to onHitBoss, and ends in onPieceLanded, which hurts the boss and
 * drops the numbers. Two fields tie these steps together: m_nBossHp, the hit points the display
 * works toward, and m_bHitPending, which is set while a round's hit is unfinished.
 */
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Model/GameModel.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/animation/Bone.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kPortraitLayout = "bar_play_boss_top.ExportJson";
constexpr const char* kLandscapeLayout = "bar_play_boss_top_v.ExportJson";
constexpr const char* kBackdropFile = "play_ani.bundle/pig_bg.png";
constexpr const char* kPieceFile = "play_ani.bundle/pig_13.png";
constexpr const char* kBurstFile = "play_ani.bundle/pig_effect.png";
constexpr const char* kHitBoss = "notify_chessboard_hit_boss_ani";
constexpr const char* kEndHitBoss = "notify_chessboard_end_hit_boss_ani";
constexpr const char* kAfterHitBoss = "notify_chessboard_after_hit_boss_ani";
constexpr const char* kStepChange = "notify_chessboard_step_change";
constexpr const char* kGoalChange = "notify_chessboard_goal_change";
constexpr const char* kBossFrontBone = "hit";
constexpr const char* kHurtSound = "fx_10";
constexpr const char* kBeatenSound = "fx_11";
constexpr int kPlayerRole = 1;
constexpr float kArmatureScale = 2.0f / 3.0f;
constexpr float kNumberScale = 0.5f;
constexpr int kIconZ = 2;
/// Half the pitch of the goal icons' grid: icon and gap.
constexpr int kIconHalfPitch = 57;
// The boss stands at this share of the stage's width; the pig's place below counts in half widths
// of the backdrop instead.
constexpr float kBossAt = 0.85f;
constexpr float kRoleAt = 1.5f;
constexpr float kWeakBlinkSeconds = 0.3f;
// Thrown apples: the first lands in this time, each one after a little later; at most this many fly.
constexpr int kMostPieces = 10;
constexpr float kFirstFlightSeconds = 0.4f;
constexpr float kFlightStepSeconds = 0.08f;
// An apple's target is moved by up to this much either way on each axis, so that a volley does not
// land on one spot.
constexpr float kTargetSpread = 100;
constexpr int kFlightZ = 128;
constexpr float kBurstFrom = 0.1f;
constexpr float kBurstTo = 0.5f;
constexpr float kBurstFade = 0.6f;
constexpr float kBurstGrowSeconds = 0.1f;
constexpr float kBurstFadeSeconds = 0.3f;
/// The trailing bar drains to the new hit points in this time.
constexpr float kTrailSeconds = 0.5f;
// Once the trail is this close to the bar, in percent, update leaves it alone.
constexpr float kTrailSnap = 0.1f;
// The payload's fields in order: x and y in world space, the number of hits, and the throw's scale
// in x and y.
constexpr size_t kHitFields = 5;

engine::ui::Widget* find(engine::Node* root, const char* name)
{
    return engine::ui::Widget::findIfPresent(root, name);
}

engine::ui::Text* text(engine::Node* root, const char* name)
{
    // The cast gives null for a missing widget as well as for one of another type, so callers need
    // a single check.
    return dynamic_cast<engine::ui::Text*>(find(root, name));
}

engine::ui::LoadingBar* bar(engine::Node* root, const char* name)
{
    return dynamic_cast<engine::ui::LoadingBar*>(find(root, name));
}

void post(const char* name)
{
    MGF_App::getInstance()->postNotify(name, "", true);
}

/// The offsets of n goal icons from the middle of their box, in half pitches.
constexpr int kIconGrid[GameWidget_Abs_ChessboardBar::kMostGoals][GameWidget_Abs_ChessboardBar::kMostGoals][2] = {
    {{0, 0}},
    {{-1, 0}, {1, 0}},
    {{-1, 1}, {1, 1}, {0, -1}},
    {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
};

} // namespace

GameWidget_ChessboardBar_boss* GameWidget_ChessboardBar_boss::create()
{
    return engine::createAutoreleased<GameWidget_ChessboardBar_boss>();
}

bool GameWidget_ChessboardBar_boss::init()
{
    if (!Node::init())
        return false;
    m_bBossBar = true;
    // The trailing bar moves in update, so the bar has to be called every frame.
    scheduleUpdate();
    return true;
}

// The listeners live from onEnter to onExit, so the bar hears of hits only while it is in a
// running scene.
void GameWidget_ChessboardBar_boss::onEnter()
{
    GameWidget_Abs_ChessboardBar::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener(kHitBoss, this, &GameWidget_ChessboardBar_boss::onHitBoss);
    app->addNotifyListener(kEndHitBoss, this, &GameWidget_ChessboardBar_boss::onHitEnded);
}

void GameWidget_ChessboardBar_boss::onExit()
{
    MGF_App::getInstance()->removeNotifyListener(this);
    GameWidget_Abs_ChessboardBar::onExit();
}

// The old goal pieces go even when the model is null and the method returns false. A missing boss,
// pig or backdrop is no failure: the later steps check for each. The new actors are only held
// here; they join the scene when changeSize calls placeRole.
bool GameWidget_ChessboardBar_boss::setModel(GameModel_Chessboard* model)
{
    clearAllPiece();
    if (!model)
        return false;
    // The duel shows what hurts the boss, not how many: the boss's hit points are the count.
    makeGoalPieces(*model, true);
    // Without the game model's instance there is no map lookup, and boss 1 takes the stage.
    const int bossId = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_MapID(model->getMapId()) : 1;
    m_pBoss = GameWidget_BossAni::createWithBossID(bossId);
    if (m_pBoss) {
        int hp = 0;
        int maxHp = 0;
        model->getBossHp(hp, maxHp);
        m_pBoss->setMaxHp(maxHp);
        m_pBoss->playAni_standby(hp, true);
        m_pBoss->setScale(kArmatureScale);
    }
    m_pRole = GameWidget_RoleAni::createWithID(kPlayerRole);
    if (m_pRole) {
        m_pRole->playAni_standby();
        m_pRole->setScale(kArmatureScale);
    }
    m_pBackdrop = MGF_UI_Helper::createSprite(kBackdropFile, int(MGF_UI_SpriteSource::ImageFile));
    if (m_pBackdrop)
        m_pBackdrop->setScale(kArmatureScale);
    return true;
}

// Loads the layout for the screen's shape and moves everything onto it. A width below the height,
// such as 640 by 1136, gives the portrait file; a square counts as landscape. The bar takes the
// given width but keeps the height from the layout's file. If loading fails, the old layout still
// goes and the bar is left without one, which the other methods allow for.
void GameWidget_ChessboardBar_boss::changeSize(float width, float height)
{
    engine::ui::Widget* layout =
        GameUtils::getWidgetFromJsonFile(width < height ? kPortraitLayout : kLandscapeLayout, false, false);
    if (layout) {
        const engine::Size size{width, layout->getContentSize().height};
        layout->setContentSize(size);
        setContentSize(size);
        layout->setPosition(0, 0);
        addChild(layout);
        layout->layoutChildren();
    }
    if (m_pLayout)
        m_pLayout->removeFromParentAndCleanup(true);
    m_pLayout = layout;
    if (m_pLayout) {
        // A new layout knows nothing of the player's state, so the remembered weakness is applied
        // to its warning again.
        setPlayerWeak(m_bPlayerWeak);
        placeGoalPieces();
        placeRole();
    }
    // The flag is set before the notifications go out, so that a refresh_goal they bring about
    // writes the hit points into the new layout even if a hit is under way.
    m_bRedrawAll = true;
    post(kStepChange);
    post(kGoalChange);
}

void GameWidget_ChessboardBar_boss::placeGoalPieces()
{
    engine::ui::Widget* box = find(m_pLayout, "con_items");
    if (!box)
        return;
    // The grid is laid on whole units: the box's size is cut to integers, and so are its halves and the icons' room.
    const int width = static_cast<int>(box->getContentSize().width);
    const int height = static_cast<int>(box->getContentSize().height);
    // An icon may fill three eighths of the box each way. In a box of 200 by 160 that is 75 by 60,
    // so an icon of 100 by 100 is scaled to 0.6.
    const int room[2] = {3 * width / 8, 3 * height / 8};
    // The grid has rows for up to kMostGoals icons only. With no icons the loop is never entered,
    // so count - 1 is not used as an index.
    const size_t count = std::min(m_vGoalPieces.size(), kMostGoals);
    for (size_t i = 0; i < count; ++i) {
        GameWidget_GoalPiece* icon = m_vGoalPieces[i];
        if (!icon)
            continue;
        // Holds the icon while it has no parent, as its old parent's reference may be the last
        // one.
        const engine::Ptr<GameWidget_GoalPiece> held = icon;
        if (icon->getParent())
            icon->removeFromParentAndCleanup(false);
        // The row is chosen by the number of icons, the entry by the icon's place. Two icons in a
        // box 200 wide stand at x 43 and 157. A null entry still counts, and leaves its place
        // empty.
        const int* offset = kIconGrid[count - 1][i];
        icon->setPosition(float(width / 2 + offset[0] * kIconHalfPitch),
                          float(height / 2 + offset[1] * kIconHalfPitch));
        const engine::Size size = icon->getContentSize();
        if (size.width > 0 && size.height > 0)
            icon->setScale(std::min(float(room[0]) / size.width, float(room[1]) / size.height));
        box->addChild(icon, kIconZ);
    }
    // This shrinks the icons and their spacing together, on top of each icon's own scale.
    box->setScale(kArmatureScale);
}

// Moves the actors held by the bar onto the current layout's stage. The positions set here are
// also the places where playCG lets them land.
void GameWidget_ChessboardBar_boss::placeRole()
{
    engine::ui::Widget* stage = find(m_pLayout, "con_role");
    if (!stage)
        return;
    // The armatures move from the old layout to the new one.
    for (engine::Node* node : {static_cast<engine::Node*>(m_pBoss.get()), static_cast<engine::Node*>(m_pRole.get()),
                               static_cast<engine::Node*>(m_pBackdrop.get())}) {
        if (node && node->getParent())
            node->removeFromParentAndCleanup(false);
        // A drop begun by playCG would otherwise go on from the new position and carry the actor
        // below its place.
        if (node)
            node->stopAllActions();
    }
    if (m_pBoss) {
        m_pBoss->setPosition(kBossAt * stage->getContentSize().width, 0);
        stage->addChild(m_pBoss);
    }
    if (!m_pRole || !m_pBackdrop) {
        // A pig without its corner is no duel to show.
        m_pRole = nullptr;
        // With the pig gone too, hitGoal finds no thrower and lets the hit land directly.
        m_pBackdrop = nullptr;
        return;
    }
    // Half the unscaled width. With a backdrop 200 wide, its position is x 100 and the pig's is x
    // 150.
    const float half = m_pBackdrop->getContentSize().width / 2;
    m_pBackdrop->setPosition(half, m_pBackdrop->getContentSize().height / 2 * m_pBackdrop->getScaleY());
    stage->addChild(m_pBackdrop);
    m_pRole->setPosition(kRoleAt * half, 0);
    stage->addChild(m_pRole);
}

// An upright screen gives up the bar's whole height; a wide one gives up a quarter of its width,
// or nothing while there is no layout.
float GameWidget_ChessboardBar_boss::getBarPadding(bool vertical)
{
    if (vertical)
        return getContentSize().height;
    return m_pLayout ? getContentSize().width / 4 : 0;
}

void GameWidget_ChessboardBar_boss::refresh_steps(GameModel_Chessboard* model)
{
    if (!m_pLayout || !model)
        return;
    if (engine::ui::Text* moves = text(m_pLayout, "stt_me")) {
        moves->setString(std::to_string(model->getPlaySteps()));
        moves->setScale(kNumberScale);
    }
    if (engine::ui::LoadingBar* life = bar(m_pLayout, "pro_me"))
        life->setPercent(float(model->getPlayStepPer()));
    setPlayerWeak(model->isPlayerWeak());
}

void GameWidget_ChessboardBar_boss::setPlayerWeak(bool weak)
{
    GameWidget_Abs_ChessboardBar::setPlayerWeak(weak);
    engine::ui::Widget* warning = find(m_pLayout, "img_me_tmp");
    if (!warning)
        return;
    // The warning's visibility doubles as the record that it is blinking. Repeated calls with the
    // same value change nothing, so blink actions do not pile up.
    if (weak && !warning->isVisible()) {
        warning->setVisible(true);
        warning->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::FadeOut::create(kWeakBlinkSeconds), engine::FadeIn::create(kWeakBlinkSeconds))));
    } else if (!weak && warning->isVisible()) {
        warning->stopAllActions();
        warning->setVisible(false);
    }
}

// Takes in the model's hit points, but shows them only when no hits are waiting or the layout is
// new. If 3 hits take a boss from 40 to 37, m_nBossHp becomes 37 at once while the text stays at
// 40 until onPieceLanded.
void GameWidget_ChessboardBar_boss::refresh_goal(GameModel_Chessboard* model)
{
    if (!model)
        return;
    const BossHp boss = readBossHp(*model);
    const int hits = boss.hits;
    const int hp = boss.hp;
    const int maxHp = boss.maxHp;
    engine::log("hit boss info: hits[%d] hp[%d] maxHp[%d]", hits, hp, maxHp);
    // While a round's pieces are on their way the numbers wait for the hit animation.
    if ((hits == 0 || m_bRedrawAll) && m_pLayout)
        showBossHp(hp, maxHp);
    onCleanGoalInfo(model);
    m_bRedrawAll = false;
}

// More than a getter: each call moves m_nBossHp to the model's value, which onPieceLanded later
// compares with the number on screen.
GameWidget_ChessboardBar_boss::BossHp GameWidget_ChessboardBar_boss::readBossHp(const GameModel_Chessboard& model)
{
    BossHp boss;
    model.getBossHpEx(boss.hits, boss.hp, boss.maxHp);
    m_nBossHp = boss.hp;
    return boss;
}

void GameWidget_ChessboardBar_boss::showBossHp(int hp, int maxHp)
{
    if (engine::ui::Text* number = text(m_pLayout, "stt_boss")) {
        number->setString(std::to_string(hp));
        number->setScale(kNumberScale);
    }
    // Whole percents, as the bars have always counted them: 39 of 40 shows 97.
    const int percent = maxHp > 0 ? hp * 100 / maxHp : 0;
    for (const char* name : {"pro_boss", "pro_boss_tmp"}) {
        if (engine::ui::LoadingBar* hpBar = bar(m_pLayout, name))
            hpBar->setPercent(static_cast<float>(percent));
    }
    // Both bars now stand at the same percent, so there is nothing left to drain.
    m_fTrailSpeed = 0;
}

// Brings the boss back for another go. A hit still pending is dropped without telling the board,
// and the number and bars are left to refresh_goal.
void GameWidget_ChessboardBar_boss::refreshAgain(GameModel_Chessboard* model)
{
    if (!model)
        return;
    const int hp = readBossHp(*model).hp;
    m_bHitPending = false;
    if (m_pBoss) {
        m_pBoss->playFullHp();
        m_pBoss->playAni_standby(hp, false);
    }
}

void GameWidget_ChessboardBar_boss::playAniHitBoss(GameModel_Chessboard* model)
{
    if (model)
        hitGoal(readBossHp(*model).hits);
}

void GameWidget_ChessboardBar_boss::hitGoal(int hits)
{
    engine::log("hit boss counts: %d", hits);
    // This has to come first: finishHit does nothing unless a hit is pending, and the branches
    // below may reach it at once.
    m_bHitPending = true;
    if (hits < 1) {
        finishHit();
        return;
    }
    // When the throw starts, the work goes on in onHitBoss once its notification arrives.
    if (m_pRole && m_pRole->playAni_hit(hits))
        return;
    // No pig that can throw: the boss takes the hit all the same.
    onPieceLanded(hits);
}

// Turns the end of the pig's throw into flying apples. A payload of "120_300_4_1_1" sends 4 apples
// from the world point (120, 300), each at two thirds scale. With 14 hits only 10 apples fly, but
// the full 14 is passed on to the boss.
void GameWidget_ChessboardBar_boss::onHitBoss(const std::string& payload)
{
    std::vector<float> values;
    MGF_Helper::string_splitFloat(payload, values, "_");
    if (values.size() < kHitFields)
        return;
    const int hits = int(values[2]);
    const int count = std::min(kMostPieces, hits);
    engine::Node* parent = getParent();
    if (!parent || count < 1) {
        onPieceLanded(hits);
        return;
    }
    // The apples become children of the bar's parent, so the world position is converted to the
    // parent's space.
    const engine::Vec2 from = parent->convertToNodeSpace({values[0], values[1]});
    const engine::Vec2 scale{values[3] * kArmatureScale, values[4] * kArmatureScale};
    for (int i = 0; i < count; ++i)
        throwPiece(i, from, scale, hits);
}

void GameWidget_ChessboardBar_boss::throwPiece(int index, engine::Vec2 from, engine::Vec2 scale, int hits)
{
    engine::Sprite* piece = MGF_UI_Helper::createSprite(kPieceFile, int(MGF_UI_SpriteSource::ImageFile));
    if (!piece) {
        // The first apple carries the hit; without it the boss is hurt at once.
        if (index == 0)
            onPieceLanded(hits);
        return;
    }
    piece->setPosition(from);
    piece->setScale(scale.x, scale.y);
    const engine::Vec2 target =
        pieceTarget() + engine::Vec2{MGF_Helper::rndFloat(0, 2 * kTargetSpread) - kTargetSpread,
                                     MGF_Helper::rndFloat(0, 2 * kTargetSpread) - kTargetSpread};
    // The arc is as high as the pig is drawn; without a pig the apple flies straight.
    const float height = m_pRole ? m_pRole->getContentSize().height * m_pRole->getScaleY() : 0;
    // Flight times run from 0.4 seconds for index 0 to 1.12 for index 9, so the apple that carries
    // the hit lands first.
    auto* jump = engine::JumpTo::create(kFirstFlightSeconds + kFlightStepSeconds * float(index), target, height, 1);
    // The apple belongs to the parent and may outlive the bar, so the callback must not hold a
    // plain pointer to it.
    const engine::WeakPtr<GameWidget_ChessboardBar_boss> self = this;
    auto* land = engine::CallFunc::create([self, target, hits, index] {
        if (const auto bar = self.lock()) {
            // Only the first apple reports the hit, and it reports all the hits; the others just
            // burst.
            if (index == 0)
                bar->onPieceLanded(hits);
            bar->burst(target);
        }
    });
    piece->runAction(engine::Sequence::create(jump, engine::Hide::create(), land, engine::RemoveSelf::create()));
    getParent()->addChild(piece, kFlightZ);
}

// Finds the aim in the parent's space: the boss's "hit" bone if it has one, else the boss's anchor
// point, or the middle of the bar when there is no boss.
engine::Vec2 GameWidget_ChessboardBar_boss::pieceTarget() const
{
    engine::Node* parent = getParent();
    if (!m_pBoss || !parent)
        return parent ? parent->convertToNodeSpace(
                            convertToWorldSpace({getContentSize().width / 2, getContentSize().height / 2}))
                      : engine::Vec2{};
    engine::Bone* front = m_pBoss->getBone(kBossFrontBone);
    const engine::Vec2 world =
        front ? front->convertToWorldSpace({0, 0}) : m_pBoss->convertToWorldSpace(m_pBoss->getAnchorPointInPoints());
    return parent->convertToNodeSpace(world);
}

// The flash grows for 0.1 seconds, then swells a little more while fading for 0.3, and removes
// itself.
void GameWidget_ChessboardBar_boss::burst(engine::Vec2 at)
{
    engine::Node* parent = getParent();
    engine::Sprite* flash = MGF_UI_Helper::createSprite(kBurstFile, int(MGF_UI_SpriteSource::ImageFile));
    if (!parent || !flash)
        return;
    flash->setPosition(at);
    flash->setScale(kBurstFrom);
    flash->runAction(
        engine::Sequence::create(engine::ScaleTo::create(kBurstGrowSeconds, kBurstTo),
                                 engine::Spawn::create(engine::ScaleTo::create(kBurstFadeSeconds, kBurstFade),
                                                       engine::FadeOut::create(kBurstFadeSeconds)),
                                 engine::RemoveSelf::create()));
    parent->addChild(flash, kFlightZ);
}

void GameWidget_ChessboardBar_boss::onPieceLanded(int hits)
{
    // The hits go in as a negative change. The result stays false without a boss, and then the bar
    // itself ends the hit below.
    const bool hurtPlays = m_pBoss && m_pBoss->playAni_lostHp(-hits);
    if (engine::ui::Text* number = text(m_pLayout, "stt_boss")) {
        engine::log("hit boss: [1], boss hp:[%s]", number->getString().c_str());
        // The text on screen is the only record of the hit points last shown, so it is read back.
        // Text that gives no positive number is left alone, which also keeps the division below
        // from dividing by zero.
        const int shown = MGF_Helper::string_atoi(number->getString(), 0);
        if (shown > 0 && m_nBossHp < shown) {
            number->setString(std::to_string(m_nBossHp));
            number->setScale(kNumberScale);
            if (engine::ui::LoadingBar* hpBar = bar(m_pLayout, "pro_boss")) {
                const float percent = hpBar->getPercent();
                // Scales the bar by new over shown hit points, so the maximum is not needed. Going
                // from 40 to 30 at 80 percent gives 60, and the trail then drains at 40 percent a
                // second.
                const float next = float(m_nBossHp) * percent / float(shown);
                m_fTrailSpeed = (next - percent) / kTrailSeconds;
                hpBar->setPercent(next);
            }
        }
    }
    if (m_nBossHp > 0) {
        MGF_App::getInstance()->effect_play(kHurtSound, false);
    } else {
        post(kAfterHitBoss);
        MGF_App::getInstance()->effect_play(kBeatenSound, false);
    }
    // The boss tells the end of its hurt when it has played it; one that cannot, the bar tells for it.
    if (!hurtPlays)
        finishHit();
}

// Can be called more than once in a round: only the first call with a hit pending does anything.
// With a boss the end goes through the boss's own handler; without one the bar posts the
// notification itself.
void GameWidget_ChessboardBar_boss::finishHit()
{
    if (!m_bHitPending)
        return;
    if (m_pBoss)
        m_pBoss->onEvent_endEachAni("");
    else
        post(kEndHitBoss);
    m_bHitPending = false;
}

// Whoever posted the end of the hit, the round is now closed, and a later finishHit stays silent.
void GameWidget_ChessboardBar_boss::onHitEnded(const std::string&)
{
    m_bHitPending = false;
}

void GameWidget_ChessboardBar_boss::update(float dt)
{
    // Both bars are looked up anew each frame, since changeSize may have replaced the layout they
    // belong to.
    engine::ui::LoadingBar* hpBar = bar(m_pLayout, "pro_boss");
    engine::ui::LoadingBar* trail = bar(m_pLayout, "pro_boss_tmp");
    if (!hpBar || !trail)
        return;
    const float target = hpBar->getPercent();
    if (std::abs(trail->getPercent() - target) <= kTrailSnap)
        return;
    // The trail drains toward the hit points and stops there, however long the frame was.
    const float next = trail->getPercent() + m_fTrailSpeed * dt;
    // With the trail at 80, the bar at 60 and a speed of -40, a frame of 0.1 seconds gives 76,
    // while a frame of 1 second would give 40 and is held at 60. A speed of zero counts as
    // arrived, so the trail jumps to the bar.
    const bool passed = m_fTrailSpeed == 0 || (m_fTrailSpeed < 0 ? next <= target : next >= target);
    trail->setPercent(passed ? target : next);
}

void GameWidget_ChessboardBar_boss::playCG(bool, float delay, float duration)
{
    // Lifts the node first, then moves it down by the same amount, so it ends where it stood. This
    // is why the actors must be placed before the drop starts.
    auto drop = [delay, duration](engine::Node* node, float rise) {
        node->stopAllActions();
        node->setPositionY(node->getPositionY() + rise);
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(duration, {0, -rise})));
    };
    if (m_pBoss)
        drop(m_pBoss, 2 * m_pBoss->getContentSize().height);
    if (m_pRole) {
        const float rise = 2 * m_pRole->getContentSize().height;
        drop(m_pRole, rise);
        // The backdrop uses the pig's rise, not its own height, so the two come down together.
        if (m_pBackdrop)
            drop(m_pBackdrop, rise);
    }
    if (engine::ui::Widget* numbers = find(m_pLayout, "con_bar")) {
        numbers->stopAllActions();
        numbers->setVisible(false);
        // With a delay of 1 second and a drop of 0.5, the numbers come back after 1.5 seconds,
        // just as the actors land.
        numbers->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay + duration), engine::Show::create()));
    }
}
