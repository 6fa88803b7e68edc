#include "GameLogic/Menu/RatePanel.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "GameLogic/Common/MessageBoard.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(RatePanel)

namespace {

constexpr float kShortCaptionScale = 0.7f;
constexpr int kTitleWidth = 300;
constexpr engine::Vec2 kTitlePlace{0.45f, 0.57f};
/// At most this much wider than the title: the board's margins are a capital wide, which around a title of four
/// letters made a wide board with the words small in its middle; the longest titles have about this much.
constexpr float kBoardOverTitle = 1.44f;
/// The review state that asks again later.
constexpr int kAskLater = 2;

} // namespace

Abs_MGF_UI_View* RatePanel::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<RatePanel>(param, "RatePanel");
}

void RatePanel::showRatePanel()
{
    MGF_App* app = MGF_App::getInstance();
    if (GameHelper::getInstance()->m_bRatePanelShown || !app->m_pRootLayer)
        return;
    if (Abs_MGF_UI_View* panel = createMe(""))
        app->m_pRootLayer->addChild(panel, kZOrder);
}

RatePanel::~RatePanel()
{
    GameHelper::getInstance()->m_bRatePanelShown = false;
}

bool RatePanel::init()
{
    m_bVerticalAnimation = true;
    if (!initDialog("RatePanel.json"))
        return false;
    GameHelper::getInstance()->m_bRatePanelShown = true;
    onTap("CloseButton", [this] { onKeyBack(); });
    onTap("RateButton", [this] {
        close([] {
            MGF_Plat_Review::commit_review();
            // Paid once per player; a second review is recorded and told to the host all the same.
            GameData::getInstance()->getCommentReward();
        });
    });
    engine::ui::Widget* rate = find("RateButton");
    const std::string language = MenuText::language();
    if (engine::ui::Widget* caption = rate ? engine::ui::Widget::find(rate, "title_rate") : nullptr;
        caption && !MenuText::isEnglish()) {
        GameUtils::setLabelString(caption, MenuText::get("dlg_rate", "btn"));
        if (language == "pt" || language == "es")
            caption->setScale(kShortCaptionScale * caption->getScaleX());
    }
    if (rate) {
        GameHelper::doShakeAnimation(rate, 0.2f, nullptr);
        GameHelper::doZoomAnimation(rate, 0.02f);
    }
    if (engine::Label* title =
            GameUtils::createGameLabel(MenuText::get("dlg_rate", "title"), GameLabelStyle::BlackOutline,
                                       GameLabelSize::Normal, engine::TextAlign::Left, kTitleWidth)) {
        title->setAnchorPoint({0, 0.5f});
        const engine::Size panel = getPanel()->getContentSize();
        title->setPosition(panel.width * kTitlePlace.x, panel.height * kTitlePlace.y);
        getPanel()->addChild(title);
        // The light lettering stands on the teal board, which holds the title as it is drawn in this language.
        MessageBoard::fit(find("TitleBoard"), title,
                          title->getContentSize().width * title->getScaleX() * kBoardOverTitle);
    }
    return true;
}

void RatePanel::onKeyBack()
{
    close([] { MGF_Plat_Review::commit_cancelReview(kAskLater); });
}

void RatePanel::onExit()
{
    Abs_GameDialog::onExit();
    GameHelper::getInstance()->m_bRatePanelShown = false;
}
