/*
 * Builds the slot machine's screen, keeps its price, bonus bar and scale current, and closes it.
 * init lays the backdrop and starts two sheet loads; once both have reported, initUI builds the
 * layout, the top menu and the machine's armature. Until then m_pLayout and m_pUpPanel are null,
 * so the code that runs earlier has to check them. refresh_info takes the price and the spin
 * counts from the slots model and passes the counts to setPercent. Closing by button or back key
 * goes through onKeyBack, which settles the totals before the view is removed.
 */
#include "GameLogic/MapScene/Slots/GameView_Lottery.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* kLayoutFile = "Lotter0528_1.json";
constexpr const char* kReelSheet = "slotsBg.plist";
constexpr const char* kPrizeSheet = "lottery.plist";
constexpr const char* kPrizeTexture = "lottery.png";
constexpr const char* kMachineArmatureFile = "ui.bundle/farm_slots.ExportJson";
constexpr const char* kMachineArmature = "farm_slots";
constexpr engine::Color4B kBackdrop{0, 0, 0, 130};
constexpr int kBackdropZ = -1;
constexpr int kTopMenuZ = 1;
/// The layout is drawn for a portrait screen of this size and scaled whole to fit.
constexpr float kLayoutWidth = 720, kLayoutHeight = 1280;
constexpr float kBuildDelay = 0.005f;
// Must equal the number of sheets listed in loadSheets: a larger value would mean the layout is
// never built, a smaller one that it is built before the last sheet is in.
constexpr int kSheets = 2;
constexpr float kLeverScale = 0.98f, kLeverDrop = 10;
// For the long languages the two factors multiply: 0.8 * 0.7 shows the price at 0.56 of its drawn
// size.
constexpr float kPriceScale = 0.8f, kPriceLift = 10, kLongLanguageShare = 0.7f;
constexpr float kCountLift = 5;
/// The machine's lights were drawn for a larger layout.
constexpr float kArmatureScale = g_uiDesign720 / g_UiDesign1080;
constexpr const char* kFullSound = "fx_9";

} // namespace

MGF_REGISTER_VIEW(GameView_Lottery)

Abs_MGF_UI_View* GameView_Lottery::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_Lottery>(param, "GameView_Lottery");
}

// The caches are shared and outlive the view, so these entries would stay loaded after it closes.
GameView_Lottery::~GameView_Lottery()
{
    engine::ArmatureCache::instance().removeFile(kMachineArmatureFile);
    engine::SpriteFrameCache::instance().removeSpriteFramesFromFile(kPrizeSheet);
    engine::TextureCache::instance().removeTextureForKey(kPrizeTexture);
}

// On false, no sheet load has been started, so no callback is left waiting for a view that failed.
bool GameView_Lottery::init()
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_pMaskLayer = Shader::create(kBackdrop);
    if (!m_pMaskLayer)
        return false;
    const engine::Size size = getContentSize();
    m_pMaskLayer->setContentSize(size);
    m_pMaskLayer->setPosition(size.width / 2, size.height / 2);
    addChild(m_pMaskLayer, kBackdropZ);
    loadSheets();
    return true;
}

void GameView_Lottery::loadSheets()
{
    // Both sheets are large: they are decoded away from the frames, and until they are in the view shows only its
    // backdrop, as it does before its layout is built. The prizes' pictures are wanted before their celebrations
    // would load that sheet. A sheet that fails still lets the machine be built, its misses reported.
    const auto arrived = std::make_shared<int>(0);
    // Both callbacks share one counter on the heap, since they run after this method has returned.
    // Either sheet may come first: the first raises the counter to 1, the second to 2, and that
    // one schedules initUI.
    for (const char* sheet : {kReelSheet, kPrizeSheet})
        engine::SpriteFrameCache::instance().addSpriteFramesAsync(
            sheet, [weak = engine::WeakPtr<GameView_Lottery>(this), arrived](bool) {
                // The view may be closed while a sheet is still loading. The lock then gives null
                // and nothing is built.
                const auto view = weak.lock();
                if (view && ++*arrived == kSheets)
                    view->scheduleOnce([raw = view.get()](float dt) { raw->initUI(dt); }, kBuildDelay, "initUI");
            });
}

// Runs once, when both sheets have reported. If the layout cannot be loaded, the view stays a bare
// backdrop, and onKeyBack can still remove it.
void GameView_Lottery::initUI(float)
{
    awardType = NoWin;
    fruitItemInit();
    m_pLayout = GameUtils::getWidgetFromJsonFile(kLayoutFile, true, false);
    if (!m_pLayout)
        return;
    addChild(m_pLayout);
    m_pLayout->setAnchorPoint({0.5f, 0.5f});
    // Has to be set before bindButtons, refresh_info and placeArmature, which reach their widgets
    // through findUp and would find none without it.
    m_pUpPanel = engine::ui::Widget::find(m_pLayout, "upPanel");
    bindButtons();
    if (engine::ui::Widget* price = findUp("douZiLabel")) {
        const std::string lang =
            MGF_App::getInstance()->m_pModel ? MGF_App::getInstance()->m_pModel->getLocalLang() : "";
        float scale = kPriceScale;
        // Vietnamese and German prices run long.
        if (lang == "vi" || lang == "de")
            scale *= kLongLanguageShare;
        price->setScale(scale);
        price->setPositionY(price->getPositionY() + kPriceLift);
    }
    if (engine::ui::Widget* count = findUp("label_dj_info"))
        count->setPositionY(count->getPositionY() + kCountLift);
    refresh_info();
    m_pTopMenu = TopMenu::create();
    if (m_pTopMenu) {
        m_pTopMenu->setVisible(false);
        addChild(m_pTopMenu, kTopMenuZ);
    }
    placeArmature();
    const engine::Size visible = m_csVisibleArea;
    // A changeSize that came before this point found neither layout nor top menu, so the sizing is
    // run again to fit them.
    changeSize(visible.width, visible.height, visible.width > visible.height, m_fAutoScale);
}

// Widgets that the layout lacks are skipped. The lever is lowered relative to where it stands, so
// a second call on the same layout would lower it by another 10.
void GameView_Lottery::bindButtons()
{
    if (engine::ui::Widget* lever = findUp("spinButtonCallback")) {
        lever->addTouchEventListener(
            [this](engine::Object* sender, engine::ui::TouchEventType type) { spinButtonCallback(sender, type); });
        lever->setScale(kLeverScale);
        lever->setPositionY(lever->getPositionY() - kLeverDrop);
    }
    if (engine::ui::Widget* close = findUp("closeButtonCallback")) {
        close->addTouchEventListener([this](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
            // Closing by button takes the same path as the back key, so the totals are settled
            // either way.
            if (type == engine::ui::TouchEventType::Ended)
                onKeyBack();
        });
    }
}

void GameView_Lottery::placeArmature()
{
    engine::ui::Widget* holder = findUp("texiao");
    engine::ArmatureCache::instance().addFile(kMachineArmatureFile);
    m_pSlotsArmature = engine::Armature::create(kMachineArmature);
    if (!holder || !m_pSlotsArmature) {
        // Without a holder the armature is on no node. The pointer is cleared because later code
        // checks only that before playing a movement; the machine then works without its lights.
        m_pSlotsArmature = nullptr;
        return;
    }
    holder->addChild(m_pSlotsArmature, 1);
    m_pSlotsArmature->getPlayer().playIndex(0);
    m_pSlotsArmature->setScale(kArmatureScale);
    m_pSlotsArmature->setAnchorPoint({0.5f, 0.5f});
    m_pSlotsArmature->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
}

// Gives null when the panel itself is not there yet, so callers need just one check on the result.
engine::ui::Widget* GameView_Lottery::findUp(const std::string& name) const
{
    return m_pUpPanel ? engine::ui::Widget::findIfPresent(m_pUpPanel, name) : nullptr;
}

int GameView_Lottery::getLevel() const
{
    return GameData::getInstance()->getCurrentCheckpointId();
}

// Reads the model anew on each call and keeps no price or count in the view. The level decides
// which rule band applies, and with it the price.
void GameView_Lottery::refresh_info()
{
    const int level = getLevel();
    if (!GameModel::csp_instance || !m_pUpPanel)
        return;
    GameModel_Lottery& lottery = GameModel::csp_instance->m_lottery;
    GameModel_LotteryLevelInfo* band = lottery.getRuleInfoByLevel(static_cast<std::uint32_t>(level));
    // Comes before the price check, so the reels' step gets the band even when it is null and no
    // price can be shown.
    refresh_slotLayer(band);
    const bool free = lottery.canFreeSpin();
    // Past this line the band can be null only if the spin is free, which is why the price below
    // reads it only in the other case.
    if (!free && !band)
        return;
    const int price = free ? 0 : band->require_count;
    // A band whose price is 0 shows the same "free" text as a free spin.
    const std::string text = price == 0 ? GameModel::csp_instance->getStringRes("dlg_sel_boss_lvl", "cost_free", "")
                                        : MGF_Helper::string_itoa(price);
    engine::ui::Widget* label = findUp("douZiLabel");
    // The price label may be either of two text classes. A missing label fails both casts and is
    // left alone.
    if (auto* plain = dynamic_cast<engine::ui::Text*>(label))
        plain->setString(text);
    else if (auto* bitmap = dynamic_cast<engine::ui::BitmapText*>(label))
        bitmap->setString(text);
    // The first count is the spins made, the second the spins needed. With fewer than two entries
    // the bar keeps its last state.
    std::vector<int> counts;
    lottery.getLotteryReward(counts);
    if (counts.size() >= 2)
        setPercent(counts[0], counts[1]);
}

// The bar moves in whole per cents: 1 spin of 3 shows 33. A table without a big reward (no "Reward", so 0 spins per
// reward) never fills the bar.
void GameView_Lottery::setPercent(int count, int total)
{
    // At 3 of 3 the bar is full, so the glow replaces the jewel; at 2 of 3 the jewel stays. The
    // check on total keeps 0 of 0 from counting as full and guards the division below.
    const bool full = total > 0 && count >= total;
    if (m_pUpPanel) {
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(findUp("LoadingBar_27"))) {
            // Whole per cents, by integer division.
            const int percent = total > 0 ? count * 100 / total : 0;
            bar->setPercent(static_cast<float>(percent));
        }
        if (engine::ui::Widget* glow = findUp("zuanBg"))
            glow->setVisible(full);
        if (engine::ui::Widget* jewel = findUp("zuan"))
            jewel->setVisible(!full);
        if (auto* label = dynamic_cast<engine::ui::Text*>(findUp("label_dj_info")))
            label->setString(engine::format("%d / %d", count, total));
    }
    // Plays on each call that finds the bar full, a plain refresh included, and does not depend on
    // the panel being there.
    if (full)
        MGF_App::getInstance()->effect_play(kFullSound, false);
}

// Applies the same test as setPercent, but to the model's current counts. The two must agree, or
// the bar could look full without the big reward following.
bool GameView_Lottery::isBonusFull() const
{
    if (!GameModel::csp_instance)
        return false;
    std::vector<int> counts;
    GameModel::csp_instance->m_lottery.getLotteryReward(counts);
    return counts.size() >= 2 && counts[1] > 0 && counts[1] <= counts[0];
}

// A spin is paid and won before its reels stop, and the prize's continue is what tells the map's bar the new totals.
// A player who leaves before that continue must still find the bar right. A full bonus bar stays full: the next spin
// starts it again.
void GameView_Lottery::settleBeforeLeaving()
{
    GameData::getInstance()->slotsEnd();
}

void GameView_Lottery::onEnter()
{
    Abs_MGF_UI_View::onEnter();
    MGF_App::getInstance()->sound_play("slots_bg", -1);
}

void GameView_Lottery::onExit()
{
    Abs_MGF_UI_View::onExit();
    // The app may already be gone when the view exits; the music change is then skipped.
    if (MGF_App* app = MGF_App::peekInstance())
        app->sound_play("bg_1", -1);
}

// Can run before the layout exists and while a prize is open, so each part is checked for and
// placed by itself.
void GameView_Lottery::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    const engine::Size size = getContentSize();
    if (m_pTopMenu) {
        m_pTopMenu->stopAllActions();
        const engine::Size bar = m_pTopMenu->getContentSize();
        // Shrinks a bar that is too wide but never enlarges one: a bar of 1080 in a view of 720
        // gets 720 / 1080, about 0.67, while one of 600 keeps 1 and is centred.
        const float fit = size.width < bar.width ? size.width / bar.width : 1.0f;
        m_pTopMenu->setScale(fit);
        m_pTopMenu->setPosition((size.width - bar.width * fit) / 2, size.height - bar.height * fit);
    }
    if (m_pLayout) {
        m_pLayout->setContentSize({kLayoutWidth, kLayoutHeight});
        m_pLayout->setAnchorPoint({0.5f, 0.5f});
        m_pLayout->setPosition(width / 2, height / 2);
        // The smaller ratio keeps the whole layout in view: at 1440 by 1280 the ratios are 2 and
        // 1, so the scale is 1 and the sides stay free.
        m_pLayout->setScale(std::min(size.width / kLayoutWidth, size.height / kLayoutHeight));
    }
    if (m_pMaskLayer) {
        m_pMaskLayer->setContentSize(size);
        m_pMaskLayer->setPosition(size.width / 2, size.height / 2);
    }
    // An open prize is found by its tag and moved along with the view.
    if (engine::Node* prize = getChildByTag(kGiftLayerTag)) {
        prize->setContentSize(size);
        prize->setPosition(size.width / 2, size.height / 2);
        if (engine::Node* holder = prize->getChildByTag(kGiftHolderTag))
            holder->setPosition(size.width / 2, size.height / 2);
        // Whether the button covers the price depends on where both now stand, so this comes after
        // the layout and the prize have been moved.
        coverPriceUnderPrize();
    }
}

void GameView_Lottery::onKeyBack()
{
    // The close button and the back key may both come; the screen leaves once.
    if (m_bLeaving)
        return;
    // Not reset anywhere here, so further presses during the closing animation do nothing.
    m_bLeaving = true;
    settleBeforeLeaving();
    // Before the layout is built there is nothing to animate, so the view goes at once.
    if (!m_pLayout) {
        removeFromParent();
        return;
    }
    // The view removes itself from the animation's callback, not here.
    GameHelper::doRemoveAnimation(false, m_pLayout, this, engine::CallFunc::create([this] { removeFromParent(); }),
                                  nullptr);
}
