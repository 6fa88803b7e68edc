/*
 * Runs one tool slot of the level dialog: it shows a lock, the number owned or a plus button, and
 * passes a tap on the plus to the dialog. initToolNode finds the widgets in the given panel and
 * settles whether the tool is locked; an unlocked slot then gets its number, its touch listeners
 * and the pop-in. updateNum can be called again whenever the number owned changes.
 */
#include "GameLogic/MapScene/Tool_Node.h"

#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/Tool.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/ImageView.h"

#include <vector>

namespace {

constexpr const char* kLockPicture = "suo.png";
/// The slots pop in together once the panel has arrived.
constexpr float kPopDelay = 0.3f;
// One ScaleTo of the pop-in: its length in seconds and the scale to reach on each axis.
struct PopStep
{
    float seconds, x, y;
};
// The squash and stretch of the pop-in, in shares of the slot's own scale; the first step is absolute.
constexpr PopStep kPopSteps[] = {{0.1f, 0.8f, 0.8f},      {4 / 60.f, 1.1f, 0.8f},  {4 / 60.f, 0.9f, 1.1f},
                                 {3 / 60.f, 0.9f, 1.05f}, {4 / 60.f, 1.02f, 0.9f}, {5 / 60.f, 1.01f, 1.05f},
                                 {5 / 60.f, 1.0f, 1.0f}};

} // namespace

Tool_Node* Tool_Node::create()
{
    return engine::createAutoreleased<Tool_Node>();
}

void Tool_Node::setParentDialog(GameView_LevelInfo* dialog)
{
    m_pDialog = dialog;
}

// A tool with no entry in the user data counts as none owned, which brings up the plus button.
int Tool_Node::ownedCount() const
{
    const Tool* tool = GameData::getInstance()->getToolFromUserData(m_nToolId);
    return tool ? tool->num : 0;
}

void Tool_Node::initToolNode(engine::ui::Widget* panel, int slot, int toolId)
{
    m_nSlot = slot;
    m_nToolId = toolId;
    m_pPanel = panel;
    if (!panel)
        return;
    auto* picture = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(panel, "bg"));
    m_pCountPanel = engine::ui::Widget::findIfPresent(panel, "countpanel");
    m_pPlus = engine::ui::Widget::findIfPresent(panel, "plus");
    engine::ui::Widget* wideTouch = m_pPlus ? engine::ui::Widget::findIfPresent(m_pPlus, "btnPanel") : nullptr;
    m_bLocked = !GameData::getInstance()->isToolUnlock(toolId);
    // A locked slot returns early, so it gets no number, no listeners and no pop-in.
    if (m_bLocked) {
        if (picture)
            picture->loadTexture(kLockPicture);
        for (engine::ui::Widget* hidden : {m_pPlus, m_pCountPanel})
            if (hidden)
                hidden->setVisible(false);
        return;
    }
    m_pNumText = m_pCountPanel ? engine::ui::Widget::findIfPresent(m_pCountPanel, "num") : nullptr;
    updateNum();
    // updateNum has just decided whether the plus shows, so it has to run before this test.
    if (m_pPlus && m_pPlus->isVisible()) {
        for (engine::ui::Widget* button : {m_pPlus, wideTouch}) {
            if (!button)
                continue;
            button->setTouchEnabled(true);
            // The plus and its wider touch area share one handler. It captures this node, which
            // must live as long as the buttons can send touches.
            button->addTouchEventListener(
                [this](engine::Object* sender, engine::ui::TouchEventType type) { plusCallBack(sender, type); });
        }
    }
    popIn();
}

// The panel turns about its middle, where the layout put its corner before.
void Tool_Node::popIn()
{
    GameUtils::anchorAtMiddle(m_pPanel);
    // The scale is read before it is set to 0, since the later steps return to it. With a scale of
    // 0.5 the steps go to 0.8 by 0.8, then 0.55 by 0.4, and end at 0.5 by 0.5.
    const float s = m_pPanel->getScaleX();
    m_pPanel->setScale(0);
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps{engine::DelayTime::create(kPopDelay)};
    bool first = true;
    for (const PopStep& step : kPopSteps) {
        const float share = first ? 1.0f : s;
        steps.push_back(engine::ScaleTo::create(step.seconds, step.x * share, step.y * share));
        first = false;
    }
    m_pPanel->runAction(engine::Sequence::create(steps));
}

void Tool_Node::updateNum()
{
    // Without this return, a locked slot would show its count or plus again.
    if (m_bLocked)
        return;
    const int count = ownedCount();
    if (m_pCountPanel)
        m_pCountPanel->setVisible(count >= 1);
    if (m_pPlus)
        m_pPlus->setVisible(count < 1);
    if (count >= 1 && m_pNumText)
        GameUtils::setLabelString(m_pNumText, MGF_Helper::string_itoa(count));
}

void Tool_Node::plusCallBack(engine::Object*, engine::ui::TouchEventType type)
{
    // The plus changes its look whichever of the two widgets was touched.
    GameHelper::updateButtonState(m_pPlus, type, 1.0f, nullptr);
    if (type != engine::ui::TouchEventType::Ended)
        return;
    // A dialog that has already gone is skipped.
    if (const auto dialog = m_pDialog.lock())
        dialog->showBuyToolsView(m_nSlot);
}
