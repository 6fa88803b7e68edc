/*
 * Asks the player to confirm the chosen booster and posts the answer as a notice, without knowing
 * the board itself. changeSize does the main work: it swaps the layout, puts in the texts,
 * connects the two buttons and restores the icon. It has to run before setIcon, which without a
 * layout returns without keeping the id. The two button handlers hear each phase of a touch but
 * answer only when it ends.
 */
#include "GameLogic/Play/GameWidget_PropSelector.h"

#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

constexpr const char* kPortraitLayout = "selector_play_usingprop.ExportJson";
constexpr const char* kLandscapeLayout = "selector_play_usingprop_v.ExportJson";
constexpr const char* kPropOp = "notify_chessboard_prop_op";
constexpr const char* kStatusChange = "notify_chessboard_prop_status_change";
constexpr const char* kGuideStep = "notify_guide_step_change";
/// The status that only gives the player the booster buttons back.
constexpr const char* kButtonsBack = "-1";
/// Use waits this long before it takes a second press.
constexpr float kOkDelaySeconds = 2.0f;
/// A button's words keep to this share of its width; longer ones (Abbrechen, キャンセル) are set smaller.
constexpr float kTitleShare = 0.72f;

void fitTitle(engine::ui::Widget* widget)
{
    auto* button = dynamic_cast<engine::ui::Button*>(widget);
    engine::Label* title = button && !button->getTitleText().empty() ? button->getTitleLabel() : nullptr;
    if (!title)
        return;
    // Titles are only made smaller: a button 200 wide leaves room for 144, so a title 180 wide is
    // scaled by 0.8 and one of 140 stays as it is.
    const float room = kTitleShare * button->getContentSize().width;
    if (const float wide = title->getContentSize().width; wide > room)
        title->setScale(room / wide);
}

} // namespace

GameWidget_PropSelector* GameWidget_PropSelector::create()
{
    return engine::createAutoreleased<GameWidget_PropSelector>();
}

bool GameWidget_PropSelector::init()
{
    return Node::init();
}

void GameWidget_PropSelector::changeSize(float width, float height)
{
    if (m_pLayout)
        m_pLayout->removeFromParentAndCleanup(true);
    // A square screen gets the portrait layout. If loading fails, m_pLayout is left null and
    // setIcon does nothing until a later call succeeds.
    m_pLayout = GameUtils::getWidgetFromJsonFile(width > height ? kLandscapeLayout : kPortraitLayout, false, false);
    if (!m_pLayout)
        return;
    setContentSize(m_pLayout->getContentSize());
    m_pLayout->setPosition(0, 0);
    addChild(m_pLayout);
    translate();
    // Fitting follows translate, because the width to fit is that of the final words.
    for (const char* name : {"btn_ok", "btn_cancel"})
        fitTitle(engine::ui::Widget::findIfPresent(m_pLayout, name));
    // The layout's buttons hold these listeners, so they take a weak pointer: it doesn't keep the
    // selector alive, and a touch that comes after its end finds nothing to lock.
    const engine::WeakPtr<GameWidget_PropSelector> self = this;
    if (engine::ui::Widget* cancel = engine::ui::Widget::findIfPresent(m_pLayout, "btn_cancel"))
        cancel->addTouchEventListener([self](engine::Object* sender, engine::ui::TouchEventType type) {
            if (const auto selector = self.lock())
                selector->onBtn_cancel(sender, type);
        });
    if (engine::ui::Widget* ok = engine::ui::Widget::findIfPresent(m_pLayout, "btn_ok"))
        ok->addTouchEventListener([self](engine::Object* sender, engine::ui::TouchEventType type) {
            if (const auto selector = self.lock())
                selector->onBtn_ok(sender, type);
        });
    // The new layout starts with no booster shown, so the remembered one is put back. Before the
    // first choice the id is 0 and the call does nothing.
    setIcon(m_nPropId);
}

// The layout speaks English; other languages take their texts from the game's strings.
void GameWidget_PropSelector::translate()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    if (!model || model->getLocalLang() == "en")
        return;
    const std::pair<const char*, const char*> texts[] = {
        {"Question", "info_use_booster"}, {"btn_ok", "btn_use"}, {"btn_cancel", "btn_cancel"}};
    for (const auto& [widget, key] : texts) {
        engine::ui::Widget* found = engine::ui::Widget::findIfPresent(m_pLayout, widget);
        const std::string text = model->getStringRes("info_play", key, "");
        // The two buttons carry their words as their titles.
        if (auto* button = dynamic_cast<engine::ui::Button*>(found))
            button->setTitleText(text);
        else
            GameUtils::setLabelString(found, text);
    }
}

bool GameWidget_PropSelector::setIcon(int id)
{
    // An id of 0 means no booster and leaves the current icon and id alone.
    if (!m_pLayout || id == 0)
        return true;
    // Kept before the icon box is looked up, so getPropID and the next changeSize know the booster
    // even if this layout has no box or the picture is missing.
    m_nPropId = id;
    engine::ui::Widget* box = engine::ui::Widget::findIfPresent(m_pLayout, "con_icon");
    if (!box)
        return true;
    box->removeAllChildrenWithCleanup(true);
    engine::Sprite* icon = GameMgr_Asset::getPropIconSpriteByID(id);
    if (!icon)
        return true;
    const engine::Size room = box->getContentSize();
    const engine::Size size = icon->getContentSize();
    // The smaller ratio fits the whole picture: one of 180 x 120 in a box of 90 x 90 is scaled by
    // 0.5 to 90 x 60. It stands at the lower left, so the spare room is above it.
    if (size.width > 0 && size.height > 0)
        icon->setScale(std::min(room.width / size.width, room.height / size.height));
    icon->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    box->addChild(icon);
    return true;
}

void GameWidget_PropSelector::onBtn_ok(engine::Object* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    // The button's look follows each phase of the touch, so this comes before the check for its
    // end.
    if (button)
        GameHelper::updateButtonState(button, type, 1.0f, nullptr);
    if (type != engine::ui::TouchEventType::Ended)
        return;
    MGF_App* app = MGF_App::getInstance();
    app->postNotify(kPropOp, "true", true);
    if (button) {
        // One booster per press: the button comes back after a moment, not at once.
        button->setEnabled(false);
        // A call to changeSize within the two seconds removes this button along with its layout,
        // so the delayed step holds it weakly and checks that it is still there.
        const engine::WeakPtr<engine::ui::Widget> held = button;
        button->runAction(
            engine::Sequence::create(engine::DelayTime::create(kOkDelaySeconds), engine::CallFunc::create([held] {
                                         if (const auto widget = held.lock())
                                             widget->setEnabled(true);
                                     })));
    }
    if (GameData::getInstance()->inGuide)
        app->postNotify(kGuideStep, "", true);
}

void GameWidget_PropSelector::onBtn_cancel(engine::Object* sender, engine::ui::TouchEventType type)
{
    if (auto* button = dynamic_cast<engine::ui::Widget*>(sender))
        GameHelper::updateButtonState(button, type, 1.0f, nullptr);
    if (type != engine::ui::TouchEventType::Ended)
        return;
    MGF_App* app = MGF_App::getInstance();
    app->postNotify(kPropOp, "false", true);
    // Each booster button hears this status. It holds a single number and so matches none of them,
    // but statusChange enables the button all the same, and the player can choose again.
    app->postNotify(kStatusChange, kButtonsBack, false);
}
