/*
 * Builds the dialog that asks for a boss level's difficulty, takes the beans for it and starts the
 * level. The constructor parses the parameter, init refuses a bad one and then fills three
 * numbered columns from one table. A tap runs through choose, which pays, to levelSelected, which
 * either opens the play screen or restarts the level on a board that is already there. The flag
 * m_bChosen is shared by the paying and the leaving paths, so that one shuts out the other. The
 * top bar is made before the panel, because each new pose fits the panel under it.
 */
#include "GameLogic/MapScene/GameView_BossLevel.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUiDesign.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Common/ShopRoad.h"
#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/BossConfigData.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/core/WeakPtr.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr const char* kLayout = "BossDifficulty.json";
constexpr const char* kTexts = "dlg_sel_boss_lvl";
// The part of its button's width that the word for free may fill before init shrinks it.
constexpr float kFreeShare = 0.7f;
constexpr const char* kPlayView = "GameView_Play";
constexpr const char* kRestart = "notify_chessboard_end_play_continue";
/// The tutorial of the first boss: what the difficulties cost.
constexpr int kBossGuide = 5;
constexpr const char* kQuitLevel = "notify_chessboard_end_play_quit";
constexpr const char* kBarShow = "notify_map_bar_show";
constexpr const char* kGuideStep = "notify_guide_step_change";
constexpr const char* kGuideKey = "boss_hp";
/// Under the layout, over the dialog's touch mask.
constexpr int kTopMenuZ = -1;

/// The three columns, left to right.
struct Column
{
    int difficulty;
    /// The boss as it stands at this difficulty, of 100 hit points.
    int hitPoints;
};
// The index plus one is the number in the layout's widget names, so the order here decides which
// button sells which difficulty: the first entry, Easy, belongs to "BuyButton_1" and
// "Boss_Layer_1".
constexpr std::array<Column, 3> kColumns{{{GameModel::Easy, 10}, {GameModel::Normal, 50}, {GameModel::Hard, 100}}};
constexpr float kBossX = 120, kBossScale = 0.5f;
constexpr float kContentShare = 0.75f;
constexpr float kShakeDelay = 0.2f;
constexpr float kTipsWidth = 520;
/// The room kept clear below the top bar and above the screen's bottom edge.
constexpr float kGapBelowBar = 8;

std::string numbered(const char* name, int n)
{
    return name + std::to_string(n);
}

} // namespace

MGF_REGISTER_VIEW(GameView_BossLevel)

Abs_MGF_UI_View* GameView_BossLevel::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<GameView_BossLevel>(param, "GameView_BossLevel");
}

// "12_3" is read as point 12 and boss number 3. With fewer or more than two parts the dialog keeps
// m_bValid false and init refuses it, as it does when either number is not above zero.
GameView_BossLevel::GameView_BossLevel(const std::string& param)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(param, parts, "_");
    if (parts.size() != 2)
        return;
    constexpr int kNotANumber = -1;
    m_nLevelId = MGF_Helper::string_atoi(parts[0], kNotANumber);
    m_nBossType = MGF_Helper::string_atoi(parts[1], kNotANumber);
    m_bValid = m_nLevelId > 0 && m_nBossType > 0;
}

GameView_BossLevel::~GameView_BossLevel() = default;

// A parameter that names no boss of a known point, or a boss the table lacks, opens nothing.
bool GameView_BossLevel::init()
{
    if (!m_bValid || !ScenePointList::instance().find(m_nLevelId) ||
        !ConfigData::getInstance()->getBossById(m_nBossType))
        return false;
    GameArt::ensureFrame("bean.png", "map.plist");
    // The bar is made first: the panel is fitted below it before it comes in.
    m_pTopMenu = TopMenu::create();
    if (!m_pTopMenu || !initDialog(kLayout))
        return false;
    GameArt::prefetchPlayBackground(m_nLevelId);
    addChild(m_pTopMenu, kTopMenuZ);
    // The map beneath is dimmed as under the other map dialogs; the dialog's own bar stays bright above the shade.
    shadeBeneath();
    configurePanel();
    GameUtils::addTitleFormConf(find("TitleBar"), "", kTexts, "title", 1.0f);
    if (engine::Node* tips = GameUtils::updateLabelFormConf(getLayout(), "InfoLabel_1", kTexts, "tips")) {
        const float width = tips->getContentSize().width;
        if (width > kTipsWidth)
            tips->setScale(kTipsWidth / width);
    }
    for (const auto& [name, key] : {std::pair{"DifficultyLabel_1", "lvl_easy"},
                                    {"DifficultyLabel_2", "lvl_normal"},
                                    {"DifficultyLabel_3", "lvl_hard"},
                                    {"CostPeas_3", "cost_free"}})
        GameUtils::updateLabelFormConf(getLayout(), name, kTexts, key);
    // A long word for free ("Miễn phí", "Kostenlos") is set smaller to stay on its button.
    if (engine::ui::Widget* free = find("CostPeas_3"); free && free->getParent()) {
        const float room = kFreeShare * free->getParent()->getContentSize().width;
        if (const float wide = free->getContentSize().width; wide > room)
            free->setScale(room / wide);
    }
    // Bar and panel get their places here, after the labels are filled and before the bar's
    // move-in starts.
    resetPose();
    // The callback runs when the bar has come in, and the dialog may be gone by then. A weak
    // pointer neither keeps it alive nor dangles, and a dialog already closing starts no tutorial.
    const engine::WeakPtr<GameView_BossLevel> weak = this;
    GameHelper::doEdgeMoveInAnimation_toTopMenu(EDGE_TOP, m_pTopMenu, this, 0, engine::CallFunc::create([weak] {
                                                    if (const auto choice = weak.lock(); choice && !choice->isClosing())
                                                        GuideRoad::showGuideScene(choice.get(), kBossGuide,
                                                                                  GUIDE_OBJ_BOSSLEVEL);
                                                }));
    return true;
}

int GameView_BossLevel::priceOf(int difficulty) const
{
    const BossConfigData* row = ConfigData::getInstance()->getBossById(m_nBossType);
    // A boss missing from the table also costs 0. Below this line every difficulty other than Easy
    // is charged the Normal price.
    if (!row || difficulty == GameModel::Hard)
        return 0;
    return difficulty == GameModel::Easy ? row->easyBeans : row->normalBeans;
}

void GameView_BossLevel::configurePanel()
{
    const std::vector<int> none;
    // Without a game model the reference binds to the local empty list, which has to outlive it.
    // The size test in the loop then fails for each column and the percentages keep the layout's
    // text.
    const std::vector<int>& percents = GameModel::csp_instance ? GameModel::csp_instance->m_vBossPercent : none;
    addBosses();
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The percentages are indexed by the difficulty's own value, not by the column's place on
        // the screen.
        const auto difficulty = static_cast<std::size_t>(kColumns[i].difficulty);
        if (difficulty < percents.size()) {
            char text[32];
            std::snprintf(text, sizeof text, "%d%s", percents[difficulty], "%");
            setText(numbered("HPPercent_", n), text);
        }
        // Hard has no number to show: init puts the word for free on its label instead.
        if (kColumns[i].difficulty != GameModel::Hard)
            setText(numbered("CostPeas_", n), priceOf(kColumns[i].difficulty));
        engine::ui::Widget* layer = find(numbered("Boss_Layer_", n));
        // Multiplies the scale the layout already gave. The boss hangs on the layer itself and not
        // on "Content", so it is not shrunk along with it.
        if (engine::ui::Widget* content = layer ? engine::ui::Widget::findIfPresent(layer, "Content") : nullptr)
            content->setScale(content->getScaleX() * kContentShare);
        // The handler outlives this pass of the loop, so it takes a copy of the difficulty.
        const int chosen = kColumns[i].difficulty;
        onTap(numbered("BuyButton_", n), [this, chosen] { choose(chosen); });
        if (engine::ui::Widget* button = find(numbered("BuyButton_", n)))
            GameHelper::doShakeAnimation(button, kShakeDelay, nullptr);
    }
    onTap("CloseButton", [this] { leave(); });
}

void GameView_BossLevel::addBosses()
{
    // Armature 1 stands in when there is no game model to ask.
    const int armature = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_BossType(m_nBossType) : 1;
    constexpr int kMaxHp = 100;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        engine::ui::Widget* layer = find(numbered("Boss_Layer_", static_cast<int>(i) + 1));
        GameWidget_BossAni* boss = layer ? GameWidget_BossAni::createWithBossID(armature) : nullptr;
        if (!boss)
            continue;
        boss->setMaxHp(kMaxHp);
        // The columns show the same boss at 10, 50 and 100 of the 100 hit points set just above.
        boss->playAni_standby(kColumns[i].hitPoints, true);
        boss->setPosition(kBossX, 0);
        boss->setScale(kBossScale);
        layer->addChild(boss);
    }
}

void GameView_BossLevel::choose(int difficulty)
{
    if (m_bChosen)
        return;
    GameData* data = GameData::getInstance();
    // Posted before the payment is tried, so the tutorial moves on even if the beans turn out to
    // be short.
    if (data->inGuide)
        MGF_App::getInstance()->postNotify(kGuideStep, "", true);
    // Hard skips the bean call altogether. When the payment is refused m_bChosen is still false,
    // so the player can come back from the shop and tap again.
    if (difficulty != GameModel::Hard && !data->reduceBeanByBoss(m_nBossType, priceOf(difficulty))) {
        if (Abs_MGF_UI_View* market = ShopRoad::beanShop(); market && getParent())
            getParent()->addChild(market, getLocalZOrder());
        return;
    }
    levelSelected(difficulty);
}

void GameView_BossLevel::levelSelected(int difficulty)
{
    // Set before anything else: from here on choose and leave both return at once, so a second tap
    // cannot pay again and the quit notices are not sent for a level that is starting.
    m_bChosen = true;
    GuideRoad::addGuideTools(this, m_nLevelId);
    // Point 12 at difficulty value 1 becomes "12_1". Both ways of starting below hand over this
    // same text.
    const std::string parameter = std::to_string(m_nLevelId) + "_" + std::to_string(difficulty);
    if (!GameModel_Chessboard::csp_instance) {
        MGF_App::getInstance()->jumpView(kPlayView, parameter, 0);
        return;
    }
    // Over the play screen the level starts again in place once the dialog has gone, even if the window changes
    // size meanwhile.
    GameHelper::doEdgeMoveOutAnimation(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    // The text is captured by copy, because the callback runs once the dialog has closed and must
    // not reach into it.
    close([parameter] { MGF_App::getInstance()->postNotify(kRestart, parameter, false); });
}

void GameView_BossLevel::doQuitEvent()
{
    leave();
}

void GameView_BossLevel::leave()
{
    // Covers a second request during the closing animation as well as a level already chosen.
    if (m_bChosen || isClosing())
        return;
    GuideRoad::hideGuideScene();
    GameHelper::doEdgeMoveOutAnimation(EDGE_TOP, m_pTopMenu, this, 0, nullptr);
    close([] {
        MGF_App::getInstance()->postNotify(kQuitLevel, "", true);
        MGF_App::getInstance()->postNotify(kBarShow, "", true);
    });
}

float GameView_BossLevel::panelScale(float width, float height) const
{
    // Unlike the other dialogs, this one is fitted by its own height, the same on every landscape screen.
    const engine::ui::Widget* panel = getPanel();
    // On a portrait or square screen, or without a panel, the factor is 1.
    return width > height && panel ? panel->getContentSize().height / (g_uiBgHeight + g_uiTitleBgHeight) : 1.0f;
}

void GameView_BossLevel::resetPose()
{
    // The base class poses the panel first, since fitBelowBar starts from the panel's position and
    // scale.
    Abs_GameDialog::resetPose();
    if (!m_pTopMenu)
        return;
    const engine::Size size = getContentSize();
    const engine::Size bar = m_pTopMenu->getContentSize();
    // A bar wider than the screen is shrunk to its width: 1280 on a screen of 960 gives 0.75 and x
    // = 0. A narrower bar keeps its size and is centred.
    const float s = bar.width > size.width && bar.width > 0 ? size.width / bar.width : 1.0f;
    m_pTopMenu->setScale(s);
    m_pTopMenu->setPosition((size.width - bar.width * s) / 2, size.height - bar.height * s);
    fitBelowBar(size.height - bar.height * s - kGapBelowBar);
}

// On a short screen the panel's title and close button would pass under the bar: the panel moves down into the room
// below it, and only shrinks if it does not fit there.
void GameView_BossLevel::fitBelowBar(float ceiling)
{
    engine::ui::Widget* panel = getPanel();
    if (!panel)
        return;
    float top = 0;
    // Children may stick out above the panel's own box, as a title does, so the highest of their
    // upper edges counts.
    for (const auto& child : panel->getChildren())
        top = std::max(top, child->getBoundingBox().maxY());
    // Both are distances from the panel's middle, unscaled. For a panel 600 high with a child
    // reaching 660, half is 300 and above is 360; above is never less than half.
    const float half = panel->getContentSize().height / 2, above = std::max(top - half, half);
    float scale = panel->getScale();
    const float room = ceiling - kGapBelowBar;
    // Nothing to do when the top already clears the ceiling, and nothing possible when no height
    // is left.
    if (panel->getPositionY() + above * scale <= ceiling || room <= 0)
        return;
    // With a ceiling of 640 the room is 632, and 632 / (360 + 300) gives a scale of about 0.958.
    // The panel then moves to y = 295, its highest child touching 640 and its lower edge 8 above
    // the bottom. The scale is never raised.
    scale = std::min(scale, room / (above + half));
    panel->setScale(scale);
    // The middle of the screen is the upper limit, so a panel that fits there is not pushed
    // higher.
    panel->setPositionY(std::min(getContentSize().height / 2, ceiling - above * scale));
}

void GameView_BossLevel::changeSize(float width, float height, bool landscape, float scale)
{
    // A slide still running would go on moving the bar by the old size's numbers after it has been
    // placed anew.
    if (m_pTopMenu)
        m_pTopMenu->stopAllActions();
    Abs_GameDialog::changeSize(width, height, landscape, scale);
}

engine::Rect GameView_BossLevel::getGuideRect(const std::string& key)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(key, parts, "@");
    if (parts.size() < 2 || parts[0] != kGuideKey)
        return {};
    // "boss_hp@0" points at the bean display in the top bar, "boss_hp@1" to "boss_hp@3" at the buy
    // buttons from left to right. Other keys get an empty rectangle.
    const int n = MGF_Helper::string_atoi(parts[1], 0);
    if (n == 0)
        return m_pTopMenu ? MGF_UI_Helper::getNodeToWorldBox_lb_wh(m_pTopMenu->getBeanObj(), -1.2f, -0.3f, 3.3f, 2.0f)
                          : engine::Rect{};
    if (n >= 1 && n <= 3)
        return MGF_UI_Helper::getNodeToWorldBox(find(numbered("BuyButton_", n)));
    return {};
}
