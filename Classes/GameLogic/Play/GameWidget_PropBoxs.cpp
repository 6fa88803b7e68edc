/*
 * Builds the row of booster buttons from the board's (id, count) pairs, lays it out for either
 * screen shape and decides what a tap does. The buttons are kept nowhere but in the child list, so
 * layouts, hints and refreshes walk the children, and a single booster is found by its tag.
 * changeSize only moves buttons that are already there, so setModel or changePropBoxStatus has to
 * come first. A tap passes through cb_chose, which asks the button whether its booster can be used
 * and then either posts the choice or opens the purchase view.
 */
#include "GameLogic/Play/GameWidget_PropBoxs.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/Abs_GameDialog.h"
#include "GameLogic/Play/GameWidget_PropButton.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kOpEnable = "notify_chessboard_player_op_enable";
constexpr const char* kResume = "notify_resume";
constexpr const char* kChose = "notify_chessboard_prop_chose";
constexpr const char* kGuideStep = "notify_guide_step_change";
constexpr const char* kBuyView = "GameView_BuyTools";
/// The purchase dialog is told how long the free refill still takes by this command.
constexpr const char* kWaitCommand = "updateTime";
constexpr float kGap = 20;
constexpr int kButtonZ = 1;

GameWidget_PropButton* asButton(engine::Node* node)
{
    return dynamic_cast<GameWidget_PropButton*>(node);
}

/// The booster a live purchase dialog sells: the first number of its parameter.
int soldBooster(const Abs_MGF_UI_View* view)
{
    // The parameter is the one cb_chose builds, such as "3,2" for booster 3, so the first number
    // is also the button's tag. A parameter without numbers gives 0.
    std::vector<int> values;
    MGF_Helper::string_splitInt(view->m_strViewParam, values, ",");
    return values.empty() ? 0 : values[0];
}

void tellWait(Abs_MGF_UI_View* view, const GameWidget_PropButton* button)
{
    // Whole seconds, cut rather than rounded: 12.9 goes out as "12".
    view->doCommand(kWaitCommand, {std::to_string(int(button->getRateTime()))});
}

} // namespace

GameWidget_PropBoxs* GameWidget_PropBoxs::create()
{
    return engine::createAutoreleased<GameWidget_PropBoxs>();
}

bool GameWidget_PropBoxs::init()
{
    return Menu::init();
}

void GameWidget_PropBoxs::onEnter()
{
    Menu::onEnter();
    MGF_App* app = MGF_App::getInstance();
    app->addNotifyListener(kOpEnable, this, &GameWidget_PropBoxs::fun_game_player_op_enable);
    app->addNotifyListener(kResume, this, &GameWidget_PropBoxs::fun_game_resume);
}

void GameWidget_PropBoxs::onExit()
{
    MGF_App::getInstance()->removeNotifyListener(this);
    Menu::onExit();
}

bool GameWidget_PropBoxs::setModel(GameModel_Chessboard* model)
{
    // A null model leaves the old model and row in place. The pointer is kept without ownership
    // and read again by layoutLandscape, so the model has to live as long as the box uses it.
    if (!model)
        return false;
    m_pModel = model;
    changePropBoxStatus(model->getPropInfo());
    return true;
}

std::vector<GameWidget_PropButton*> GameWidget_PropBoxs::getButtons() const
{
    std::vector<GameWidget_PropButton*> buttons;
    for (const auto& child : getChildren())
        if (GameWidget_PropButton* button = asButton(child.get()))
            buttons.push_back(button);
    return buttons;
}

void GameWidget_PropBoxs::changePropBoxStatus(const std::vector<int>& pairs)
{
    removeAllChildrenWithCleanup(true);
    float x = kGap;
    float rowHeight = 0;
    // The integer division drops an unpaired last value.
    const int boosters = int(pairs.size() / 2);
    for (int k = 0; k < boosters; ++k)
        addButton(pairs[2 * size_t(k)], pairs[2 * size_t(k) + 1], x, rowHeight);
    for (int k = boosters; k < kLeastButtons; ++k)
        addButton(GameWidget_PropButton::kLockedId, 0, x, rowHeight);
    if (x < 1)
        return;
    setContentSize({x, rowHeight});
    const float visible = m_fMaxWidth > 0 ? m_fMaxWidth : Abs_MGF_UI_View::m_csVisibleArea.width;
    // x has grown by a width and a gap per button, so it is the full width with a gap at either
    // end. Five buttons 100 wide give 20 + 5 * 120 = 620, and a visible width of 930 scales the
    // row by 1.5.
    setScale(visible / x);
}

void GameWidget_PropBoxs::addButton(int id, int count, float& x, float& rowHeight)
{
    GameWidget_PropButton* button = GameWidget_PropButton::create([this](engine::Object* sender) { cb_chose(sender); });
    if (!button)
        return;
    // The id comes first because it loads the picture that gives the button its size: setCounts
    // places the badge by that size, and the position below needs it too. A locked button gets no
    // count, so it stays at -1 without a badge.
    button->setPropID(id);
    const bool locked = id == GameWidget_PropButton::kLockedId;
    if (!locked) {
        button->setCounts(count);
        std::string state;
        if (count < 1 && !GameData::getInstance()->canUseTool(id, state))
            button->statusChange(state);
    }
    button->setEnabled(!locked);
    const engine::Size size = button->getContentSize();
    button->setPosition(x + size.width / 2, size.height / 2);
    x = std::trunc(x + kGap + size.width);
    rowHeight = std::trunc(size.height);
    addChild(button, kButtonZ);
}

void GameWidget_PropBoxs::changeSize(float width, float height)
{
    if (width <= height)
        layoutPortrait();
    else
        layoutLandscape();
}

void GameWidget_PropBoxs::layoutPortrait()
{
    float tallest = 0;
    for (const auto& child : getChildren())
        tallest = std::max(tallest, child->getContentSize().height);
    const int rowHeight = int(tallest);
    // Whole pixels, as the row's height.
    const int middle = rowHeight / 2;
    float x = kGap;
    for (const auto& child : getChildren()) {
        const engine::Size size = child->getContentSize();
        child->setPosition(x + size.width / 2, float(middle));
        x = std::trunc(x + kGap + size.width);
    }
    setContentSize({x, float(rowHeight)});
}

// A column from the bottom up; on boss levels, where the bar takes the height, a zigzag of two columns.
void GameWidget_PropBoxs::layoutLandscape()
{
    float widest = 0;
    for (const auto& child : getChildren())
        widest = std::max(widest, child->getContentSize().width);
    const int columnWidth = int(widest);
    // Whole pixels, as the column's width.
    const int middle = columnWidth / 2;
    const bool boss = m_pModel && m_pModel->getBossID() != 0;
    float y = kGap;
    const auto& children = getChildren();
    // Counting down puts the first booster at the top. On boss levels only even indices raise y,
    // and an odd one is centred on the line where the next even one starts: five buttons 100 high
    // have their right-hand centres at 70, 190 and 310 and the left-hand ones at 140 and 260.
    for (size_t i = children.size(); i-- > 0;) {
        engine::Node* child = children[i].get();
        const engine::Size size = child->getContentSize();
        if (!boss) {
            child->setPosition(float(middle), y + size.height / 2);
            y = std::trunc(y + kGap + size.height);
        } else if (i % 2 == 1) {
            child->setPosition(float(middle), y);
        } else {
            child->setPosition(float(middle) + size.width, y + size.height / 2);
            y = std::trunc(y + kGap + size.height);
        }
    }
    setContentSize({float(boss ? 2 * columnWidth : columnWidth), y});
}

void GameWidget_PropBoxs::cb_chose(engine::Object* sender)
{
    auto* button = dynamic_cast<GameWidget_PropButton*>(sender);
    // A status notice enables locked buttons as well, so it is their tag of -1 that stops them
    // here.
    if (!button || button->getTag() <= 0)
        return;
    MGF_App* app = MGF_App::getInstance();
    if (button->canUsingProp()) {
        if (GameData::getInstance()->inGuide)
            app->postNotify(kGuideStep, "", true);
        app->postNotify(kChose, std::to_string(button->getTag()), false);
        return;
    }
    const std::string param = MGF_Helper::string_joinInt({button->getPropID(), kInLevelPurchase}, ",");
    Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::createView(kBuyView, param);
    if (!offer)
        return;
    if (auto* dialog = dynamic_cast<Abs_GameDialog*>(offer))
        dialog->setCallbackFunc(button, &GameWidget_PropButton::enableHit);
    // canUsingProp has just refreshed the button from the player data, so a running refill is read
    // with its renewed time.
    tellWait(offer, button);
    app->m_pRootLayer->m_pContentLayer->addChild(offer);
}

void GameWidget_PropBoxs::fun_game_player_op_enable(const std::string& payload)
{
    setEnabled(MGF_Helper::string_atob(payload));
}

void GameWidget_PropBoxs::fun_game_resume(const std::string&)
{
    const std::vector<GameWidget_PropButton*> buttons = getButtons();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        std::string state;
        // Locked buttons are asked about too, as their count stays at -1. An empty state is passed
        // over because statusChange would enable the button even without a matching id.
        if ((*it)->getPropCount() < 1 && !GameData::getInstance()->canUseTool((*it)->getPropID(), state) &&
            !state.empty())
            (*it)->statusChange(state);
    }
    // The dialog comes after the buttons, since the wait it is told is read from the wipe
    // restarted above.
    Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::getViewWithViewType(kBuyView);
    if (!offer)
        return;
    if (auto* button = asButton(getChildByTag(soldBooster(offer))))
        tellWait(offer, button);
}

void GameWidget_PropBoxs::setTipsAni(float seconds)
{
    const std::vector<GameWidget_PropButton*> buttons = getButtons();
    GameWidget_PropButton* target = nullptr;
    // The last button with a booster in stock wins. Only if there is none does the second pass ask
    // the player data, and there canUsingProp also refreshes each button it turns down.
    for (auto it = buttons.rbegin(); it != buttons.rend() && !target; ++it)
        if ((*it)->getPropCount() > 0)
            target = *it;
    for (auto it = buttons.rbegin(); it != buttons.rend() && !target; ++it)
        if ((*it)->getPropID() > 0 && (*it)->canUsingProp())
            target = *it;
    if (target)
        target->setTipsAni(seconds);
}
