#include "GameLogic/Friends/GameView_AskLives.h"

#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Text.h"

MGF_REGISTER_VIEW(GameView_AskLives)

namespace {

// As wide as the paper between the frame's sides, like the other pickers' tips.
constexpr float kTipWidth = 720;
constexpr engine::Size kTabTextBox{300, 200};
/// The tab bar has room for four; this dialog uses the second alone.
constexpr const char* kTabs[] = {"Button_1", "Button_2", "Button_3", "Button_4"};
/// The dialog has no title of its own: its one tab heads it.
constexpr const char* kShownTab = "Button_2";

} // namespace

Abs_MGF_UI_View* GameView_AskLives::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_AskLives>(param, "GameView_AskLives");
}

// Any mode but 0 asks for help.
GameView_AskLives::GameView_AskLives(const std::string& param)
    : m_mode(!param.empty() && MGF_Helper::string_atoi(param, 0) != 0 ? Mode::Help : Mode::Lives)
{}

bool GameView_AskLives::init()
{
    const char* tip = m_mode == Mode::Help ? "ask_help" : "tips";
    if (!initPicker("AskLives.json", "dlg_getLife", tip, kTipWidth, {.tickAtStart = false, .tipWidthShown = false}))
        return false;
    engine::ui::Widget* tab = find(kShownTab);
    if (auto* text =
            dynamic_cast<engine::ui::Text*>(tab ? engine::ui::Widget::findIfPresent(tab, "ButTxt") : nullptr)) {
        text->setContentSize(kTabTextBox);
        text->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        text->setString(MenuText::get("dlg_getLife", "titile_farmFriends"));
    }
    showTab();
    initPanel();
    return true;
}

void GameView_AskLives::onEnter()
{
    Abs_FriendPicker::onEnter();
    MGF_App::getInstance()->addNotifyListener("notify_get_send_list", this, &GameView_AskLives::fbFriendCallBack);
    // Always answered with "notify_get_send_list", which builds the list.
    GameData::getInstance()->getSendMessage();
}

void GameView_AskLives::fbFriendCallBack(const std::string&)
{
    selTab();
}

void GameView_AskLives::showTab()
{
    for (const char* name : kTabs)
        if (engine::ui::Widget* tab = find(name))
            tab->setVisible(std::string_view(name) == kShownTab);
}

void GameView_AskLives::selTab()
{
    showTab();
    if (m_bRebuild)
        initFriendList();
}

void GameView_AskLives::onConnected()
{
    initPanel();
    selTab();
}

void GameView_AskLives::fillFriends(std::vector<Friend*>& out)
{
    if (m_mode == Mode::Help)
        GameData::getInstance()->getHelpBlockFriendList(out);
    else
        GameData::getInstance()->getAskLifeFriendList(out);
}

void GameView_AskLives::sendTo(const std::vector<Friend*>& friends)
{
    if (m_mode == Mode::Help)
        GameData::getInstance()->sendHelpMessage(friends);
    else
        GameData::getInstance()->askLifeToFriend(friends);
}
