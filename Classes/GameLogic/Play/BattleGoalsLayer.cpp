/*
 * Shows up to four goals of the current level in a dialog, then closes by timer or tap and posts a
 * notification. init loads the layout, fills it through configurePanel and starts two timers, one
 * that arms the tap and one that leaves. Both ways out go through leave, so the notification is
 * posted from a single place. The goals come from the live chessboard model, which should
 * therefore exist before the dialog is made.
 */
#include "GameLogic/Play/BattleGoalsLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kLayout = "BattleGoals.json";
constexpr const char* kGone = "notify_goals_view_disappear";
constexpr int kCells = 4;
constexpr float kIconScale = 0.45f;

} // namespace

MGF_REGISTER_VIEW(BattleGoalsLayer)

BattleGoalsLayer::BattleGoalsLayer(const std::string& param) : m_bBossLevel(!param.empty() && param != "0")
{
    m_bVerticalAnimation = true;
}

Abs_MGF_UI_View* BattleGoalsLayer::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<BattleGoalsLayer>(param, "BattleGoalsLayer");
}

bool BattleGoalsLayer::init()
{
    if (!initDialog(kLayout))
        return false;
    // Needs the layout that initDialog has just loaded, since it looks the cells up by name.
    configurePanel();
    const auto& model = MGF_App::getInstance()->m_pModel;
    if (model && model->getLocalLang() != "en")
        setText("Title", model->getStringRes("dlg_goal", "title", ""));
    // Taps count only once the panel has come in; the goals go by themselves a little later.
    runAction(engine::Sequence::create(engine::DelayTime::create(kEnterSeconds),
                                       engine::CallFunc::create([this] { m_bArmed = true; })));
    // Both delays count from init: taps work from 0.45 seconds and the dialog leaves by itself at
    // 2, so a tap can shorten the show by about a second and a half.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                       engine::CallFunc::create([this] { leave(); })));
    onTap("BackgroundButton", [this] {
        if (m_bArmed)
            leave();
    });
    return true;
}

void BattleGoalsLayer::leave()
{
    // Posted from the close callback, not before it. The lambda captures nothing, so it does not
    // depend on this dialog still being alive.
    close([] { MGF_App::getInstance()->postNotify(kGone, "", true); });
}

void BattleGoalsLayer::configurePanel()
{
    engine::Node* root = getLayout();
    std::vector<GameModel_ItemGoal> goals;
    // With no board the list stays empty, and the panel comes up with every icon hidden.
    if (GameModel_Chessboard::csp_instance)
        GameModel_Chessboard::getCheckInfo(GameModel_Chessboard::csp_instance->getMapId(), goals);
    // Cell names count from 1. All icons are hidden first, so the cells beyond the last goal stay
    // hidden after the loop below.
    for (int cell = 1; cell <= kCells; ++cell) {
        if (engine::ui::Widget* count = engine::ui::Widget::findIfPresent(root, "ItemCount_" + std::to_string(cell)))
            count->setVisible(!m_bBossLevel);
        if (engine::ui::Widget* icon = engine::ui::Widget::findIfPresent(root, "ItemIcon_" + std::to_string(cell)))
            icon->setVisible(false);
    }
    const int shown = std::min(int(goals.size()), kCells);
    engine::ui::Widget* row = engine::ui::Widget::findIfPresent(root, "ContentPanel");
    engine::ui::Widget* first = engine::ui::Widget::findIfPresent(root, "ItemIcon_1");
    // Left edge of a centred group, taking every cell to be as wide as the first. In a row 400
    // wide with cells of 80, two goals start at (400 - 160) / 2 = 120 and stand at 120 and 200.
    const float left =
        row && first ? (row->getContentSize().width - float(shown) * first->getContentSize().width) / 2 : 0;
    for (int i = 0; i < shown; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::ui::Widget* cell = engine::ui::Widget::findIfPresent(root, "ItemIcon_" + n);
        if (!cell)
            continue;
        cell->setVisible(true);
        // A goal without a picture still gets its cell and its count.
        if (engine::Sprite* icon = GameWidget_GoalPiece::createPieceIcon(goals[size_t(i)])) {
            const engine::Size room = cell->getContentSize();
            icon->setScale(kIconScale);
            // Child positions are relative to the cell, so half its size is its middle.
            icon->setPosition(room.width / 2, room.height / 2);
            cell->addChild(icon);
        }
        setText("ItemCount_" + n, goals[size_t(i)].required);
        // Fewer goals than cells: the ones shown stand side by side in the middle of the row.
        if (row && shown < kCells)
            cell->setPositionX(left + cell->getContentSize().width * float(i));
    }
}
