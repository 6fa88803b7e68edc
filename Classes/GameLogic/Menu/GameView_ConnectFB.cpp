/*
 * Shows a dialog with a tip, a title and a login button, fitted to the current language. `init()`
 * fills the layout and listens for the connect notice before a tap can start a login. The outcome
 * comes back through `fbConnectCallBack()`, not from the tap itself, and that closes the dialog on
 * success.
 */
#include "GameLogic/Menu/GameView_ConnectFB.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(GameView_ConnectFB)

namespace {

constexpr engine::Size kTipArea{620, 400};
constexpr float kTipScale = 0.9f;
constexpr float kGermanTipScale = 0.7f;
constexpr float kLabelShare = 0.6f;

} // namespace

Abs_MGF_UI_View* GameView_ConnectFB::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_ConnectFB>(param, "GameView_ConnectFB");
}

bool GameView_ConnectFB::init()
{
    if (!initDialog("ConnectFB.json", "FB"))
        return false;
    MGF_App::getInstance()->addNotifyListener("notify_fb_connect", this, &GameView_ConnectFB::fbConnectCallBack);
    const std::string language = MenuText::language();
    setText("txt_1", MenuText::get("dlg_fb_tips", "tips_1"));
    // Alignment exists on `Text` alone, hence the cast; the tip's string is already set by then.
    // German gets a smaller scale than the other languages.
    if (auto* tip = dynamic_cast<engine::ui::Text*>(find("txt_1"))) {
        tip->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        tip->setContentSize(kTipArea);
        tip->setScale(language == "de" ? kGermanTipScale : kTipScale);
    }
    // Thai has a title entry of its own and a smaller scale.
    if (language == "th")
        GameUtils::addTitleFormConf(find("titleBg"), "", "dlg_fb_tips", "title_th", 0.4f);
    else
        GameUtils::addTitleFormConf(find("titleBg"), "", "dlg_fb_tips", "title", 0.7f);
    engine::ui::Widget* button = find("btnFB");
    engine::ui::Widget* label = button ? engine::ui::Widget::find(button, "txt") : nullptr;
    GameUtils::setLabelString(
        label, MenuText::get("dlg_setting", GameData::getInstance()->isFBLogined() ? "disconnnect" : "connnect"));
    // Measured after the string is set, since the width depends on it. On a button 200 wide the
    // limit is 120, so a label 150 wide is scaled to 0.8 and one 110 wide is left alone.
    if (label && button && label->getContentSize().width > kLabelShare * button->getContentSize().width)
        label->setScale(kLabelShare * button->getContentSize().width / label->getContentSize().width);
    // The reward picture is hidden once the player has had the reward.
    if (engine::ui::Widget* reward = find("zuan"); reward && GameData::getInstance()->socialRewardGot)
        reward->setVisible(false);
    // Connected or not, the button offers a login: the prompt is only ever shown to invite one.
    onTap("btnFB", [] { GameData::getInstance()->FBLogin(); });
    onTap("btnClose", [this] { close(); });
    if (button)
        GameHelper::doZoomAnimation(button, 0.02f);
    return true;
}

void GameView_ConnectFB::fbConnectCallBack(const std::string& payload)
{
    // An empty payload or one that reads as false leaves the dialog open, so the player can try
    // again.
    if (!payload.empty() && MGF_Helper::string_atob(payload))
        close();
}
