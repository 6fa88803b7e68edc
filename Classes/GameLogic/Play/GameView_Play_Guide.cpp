// What the tutorial may point at on the play screen, and the test buttons that end a level at once.
#include "GameLogic/Play/GameView_Play.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/SlotsReward.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Widget.h"

namespace {

/// A cell key: "play_chessboard@x@y@w@h".
constexpr size_t kCellKeyParts = 5;
// Used alone it names the whole board; as the first of five parts it opens a cell key.
constexpr const char* kBoardKey = "play_chessboard";
/// "play_prop_7" is the button of booster 7.
constexpr std::string_view kBoosterKey = "play_prop_";
constexpr float kCheatButtonSide = 160;
constexpr float kDebugButtonY = 160;
constexpr int kTestDiamonds = 1000;

// These values double as button tags and reach the model's cheat() unchanged, so they must stay in
// step with what that method accepts.
enum Cheat
{
    kCheatWin = 1,
    kCheatFailure = 2,
    kCheatNoMoves = 4,
};

} // namespace

// Both bounds are included: with bounds 0 and 9, 11 gives 9 and -2 gives 0.
int mgf_between(int value, int low, int high)
{
    if (value < low)
        return low;
    return value > high ? high : value;
}

// Splits the key at "@". Five parts or more name a block of cells and go to cellRect(); fewer are
// looked up by the first part. A name that matches nothing, or an element that is not there, gives
// an empty rectangle.
engine::Rect GameView_Play::getGuideRect(const std::string& key)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(key, parts, "@");
    if (parts.size() >= kCellKeyParts)
        return cellRect(parts);
    const std::string& name = parts.empty() ? key : parts[0];
    engine::Node* element = nullptr;
    engine::Node* bar = m_pBar ? m_pBar->getLayout() : nullptr;
    // Names are compared whole, so "play_target_boss" is not caught by the "play_target" test.
    // Boosters are the one prefix match: the number after the prefix is the child's tag.
    if (name == kBoardKey)
        element = m_pChessboard;
    else if (name == "play_menu")
        element = m_pPauseButton;
    else if (name == "play_target" && m_pBar && !m_pBar->getGoalPieces().empty())
        element = m_pBar->getGoalPieces().front();
    else if (name == "play_target_boss")
        element = engine::ui::Widget::findIfPresent(bar, "con_items");
    else if (name == "play_steps")
        element = engine::ui::Widget::findIfPresent(bar, "left");
    else if (name == "play_hp_player")
        element = engine::ui::Widget::findIfPresent(bar, "pro_me");
    else if (name == "play_hp_boss")
        element = engine::ui::Widget::findIfPresent(bar, "pro_boss");
    else if (name == "play_select_prop" && m_pPropSelector)
        element = engine::ui::Widget::findIfPresent(m_pPropSelector->getLayout(), "btn_ok");
    else if (name.starts_with(kBoosterKey) && m_pPropBoxs)
        element = m_pPropBoxs->getChildByTag(MGF_Helper::string_atoi(name.substr(kBoosterKey.size()), 0));
    return element ? MGF_UI_Helper::getNodeToWorldBox(element) : engine::Rect{};
}

// A block of cells, clipped to the board; the idle hint keeps to it while the tutorial shows it.
engine::Rect GameView_Play::cellRect(const std::vector<std::string>& parts)
{
    if (parts[0] != kBoardKey || !m_pModel || !m_pChessboard)
        return {};
    const int columns = m_pModel->getCols();
    const int rows = m_pModel->getRows();
    // Both counts are divisors below.
    if (columns <= 0 || rows <= 0)
        return {};
    const int x = mgf_between(MGF_Helper::string_atoi(parts[1], 0), 0, columns);
    const int y = mgf_between(MGF_Helper::string_atoi(parts[2], 0), 0, rows);
    // The far edge is clamped, not the width. On 9 columns, x 7 with w 4 would end at 11; the edge
    // becomes 9 and w becomes 2.
    const int w = mgf_between(x + MGF_Helper::string_atoi(parts[3], 0), 0, columns) - x;
    const int h = mgf_between(y + MGF_Helper::string_atoi(parts[4], 0), 0, rows) - y;
    // Asking for a cell rectangle therefore also changes the model.
    m_pModel->piece_setTipsArea(x, y, w, h);
    // The block is passed as shares of the board: on 9 columns, x 3 and w 3 give a left edge and a
    // width of one third. Without the casts, whole-number division would turn such shares into 0.
    return MGF_UI_Helper::getNodeToWorldBox_lb_wh(m_pChessboard, float(x) / float(columns), float(y) / float(rows),
                                                  float(w) / float(columns), float(h) / float(rows));
}

// Appends to the caller's list and keeps the three cheat buttons in members, so that
// widget_testMenu_changeSize() can place them. Without the GM flag nothing is added.
void GameView_Play::widget_testMenu_init(std::vector<engine::ui::MenuItem*>& items)
{
    if (!GameConfig_Play::s_bIsGM)
        return;
    engine::Sprite* normal = MGF_UI_Helper::createSprite("icon_sale.png", int(MGF_UI_SpriteSource::CachedFrame));
    engine::Sprite* pressed = MGF_UI_Helper::createSprite("icon_sale.png", int(MGF_UI_SpriteSource::CachedFrame));
    // If either picture is missing the debug button is left out, but the cheat buttons are still
    // made.
    if (normal && pressed) {
        auto* debug =
            engine::ui::MenuItemSprite::create(normal, pressed, nullptr, [](engine::Object*) { cb_menu_debug(); });
        debug->setAnchorPoint(MGF_UI_Anchor::LEFT_BOTTOM);
        debug->setPosition(0, kDebugButtonY);
        items.push_back(debug);
    }
    // These items get no picture, so their touch area has to be set by hand. The tag tells
    // cb_menu_cheatWin() which button was pressed.
    const auto cheat = [this](int tag, const char* name) {
        auto* button = engine::ui::MenuItem::create([this](engine::Object* sender) { cb_menu_cheatWin(sender); });
        button->setTag(tag);
        button->setName(name);
        button->setContentSize({kCheatButtonSide, kCheatButtonSide});
        return button;
    };
    // Each anchor matches the point where the button is later placed, top left, top middle or top
    // right, so the button lies inside the screen.
    m_pCheatWin = cheat(kCheatWin, "CheatWin");
    m_pCheatWin->setAnchorPoint(MGF_UI_Anchor::LEFT_TOP);
    m_pCheatNoMoves = cheat(kCheatNoMoves, "CheatNoMoves");
    m_pCheatNoMoves->setAnchorPoint(MGF_UI_Anchor::TOP_MIDDLE);
    m_pCheatFailure = cheat(kCheatFailure, "CheatFailure");
    m_pCheatFailure->setAnchorPoint({1, 1});
    items.insert(items.end(), {m_pCheatWin, m_pCheatNoMoves, m_pCheatFailure});
}

void GameView_Play::widget_testMenu_changeSize(float width, float height)
{
    // The three buttons are made together, so testing one is enough.
    if (!m_pCheatWin)
        return;
    const std::pair<engine::Node*, engine::Vec2> corners[] = {
        {m_pCheatWin, {0, height}}, {m_pCheatNoMoves, {width / 2, height}}, {m_pCheatFailure, {width, height}}};
    for (const auto& [button, at] : corners) {
        button->stopAllActions();
        button->setPosition(at);
    }
}

void GameView_Play::cb_menu_debug()
{
    GameData::getInstance()->getSlotsReward(SlotsReward{0, kTestDiamonds, 0, 0});
}

void GameView_Play::cb_menu_cheatWin(engine::Object* sender)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!m_pModel || !node)
        return;
    const int tag = node->getTag();
    // The model takes the cheat before the notice goes out, so listeners run after it.
    m_pModel->cheat(sender, tag);
    MGF_App* app = MGF_App::getInstance();
    // This notice carries the map and the difficulty: map 12 at difficulty 3 sends "12_3". The
    // other two have an empty payload.
    if (tag == kCheatNoMoves)
        app->postNotify("notify_chessboard_end_nochess",
                        MGF_Helper::string_joinInt({m_pModel->getMapId(), m_pModel->getPKDifficulty()}, "_"), false);
    else if (tag == kCheatFailure)
        app->postNotify("notify_chessboard_end_play_failure", "", true);
    else if (tag == kCheatWin)
        app->postNotify("notify_chessboard_end_play_win", "", true);
}
