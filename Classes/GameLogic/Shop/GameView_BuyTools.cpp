/*
 * Sells one booster in a dialog that can also count down the wait for a free one. The parameter
 * gives booster, phase and seconds; init builds the labels, fills in the panel and starts the
 * tick. Buying sends the panel off to the left first, and only when it has landed does the dialog
 * close and the next view open in its parent. The function waiting for that landing,
 * m_fnAfterFlight, also serves as the flag that a purchase is under way: while it is set, closing,
 * buying again and the end of the count are held back.
 */
#include "GameLogic/Shop/GameView_BuyTools.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MessageBoard.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "GameLogic/Player/ToolPhase.h"
#include "GameLogic/Shop/ShopUi.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLayout = "BuyTool.json";
constexpr const char* kPanel = "BuyPanel";
constexpr const char* kTickKey = "tool_countdown";
constexpr const char* kWaitCommand = "updateTime";
constexpr const char* kLifeTexts = "dlg_buy_life";
constexpr const char* kToolTexts = "dlg_buy_prop";
constexpr int kDefaultContext = 1;
constexpr int kSuccessZ = 1;
constexpr float kTick = 1.0f;
constexpr float kTitleScale = 0.9f;
constexpr float kPriceScale = 0.8f;
constexpr float kDescScale = 0.7f;
constexpr float kLineWidth = 550;
/// The wooden frame and the stitching on either side of the panel's paper: a board stops inside them.
constexpr float kPaperInset = 80;
constexpr float kBadgeLabelDrop = 2;
constexpr float kShakeDelay = 0.2f;
constexpr float kPulse = 0.02f;
constexpr float kFlightSeconds = 0.6f;
constexpr float kFlightPeriod = 1.5f;
// The button's caption in the dark of its green.
constexpr engine::Color4B kCaptionColour{41, 94, 63, 255};

// The sign of a price carries its currency: above zero it is in diamonds, otherwise in beans. A
// context outside the three phases gives 0, which therefore shows as beans.
int priceFor(const ToolConfigData& tool, int context)
{
    switch (context) {
    case static_cast<int>(ToolPhase::BeforeLevel): return tool.priceBefore;
    case static_cast<int>(ToolPhase::DuringLevel): return tool.priceDuring;
    case static_cast<int>(ToolPhase::AfterLevel): return tool.priceAfter;
    default: return 0;
    }
}

/// Puts the view into the parent, when both are there still.
void addTo(const engine::WeakPtr<engine::Node>& parent, engine::Node* view, int z)
{
    // The parent may have gone by the time the view is due, so it is held weakly and locked only
    // for the adding.
    if (const auto held = parent.lock(); held && view)
        held->addChild(view, z);
}

// Pads only below ten: 7 gives "07", 12 gives "12", and 120 keeps its three digits.
std::string twoDigits(int value)
{
    return (value <= 9 ? "0" : "") + MGF_Helper::string_itoa(value);
}

// Places the label's lower left corner, so the label must be anchored at {0, 0}. The content size
// leaves out the scale, hence the factor: a 300 by 40 label at 0.7 in a 400 by 100 box goes to
// (95, 36).
void centreIn(engine::Node* label, const engine::Node* holder, float scale)
{
    const engine::Size box = holder->getContentSize();
    const engine::Size size = label->getContentSize();
    label->setPosition((box.width - size.width * scale) / 2, (box.height - size.height * scale) / 2);
}

} // namespace

MGF_REGISTER_VIEW(GameView_BuyTools)

GameView_BuyTools::GameView_BuyTools(const std::string& param)
{
    // "12,2,90" means booster 12, context 2 and 90 seconds to wait. Fields left out fall back to
    // booster 0, context 1 and no countdown.
    std::vector<int> fields;
    MGF_Helper::string_splitInt(param, fields, ",");
    m_nToolId = !fields.empty() ? fields[0] : 0;
    m_nContext = static_cast<std::int8_t>(fields.size() > 1 ? fields[1] : kDefaultContext);
    m_nSeconds = fields.size() > 2 ? fields[2] : 0;
}

Abs_MGF_UI_View* GameView_BuyTools::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_BuyTools>(param, "GameView_BuyTools");
}

bool GameView_BuyTools::init()
{
    if ((m_pTopMenu = TopMenu::create()))
        addChild(m_pTopMenu);
    if (!initDialog(kLayout, kPanel))
        return false;
    ShopUi::show(getPanel(), "countBg", false);
    // The labels must exist before initData, which writes the tip into one of them.
    makeLabels();
    configureButtons();
    initData(m_nToolId, m_nContext);
    resetPose();
    if (m_pTopMenu)
        GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    engine::ui::Widget* buyButton = find("btnBuy");
    GameHelper::doShakeAnimation(buyButton, kShakeDelay, engine::CallFunc::create([buyButton] {
                                     GameHelper::doZoomAnimation(buyButton, kPulse);
                                 }));
    if (m_nSeconds > 0) {
        m_pTime->setVisible(true);
        // Tells updateTime that the tick is already running, so that it only changes the seconds.
        m_bCounting = true;
        schedule([this](float dt) { scheduleTime(dt); }, kTick, kTickKey);
    }
    return true;
}

void GameView_BuyTools::makeLabels()
{
    m_pTime = find("time");
    m_pTimeLabel =
        GameUtils::createGameLabel("", GameLabelStyle::BlackOutline, GameLabelSize::Normal, engine::TextAlign::Left, 0);
    m_pTimeLabel->setAnchorPoint({0, 0});
    m_pTimeLabel->setMaxLineWidth(kLineWidth);
    if (m_pTime) {
        m_pTime->addChild(m_pTimeLabel);
        m_pTime->setVisible(false);
    }
    m_pDescLabel = GameUtils::createGameLabel("", GameLabelStyle::BlackOutline, 2, engine::TextAlign::Left, 0);
    m_pDescLabel->setAnchorPoint({0, 0});
    m_pDescLabel->setMaxLineWidth(kLineWidth);
    m_pDescLabel->setScale(kDescScale);
    if (engine::ui::Widget* holder = find("des"))
        holder->addChild(m_pDescLabel);
}

void GameView_BuyTools::configureButtons()
{
    engine::ui::Widget* buyButton = find("btnBuy");
    engine::ui::Widget* caption = ShopUi::child(ShopUi::child(buyButton, "btnInfo"), "txt");
    GameUtils::setLabelString(caption, ShopUi::text(kLifeTexts, "btn_buy"));
    if (auto* text = dynamic_cast<engine::ui::Text*>(caption))
        text->setTextColor(kCaptionColour);
    if (engine::ui::Widget* price = ShopUi::child(buyButton, "price"))
        price->setScale(kPriceScale);
    m_pDiamond = ShopUi::child(buyButton, "diamond");
    m_pBean = ShopUi::child(buyButton, "bean");
    onTap("btnBuy", [this] { buy(); });
    onTap("btnClose", [this] {
        if (!m_fnAfterFlight)
            leave();
    });
}

// Fills the panel from the booster's configuration; an unknown id leaves it as the layout has it.
// It runs once, from init, because showAmount adds a fresh label each time.
void GameView_BuyTools::initData(int toolId, int context)
{
    const ToolConfigData* tool = ConfigData::getInstance()->getToolById(toolId);
    if (!tool)
        return;
    const std::string id = MGF_Helper::string_itoa(toolId);
    GameUtils::addTitleFormConf(getPanel(), "titleBg", kToolTexts, "title_" + id, kTitleScale);
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(find("icon")))
        icon->loadTexture(tool->picture + ".png");
    if (tool->amount > 1)
        showAmount(tool->amount);
    m_pDescLabel->setString(ShopUi::text(kToolTexts, "tips_" + id));
    if (const engine::Node* holder = m_pDescLabel->getParent()) {
        // A tip of more lines than its box holds is set smaller, so that it stays clear of the wait below it.
        const float tall = m_pDescLabel->getContentSize().height;
        const float room = holder->getContentSize().height;
        // In a box 80 high, a tip 100 high takes 70 at the usual 0.7 and keeps it; one 160 high
        // would take 112, so its scale drops to 80 / 160 = 0.5.
        const float scale = tall * kDescScale > room ? room / tall : kDescScale;
        m_pDescLabel->setScale(scale);
        centreIn(m_pDescLabel, holder, scale);
        fitBoard("desBoard", m_pDescLabel);
    }
    const int price = priceFor(*tool, context);
    if (m_pBean)
        m_pBean->setVisible(price <= 0);
    if (m_pDiamond)
        m_pDiamond->setVisible(price > 0);
    // The picture beside it tells the currency, so the number is shown without its sign: -300
    // reads as 300 beans.
    ShopUi::setText(find("btnBuy"), "price", MGF_Helper::string_itoa(std::abs(price)));
}

void GameView_BuyTools::showAmount(int amount)
{
    engine::ui::Widget* badge = find("countBg");
    if (!badge)
        return;
    badge->setVisible(true);
    engine::Label* label =
        GameUtils::createGameLabel(MGF_Helper::string_itoa(amount), 2, 0, engine::TextAlign::Left, 0);
    const engine::Size size = badge->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 - kBadgeLabelDrop);
    badge->addChild(label);
}

// Splits seconds into hours, minutes and seconds: 3725 gives "01:02:05". Hours are not turned into
// days, so 90000 gives "25:00:00".
std::string GameView_BuyTools::getTimeStr(int seconds)
{
    constexpr int kHour = 3600, kMinute = 60;
    return twoDigits(seconds / kHour) + ":" + twoDigits(seconds % kHour / kMinute) + ":" + twoDigits(seconds % kMinute);
}

void GameView_BuyTools::showTime()
{
    m_pTimeLabel->setString(ShopUi::text(kLifeTexts, "tips_wait2") + getTimeStr(m_nSeconds));
    if (m_pTime) {
        // The text's width changes with its digits, so it is centred anew and its board fitted
        // again after every change.
        centreIn(m_pTimeLabel, m_pTime, 1.0f);
        fitBoard("timeBoard", m_pTimeLabel);
    }
}

// The white lettering stands on a board made to its lines, on the paper.
void GameView_BuyTools::fitBoard(const char* board, const engine::Node* label)
{
    // The widest a board may get is the panel less the inset on both sides: 540 for a panel 700
    // wide.
    MessageBoard::fit(find(board), label, getPanel()->getContentSize().width - 2 * kPaperInset);
}

void GameView_BuyTools::doCommand(const std::string& command, const std::vector<std::string>& arguments)
{
    if (command == kWaitCommand && !arguments.empty())
        updateTime(MGF_Helper::string_atoi(arguments[0], 0));
}

// Replaces the remaining wait with the opener's figure. Zero or less is stored but starts nothing;
// if the tick is already running, its next step takes the count below zero and ends the dialog.
void GameView_BuyTools::updateTime(int seconds)
{
    m_nSeconds = seconds;
    if (seconds <= 0)
        return;
    if (m_pTime)
        m_pTime->setVisible(true);
    showTime();
    if (!m_bCounting) {
        m_bCounting = true;
        schedule([this](float dt) { scheduleTime(dt); }, kTick, kTickKey);
    }
}

// The booster has come back by itself when the count runs out: it shows 00:00:00 for a second, then the dialog goes.
void GameView_BuyTools::scheduleTime(float)
{
    // Counts down before showing, so from 2 the ticks show 1 and then 0, and the third ends the
    // count.
    --m_nSeconds;
    if (m_nSeconds >= 0) {
        showTime();
        return;
    }
    unschedule(kTickKey);
    m_bCounting = false;
    // During a flight the dialog is left alone, since the purchase closes it in its own way on
    // landing.
    if (!m_fnAfterFlight)
        leave();
}

void GameView_BuyTools::leave()
{
    // The close button and the countdown can both lead here; the check keeps the top bar from
    // being sent out twice.
    if (isClosing())
        return;
    if (m_pTopMenu)
        GameHelper::doEdgeMoveOutAnimation(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    close();
}

void GameView_BuyTools::buy()
{
    if (m_fnAfterFlight)
        return;
    if (engine::ui::Widget* button = find("btnBuy"))
        button->setTouchEnabled(false);
    const bool ok = GameData::getInstance()->buyTool(m_nToolId, static_cast<ToolPhase>(m_nContext));
    // Taken now, because the next view is added once this dialog is closing and can no longer be
    // asked for its parent. The innermost functions capture only values, not the dialog, for the
    // same reason.
    const engine::WeakPtr<engine::Node> parent = getParent();
    if (ok) {
        const std::string id = MGF_Helper::string_itoa(m_nToolId);
        flyAway([this, parent, id] {
            closeAtOnce(
                [parent, id] { addTo(parent, MGF_Mgr_DynamicView::createView("GameView_BuySuccess", id), kSuccessZ); });
        });
        return;
    }
    // Short of the price: diamonds by the shortage rule, beans on the market's bean page. The opener is not told:
    // nothing was bought, and the dialog has not been dismissed either.
    const bool diamondPrice = m_pDiamond && m_pDiamond->isVisible();
    // The visible picture, set by initData from the price's sign, tells which currency was short.
    // The diamond shop takes this dialog's own depth, the bean shop the fixed one.
    const int z = diamondPrice ? getLocalZOrder() : kSuccessZ;
    flyAway([this, parent, z, diamondPrice] {
        closeAtOnce([parent, z,
                     diamondPrice] { addTo(parent, diamondPrice ? ShopRoad::diamondShop() : ShopRoad::beanShop(), z); },
                    false);
    });
}

// Stores what is to follow before the panel starts moving, so the purchase counts as under way
// from the first frame. The target is a full dialog width left of the edge: x is -640 for a dialog
// 640 wide.
void GameView_BuyTools::flyAway(std::function<void()> then)
{
    m_fnAfterFlight = std::move(then);
    engine::ui::Widget* panel = getPanel();
    auto* move = engine::MoveTo::create(kFlightSeconds, {-getContentSize().width, panel->getPositionY()});
    panel->runAction(engine::Sequence::create(engine::Ease::create(move, engine::Easing::ElasticIn, kFlightPeriod),
                                              engine::CallFunc::create([this] { landed(); })));
}

void GameView_BuyTools::landed()
{
    // The slot is emptied before the function runs, so a second landing finds nothing and the next
    // view opens only once. The local copy also keeps the function alive if running it destroys
    // the dialog.
    if (auto then = std::exchange(m_fnAfterFlight, nullptr))
        then();
}

// A change of size in mid-flight still ends the purchase the way it was going.
void GameView_BuyTools::changeSize(float width, float height, bool landscape, float scale)
{
    if (m_fnAfterFlight) {
        // Past the dialog's own relayout on purpose: it would stop the panel's actions and the flight with them.
        Abs_MGF_UI_View::changeSize(width, height, landscape, scale); // NOLINT(bugprone-parent-virtual-call)
        // Lands at once without waiting for the animation; should the panel's action still finish
        // later, the slot is already empty.
        landed();
        return;
    }
    Abs_GameDialog::changeSize(width, height, landscape, scale);
}

void GameView_BuyTools::resetPose()
{
    Abs_GameDialog::resetPose();
    // The bar is a child of the dialog, not of the panel, so it has to be placed separately for
    // each new size.
    if (m_pTopMenu)
        m_pTopMenu->placeAtTopOf(getContentSize());
}
