// The symbols on the reels, the lever, and the reels' stops.
#include "GameLogic/MapScene/Slots/GameView_Lottery.h"

#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"
#include "GameLogic/Model/GameModel.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper_RandomNumberGenerator.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

// Sets the length of the loops over the reels and the stop count at which slotBeforeEnd starts
// again; the holder names in the layout run from slot_ctr1 to slot_ctr3 to match.
constexpr int kReels = 3;
/// Reels come to rest on the item after the first, so that a neighbour shows above and below it.
constexpr int kFirstSelected = 1;
constexpr float kItemPadding = -5;
constexpr int kReelDirectionDown = 0;
constexpr int kFrameSource = 1;
/// The spinning pictures are drawn small and shown larger, blurred by the motion anyway.
constexpr float kSpinPictureScale = g_UiDesign1080 / g_uiDesign720;
constexpr float kLeverPull = 40;
constexpr float kLeverRest = 0.98f;
constexpr float kLeverBackAfter = 0.2f;

} // namespace

// Ids start at 1, and the shuffled list is read by fruitItemPush for each reel, so reels filled
// from the same list carry the symbols in the same order. The list has to be filled before the
// reels are built, or their strips stay empty.
void GameView_Lottery::fruitItemInit()
{
    m_vecFruitItems.clear();
    for (int id = 1; id <= kSymbolCount; ++id)
        m_vecFruitItems.push_back(id);
    MGF_Helper_RandomNumberGenerator{}.shuffle(m_vecFruitItems.begin(), m_vecFruitItems.end());
}

// The reels are built once a screen; later refreshes leave them as they are.
void GameView_Lottery::fruitSlotCreate(GameModel_LotteryLevelInfo* levelInfo)
{
    if (!levelInfo) {
        engine::log("slotsLayersCreate pInfo is null");
        return;
    }
    engine::ui::Widget* bottom = engine::ui::Widget::findIfPresent(m_pLayout, "bottomPanel");
    // The loop ends at the first reel that already exists, which is what makes a repeated call
    // leave built reels alone.
    for (int i = 0; i < kReels && !m_pSlotWidgets[static_cast<std::size_t>(i)]; ++i) {
        const std::string holderName = engine::format("slot_ctr%d", i + 1);
        engine::ui::Widget* holder = bottom ? engine::ui::Widget::findIfPresent(bottom, holderName) : nullptr;
        // A reel that nothing on screen holds would be released at the end of the frame; without its holder the
        // reel is not built, and the lever stays still.
        if (!holder) {
            engine::log("slotsLayersCreate %s is missing", holderName.c_str());
            continue;
        }
        GameWidget_Slot* reel = GameWidget_Slot::create();
        if (!reel)
            continue;
        m_pSlotWidgets[static_cast<std::size_t>(i)] = reel;
        reel->setSelected(kFirstSelected);
        reel->setDirection(kReelDirectionDown);
        reel->setItemPadding(kItemPadding);
        reel->setTag(i);
        reel->setBeforeEndCallback(this, &GameView_Lottery::slotBeforeEnd);
        // The reel takes its holder's size before updateLayout runs, because the layout puts the
        // selected item at the middle of that size.
        const engine::Size size = holder->getContentSize();
        reel->setContentSize(size);
        reel->setPosition(size.width / 2, size.height / 2);
        holder->addChild(reel);
        reel->cleanAllItems();
        m_pLevelInfo = levelInfo;
        fruitItemPush(reel, i);
        // Items sit at the origin after being pushed; this call spreads them along the strip,
        // using the selection, direction and padding set above.
        reel->updateLayout();
        // Both pictures of a symbol are visible when made, so the spinning one is hidden here. The
        // lookup goes through m_pSlotWidgets, so the reel must already be stored there.
        setHuItemVisible(false, i);
    }
}

void GameView_Lottery::fruitItemPush(GameWidget_Slot* reel, int)
{
    // Each item is tagged with its symbol id, which setHuItemVisible searches for. A null node is
    // ignored by pushBackItem, and the symbols after it then move up one index on the strip.
    for (int id : m_vecFruitItems)
        reel->pushBackItem(getFruitItemNode(id), id);
}

// Builds a small tree: the item holds a frame tagged id, and the frame holds the spinning picture
// tagged 2 * id and the still one tagged id. For id 3 the tags are 3, 6 and 3. setHuItemVisible
// walks the same tags, so the two methods must change together.
engine::Node* GameView_Lottery::getFruitItemNode(int id)
{
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("kuang.png");
    if (!frame)
        return nullptr;
    engine::Node* item = engine::Node::create();
    item->setAnchorPoint({0.5f, 0.5f});
    // The item takes the frame's size, since an empty node has none of its own and the reel spaces
    // its items by their content size.
    const engine::Size size = frame->getContentSize();
    item->setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    item->addChild(frame, 0, id);
    const bool box = id == kBoxSymbol;
    const std::string spinning = box ? "hu_box_8_0.png" : engine::format("hu_item_%d_0.png", id);
    if (engine::Sprite* blur = MGF_UI_Helper::createSprite(spinning, kFrameSource)) {
        blur->setScale(kSpinPictureScale);
        blur->setPosition(size.width / 2, size.height / 2);
        frame->addChild(blur, 0, 2 * id);
    }
    engine::Sprite* still =
        box ? MGF_UI_Helper::createSprite("box_8_0.png", kFrameSource) : GameWidget_GoalPiece::createPieceIcon(id, 0);
    if (still) {
        still->setPosition(size.width / 2, size.height / 2);
        frame->addChild(still, 0, id);
    }
    return item;
}

// A reel index out of range or a reel that was not built is ignored, so callers can loop over all
// the reels without checking.
void GameView_Lottery::setHuItemVisible(bool show, int reel)
{
    GameWidget_Slot* slot = reel >= 0 && reel < kReels ? m_pSlotWidgets[static_cast<std::size_t>(reel)] : nullptr;
    if (!slot)
        return;
    for (int id = 1; id <= kSymbolCount; ++id) {
        engine::Node* item = slot->getChildByTag(id);
        engine::Node* frame = item ? item->getChildByTag(id) : nullptr;
        if (!frame)
            continue;
        // The spinning picture and the still one take turns.
        if (engine::Node* blur = frame->getChildByTag(2 * id))
            blur->setVisible(show);
        if (engine::Node* still = frame->getChildByTag(id))
            still->setVisible(!show);
    }
}

// A spin starts the moment the lever is touched, and one touch asks for one spin at most.
void GameView_Lottery::spinButtonCallback(engine::Object* sender, engine::ui::TouchEventType type)
{
    using engine::ui::TouchEventType;
    // A new touch arms the spin only when all three reels exist and stand still; otherwise
    // s_bIsSpinMove stays as the last release left it, and the touch asks for nothing.
    if (type == TouchEventType::Began) {
        const bool ready = std::all_of(m_pSlotWidgets.begin(), m_pSlotWidgets.end(),
                                       [](const GameWidget_Slot* reel) { return reel && !reel->isSlotting(); });
        if (ready) {
            s_bIsSpinMove = true;
            s_bIsSpin = false;
        }
    }
    if (type == TouchEventType::Began || type == TouchEventType::Moved) {
        // Once s_bIsSpin is set, later Moved events of the same touch return here, even if the
        // request failed.
        if (!s_bIsSpinMove || !dynamic_cast<engine::ui::Widget*>(sender) || s_bIsSpin)
            return;
        requestSpin();
        s_bIsSpin = true;
        return;
    }
    s_bIsSpinMove = false;
    if (type == TouchEventType::Ended)
        MGF_App::getInstance()->effect_play("slots_spin", false);
}

// Asks the model for a spin first and touches the screen only once the result is known. A failed
// spin opens the shop and returns with the lever and reels unchanged.
void GameView_Lottery::requestSpin()
{
    const int level = getLevel();
    if (!GameModel::csp_instance)
        return;
    GameModel_Lottery& lottery = GameModel::csp_instance->m_lottery;
    // The free spin is decided before the call and handed over with the level.
    const bool free = lottery.canFreeSpin();
    const GameModel_LotterySpinInfo* info = lottery.spinByLevel(level, free);
    if (!info)
        return;
    if (info->failed != 0) {
        MGF_App::getInstance()->effect_play_click();
        Abs_MGF_UI_View* shop = MGF_Mgr_DynamicView::createView("GameView_Market", "0");
        if (shop && getParent())
            getParent()->addChild(shop, getLocalZOrder());
        return;
    }
    refresh_info();
    // Each spin counts its three stops afresh, even after a screen that closed while its reels were turning.
    s_nStopReel = 0;
    playAni_slot(info->index);
    if (engine::ui::Widget* lever = findUp("spinButtonCallback")) {
        lever->setTouchEnabled(false);
        lever->setHighlighted(true);
        // The pull is relative, and spinButtonSetY adds the same amount back after 0.2 seconds: a
        // lever at 300 goes to 260 and returns to 300.
        lever->setPositionY(lever->getPositionY() - kLeverPull);
        lever->setScaleX(1.0f);
        scheduleOnce([this](float dt) { spinButtonSetY(dt); }, kLeverBackAfter, "spinButtonSetY");
    }
    for (int i = 0; i < kReels; ++i)
        setHuItemVisible(true, i);
}

void GameView_Lottery::spinButtonSetY(float)
{
    if (engine::ui::Widget* lever = findUp("spinButtonCallback")) {
        lever->setPositionY(lever->getPositionY() + kLeverPull);
        lever->setScale(kLeverRest);
    }
}

// The node is only checked for null; the reel is chosen by the number of stops so far. The reels
// therefore have to finish in index order, or the wrong reel would switch to its still pictures.
void GameView_Lottery::slotBeforeEnd(engine::Node* node)
{
    if (!node)
        return;
    if (s_nStopReel == kReels)
        s_nStopReel = 0;
    setHuItemVisible(false, s_nStopReel);
    ++s_nStopReel;
}
