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
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <array>

namespace {

// The string table that text() reads for every caption in this dialog.
constexpr const char* kTexts = "dlg_finish";
constexpr const char* kGoalList = "FarmItemScore_2.json";
constexpr float kTitleScale = 1.1f;
// The goal layout is searched for Item1 to Item4, so a fifth goal is not listed.
constexpr int kListSlots = 4;
constexpr float kGoalIconScale = 0.5f;
constexpr float kGoalMarkScale = 0.67f;
constexpr float kGoalLabelScale = 0.67f;
constexpr float kCompactGoalLabelScale = 0.5f;
/// The languages whose words run long enough to set some figures smaller.
constexpr std::array<const char*, 9> kCompactLanguages{"zh-Hant", "zh-Hans", "ja", "vi", "ko", "pt", "es", "de", "en"};
// This share and kDropLabelShare multiply the scale the layout already gives the label, while the
// goal scales above replace it outright.
constexpr float kCompactBeanShare = 0.7f;
constexpr float kDropLabelShare = 0.7f;
constexpr float kBeanFlashScale = 0.7f;
constexpr const char* kBeanFlashFile = "play_ani.bundle/jiesuan.ExportJson";
constexpr const char* kBeanFlash = "jiesuan";
constexpr float kScoreCaptionShare = 0.8f;
constexpr float kScoreCaptionShift = 30;
constexpr float kBossTextShare = 0.95f;
constexpr engine::Size kQuitTextArea{720, 200};
constexpr const char* kGoalMissed = "cha.png";
/// The sun and the water a level drops.
constexpr const char* kRewardSheet = "ui.plist";
/// The seeds a level drops, in a sheet of their own that the panel adds before it shows one.
constexpr const char* kSeedSheet = "ui2.plist";
/// Scores are kept at a hundred points to the percent.
constexpr int kScorePerPercent = 100;
constexpr float kAttentionDelay = 0.2f;
constexpr float kAttentionPulse = 0.02f;
constexpr float kCaptionShare = 0.8f;
// Boss health is given in percent, so the full bar is 100.
constexpr int kBossFullHealth = 100;
constexpr float kBossScale = 2.0f / 3.0f;
/// The beaten boss stands left of the middle of its panel, the unbeaten one near its right end.
constexpr engine::Vec2 kBossWonInset{40, 50};
constexpr engine::Vec2 kBossLostInset{150, 30};
/// The card of the beans won: its picture and count stand on it.
constexpr std::array<const char*, 3> kBeanCard{"BeanCard", "BeanIcon", "BeanLabel"};
/// A beaten boss stands at the right end of the reward row: the cards move left to leave it room.
constexpr float kRewardShiftBesideBoss = 70;

// Without an app model the answer is an empty string, so callers can pass it on unchecked.
std::string text(const std::string& key)
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return model ? model->getStringRes(kTexts, key, "") : std::string();
}

// The code must match a list entry in full. Without a model the language counts as "en", which is
// in the list, so the smaller figures are used.
bool isCompactLanguage()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    const std::string language = model ? model->getLocalLang() : "en";
    return std::find(kCompactLanguages.begin(), kCompactLanguages.end(), language) != kCompactLanguages.end();
}

// A missing model counts as English too. Callers use this to leave the words already in the layout
// alone, and replace them only for other languages.
bool isEnglish()
{
    const auto& model = MGF_App::getInstance()->m_pModel;
    return !model || model->getLocalLang() == "en";
}

// A name the layout lacks is passed over, so a layout may leave out parts it does not need.
void show(engine::Node* root, const char* name, bool visible)
{
    if (engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name))
        widget->setVisible(visible);
}

/// A caption wider than most of its button is made to fit.
void fitCaption(engine::Node* caption, const engine::Node* button)
{
    // An empty caption has no width, and the division below would have nothing to divide by.
    if (!caption || !button || caption->getContentSize().width <= 0)
        return;
    // With an unscaled button 200 wide the room is 160. A caption 250 wide at scale 1 is over it
    // and gets 160 / 250 = 0.64, while one 150 wide keeps its scale.
    const float room = button->getContentSize().width * button->getScaleX() * kCaptionShare;
    if (caption->getContentSize().width * caption->getScaleX() > room)
        caption->setScale(button->getContentSize().width * kCaptionShare / caption->getContentSize().width);
}

} // namespace

// Fills the panel once the result members are set. It must run only once per panel: a second run
// would record the win again, and the scales and shifts that build on the layout's own values
// would add up.
void BattleScoreLayer::configurePanel()
{
    bindButtons();
    // Comes before showNumbers() and showReward(), which both read the m_reward it fills.
    recordWin();
    std::string title = text("title");
    // The title's text carries a %d, which gives way to the number the player knows the level by.
    MGF_Helper::string_replace_int(title, m_nShownLevel, "%d");
    GameUtils::addTitle(getLayout(), "TitleBar", title, kTitleScale);
    showNumbers();
    if (m_bWon)
        showReward();
    if (!isEnglish())
        setText("FailedImage", text("info_failure "));
    // Only a normal level lists its goals. A lost duel shows the boss's health instead, and giving
    // up has its own text.
    if (!m_bWon && m_nBossType == 0)
        showGoalList();
    // Must follow showReward(): that may centre a lone card from its current position, which would
    // cancel the shift made here for the boss.
    showBoss();
    showVisibility();
    showCaptions();
    // Draws the eye to the button that leads on. showVisibility() has just left it visible: Next
    // after a win, Retry after a loss or after giving up.
    engine::ui::Widget* attention = find(m_bWon ? "NextButton" : "RetryButton");
    if (attention) {
        GameHelper::doShakeAnimation(attention, kAttentionDelay, nullptr);
        GameHelper::doZoomAnimation(attention, kAttentionPulse);
    }
}

// The boss stands beaten beside a won duel, and still at full strength beside a lost one.
void BattleScoreLayer::showBoss()
{
    // Neither a normal level (0) nor giving up (-1) has a boss to show.
    if (m_nBossType <= 0)
        return;
    engine::ui::Widget* place = find(m_bWon ? "BossSuccess" : "BossFailed");
    // Both places are measured along the won boss's panel.
    const engine::ui::Widget* measure = find("BossSuccess");
    // The dialog knows only the boss type, and the game model turns it into the boss to draw.
    // Without that model boss 1 stands in.
    const int bossId = GameModel::csp_instance ? GameModel::csp_instance->getBossId_By_BossType(m_nBossType) : 1;
    GameWidget_BossAni* boss = place ? GameWidget_BossAni::createWithBossID(bossId) : nullptr;
    if (!boss)
        return;
    boss->setMaxHp(kBossFullHealth);
    boss->playAni_standby(m_bWon ? 0 : kBossFullHealth, true);
    // With a won panel 600 wide, the beaten boss stands at x 600 / 2 - 40 = 260 and the unbeaten
    // one at 600 - 150 = 450.
    const float width = measure ? measure->getContentSize().width : 0;
    boss->setPosition(m_bWon ? engine::Vec2{width / 2 - kBossWonInset.x, kBossWonInset.y}
                             : engine::Vec2{width - kBossLostInset.x, kBossLostInset.y});
    boss->setScale(kBossScale);
    boss->setName("BossArmature");
    place->addChild(boss);
    if (!m_bWon)
        return;
    // The three bean parts are placed one by one, so each has to move by the same amount to stay
    // together. A hidden part moves as well, which does no harm.
    for (const char* name : {"BeanCard", "BeanIcon", "BeanLabel", "DropLayer"})
        if (engine::ui::Widget* card = find(name))
            card->setPositionX(card->getPositionX() - kRewardShiftBesideBoss);
}

// Hands the win to the player's data, which fills m_reward through the reference. A loss, or a win
// that call answers with false, leaves the reward empty, so the later steps can read it without
// asking again. A win at 87 percent is recorded as 8700 points.
void BattleScoreLayer::recordWin()
{
    m_reward = {};
    if (m_bWon &&
        !GameData::getInstance()->cleanCheckPoint(m_nLevelId, m_nPercent * kScorePerPercent, m_nStars, m_reward))
        m_reward = {};
}

void BattleScoreLayer::showNumbers()
{
    // Multiplies the layout's scale, so a label at 0.8 goes to 0.56.
    if (engine::ui::Widget* beans = find("BeanLabel"); beans && isCompactLanguage())
        beans->setScale(kCompactBeanShare * beans->getScaleX());
    if (m_bWon) {
        // The percent starts at zero because the count-up raises it later, while the beans and the
        // score show their final values at once.
        setText("PercentLabel", "0%");
        setText("BeanLabel", m_reward.bean);
        setText("ScoreLabel", m_nPercent * kScorePerPercent);
    } else if (m_nBossType > 0) {
        // After a lost duel the percent stands for the boss's health. Giving up sets no numbers at
        // all.
        setText("BossHealthLabel", std::to_string(m_nPercent) + "%");
    }
}

// One reward besides the beans: a seed before sun, sun before water.
void BattleScoreLayer::showReward()
{
    if (engine::ui::Widget* label = find("DropLabel"))
        label->setScale(kDropLabelShare * label->getScaleX());
    // The sparkle hangs on the bean icon, so it follows the icon through later shifts and
    // disappears with it when no beans were won.
    showBeanFlash();
    auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(getLayout(), "DropIcon"));
    std::string picture;
    const char* sheet = kRewardSheet;
    int count = 0;
    // The seed's value says which seed it is, not how many: seed 3 shows seed03.png with a count
    // of 1. Sun and water values are amounts.
    if (m_reward.seed >= 1) {
        picture = engine::format("seed%02d.png", m_reward.seed);
        sheet = kSeedSheet;
        count = 1;
    } else if (m_reward.sun >= 1) {
        picture = "sun_icon.png";
        count = m_reward.sun;
    } else if (m_reward.water >= 1) {
        picture = "water_icon.png";
        count = m_reward.water;
    }
    // An empty picture means nothing dropped. Hiding the layer is also how arrangeRewardCards()
    // learns of it, so this has to come before that call.
    if (picture.empty()) {
        show(getLayout(), "DropLayer", false);
    } else {
        // The sheet must hold the frame before the icon loads it by name.
        GameArt::ensureFrame(picture, sheet);
        if (icon)
            icon->loadTexture(picture);
        setText("DropLabel", count);
    }
    arrangeRewardCards();
}

// A replay that beats no earlier best pays no beans: its bean card would only read 0, so it goes, and the cards
// that are left stand in the middle of the row.
void BattleScoreLayer::arrangeRewardCards()
{
    const bool beans = m_reward.bean > 0;
    for (const char* name : kBeanCard)
        show(getLayout(), name, beans);
    engine::ui::Widget* drop = find("DropLayer");
    const bool dropped = drop && drop->isVisible();
    // Equal means both cards or neither: a pair keeps the layout's places and an empty row has
    // nothing to centre.
    if (beans == dropped)
        return;
    const engine::ui::Widget* card = find("BeanCard");
    const engine::ui::Widget* row = find("ScoreLayer");
    if (!card || !drop || !row)
        return;
    // The bean card and the drop's stand side by side about the row's middle; one alone moves to it.
    const float beanX = card->getPositionX();
    // The drop's position is that of its anchor, so this works out its middle. Anchored at its
    // left edge, at x 300 and 100 wide, its middle is 350. In a row 600 wide the shift is then 300
    // - 350 = -50.
    const float dropX = drop->getPositionX() + (0.5f - drop->getAnchorPoint().x) * drop->getContentSize().width;
    const float shift = row->getContentSize().width / 2 - (beans ? beanX : dropX);
    if (beans) {
        // Icon and count take the card's own shift, which keeps them in place on it.
        for (const char* name : kBeanCard)
            if (engine::ui::Widget* part = find(name))
                part->setPositionX(part->getPositionX() + shift);
    } else {
        drop->setPositionX(drop->getPositionX() + shift);
    }
}

// The beans won sparkle as the stars do.
void BattleScoreLayer::showBeanFlash()
{
    engine::ui::Widget* icon = find("BeanIcon");
    if (!icon)
        return;
    // The file is added first because the armature is then created by name alone.
    engine::ArmatureCache::instance().addFile(kBeanFlashFile);
    if (engine::Armature* flash = engine::Armature::create(kBeanFlash)) {
        flash->setScale(kBeanFlashScale);
        flash->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
        icon->addChild(flash);
        flash->getPlayer().playIndex(0);
    }
}

// Builds the list of goals for a lost normal level from a layout of its own, placed inside
// FailedContent. If either is absent the panel stays without a list.
void BattleScoreLayer::showGoalList()
{
    engine::ui::Widget* content = engine::ui::Widget::findIfPresent(getLayout(), "FailedContent");
    engine::ui::Widget* list = content ? GameUtils::getWidgetFromJsonFile(kGoalList, false, false) : nullptr;
    if (!list)
        return;
    // Taking the size of its holder lets the centring at the end work with the real width of the
    // space.
    list->setContentSize(content->getContentSize());
    content->addChild(list);
    // With no goals this is 0: every slot is hidden and the centring loop does not run.
    const int goals = std::min(int(m_vGoals.size()), kListSlots);
    float slotWidth = 0;
    for (int slot = 1; slot <= kListSlots; ++slot) {
        const std::string n = std::to_string(slot);
        engine::ui::Widget* item = engine::ui::Widget::findIfPresent(list, "Item" + n);
        if (!item)
            continue;
        item->setVisible(slot <= goals);
        // Hidden slots are measured as well. The width of the last slot found serves for all, so
        // the slots are taken to be equally wide.
        slotWidth = item->getContentSize().width;
        if (slot > goals)
            continue;
        // Slots are named from 1 and goals are indexed from 0.
        const GameModel_ItemGoal& goal = m_vGoals[size_t(slot - 1)];
        engine::ui::Widget* iconLayer = engine::ui::Widget::findIfPresent(list, "ItemIconLayer_" + n);
        if (engine::Sprite* icon = GameWidget_GoalPiece::createPieceIcon(goal); icon && iconLayer) {
            icon->setScale(kGoalIconScale);
            icon->setPosition(iconLayer->getContentSize().width / 2, iconLayer->getContentSize().height / 2);
            iconLayer->addChild(icon);
        }
        if (engine::ui::Widget* label = engine::ui::Widget::findIfPresent(list, "ItemLabel_" + n)) {
            GameUtils::setLabelString(label, engine::format("%d/%d", goal.done, goal.required));
            label->setScale(isCompactLanguage() ? kCompactGoalLabelScale : kGoalLabelScale);
        }
        // The layout's picture stays for a goal that was met, and only a missed one gets another.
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

// Sets the parts by outcome: a won or lost normal level, a won or lost duel, or giving up. It does
// not touch DropLayer or the bean card's parts, so what showReward() hid stays hidden.
void BattleScoreLayer::showVisibility()
{
    engine::Node* root = getLayout();
    const bool lostNormal = !m_bWon && m_nBossType == 0;
    const bool lostBoss = !m_bWon && m_nBossType > 0;
    for (const char* name : {"StarLayer", "ScoreLayer", "ReplayButton", "NextButton"})
        show(root, name, m_bWon);
    // A duel is won without a percent, so the label belongs to a normal win only.
    show(root, "PercentLabel", m_bWon && m_nBossType == 0);
    show(root, "FailedImage", !m_bWon);
    show(root, "RetryButton", !m_bWon);
    show(root, "FailedContent", lostNormal);
    show(root, "BossSuccess", m_bWon && m_nBossType > 0);
    show(root, "BossFailed", lostBoss);
    show(root, "BossFailedContent", lostBoss);
    show(root, "AwardBoxLayer", false);
    // Giving up swaps the whole result area for the quit text. The buttons and FailedImage are
    // still set by win or loss.
    show(root, "Content", m_nBossType >= 0);
    show(root, "FailedQuitContent", m_nBossType < 0);
    // A lost duel goes without this icon, as the boss is shown there.
    show(root, "FailedIcon", !m_bWon && m_nBossType <= 0);
}

void BattleScoreLayer::showCaptions()
{
    engine::Node* root = getLayout();
    if (m_bWon) {
        setText("Score", text("title_score"));
        if (engine::ui::Widget* score = find("Score")) {
            // Scale and position start from the layout's values, so these lines may run only once.
            score->setScale(score->getScaleX() * kScoreCaptionShare);
            score->setPositionX(score->getPositionX() - kScoreCaptionShift);
        }
        setText("title_next", text("btn_next"));
        // The fit is measured after the text is set, since the width depends on the words in the
        // player's language.
        fitCaption(engine::ui::Widget::findIfPresent(root, "title_next"), find("NextButton"));
    } else {
        setText("title_retry", text("btn_retry"));
        fitCaption(engine::ui::Widget::findIfPresent(root, "title_retry"), find("RetryButton"));
    }
    if (!m_bWon && m_nBossType > 0) {
        setText("BossFailedLabel_1", text("info_boss_failed"));
        engine::ui::Widget* first = find("BossFailedLabel_1");
        const engine::Node* parent = first ? first->getParent() : nullptr;
        // A label 500 wide in a parent 400 wide is over 380 and is scaled to 380 / 500 = 0.76.
        if (parent && first->getContentSize().width > kBossTextShare * parent->getContentSize().width)
            first->setScale(parent->getContentSize().width * kBossTextShare / first->getContentSize().width);
        setText("BossFailedLabel_2", text("info_boss_failed_retry"));
        setText("Health", text("info_Health"));
    }
    if (m_nBossType < 0 && !isEnglish()) {
        setText("QuitInfoLabel", text("info_quitInfo"));
        if (auto* quit = dynamic_cast<engine::ui::Text*>(find("QuitInfoLabel"))) {
            // The translated text gets a fixed area and is centred in its height, so short and
            // long translations both sit in the middle.
            quit->setContentSize(kQuitTextArea);
            quit->setTextVerticalAlignment(engine::TextVerticalAlign::Middle);
        }
    }
}
