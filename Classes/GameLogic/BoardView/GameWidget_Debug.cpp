/*
 * Shows a scrolling panel of number boxes that edit the game's timing and scale settings while it
 * runs. A table pairs each title with the address of a static setting, and relayout turns it into
 * rows. Each box carries its row number as a tag, which leads an edit back to the right address.
 * Edits are written straight into the shared settings, so code that reads them afterwards gets the
 * new value. The panel is empty until relayout has been called.
 */
#include "GameLogic/BoardView/GameWidget_Debug.h"

#include "GameLogic/Model/GameConfig_Play.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <utility>

namespace {
constexpr engine::Color4B kBackground{166, 166, 166, 255};
constexpr engine::Color4B kTitleColour{255, 0, 255, 255};
constexpr engine::Color3B kBoxTint{0, 255, 0};
constexpr engine::Insets kBoxSlice{12, 12, 12, 12};
constexpr int kTextFieldDetached = 1;

/// The rows in the order the panel shows them, lowest first.
const std::vector<std::pair<const char*, float*>>& rows()
{
    using C = GameConfig_Play;
    // Built on the first call and kept. The addresses stay valid because they belong to static
    // members; a new entry needs no other change, as row count and scroll height follow the table.
    static const std::vector<std::pair<const char*, float*>> kRows = {
        {"自选关卡[0为默认关卡]", &C::s_fUserCheckPoint},
        {"棋子掉落时间", &C::s_fTime_drop},
        {"普通棋子移除时间", &C::s_fTime_removeNormal},
        {"[目标棋子移除]飞行时间[已经不用]", &C::s_fTime_removeGoal},
        {"[目标棋子移除]起飞间隔", &C::s_fTime_removeGoalFlyOff},
        {"[目标棋子移除]飞行速度", &C::s_fTime_removeGoalFlyV},
        {"【交换棋子】单次时间", &C::s_fTime_switchItem},
        {"【交换棋子】中间停顿时间", &C::s_fTime_switchItem_midWaitting},
        {"【交换棋子】交换子放大倍数", &C::s_fScale_switchItem},
        {"【交换棋子】触发交换最小位移因子", &C::s_fLength_switchItem},
        {"提示间隔时间", &C::s_fTime_waitTips},
        {"游戏开始目标提示时间【暂时没有作用】", &C::s_fTime_dropTipsAni},
        {"游戏完成目标提示时间【暂时没有左右】", &C::s_fTime_removeTipsAni},
        {"喷出时间【阳光】", &C::s_fTime_erupt},
        {"喷出高度倍数【阳光】", &C::s_fHeight_erupt},
        {"无子消缩小时间", &C::s_fTime_noChess_scaleSamll},
        {"无子消中间等待时间", &C::s_fTime_noChess_wait},
        {"小tab面板移入屏幕内动画时间", &C::s_fTime_MoveIntoScreen},
    };
    return kRows;
}
} // namespace

GameWidget_Debug* GameWidget_Debug::create()
{
    return engine::createAutoreleased<GameWidget_Debug>();
}

bool GameWidget_Debug::init()
{
    return Node::init();
}

// Can be called again for a new size, since it rebuilds everything from the table.
void GameWidget_Debug::relayout(engine::Size size)
{
    removeAllChildren();
    setContentSize(size);
    if (engine::ui::Button* back = engine::ui::Button::create("booster_no.png", "booster_no.png")) {
        back->addTouchEventListener(
            [this](engine::Object* sender, engine::ui::TouchEventType type) { cbBtn_back(sender, int(type)); });
        back->setPosition(back->getContentSize().width / 2, back->getContentSize().height / 2);
        // The higher order keeps the button above the background and the scroll view, which are
        // added after it.
        addChild(back, 1);
    }
    addChild(engine::LayerColor::create(kBackground, size.width, size.height));
    engine::ui::ScrollView* scroll = engine::ui::ScrollView::create(size);
    scroll->setBounceEnabled(true);
    addChild(scroll);
    // Must be emptied along with the children: the tags are taken from its size and would
    // otherwise continue from the old count.
    m_vecCfgValues.clear();
    for (const auto& [title, setting] : rows())
        putCfg(scroll, title, setting, kRowHeight);
    scroll->setInnerContainerSize({size.width, float(m_vecCfgValues.size()) * kRowHeight});
}

void GameWidget_Debug::putCfg(engine::Node* parent, const std::string& title, float* setting, float rowHeight)
{
    // Added first, so that the size is this row's number, counted from 1.
    m_vecCfgValues.push_back(setting);
    const float n = float(m_vecCfgValues.size());
    engine::ui::Text* label = engine::ui::Text::create(title, "", rowHeight / 2);
    label->setTextColor(kTitleColour);
    label->setPosition(label->getContentSize().width / 2, n * rowHeight);
    parent->addChild(label);
    char value[128];
    std::snprintf(value, sizeof value, "%f", double(*setting));
    engine::ui::EditBox* box =
        engine::ui::EditBox::create({getContentSize().width / 2, rowHeight / 2}, "checkbox_bg.png", kBoxSlice);
    box->setAnchorPoint({0.5f, 0.5f});
    // The box sits half a row below its title: with rows 40 high, row 3 has its title at 120 and
    // its box at 100.
    box->setPosition(box->getContentSize().width / 2, n * rowHeight - rowHeight / 2);
    box->setPlaceHolder(value);
    box->setDecimalAllowed(true);
    box->setDelegate(this);
    box->setColor(kBoxTint);
    box->setTag(int(m_vecCfgValues.size()));
    parent->addChild(box);
}

void GameWidget_Debug::cbBtn_back(engine::Object*, int touchEvent)
{
    // Other touch stages are ignored, so the panel closes when the finger is lifted.
    if (touchEvent == int(engine::ui::TouchEventType::Ended))
        removeFromParent();
}

void GameWidget_Debug::editBoxReturn(engine::ui::EditBox* editBox)
{
    applyRow(editBox->getTag(), editBox->getText());
}

void GameWidget_Debug::textFieldEvent(engine::Node* sender, int eventType)
{
    auto* box = dynamic_cast<engine::ui::EditBox*>(sender);
    // Acts just when editing ends, and joins the same path as editBoxReturn.
    if (eventType == kTextFieldDetached && box)
        applyRow(box->getTag(), box->getText());
}

void GameWidget_Debug::applyRow(int row, const std::string& text)
{
    // Tags count from 1 and the list from 0, so tag 3 writes entry 2. A tag of 0 or one past the
    // last row is ignored.
    if (row <= 0 || row > int(m_vecCfgValues.size()))
        return;
    *m_vecCfgValues[size_t(row - 1)] = MGF_Helper::string_atof(text, 0);
}
