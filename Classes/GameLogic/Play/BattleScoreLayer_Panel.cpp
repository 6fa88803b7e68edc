// What the result dialog shows: the numbers and reward of a win, the goals of a loss, and which parts are visible.
#include "GameLogic/Play/BattleScoreLayer.h"

#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Anchor.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kTexts = "dlg_finish";
constexpr const char* kGoalList = "FarmItemScore_2.json";
constexpr int kListSlots = 4;
// Our pieces fill two thirds of their 150-point frames, so the icons are drawn larger than the original art needed.
constexpr float kGoalIconScale = 0.9f;
constexpr float kGoalMarkScale = 0.67f;
constexpr const char* kGoalMissed = "cha.png";
// The seeds, the sun and the water a level drops.
constexpr const char* kRewardSheet = "ui.plist";
/// Scores are kept at a hundred points to the percent.
constexpr int kScorePerPercent = 100;
constexpr float kAttentionDelay = 0.2f;
constexpr float kAttentionPulse = 0.02f;
constexpr float kCaptionShare = 0.8f;
constexpr int kBossFullHealth = 100;
constexpr float kBossWonScale = 2.0f / 3.0f;
/// Smaller where it shares its row with the health figure.
constexpr float kBossLostScale = 0.5f;
constexpr engine::Vec2 kBossWonInset{40, -70};
constexpr engine::Vec2 kBossLostInset{110, 8};

std::string text(const std::string& key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes(kTexts, key, "") : std::string();
}

bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

void show(engine::Node* root, const char* name, bool visible)
{
    if (engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name))
        widget->setVisible(visible);
}

/// A caption wider than most of its button is made to fit.
void fitCaption(engine::Node* caption, const engine::Node* button)
{
    if (!caption || !button || caption->getContentSize().width <= 0)
        return;
    const float room = button->getContentSize().width * button->getScaleX() * kCaptionShare;
    if (caption->getContentSize().width * caption->getScaleX() > room)
        caption->setScale(button->getContentSize().width * kCaptionShare / caption->getContentSize().width);
}

} // namespace

void BattleScoreLayer::configurePanel()
{
    bindButtons();
    recordWin();
    std::string title = text("title");
    MGF_Helper::string_replace_int(title, m_nShownLevel, "%d");
    setText("TitleBar", title);
    showNumbers();
    if (m_bWon)
        showReward();
    if (!isEnglish())
        setText("FailedImage", text("info_failure "));
    if (!m_bWon && m_nBossType == 0)
        showGoalList();
    showBoss();
    showVisibility();
    showCaptions();
    engine::ui::Widget* attention = find(m_bWon ? "NextButton" : "RetryButton");
    if (attention) {
        GameHelper::doShakeAnimation(attention, kAttentionDelay, nullptr);
        GameHelper::doZoomAnimation(attention, kAttentionPulse);
    }
}

// The boss stands beaten beside a won duel, and still at full strength beside a lost one.
void BattleScoreLayer::showBoss()
{
    if (m_nBossType <= 0)
        return;
    engine::ui::Widget* place = find(m_bWon ? "BossSuccess" : "BossFailed");
    const int bossId = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_BossType(m_nBossType) : 1;
    GameWidget_BossAni* boss = place ? GameWidget_BossAni::createWithBossID(bossId) : nullptr;
    if (!boss)
        return;
    boss->setMaxHp(kBossFullHealth);
    boss->playAni_standby(m_bWon ? 0 : kBossFullHealth, true);
    const float width = place->getContentSize().width;
    boss->setPosition(m_bWon ? engine::Vec2{width / 2 - kBossWonInset.x, kBossWonInset.y}
                             : engine::Vec2{width - kBossLostInset.x, kBossLostInset.y});
    boss->setScale(m_bWon ? kBossWonScale : kBossLostScale);
    boss->setName("BossArmature");
    place->addChild(boss);
}

void BattleScoreLayer::recordWin()
{
    m_reward = {};
    if (m_bWon &&
        !GameData::getInstance()->cleanCheckPoint(m_nLevelId, m_nPercent * kScorePerPercent, m_nStars, m_reward))
        m_reward = {};
}

void BattleScoreLayer::showNumbers()
{
    if (m_bWon) {
        setText("PercentLabel", "0%");
        setText("BeanLabel", m_reward.bean);
        setText("ScoreLabel", m_nPercent * kScorePerPercent);
    } else if (m_nBossType > 0) {
        setText("BossHealthLabel", std::to_string(m_nPercent) + "%");
    }
}

// One reward besides the beans: a seed before sun, sun before water.
void BattleScoreLayer::showReward()
{
    auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(getLayout(), "DropIcon"));
    std::string picture;
    int count = 0;
    if (m_reward.seed >= 1) {
        picture = engine::format("seed%02d.png", m_reward.seed);
        count = 1;
    } else if (m_reward.sun >= 1) {
        picture = "sun_icon.png";
        count = m_reward.sun;
    } else if (m_reward.water >= 1) {
        picture = "water_icon.png";
        count = m_reward.water;
    }
    if (picture.empty()) {
        show(getLayout(), "DropLayer", false);
        return;
    }
    GameArt::ensureFrame(picture, kRewardSheet);
    if (icon)
        icon->loadTexture(picture);
    setText("DropLabel", count);
}

void BattleScoreLayer::showGoalList()
{
    engine::ui::Widget* content = engine::ui::Widget::findIfPresent(getLayout(), "FailedContent");
    engine::ui::Widget* list = content ? GameUtils::getWidgetFromJsonFile(kGoalList, false, false) : nullptr;
    if (!list)
        return;
    list->setContentSize(content->getContentSize());
    content->addChild(list);
    const int goals = std::min(int(m_vGoals.size()), kListSlots);
    float slotWidth = 0;
    for (int slot = 1; slot <= kListSlots; ++slot) {
        const std::string n = std::to_string(slot);
        engine::ui::Widget* item = engine::ui::Widget::findIfPresent(list, "Item" + n);
        if (!item)
            continue;
        item->setVisible(slot <= goals);
        slotWidth = item->getContentSize().width;
        if (slot > goals)
            continue;
        const GameModel_ItemGoal& goal = m_vGoals[size_t(slot - 1)];
        engine::ui::Widget* iconLayer = engine::ui::Widget::findIfPresent(list, "ItemIconLayer_" + n);
        if (engine::Sprite* icon = GameWidget_GoalPiece::createPieceIcon(goal); icon && iconLayer) {
            icon->setScale(kGoalIconScale);
            icon->setPosition(iconLayer->getContentSize().width / 2, iconLayer->getContentSize().height / 2);
            iconLayer->addChild(icon);
        }
        if (engine::ui::Widget* label = engine::ui::Widget::findIfPresent(list, "ItemLabel_" + n)) {
            GameUtils::setLabelString(label, engine::format("%d/%d", goal.done, goal.required));
            label->setScale(kGoalMarkScale);
        }
        auto* mark = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(list, "ItemCorrect_" + n));
        if (mark) {
            mark->setScale(kGoalMarkScale);
            if (goal.done < goal.required)
                mark->loadTexture(kGoalMissed);
        }
    }
    // Fewer goals than slots: the ones shown stand in the middle.
    const float left = (list->getContentSize().width - float(goals) * slotWidth) / 2;
    for (int slot = 1; slot <= goals; ++slot) {
        if (engine::ui::Widget* item = engine::ui::Widget::findIfPresent(list, "Item" + std::to_string(slot)))
            item->setPositionX(left + float(slot - 1) * slotWidth);
    }
}

void BattleScoreLayer::showVisibility()
{
    engine::Node* root = getLayout();
    const bool lostNormal = !m_bWon && m_nBossType == 0;
    const bool lostBoss = !m_bWon && m_nBossType > 0;
    for (const char* name : {"StarLayer", "ScoreLayer", "ReplayButton", "NextButton"})
        show(root, name, m_bWon);
    show(root, "PercentLabel", m_bWon && m_nBossType == 0);
    // Giving up leaves moves on the board: the out-of-moves caption belongs to a level that ran out of them.
    show(root, "FailedImage", !m_bWon && m_nBossType >= 0);
    show(root, "RetryButton", !m_bWon);
    show(root, "FailedContent", lostNormal);
    show(root, "BossSuccess", m_bWon && m_nBossType > 0);
    show(root, "BossFailed", lostBoss);
    show(root, "BossFailedContent", lostBoss);
    show(root, "AwardBoxLayer", false);
    show(root, "Content", m_nBossType >= 0);
    show(root, "FailedQuitContent", m_nBossType < 0);
    show(root, "FailedIcon", !m_bWon && m_nBossType <= 0);
}

void BattleScoreLayer::showCaptions()
{
    engine::Node* root = getLayout();
    if (m_bWon) {
        setText("Score", text("title_score"));
        setText("title_next", text("btn_next"));
        fitCaption(engine::ui::Widget::findIfPresent(root, "title_next"), find("NextButton"));
        // English keeps the layout's "Replay"; other languages play the level again under their word for retrying.
        if (!isEnglish()) {
            setText("title_replay", text("btn_retry"));
            fitCaption(engine::ui::Widget::findIfPresent(root, "title_replay"), find("ReplayButton"));
        }
    } else {
        setText("title_retry", text("btn_retry"));
        fitCaption(engine::ui::Widget::findIfPresent(root, "title_retry"), find("RetryButton"));
    }
    if (!m_bWon && m_nBossType > 0) {
        setText("BossFailedLabel_1", text("info_boss_failed"));
        setText("BossFailedLabel_2", text("info_boss_failed_retry"));
        setText("Health", text("info_Health"));
    }
    if (m_nBossType < 0 && !isEnglish())
        setText("QuitInfoLabel", text("info_quitInfo"));
}
