/*
 * Looks up the shop's texts and applies them, with scale, visibility and touch handling, to
 * widgets found by name under a root node. The helpers that take a root and a name do nothing when
 * no such widget is there, so one call can serve layouts that differ. Texts and language come from
 * the application's model, with fallbacks while there is none.
 */
#include "GameLogic/Shop/ShopUi.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 9> kCompactLanguages{"zh-Hant", "zh-Hans", "ja", "vi", "ko", "pt", "es", "de", "en"};

} // namespace

// Without a model the key itself comes back, so `translate` then shows the key instead of keeping
// the layout's words.
std::string ShopUi::text(const std::string& section, const std::string& key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes(section, key, "") : key;
}

std::string ShopUi::language()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getLocalLang() : "en";
}

bool ShopUi::isCompactLanguage(const std::string& code)
{
    return std::ranges::find(kCompactLanguages, code) != kCompactLanguages.end();
}

void ShopUi::setText(const engine::Node* root, const std::string& name, const std::string& text)
{
    if (engine::ui::Widget* widget = child(root, name))
        GameUtils::setLabelString(widget, text);
}

void ShopUi::translate(const engine::Node* root, const std::string& name, const std::string& section,
                       const std::string& key)
{
    if (const std::string words = text(section, key); !words.empty())
        setText(root, name, words);
}

void ShopUi::show(const engine::Node* root, const std::string& name, bool visible)
{
    if (engine::ui::Widget* widget = child(root, name))
        widget->setVisible(visible);
}

// The factor multiplies the scale the widget has now, so repeated calls add up: 0.8 applied twice
// leaves 0.64.
void ShopUi::shrink(const engine::Node* root, const std::string& name, float factor, bool fromVertical)
{
    if (engine::ui::Widget* widget = child(root, name))
        widget->setScale((fromVertical ? widget->getScaleY() : widget->getScaleX()) * factor);
}

void ShopUi::fitWidth(const engine::Node* root, const std::string& name, float width)
{
    engine::ui::Widget* widget = child(root, name);
    if (!widget)
        return;
    // A content width of 400 at scale 0.5 shows as 200; for a limit of 150 the scale becomes 0.5 *
    // 150 / 200 = 0.375. A second call then changes nothing, and a text that already fits is never
    // enlarged.
    const float shown = widget->getContentSize().width * widget->getScaleX();
    if (shown > width && shown > 0)
        widget->setScale(widget->getScaleX() * width / shown);
}

void ShopUi::onTap(engine::ui::Widget* button, std::function<void()> action)
{
    if (!button)
        return;
    button->setTouchEnabled(true);
    // The listener owns the action, so whatever the action captures must stay valid as long as the
    // button can be touched. An empty action still gets the press feedback.
    button->addTouchEventListener(
        [action = std::move(action)](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
            if (type == engine::ui::TouchEventType::Ended && action)
                action();
        });
}
