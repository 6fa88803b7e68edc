#include "GameLogic/Play/BattleScoreLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/FriendRankLayer.h"
#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kLayout = "GameFinish.json";
constexpr const char* kQuit = "notify_chessboard_end_play_quit";
constexpr const char* kRetry = "notify_chessboard_end_play_retry";
constexpr const char* kLostReason = "战斗失败";
constexpr const char* kGaveUpReason = "手动退出";
constexpr const char* kStarFrame = "star_light.png";
/// The beans a win pays are drawn as the top bar draws them.
constexpr const char* kBeanFrame = "bean.png";
constexpr const char* kBeanSheet = "map.plist";
/// The panel's dress (the ribbon, the pig over it, the cards of what the level paid) comes from the dialogs' sheet.
constexpr const char* kDressFrame = "result_pig.png";
constexpr const char* kDressSheet = "ui.plist";
constexpr const char* kStarSparks = "play_ani.bundle/star.plist";
constexpr const char* kStarFlashFile = "play_ani.bundle/jiesuan.ExportJson";
constexpr const char* kStarFlash = "jiesuan";
/// The tutorial that follows the first boss beaten.
constexpr int kBossWinGuide = 7;
constexpr float kEnterSeconds = 0.45f;
/// The count-up starts a little before the panel has settled.
constexpr float kCountUpLead = 0.1f;
/// A star lights when this many frames per star are left of the count-up.
constexpr int kFramesPerStar = 12;
constexpr float kStarGap = 0.2f;
constexpr float kStarPopScale = 1.3f;
constexpr float kStarPopSeconds = 0.2f;

void post(const char* name)
{
    MGF_App::getInstance()->postNotify(name, "", true);
}

} // namespace

MGF_REGISTER_VIEW(BattleScoreLayer)

BattleScoreLayer::BattleScoreLayer(const std::string& param)
{
    m_nBossType = param.empty() ? 0 : MGF_Helper::string_atoi(param, 0);
    readResult();
}

BattleScoreLayer::~BattleScoreLayer()
{
    MGF_App::getInstance()->sound_resume();
}

Abs_MGF_UI_View* BattleScoreLayer::createMe(const std::string& param)
{
    return MGF_Mgr_DynamicView::make<BattleScoreLayer>(param, "BattleScoreLayer");
}

// The result is read, and a loss paid for, before anything shows: however the dialog fares, the life is spent.
void BattleScoreLayer::readResult()
{
    GameModel_Chessboard* model = GameModel_Chessboard::csp_instance;
    if (!model) {
        engine::logError("the level's result was asked for with no level");
        return;
    }
    m_bWon = model->getPlayResult(m_nLevelId, m_nStars, m_nPercent, m_vGoals);
    if (m_nBossType < 0)
        m_bWon = false;
    // Players and the analytics know a level by the number the map shows on it; road blocks between the stages
    // make that differ from the level's id. Without a map point the level's own id is shown, and the analytics,
    // which counted no start for it either, hear nothing.
    const ScenePoint* point = ScenePointList::instance().find(m_nLevelId);
    m_nShownLevel = point ? point->levelNumber : m_nLevelId;
    const std::string level = std::to_string(m_nShownLevel);
    if (m_bWon) {
        if (point)
            talkData::getInstance()->onLevelCompleted(level.c_str());
        return;
    }
    GameData::getInstance()->useLife();
    if (point)
        talkData::getInstance()->onLevelFailed(level.c_str(), m_nBossType < 0 ? kGaveUpReason : kLostReason);
}

bool BattleScoreLayer::init()
{
    GameArt::ensureFrame(kBeanFrame, kBeanSheet);
    GameArt::ensureFrame(kDressFrame, kDressSheet);
    if (!initDialog(kLayout))
        return false;
    configurePanel();
    addRanking();
    scheduleUpdate();
    if (m_bWon && m_nBossType > 0) {
        // A won boss level has no count-up: the stars come with the panel, and the tutorial may follow.
        runAction(engine::Sequence::create(engine::DelayTime::create(kEnterSeconds), engine::CallFunc::create([this] {
                                               doShowStarAnimation();
                                               GuideRoad::showGuideScene(this, kBossWinGuide, GuideRoad::kResultDialog);
                                           })));
    } else if (m_bWon) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kEnterSeconds - kCountUpLead),
                                           engine::CallFunc::create([this] { startCountUp(); })));
    }
    MGF_App* app = MGF_App::getInstance();
    app->sound_pause();
    app->effect_play(m_bWon ? "fx_1" : "fx_2", false);
    return true;
}

void BattleScoreLayer::startCountUp()
{
    m_bCounting = true;
    m_nFramesLeft = kCountUpFrames;
    m_fShownPercent = 0;
    m_fStep = float(double(m_nPercent) / kCountUpFrames);
    MGF_App::getInstance()->effect_play("fx_4", false);
}

// The count-up goes by frames, not seconds, so that the stars always fall at the same point of it.
void BattleScoreLayer::update(float)
{
    auto* label = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(getLayout(), "PercentLabel"));
    if (!m_bWon || m_nBossType != 0 || !label || !m_bCounting || m_nFramesLeft <= 0)
        return;
    --m_nFramesLeft;
    m_fShownPercent += m_fStep;
    // The sum of the steps need not land on the percent: the last frame shows it exactly.
    const int shown = m_nFramesLeft > 0 ? int(m_fShownPercent) : m_nPercent;
    label->setString(std::to_string(shown) + "%");
    if (m_nFramesLeft == m_nStars * kFramesPerStar)
        doShowStarAnimation();
}

void BattleScoreLayer::doShowStarAnimation()
{
    std::vector<engine::Ptr<engine::FiniteTimeAction>> steps;
    for (int star = 1; star <= std::min(m_nStars, kStars); ++star) {
        if (star > 1)
            steps.emplace_back(engine::DelayTime::create(kStarGap));
        steps.emplace_back(engine::CallFunc::create([this, star] { lightStar(star); }));
    }
    if (!steps.empty())
        runAction(engine::Sequence::create(std::move(steps)));
}

void BattleScoreLayer::lightStar(int star)
{
    m_nStarsShown = star;
    engine::ui::Widget* slot = engine::ui::Widget::findIfPresent(getPanel(), "DarkStar_" + std::to_string(star));
    engine::Sprite* light = MGF_UI_Helper::createSprite(kStarFrame, int(MGF_UI_SpriteSource::CachedFrame));
    if (slot && light) {
        light->setName("StarLight");
        light->setPosition(slot->getContentSize().width / 2, slot->getContentSize().height / 2);
        light->setScale(kStarPopScale);
        light->runAction(engine::ScaleTo::create(kStarPopSeconds, 1));
        slot->addChild(light);
        const engine::Vec2 middle{light->getContentSize().width / 2, light->getContentSize().height / 2};
        if (engine::ParticleSystem* sparks = engine::ParticleSystem::create(kStarSparks)) {
            sparks->setPosition(middle);
            sparks->setAutoRemoveOnFinish(true);
            slot->addChild(sparks);
        }
        engine::ArmatureCache::instance().addFile(kStarFlashFile);
        if (engine::Armature* flash = engine::Armature::create(kStarFlash)) {
            flash->setPosition(middle);
            slot->addChild(flash);
            flash->getPlayer().playIndex(0);
        }
    }
    MGF_App::getInstance()->effect_play("fx_3", false);
}

void BattleScoreLayer::bindButtons()
{
    // Close leaves at once: the map replaces the whole screen, dialog and all.
    onTap("CloseButton", [] {
        post(kQuit);
        GuideRoad::hideGuideScene();
    });
    onTap("ReplayButton", [this] { leave([] { post(kRetry); }); });
    onTap("NextButton", [this] { leave([] { post(kQuit); }); });
    onTap("RetryButton", [this] { leave([] { post(kRetry); }); });
}

void BattleScoreLayer::leave(std::function<void()> then)
{
    if (isClosing())
        return;
    // The result's fanfare and star sounds end with the panel.
    MGF_App::getInstance()->effect_stop(0);
    GameHelper::doEdgeMoveOutAnimation(EDGE_BOTTOM, m_pRankLayer, this, 0, nullptr);
    close(std::move(then));
}

// The friends' results on this level rise from the bottom edge as the panel comes in.
void BattleScoreLayer::addRanking()
{
    m_pRankLayer = FriendRankLayer::create();
    if (!m_pRankLayer)
        return;
    m_pRankLayer->setCheckId(m_nLevelId);
    getLayout()->addChild(m_pRankLayer);
    placeRanking();
    GameHelper::doEdgeMoveInAnimation(EDGE_BOTTOM, m_pRankLayer, this, 0, m_pRankLayer->getPositionY(), nullptr);
}

void BattleScoreLayer::resetPose()
{
    Abs_GameDialog::resetPose();
    placeRanking();
}

// A band along the bottom in portrait, a column at the right edge otherwise.
void BattleScoreLayer::placeRanking()
{
    if (!m_pRankLayer)
        return;
    const engine::Size size = getContentSize();
    m_pRankLayer->placeIn(size, size.width < size.height, kRankBand);
}

void BattleScoreLayer::changeSize(float width, float height, bool landscape, float scale)
{
    if (m_pRankLayer)
        m_pRankLayer->stopAllActions();
    Abs_GameDialog::changeSize(width, height, landscape, scale);
}

void BattleScoreLayer::onKeyBack()
{
    if (GameData::getInstance()->inGuide || isClosing())
        return;
    post(kQuit);
}

engine::Rect BattleScoreLayer::getGuideRect(const std::string& key)
{
    if (key != "score_seed")
        return {};
    return MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::findIfPresent(getLayout(), "DropLayer"));
}
