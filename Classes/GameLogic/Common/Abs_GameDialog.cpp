#include "GameLogic/Common/Abs_GameDialog.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/Shader.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "engine/actions/CallFunc.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <utility>

namespace {

// The mask only takes touches; the layout's own dimmer, when it has one, does the shading.
constexpr engine::Color4B kClearMask{0, 0, 0, 0};
constexpr int kMaskZ = -1;
/// The layouts' dimmer: black at 130.
constexpr engine::Color4B kShade{0, 0, 0, 130};
/// What the layouts call a dialog's close button, which stands out past the panel's top corner.
constexpr const char* kCloseNames[] = {"CloseButton", "btnClose", "closeBtn"};

/// The box of `node` in the space of `holder`, one of its ancestors, whatever the holder's own pose.
engine::Rect boxIn(const engine::Node* holder, const engine::Node* node)
{
    engine::Transform toHolder;
    for (const engine::Node* at = node; at && at != holder; at = at->getParent())
        toHolder = at->nodeToParentTransform() * toHolder;
    return toHolder.applyToRect({{0, 0}, node->getContentSize()});
}

} // namespace

bool Abs_GameDialog::initDialog(const std::string& layoutFile, const std::string& panelName)
{
    if (!Abs_MGF_UI_View::init())
        return false;
    m_pLayout = GameUtils::getWidgetFromJsonFile(layoutFile, false, false);
    if (!m_pLayout)
        return false;
    m_pPanel = engine::ui::Widget::find(m_pLayout, panelName);
    if (!m_pPanel) {
        engine::logError("%s has no %s", layoutFile.c_str(), panelName.c_str());
        return false;
    }
    m_pMask = Shader::create(kClearMask);
    if (!m_pMask)
        return false;
    addChild(m_pMask, kMaskZ);
    m_pLayout->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
    addChild(m_pLayout);
    m_pPanel->setAnchorPoint(MGF_UI_Anchor::CENTER);
    resetPose();
    GameHelper::doEnterAnimation(m_bVerticalAnimation, m_pPanel, this);
    return true;
}

void Abs_GameDialog::shadeBeneath()
{
    if (!m_pMask)
        return;
    m_pMask->setColor(kShade.rgb());
    m_pMask->setOpacity(kShade.a);
}

float Abs_GameDialog::panelScale(float width, float height) const
{
    return width > height ? height / (g_uiBgHeight + g_uiTitleBgHeight) : 1.0f;
}

void Abs_GameDialog::resetPose()
{
    const engine::Size size = getContentSize();
    m_pMask->setContentSize(size);
    m_pMask->setPosition(size.width / 2, size.height / 2);
    m_pLayout->setPosition(0, 0);
    m_pLayout->setContentSize(size);
    m_pPanel->setPosition(size.width / 2, size.height / 2);
    float scale = panelScale(size.width, size.height);
    // A tall phone held upright can be narrower than the panel with its close button: rather than run off the
    // edges, it is drawn smaller. Where they fit, the scale stays the dialog's own.
    if (const float across = 2 * reachAcross() * scale; across > size.width)
        scale *= size.width / across;
    m_pPanel->setScale(scale);
}

float Abs_GameDialog::reachAcross() const
{
    const float half = m_pPanel->getContentSize().width / 2;
    float reach = half;
    for (const char* name : kCloseNames)
        if (const engine::ui::Widget* button = engine::ui::Widget::findIfPresent(m_pPanel, name)) {
            const engine::Rect box = boxIn(m_pPanel, button);
            reach = std::max({reach, box.maxX() - half, half - box.minX()});
        }
    return reach;
}

void Abs_GameDialog::changeSize(float width, float height, bool landscape, float scale)
{
    Abs_MGF_UI_View::changeSize(width, height, landscape, scale);
    if (!m_pPanel)
        return;
    // The way out runs on the panel; rather than cut it short, a dialog on its way out goes at once.
    if (m_bClosing) {
        finishClose();
        return;
    }
    m_pPanel->stopAllActions();
    resetPose();
}

void Abs_GameDialog::close(std::function<void()> then)
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    m_fnThen = std::move(then);
    if (!m_pPanel || !isRunning()) {
        finishClose();
        return;
    }
    // The call runs on the panel, which the dialog owns, so it cannot outlive the dialog.
    GameHelper::doRemoveAnimation(m_bVerticalAnimation, m_pPanel, this,
                                  engine::CallFunc::create([this] { finishClose(); }), nullptr);
}

void Abs_GameDialog::closeAtOnce(std::function<void()> then, bool tell)
{
    if (m_bClosed)
        return;
    m_bClosing = true;
    if (!tell)
        m_fnCloseCallback = nullptr;
    m_fnThen = std::move(then);
    if (m_pPanel)
        m_pPanel->stopAllActions();
    finishClose();
}

void Abs_GameDialog::finishClose(bool remove)
{
    if (m_bClosed)
        return;
    m_bClosed = true;
    const engine::Ptr<Abs_GameDialog> keep = this;
    onClosed();
    if (m_fnCloseCallback)
        m_fnCloseCallback(this);
    if (remove && getParent())
        removeFromParent();
    if (m_fnThen)
        std::exchange(m_fnThen, nullptr)();
}

// Taken off the screen in the middle of closing (by a change of screen, say): what the closing promised still
// happens.
void Abs_GameDialog::onExit()
{
    Abs_MGF_UI_View::onExit();
    if (m_bClosing && !m_bClosed)
        finishClose(false);
}

engine::ui::Widget* Abs_GameDialog::find(const std::string& name) const
{
    return m_pLayout ? engine::ui::Widget::find(m_pLayout, name) : nullptr;
}

void Abs_GameDialog::setText(const std::string& name, const std::string& text)
{
    GameUtils::setLabelString(find(name), text);
}

void Abs_GameDialog::setText(const std::string& name, int number)
{
    setText(name, MGF_Helper::string_itoa(number));
}

void Abs_GameDialog::onTap(const std::string& name, std::function<void()> action)
{
    engine::ui::Widget* button = find(name);
    if (!button)
        return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this, action = std::move(action)](engine::Object* sender, engine::ui::TouchEventType type) {
            GameHelper::updateButtonState(static_cast<engine::ui::Widget*>(sender), type, 1.0f, nullptr);
            if (type == engine::ui::TouchEventType::Ended && !m_bClosing && action)
                action();
        });
}
