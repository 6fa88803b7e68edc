/*
 * Offers the player extra moves when a level has run out of them, and gives up for the player when
 * the countdown ends. The setup shows what is still missing, either goals or the boss's health,
 * and then the booster, either from stock or at its price. A tick each second drives the
 * countdown, which stands still while the shop is open or the dialog is closing. Both outcomes
 * leave through close(), whose callback posts the matching notification: add the steps, or end the
 * level. m_bOwned is set during setup and later decides whether a tap on Buy uses the booster or
 * pays for it.
 */
#include "GameLogic/Play/BuyMovesLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/Tool.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "GameLogic/Player/ToolPhase.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/core/Log.h"
#include "engine/render/ProgressNode.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr const char* kLayout = "NoMoreMoves.json";
// The dialog reaches the play screen only through these notifications, so the names must match
// what is listened for there.
constexpr const char* kAddSteps = "notify_chessboard_add_steps_5";
constexpr const char* kGiveUp = "notify_chessboard_play_ani_exit";
constexpr const char* kEnablePlay = "notify_chessboard_enable_play";
constexpr const char* kTickKey = "countdown";
constexpr int kBossFullHealth = 100;
constexpr float kBossScale = 0.5f;
/// The boss stands this far left of the right edge of its place, on its floor.
constexpr engine::Vec2 kBossInset{200, 0};
// Widgets are looked up by numbers 1 to 4, so further goals are not shown.
constexpr int kGoalCells = 4;
constexpr float kGoalIconScale = 0.45f;
constexpr float kGoalLabelScale = 0.5f;
constexpr engine::Color4B kShortColour{255, 232, 0, 255};
constexpr float kBadgeInset = 35;
constexpr float kBadgeScale = 0.8f;
constexpr float kSecondsScale = 1.4f;
constexpr engine::Vec2 kRingOffset{-5, 5};
constexpr float kAttentionDelay = 0.2f;
constexpr float kAttentionPulse = 0.02f;
constexpr float kFullPercent = 100;
// The pictures made here come from cached frames, not from files of their own.
constexpr int kFrames = int(MGF_UI_SpriteSource::CachedFrame);
// Languages whose texts run longer than the layout's English: the title and the Buy caption are drawn smaller.
constexpr std::array<std::string_view, 7> kLongLanguages{"ja", "vi", "ko", "pt", "es", "de", "en"};
constexpr float kLongTitleScale = 0.7f;
constexpr float kLongCaptionScale = 0.8f;
// The seconds shrink to 0.8 of their first size in these once the countdown runs.
constexpr std::array<std::string_view, 8> kSmallSecondsLanguages{"ja", "vi", "ko", "pt", "es", "de", "en", "zh-Hant"};
// This is a final scale, not a factor: 0.8 of kSecondsScale is 0.8 * 1.4 = 1.12. If one changes,
// the other must follow.
constexpr float kSmallSecondsScale = 1.12f;

// The length is a template parameter because the lists differ in size. The language code must
// match an entry in full, and without a model it is empty and matches none.
template <size_t N>
bool speaks(const std::array<std::string_view, N>& languages)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    const std::string language = model ? model->getLocalLang() : std::string();
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// Accepts null, so the result of find() can be passed straight in. The factor multiplies the
// present scale, so a second call on the same node shrinks it further.
void shrink(engine::Node* node, float factor)
{
    if (node)
        node->setScale(factor * node->getScaleX());
}

void post(const char* name, const std::string& payload)
{
    MGF_App::getInstance()->postNotify(name, payload, true);
}

} // namespace

MGF_REGISTER_VIEW(BuyMovesLayer)

BuyMovesLayer::BuyMovesLayer(const std::string& param)
{
    // Despite its name the member holds a boss type, which showBoss() turns into a boss id. An
    // empty or unreadable parameter gives 0, and anything below 1 is treated as a normal level
    // with goals.
    m_nBossId = param.empty() ? 0 : MGF_Helper::string_atoi(param, 0);
    m_bVerticalAnimation = true;
}

Abs_MGF_UI_View* BuyMovesLayer::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<BuyMovesLayer>(param, "BuyMovesLayer");
}

bool BuyMovesLayer::init()
{
    // The resource bar shows what the player has to pay with.
    if ((m_pTopMenu = TopMenu::create()))
        addChild(m_pTopMenu);
    // The resource bar has been added by now, but without its layout the dialog cannot be used and
    // creation fails.
    if (!initDialog(kLayout))
        return false;
    configurePanel();
    // Run once by hand so that the resource bar stands in its place before it is animated in from
    // the top edge.
    changeSize(getContentSize().width, getContentSize().height, true, 1.0f);
    if (m_pTopMenu)
        GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    return true;
}

void BuyMovesLayer::configurePanel()
{
    // Wired before any early return, so the player can leave whatever else is missing.
    onTap("CloseButton", [this] { giveUp(); });
    // showGoals() uses the board without checking it, so this test has to stay ahead of that call.
    if (!GameModel_Chessboard::csp_instance)
        return;
    if (const ToolConfigData* tool = ConfigData::getInstance()->getToolById(kExtraMovesTool)) {
        // The sign of the price only tells the currency: -300 is shown as 300 with the bean
        // picture. A price of 0 hides both pictures.
        setText("CostLabel", std::abs(tool->priceAfter));
        // A price above 0 is in diamonds, below it in beans.
        if (engine::ui::Widget* diamond = find("CostDiamond"))
            diamond->setVisible(tool->priceAfter > 0);
        if (engine::ui::Widget* bean = find("CostBean"))
            bean->setVisible(tool->priceAfter < 0);
    }
    setText("Title", GameUtils::localText("info_play", "info_noMoves"));
    // Shrinks the title after its text is set, for the listed languages only.
    if (speaks(kLongLanguages))
        shrink(find("Title"), kLongTitleScale);
    showGoals();
    // Without a record of the booster there is nothing to offer: the player can only give up, so no Buy button
    // stands there dead, showing both of its captions.
    if (!GameData::getInstance()->getToolFromUserData(kExtraMovesTool)) {
        if (engine::ui::Widget* buy = find("BuyMoves"))
            buy->setVisible(false);
        // Leaving here also skips the countdown, so the dialog waits until the player closes it.
        return;
    }
    // Sets m_bOwned, which onBuy() depends on, so it comes before the button is wired.
    showBooster();
    onTap("BuyMoves", [this] { onBuy(); });
    makeCountdown();
    // The interval must stay at one second, because each tick takes one from the seconds left.
    schedule([this](float dt) { updateCountDown(dt); }, 1.0f, kTickKey);
    // Beside a boss the Buy button keeps still.
    if (m_nBossId < 1) {
        if (engine::ui::Widget* buy = find("BuyMoves")) {
            GameHelper::doShakeAnimation(buy, kAttentionDelay, nullptr);
            GameHelper::doZoomAnimation(buy, kAttentionPulse);
        }
    }
}

// Shows either the goals or the boss, never both panels. It asks the board for the result as it
// stands now, so the figures are those at the moment the moves ran out.
void BuyMovesLayer::showGoals()
{
    engine::Node* root = getLayout();
    if (engine::ui::Widget* panel = engine::ui::Widget::findIfPresent(root, "TargetPanel"))
        panel->setVisible(m_nBossId < 1);
    if (engine::ui::Widget* boss = engine::ui::Widget::findIfPresent(root, "BossFailedContent"))
        boss->setVisible(m_nBossId > 0);
    int mapId = 0, stars = 0, percent = 0;
    std::vector<GameModel_ItemGoal> goals;
    GameModel_Chessboard::csp_instance->getPlayResult(mapId, stars, percent, goals);
    if (m_nBossId > 0) {
        setText("Health", GameUtils::localText("dlg_finish", "info_Health"));
        // In a duel the percent is read as the boss's remaining health, and the goals are not
        // used.
        setText("BossHealthLabel", std::to_string(percent) + "%");
        showBoss();
        return;
    }
    const int count = std::min(int(goals.size()), kGoalCells);
    engine::ui::Widget* panel = engine::ui::Widget::findIfPresent(root, "TargetPanel");
    for (int cell = 1; cell <= kGoalCells; ++cell) {
        const std::string n = std::to_string(cell);
        engine::ui::Widget* item = engine::ui::Widget::findIfPresent(root, "Item_" + n);
        if (!item)
            continue;
        // Cells past the last goal are hidden, and with no goals all of them are.
        item->setVisible(cell <= count);
        if (cell > count)
            continue;
        const GameModel_ItemGoal& goal = goals[size_t(cell - 1)];
        engine::ui::Widget* holder = engine::ui::Widget::findIfPresent(root, "ItemIconLayer_" + n);
        if (engine::Sprite* icon = GameWidget_GoalPiece::createPieceIcon(goal); icon && holder) {
            icon->setScale(kGoalIconScale);
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
        }
        engine::ui::Widget* label = engine::ui::Widget::findIfPresent(root, "ItemLabel_" + n);
        GameUtils::setLabelString(label, engine::format("%d/%d", goal.done, goal.required));
        if (label)
            label->setScale(kGoalLabelScale);
        auto* mark = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(root, "CheckBox_" + n));
        // The mark is scaled through its parent, so whatever surrounds it shrinks along with it.
        if (mark && mark->getParent())
            mark->getParent()->setScale(kGoalLabelScale);
        // A goal still short gets the cross and a yellow count. One already met keeps the layout's
        // mark and colour.
        if (goal.done < goal.required) {
            if (mark)
                mark->loadTexture("cha.png");
            if (label)
                label->setColor(kShortColour.rgb());
        }
        // Fewer goals than cells: the ones shown spread evenly across the row.
        if (panel && count < kGoalCells) {
            // With a panel 600 wide and two goals the middles fall at 600 * 1 / 3 = 200 and 600 *
            // 2 / 3 = 400. Half the item's drawn width is then taken off, so an item 100 wide goes
            // to x 150. Four goals keep the layout's places.
            const float x = panel->getContentSize().width * float(cell) / float(count + 1);
            item->setPositionX(x - item->getContentSize().width * item->getScaleX() / 2);
        }
    }
}

// Chooses between two faces of the Buy button: the price for a player with none in stock, or the
// word for using one together with a count of those owned.
void BuyMovesLayer::showBooster()
{
    const Tool* tool = GameData::getInstance()->getToolFromUserData(kExtraMovesTool);
    m_bOwned = tool && tool->num >= 1;
    engine::Node* root = getLayout();
    if (engine::ui::Widget* price = engine::ui::Widget::findIfPresent(root, "ContentLayer"))
        price->setVisible(!m_bOwned);
    if (engine::ui::Widget* use = engine::ui::Widget::findIfPresent(root, "UseLabel"))
        use->setVisible(m_bOwned);
    if (m_bOwned) {
        setText("UseLabel", GameUtils::localText("info_play", "btn_use"));
        engine::ui::Widget* picture = engine::ui::Widget::findIfPresent(root, "Add5Moves");
        engine::Sprite* badge = MGF_UI_Helper::createSprite("green_bg.png", kFrames);
        // The badge is only filled and attached if the picture it belongs on is there too.
        if (picture && badge) {
            engine::Label* count =
                GameUtils::createGameLabel(std::to_string(tool->num), 0, 1, engine::TextAlign::Left, 0);
            count->setName("OwnedCount");
            count->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
            badge->addChild(count);
            // Sits 35 in from the right edge of the picture and 35 up from its bottom.
            badge->setPosition(picture->getContentSize().width - kBadgeInset, kBadgeInset);
            picture->addChild(badge);
        }
    } else {
        setText("PlayOnFor", GameUtils::localText("info_play", "btn_noMoves"));
        if (speaks(kLongLanguages))
            shrink(find("PlayOnFor"), kLongCaptionScale);
    }
}

// The boss waits at full strength beside the offer.
void BuyMovesLayer::showBoss()
{
    engine::ui::Widget* place = find("BossFailedContent");
    // Without a game model boss 1 is drawn.
    const int bossId = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_BossType(m_nBossId) : 1;
    GameWidget_BossAni* boss = place ? GameWidget_BossAni::createWithBossID(bossId) : nullptr;
    if (!boss)
        return;
    boss->setMaxHp(kBossFullHealth);
    boss->playAni_standby(kBossFullHealth, true);
    // In a place 700 wide the boss stands at x 700 - 200 = 500.
    boss->setPosition(place->getContentSize().width - kBossInset.x, kBossInset.y);
    boss->setScale(kBossScale);
    boss->setName("BossArmature");
    place->addChild(boss);
}

// Builds the badge with its ring and seconds on the Buy button. If the button or the badge picture
// is missing nothing is drawn, but the ticks still run and the dialog still gives up at zero,
// which is why updateCountDown() checks each part.
void BuyMovesLayer::makeCountdown()
{
    engine::ui::Widget* buy = find("BuyMoves");
    engine::Sprite* badge = MGF_UI_Helper::createSprite("icon_sale.png", kFrames);
    if (!buy || !badge)
        return;
    m_pSaleBadge = badge;
    badge->setPosition(buy->getContentSize().width, buy->getContentSize().height / 2);
    buy->addChild(badge);
    // For a badge 120 by 120 this is (60, 60) + (-5, 5) = (55, 65). The ring and its background
    // share the point, so they stay on top of each other.
    const engine::Vec2 middle =
        engine::Vec2{badge->getContentSize().width / 2, badge->getContentSize().height / 2} + kRingOffset;
    if (engine::Sprite* back = MGF_UI_Helper::createSprite("countdown_bg.png", kFrames)) {
        back->setPosition(middle);
        badge->addChild(back);
    }
    if (engine::Sprite* ring = MGF_UI_Helper::createSprite("count_down.png", kFrames)) {
        m_pCountdownRing = engine::ProgressNode::create(ring);
        // Mirrors the ring, so that it empties in the opposite direction.
        m_pCountdownRing->setScaleX(-1);
        m_pCountdownRing->setPercentage(kFullPercent);
        m_pCountdownRing->setPosition(middle);
        // The order values put the ring above its background and the seconds, at 2, above both.
        badge->addChild(m_pCountdownRing, 1);
    }
    m_pSecondsLabel = GameUtils::createGameLabel(std::to_string(m_nSecondsLeft), 0, 1, engine::TextAlign::Left, 0);
    m_pSecondsLabel->setName("SecondsLeft");
    // Takes the ring's shift sideways but not its shift upwards.
    m_pSecondsLabel->setPosition(middle.x, badge->getContentSize().height / 2);
    m_pSecondsLabel->setScale(kSecondsScale);
    badge->addChild(m_pSecondsLabel, 2);
    // Scaling the badge last scales everything on it, so the places above are in the badge's own
    // unscaled measure.
    badge->setScale(kBadgeScale);
}

// However the shop leaves, closed or taken away with its parent, the countdown goes on once it has gone.
bool BuyMovesLayer::isPaused() const
{
    // The reference does not keep the shop alive. A shop that is gone gives null, and one that
    // still exists but has been taken off the screen has no parent; both end the pause.
    const auto shop = m_shop.lock();
    return shop && shop->getParent();
}

void BuyMovesLayer::updateCountDown(float)
{
    // Ticks that arrive while the dialog closes are ignored, otherwise the countdown could give up
    // after the player had already bought.
    if (isPaused() || isClosing())
        return;
    --m_nSecondsLeft;
    // The ring shows the share of time left: with half the seconds gone it stands at 50.
    if (m_pCountdownRing)
        m_pCountdownRing->setPercentage(float(m_nSecondsLeft) * kFullPercent / kCountdownSeconds);
    if (m_pSecondsLabel) {
        m_pSecondsLabel->setString(std::to_string(std::max(m_nSecondsLeft, 0)));
        if (speaks(kSmallSecondsLanguages))
            m_pSecondsLabel->setScale(kSmallSecondsScale);
    }
    // Running out of time takes the same path as the close button.
    if (m_nSecondsLeft <= 0)
        giveUp();
}

// Called when a shop that is a dialog goes. Clearing the reference ends the pause at once.
void BuyMovesLayer::marketRemoved(engine::Node*)
{
    m_shop = nullptr;
}

void BuyMovesLayer::giveUp()
{
    // The payload is made now and copied into the callback, so the callback needs nothing from the
    // dialog itself.
    const std::string boss = std::to_string(m_nBossId);
    close([boss] { post(kGiveUp, boss); });
}

void BuyMovesLayer::onBuy()
{
    post(kEnablePlay, "false");
    if (isPaused())
        return;
    GameData* data = GameData::getInstance();
    // A booster in stock is used without any payment. If it cannot be used the dialog stays open
    // and the countdown goes on.
    if (m_bOwned) {
        if (data->useTool(kExtraMovesTool))
            close([] { post(kAddSteps, ""); });
        return;
    }
    // Buying can fail, in which case the shop opens over the dialog and the player can try again
    // after it closes.
    if (!data->buyTool(kExtraMovesTool, ToolPhase::AfterLevel)) {
        openShop();
        return;
    }
    // The booster just bought is used in the callback, before the success view appears and the
    // steps are added. The callback captures nothing, so it does not depend on the dialog.
    close([] {
        GameData::getInstance()->useTool(kExtraMovesTool);
        MGF_App::getInstance()->m_pRootLayer->addContentView("GameView_BuySuccess", std::to_string(kExtraMovesTool), 0);
        post(kAddSteps, "");
    });
}

// Short of the price: the shop's diamonds once the player has paid real money before, the first-purchase offer
// until then.
void BuyMovesLayer::openShop()
{
    // With no shop to show the dialog stays as it is, and so does its countdown.
    Abs_MGF_UI_View* shop = ShopRoad::diamondShop();
    if (!shop)
        return;
    // Only a dialog can report its own removal. For another kind of view isPaused() notices that
    // it has lost its parent.
    if (auto* dialog = dynamic_cast<Abs_GameDialog*>(shop))
        dialog->setCallbackFunc(this, &BuyMovesLayer::marketRemoved);
    // Being a child is what keeps the shop on screen and what isPaused() tests, so the pause needs
    // both this line and the reference set next.
    addChild(shop);
    m_shop = shop;
}

void BuyMovesLayer::changeSize(float width, float height, bool landscape, float scale)
{
    // The base class goes first, since the bar is then placed by the dialog's content size.
    Abs_GameDialog::changeSize(width, height, landscape, scale);
    if (m_pTopMenu)
        m_pTopMenu->placeAtTopOf(getContentSize());
}

void BuyMovesLayer::onKeyBack()
{
    // The back key does nothing during a guide, or once the dialog is closing, so the level cannot
    // be given up twice.
    if (GameData::getInstance()->inGuide || isClosing())
        return;
    giveUp();
}
