/*
 * Turns the mode number in the parameter into a title and a text file, then lays both out in the
 * dialog, with the text as one tall label inside a scroll view.
 */
#include "GameLogic/Menu/TextPanel.h"

#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/MenuText.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

MGF_REGISTER_VIEW(TextPanel)

namespace {

constexpr int kPrivacy = 1;
constexpr int kTerms = 2;
constexpr float kTitleShare = 0.9f;
constexpr float kTextInset = 20;
constexpr float kRoomAbove = 10;

} // namespace

Abs_MGF_UI_View* TextPanel::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<TextPanel>(param, "TextPanel");
}

// A parameter that is no number should fall to 0, which is neither mode and shows an empty title
// and text.
TextPanel::TextPanel(const std::string& param) : m_nMode(MGF_Helper::string_atoi(param, 0)) {}

bool TextPanel::init()
{
    // The dialog must be loaded first, as the set-up looks up its widgets by name.
    if (!initDialog("TextPanel.json"))
        return false;
    configurePanel();
    return true;
}

void TextPanel::configurePanel()
{
    onTap("CloseButton", [this] { close(); });
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(find("TextScrollView"));
    std::string title;
    std::string text;
    if (m_nMode == kPrivacy || m_nMode == kTerms) {
        title = MenuText::get("dlg_textPanel", m_nMode == kPrivacy ? "title_privacy" : "title_term");
        text = engine::files::readText(m_nMode == kPrivacy ? "privacypolicy.txt" : "termsofservice.txt");
    }
    engine::ui::Widget* titleLabel = find("TitleLabel");
    GameUtils::setLabelString(titleLabel, title);
    // The title is already set by now; only its fitting and the text need the scroll view.
    if (!scroll)
        return;
    scroll->setDirection(engine::ui::ScrollView::Direction::Vertical);
    const float width = scroll->getContentSize().width;
    // In a view 600 wide the limit is 540, so a title of 675 is scaled to 0.8.
    if (titleLabel && titleLabel->getContentSize().width > kTitleShare * width)
        titleLabel->setScale(kTitleShare * width / titleLabel->getContentSize().width);
    engine::Label* body = GameUtils::createGameLabel(text, GameLabelStyle::BlackOutline, GameLabelSize::Normal,
                                                     engine::TextAlign::Left, static_cast<int>(width - kTextInset));
    if (!body)
        return;
    // Anchored at its bottom edge, the label grows upwards from 0, and the spare 10 points end up
    // above it.
    body->setAnchorPoint({0.5f, 0});
    body->setPosition(width / 2, 0);
    scroll->addChild(body);
    scroll->setInnerContainerSize({width, body->getBoundingBox().size.height + kRoomAbove});
    // Comes after the inner size is set, since the top depends on it.
    scroll->jumpToTop();
}
