#include "GameLogic/Shop/GameView_PayChoose.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace {

constexpr const char* kLayout = "PayChoose.json";
constexpr float kShakeDelay = 0.2f;
constexpr float kTitleScale = 1.2f;

constexpr const char* kTexts = "dlg_pay_choose";

struct ChannelButton
{
    const char* name;
    int channel;
    /// The caption's key in the texts.
    const char* caption;
};
constexpr ChannelButton kButtons[] = {{"btn_google", GameView_PayChoose::kStore, "store"},
                                      {"btn_12call", GameView_PayChoose::kCarrierOne, "card"},
                                      {"btn_true", GameView_PayChoose::kCarrierTwo, "wallet"},
                                      {"btn_sms", GameView_PayChoose::kSms, "sms"}};

// The words in the player's language; a text table without them keeps the layout's.
void setCaption(engine::Node* root, const char* name, const char* key)
{
    const std::string text = GameUtils::localText(kTexts, key);
    if (engine::ui::Widget* label = engine::ui::Widget::findIfPresent(root, name); label && !text.empty())
        GameUtils::setLabelString(label, text);
}

/// A channel's caption keeps between the picture over the button's left end and its right end; a longer one
/// ("プリペイドカード", "Cartão pré-pago") is set smaller.
constexpr float kCaptionRoom = 300;

void fitCaption(engine::Node* button)
{
    engine::ui::Widget* label = engine::ui::Widget::findIfPresent(button, "label");
    if (const float wide = label ? label->getContentSize().width : 0; wide > kCaptionRoom)
        label->setScale(kCaptionRoom / wide);
}

} // namespace

MGF_REGISTER_VIEW(GameView_PayChoose)

GameView_PayChoose::GameView_PayChoose(const std::string& param)
{
    std::vector<int> numbers;
    MGF_Helper::string_splitInt(param, numbers, ",");
    if (numbers.size() >= 2) {
        m_nDiscount = numbers[0];
        m_nNumber = numbers[1];
    }
}

Abs_MGF_UI_View* GameView_PayChoose::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_PayChoose>(param, "GameView_PayChoose");
}

bool GameView_PayChoose::init()
{
    if (!initDialog(kLayout))
        return false;
    configurePanel();
    GameUtils::addTitleFormConf(getLayout(), "TitleBar", kTexts, "title", kTitleScale);
    return true;
}

void GameView_PayChoose::configurePanel()
{
    onTap("CloseButton", [this] { close(); });
    setCaption(getLayout(), "hint", "hint");
    for (const ChannelButton& entry : kButtons) {
        engine::ui::Widget* button = engine::ui::Widget::findIfPresent(getLayout(), entry.name);
        if (!button)
            continue;
        button->setTag(entry.channel + 1);
        setCaption(button, "label", entry.caption);
        fitCaption(button);
        GameHelper::doShakeAnimation(button, kShakeDelay, nullptr);
        const int channel = entry.channel;
        onTap(entry.name, [this, channel] { pay(channel); });
    }
}

// The purchase goes on in the player data and the store once the dialog has gone.
void GameView_PayChoose::pay(int channel)
{
    GameData* data = GameData::getInstance();
    if (m_nDiscount == 0)
        data->buyCoin(m_nNumber, channel);
    else
        data->buyShopGoods(m_nNumber, channel);
    close();
}
