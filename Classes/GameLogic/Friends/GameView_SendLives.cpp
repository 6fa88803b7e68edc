/*
 * Supplies what is particular to giving lives on top of the shared friend picker: the layout, the
 * friends offered and the call that sends. Opening asks the player data for the friends already
 * sent a life, and the notice that answers refreshes the panel and, where needed, the list.
 */
#include "GameLogic/Friends/GameView_SendLives.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(GameView_SendLives)

namespace {

constexpr float kTipWidth = 500;
constexpr float kNarrowSelectAll = 0.4f;
/// In German the send text is drawn at half its size and the select-all text, once fitted, larger again.
constexpr float kGermanSendScale = 0.5f, kGermanSelectAllGrowth = 1.3f;

} // namespace

Abs_MGF_UI_View* GameView_SendLives::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_SendLives>(param, "GameView_SendLives");
}

bool GameView_SendLives::init()
{
    if (!initPicker("SendLives.json", "dlg_sendLife", "tips", kTipWidth, {.narrowSelectAll = kNarrowSelectAll}))
        return false;
    GameUtils::addTitleFormConf(getPanel(), "titleBg", "dlg_sendLife", "title", 1.0f);
    fitGerman();
    initPanel();
    return true;
}

// Runs after initPicker(), which provides the buttons, and only once: it multiplies the current
// scale, so a second call would leave the send text at 0.25 of its size.
void GameView_SendLives::fitGerman()
{
    if (MenuText::language() != "de")
        return;
    const auto scaleText = [](engine::ui::Widget* button, float by) {
        if (engine::ui::Widget* text = button ? engine::ui::Widget::findIfPresent(button, "ButTxt") : nullptr)
            text->setScale(text->getScale() * by);
    };
    scaleText(m_pSendBtn, kGermanSendScale);
    scaleText(m_pSelBtn, kGermanSelectAllGrowth);
}

void GameView_SendLives::onEnter()
{
    Abs_FriendPicker::onEnter();
    MGF_App::getInstance()->addNotifyListener("notify_get_send_list", this, &GameView_SendLives::fbFriendCallBack);
    // The listener is added first, so that an immediate answer is not missed.
    GameData::getInstance()->getSendMessage();
}

// The parameter is ignored, so a failed request refreshes the panel just as a successful one does.
void GameView_SendLives::fbFriendCallBack(const std::string&)
{
    initPanel();
    if (m_bRebuild)
        initFriendList();
}

void GameView_SendLives::fillFriends(std::vector<Friend*>& out)
{
    GameData::getInstance()->getCanSendLifeFriendList(out);
}

void GameView_SendLives::sendTo(const std::vector<Friend*>& friends)
{
    GameData::getInstance()->sendLifeToFriend(friends);
}
