/*
 * Opens the result dialog of a finished level and checks what it shows, what it records and which
 * notifications it sends. A test first fills the goals in the chessboard model, then opens the
 * dialog through the root layer; the goals and the opening parameter together decide between win
 * and loss. Animations and delayed notifications move on only with advance(), so checks before and
 * after such a call look at different stages. The second fixture does the same for a boss level
 * and replaces the guide hooks with recorders.
 */
#include "GameLogic/Play/BattleScoreLayer.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/Common/FriendRankLayer.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Common/GameWidget_BossAni.h"
#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/Player/CheckPoint.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Play/PlayFixture.h"

#include <memory>

namespace {

class BattleScoreLayerTest : public test::PlayFixture
{
protected:
    BattleScoreLayerTest()
    {
        // No test hands the model to the dialog, yet the dialog's figures are compared with it. It
        // has to be loaded, and its goals filled, before open().
        m_model = std::make_unique<GameModel_Chessboard>();
        EXPECT_TRUE(m_model->loadMapData(2)) << "a level with two goals";
        for (const char* name : {"notify_chessboard_end_play_quit", "notify_chessboard_end_play_retry"}) {
            // The name is captured by value, so each callback adds its own notification, and
            // m_heard keeps them in the order they were sent.
            app().addNotifyListener(name, m_listener.get(),
                                    [this, name](engine::Object*, const std::string&) { m_heard.push_back(name); });
        }
    }
    ~BattleScoreLayerTest() override { app().removeNotifyListener(m_listener.get()); }

    /// Collects `share` of every goal.
    void collect(float share)
    {
        // The cast cuts off the fraction: half of 15 gives 7. A share of 1 gives exactly the
        // required count, and 0 gives none.
        for (GameModel_ItemGoal& goal : m_model->m_vGoals)
            goal.done = uint16_t(goal.required * share);
    }

    BattleScoreLayer* open(const std::string& param)
    {
        // A null result passes through the cast as null, which is why the tests check open()
        // before they touch the dialog.
        auto* dialog =
            static_cast<BattleScoreLayer*>(app().m_pRootLayer->addDialogWithViewClass("BattleScoreLayer", param, 0));
        m_dialog = dialog;
        return dialog;
    }

    engine::Node* layout() const { return m_dialog->getLayout(); }
    std::string textOf(const std::string& name) const
    {
        // A missing widget and one that is no text both give "(none)", so a failed comparison
        // reports it instead of crashing.
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::findIfPresent(layout(), name));
        return text ? text->getString() : "(none)";
    }
    // The result may be null for a level without a record; the win test uses just that to see
    // whether the next level was opened.
    const CheckPoint* level(int id) const { return GameData::getInstance()->getCheckpointFromUserData(id); }

    std::unique_ptr<GameModel_Chessboard> m_model;
    engine::Ptr<engine::Node> m_listener = engine::Node::create();
    std::vector<std::string> m_heard;
    // Keeps the dialog alive after it leaves the tree, so a test can still read its parent or its
    // state. The next open() replaces it.
    engine::Ptr<BattleScoreLayer> m_dialog;
};

TEST_F(BattleScoreLayerTest, AWinIsRecordedCountedUpAndStarredAndNextLeavesForTheMap)
{
    collect(1);
    ASSERT_NE(open("0"), nullptr);
    EXPECT_TRUE(m_dialog->isWon());
    EXPECT_EQ(lives(), kLives) << "a win costs nothing";
    EXPECT_TRUE(level(2)->pass) << "the level is recorded";
    EXPECT_NE(level(3), nullptr) << "and the next one opened";
    // The recorded score is the percent times 100, so 85 percent is stored as 8500.
    EXPECT_EQ(level(2)->score, m_dialog->getPercent() * 100);
    for (const char* name : {"StarLayer", "ScoreLayer", "ReplayButton", "NextButton", "PercentLabel"})
        EXPECT_TRUE(shown(layout(), name)) << name;
    for (const char* name : {"RetryButton", "FailedImage", "FailedContent", "FailedQuitContent", "BossSuccess"})
        EXPECT_FALSE(shown(layout(), name)) << name;

    auto* bean = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(layout(), "BeanIcon"));
    ASSERT_NE(bean, nullptr);
    ASSERT_NE(bean->getSpriteFrame(), nullptr);
    EXPECT_EQ(bean->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName("bean.png"))
        << "the beans won are drawn as a bean, not as a board piece";

    // As the layout draws them, English among the languages whose figures are set smaller: the beans at 0.7, the
    // drop's count at 0.7, the score's caption at 0.8 and 30 to the left; the beans sparkle at 0.7.
    const engine::Ptr<engine::ui::Widget> drawn = GameUtils::getWidgetFromJsonFile("GameFinish.json", false, false);
    // The second copy of the layout is untouched by the dialog and gives the scales to start from.
    // A label drawn there at 0.9 must stand at 0.63 in the dialog for a share of 0.7.
    for (const auto& [name, share] :
         {std::pair{"BeanLabel", 0.7f}, std::pair{"DropLabel", 0.7f}, std::pair{"Score", 0.8f}})
        EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), name)->getScaleX(),
                        share * engine::ui::Widget::find(drawn.get(), name)->getScaleX())
            << name;
    EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), "Score")->getPositionX(),
                    engine::ui::Widget::find(drawn.get(), "Score")->getPositionX() - 30);
    // The flash has no name to find it by, so it is picked out by its type among the icon's
    // children.
    const engine::Armature* flash = nullptr;
    for (const auto& child : bean->getChildren())
        if (auto* armature = dynamic_cast<const engine::Armature*>(child.get()))
            flash = armature;
    ASSERT_NE(flash, nullptr);
    EXPECT_FLOAT_EQ(flash->getScale(), 0.7f);
    EXPECT_EQ(flash->getPosition(),
              (engine::Vec2{bean->getContentSize().width / 2, bean->getContentSize().height / 2}));

    // Read before any time passes, so the count must start from zero even though the percent is
    // already known.
    EXPECT_EQ(textOf("PercentLabel"), "0%");
    // The sum is about 1.87 s, of which 91 sixtieths are one sixtieth more than a second and a
    // half. Stopping earlier could catch a figure still on its way up.
    advance(0.35f + 91.f / 60);
    EXPECT_EQ(textOf("PercentLabel"), std::to_string(m_dialog->getPercent()) + "%") << "ends on the exact percent";
    advance(1);
    EXPECT_EQ(m_dialog->getStarsShown(), m_dialog->getStars());

    // Next holds its notification back until the panel has gone, so nothing is heard right after
    // the tap. The Close button differs: its notification is there without any advance().
    ASSERT_TRUE(tap(layout(), "NextButton"));
    EXPECT_TRUE(m_heard.empty()) << "the panel leaves first";
    advance(1);
    EXPECT_EQ(m_heard, std::vector<std::string>{"notify_chessboard_end_play_quit"});
    EXPECT_EQ(m_dialog->getParent(), nullptr);
}

// The first clear of level 5 always gives a seed; its picture is much smaller than a board piece's, and it is
// drawn in the same box as the beans beside it. The panel adds the seeds' sheet itself.
TEST_F(BattleScoreLayerTest, TheSeedWonIsDrawnAsLargeAsTheBeans)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // With the sheet dropped first, finding it loaded later shows that the dialog loaded it, not
    // something that ran before.
    frames.removeSpriteFramesFromFile("ui2.plist");
    ASSERT_FALSE(frames.hasSpriteFrame("seed01.png"));
    GameData& data = *GameData::getInstance();
    std::vector<std::shared_ptr<CheckPoint>> levels;
    // Levels 1 to 4 get finished records and level 5 a blank one, so the win below counts as its
    // first clear.
    for (int id = 1; id < 5; ++id)
        levels.push_back(data.createNewCheckpoint(id, 5000, 1, true));
    levels.push_back(data.createNewCheckpoint(5, 0, 0, false));
    // Replaces the whole list of records, so nothing the fixture had put there plays a part.
    data.GetUserData()->checkPoints = levels;
    // Takes the place of the level loaded in the constructor. collect() has to come after it,
    // because it fills the goals of whichever level is loaded.
    ASSERT_TRUE(m_model->loadMapData(5));
    collect(1);
    ASSERT_NE(open("0"), nullptr);
    ASSERT_TRUE(shown(layout(), "DropLayer"));
    auto* seed = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(layout(), "DropIcon"));
    auto* bean = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::findIfPresent(layout(), "BeanIcon"));
    ASSERT_NE(seed, nullptr);
    ASSERT_NE(bean, nullptr);
    EXPECT_TRUE(frames.isSheetLoaded("ui2.plist"));
    ASSERT_EQ(seed->getSpriteFrame(), frames.getSpriteFrameByName("seed01.png"));
    EXPECT_EQ(seed->getSpriteFrame()->getTexture(), frames.getSpriteFrameByName("connect_red.png")->getTexture())
        << "drawn from that sheet";
    // Compares the size on screen, not the scale: a picture 50 wide at scale 1.6 and one 100 wide
    // at 0.8 are both drawn 80 wide.
    const auto drawn = [](const engine::Node& node) {
        return engine::Size{node.getContentSize().width * node.getScaleX(),
                            node.getContentSize().height * node.getScaleY()};
    };
    EXPECT_FLOAT_EQ(drawn(*seed).width, drawn(*bean).width);
    EXPECT_FLOAT_EQ(drawn(*seed).height, drawn(*bean).height);
}

// The reward row shows what the level paid, centred: the beans of a first win, and nothing at all for a replay that
// beats no earlier best (a bean card reading 0 would look like a prize).
TEST_F(BattleScoreLayerTest, TheRewardRowShowsOnlyWhatTheLevelPaidInItsMiddle)
{
    // World boxes are used because a position counts from the widget's own parent, and the widgets
    // compared here need not share one.
    const auto middleOf = [this](const char* name) {
        const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(layout(), name));
        return box.origin.x + box.size.width / 2;
    };
    collect(1);
    ASSERT_NE(open("0"), nullptr);
    ASSERT_NE(textOf("BeanLabel"), "0") << "a first win pays beans";
    ASSERT_FALSE(shown(layout(), "DropLayer")) << "and level 2 drops nothing besides";
    for (const char* name : {"BeanCard", "BeanIcon", "BeanLabel"})
        EXPECT_TRUE(shown(layout(), name)) << name;
    // Half a unit is allowed for rounding. With no drop beside it, the bean card alone has to take
    // the middle of the row.
    EXPECT_NEAR(middleOf("BeanCard"), middleOf("ScoreLayer"), 0.5f);
    EXPECT_NEAR(middleOf("BeanIcon"), middleOf("ScoreLayer"), 0.5f);
    // Only the dialog goes; the record made by this win stays in the user data and turns the next
    // opening into a replay.
    m_dialog->removeFromParent();

    // The same stars again: the level is passed as before and pays no beans.
    ASSERT_NE(open("0"), nullptr);
    ASSERT_TRUE(m_dialog->isWon());
    // The label is set to "0" although it is hidden: textOf() reads the text whether or not the
    // widget is shown.
    EXPECT_EQ(textOf("BeanLabel"), "0");
    for (const char* name : {"BeanCard", "BeanIcon", "BeanLabel", "DropLayer"})
        EXPECT_FALSE(shown(layout(), name)) << name;
    EXPECT_TRUE(shown(layout(), "ScoreLayer")) << "the score and percent stay";
}

// Past the first road block the map shows a level's number one below its id; the title follows the map.
TEST_F(BattleScoreLayerTest, TheTitleNamesTheLevelByTheNumberItsMapPointShows)
{
    // Id 2 is given the number 7, so a title built from the id could not pass for the right one.
    // The points must be assigned before the dialog opens.
    ScenePointList::instance().assign({ScenePoint{.id = 1, .levelNumber = 1}, ScenePoint{.id = 2, .levelNumber = 7}});
    // Two placeholders show that both are filled with the shown number: the result is "Level 7
    // (7)" and not "Level 7 (2)".
    MGF_App::getInstance()->m_pModel->addStringRes("dlg_finish", "title", "Level %d (%d)");
    // Both outcomes are tried, because the title has to follow the map after a loss as well as
    // after a win.
    for (const float share : {1.0f, 0.0f}) {
        collect(share);
        ASSERT_NE(open("0"), nullptr);
        EXPECT_EQ(m_dialog->getLevelId(), 2);
        EXPECT_EQ(m_dialog->getShownLevel(), 7) << share;
        // The title is a bent label on the ribbon, centred on it.
        engine::ui::Widget* ribbon = engine::ui::Widget::findIfPresent(layout(), "TitleBar");
        ASSERT_NE(ribbon, nullptr);
        ASSERT_EQ(ribbon->getChildren().size(), 1u);
        auto* title = dynamic_cast<engine::Label*>(ribbon->getChildren().front().get());
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), "Level 7 (7)") << share;
        EXPECT_EQ(title->getPosition(),
                  (engine::Vec2{ribbon->getContentSize().width / 2, ribbon->getContentSize().height / 2}));
        // The width as drawn, after scaling, must stay within 320; the extra half absorbs
        // rounding.
        EXPECT_LE(title->getContentSize().width * title->getScaleX(), 320.5f);
        // In a straight label the first letter would not be turned, so any rotation here proves
        // the bend.
        EXPECT_NE(title->getLetter(0)->getRotation(), 0) << "bent";
        m_dialog->removeFromParent();
    }
}

TEST_F(BattleScoreLayerTest, ALossCostsALifeListsTheGoalsAndRetryOffersTheLevelAgain)
{
    collect(0.5f);
    // An empty parameter with unmet goals ends in the ordinary loss, unlike "-1", which stands for
    // leaving the level.
    ASSERT_NE(open(""), nullptr);
    EXPECT_FALSE(m_dialog->isWon());
    // The life is already gone when the dialog opens, before a button is pressed.
    EXPECT_EQ(lives(), kLives - 1);
    EXPECT_FALSE(level(2)->pass);
    EXPECT_TRUE(shown(layout(), "RetryButton"));
    EXPECT_TRUE(shown(layout(), "FailedContent"));
    EXPECT_TRUE(shown(layout(), "FailedImage")) << "out of moves";
    EXPECT_FALSE(shown(layout(), "NextButton"));
    // Two goals: two slots, side by side in the middle of the list.
    EXPECT_TRUE(shown(layout(), "Item2"));
    EXPECT_FALSE(shown(layout(), "Item3"));
    const GameModel_ItemGoal& first = m_model->m_vGoals[0];
    // The label reads collected over required, such as "7/15", taken from the same goal the model
    // holds.
    EXPECT_EQ(textOf("ItemLabel_1"), std::to_string(first.done) + "/" + std::to_string(first.required));
    // The goal at half size in its slot; English sets the counts at 0.5, the marks stay at 0.67.
    const engine::Node* iconLayer = engine::ui::Widget::find(layout(), "ItemIconLayer_1");
    ASSERT_EQ(iconLayer->getChildren().size(), 1u);
    EXPECT_FLOAT_EQ(iconLayer->getChildren().front()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), "ItemLabel_1")->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(engine::ui::Widget::find(layout(), "ItemCorrect_1")->getScale(), 0.67f);

    // Both taps reach the button, but the list below must hold a single entry: a second press
    // during closing must not start the level twice.
    ASSERT_TRUE(tap(layout(), "RetryButton"));
    ASSERT_TRUE(tap(layout(), "RetryButton")) << "a second press while closing";
    advance(1);
    EXPECT_EQ(m_heard, std::vector<std::string>{"notify_chessboard_end_play_retry"});
}

TEST_F(BattleScoreLayerTest, GivingUpIsALossEvenWithEveryGoalMet)
{
    collect(1);
    // All goals are met, so only the "-1" can make this a loss. It outweighs the goals, and
    // neither the pass nor a win is recorded.
    ASSERT_NE(open("-1"), nullptr);
    EXPECT_FALSE(m_dialog->isWon());
    EXPECT_EQ(lives(), kLives - 1);
    EXPECT_FALSE(level(2)->pass) << "nothing is recorded";
    // The view for leaving stands in place of the usual content, so exactly one of the two may be
    // shown.
    EXPECT_TRUE(shown(layout(), "FailedQuitContent"));
    EXPECT_FALSE(shown(layout(), "Content"));
    EXPECT_TRUE(shown(layout(), "FailedIcon"));
    EXPECT_TRUE(shown(layout(), "FailedImage")) << "a level failed, whether it ran out of moves or was left";
    EXPECT_TRUE(shown(layout(), "CloseButton"));
    EXPECT_TRUE(shown(layout(), "RetryButton"));
}

TEST_F(BattleScoreLayerTest, CloseAndTheBackKeyLeaveAtOnceButNotDuringAGuide)
{
    collect(0);
    ASSERT_NE(open("0"), nullptr);
    advance(0.5f);
    // The flag lives in the shared game data, not in the dialog, so it has to be cleared again
    // before the key can work.
    GameData::getInstance()->inGuide = true;
    m_dialog->onKeyBack();
    EXPECT_TRUE(m_heard.empty());
    GameData::getInstance()->inGuide = false;
    m_dialog->onKeyBack();
    // No time passes between the back key and this tap, and each is expected to send its own quit
    // notification at once.
    ASSERT_TRUE(tap(layout(), "CloseButton"));
    EXPECT_EQ(m_heard,
              (std::vector<std::string>{"notify_chessboard_end_play_quit", "notify_chessboard_end_play_quit"}));
}

TEST_F(BattleScoreLayerTest, TheFriendsRankingOfTheLevelStandsBelowInPortraitAndAtTheSideInLandscape)
{
    collect(1);
    ASSERT_NE(open("0"), nullptr);
    FriendRankLayer* ranking = m_dialog->getRankLayer();
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ(ranking->getCheckId(), 2);
    // Lets the entry run to its end, so that the ranking is at rest when its running actions are
    // counted further down.
    advance(1);
    // Turns the open dialog. The frame size is set before the app is told of the change, and
    // landscape simply means wider than high. The dialog's own size is returned, since the ranking
    // is laid out against that and not against the frame.
    const auto turn = [this](engine::Size frame) {
        engine::Director::instance().setFrameSize(frame);
        app().onChangeScreenSize(int(frame.width), int(frame.height), frame.width > frame.height,
                                 engine::Director::instance().getRunningScene());
        return m_dialog->getContentSize();
    };
    engine::Size size = turn({720, 1280});
    // In portrait the ranking is as wide as the dialog and 300 high, 10 above its lower edge.
    EXPECT_EQ(ranking->getContentSize(), (engine::Size{size.width, 300}));
    EXPECT_EQ(ranking->getPosition(), (engine::Vec2{0, 10}));
    size = turn({1280, 720});
    EXPECT_EQ(ranking->getContentSize(), (engine::Size{300, size.height}));
    // In landscape it is as high as the dialog and begins 270 before the right edge: at a width of
    // 1280 that is 1010.
    EXPECT_FLOAT_EQ(ranking->getPositionX(), size.width - 270);

    // Replay takes the ranking away with the panel.
    EXPECT_EQ(ranking->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(tap(layout(), "ReplayButton"));
    EXPECT_EQ(ranking->getNumberOfRunningActions(), 1u);
    advance(1);
    EXPECT_EQ(m_heard, std::vector<std::string>{"notify_chessboard_end_play_retry"});
}

} // namespace

namespace {

// Loads level 7 and stands in for the guide system: requests to show a guide land in guides, and
// calls to hide one are counted in hidden. The tests can so check when the dialog asks for its
// tutorial and when it takes it away, without a real guide on screen.
class BossResultTest : public test::PlayFixture
{
protected:
    BossResultTest()
    {
        EXPECT_TRUE(m_model.loadMapData(7));
        // Returning true tells the caller that the guide was shown. The hook for battles is left
        // empty.
        GuideRoad::install({.show =
                                [this](Abs_MGF_UI_View* view, int guide, GuideObjEnum kind) {
                                    guides.push_back({view, guide, kind});
                                    return true;
                                },
                            .showOnBattle = {},
                            .hide = [this] { ++hidden; }});
    }
    // The installed hooks capture this fixture, so they are replaced with empty ones before its
    // members are destroyed.
    ~BossResultTest() override { GuideRoad::install({}); }

    // One request to show a guide, with the arguments as the hook received them; the kind is kept
    // as a plain number.
    struct Guide
    {
        Abs_MGF_UI_View* view;
        int id, kind;
    };
    GameModel_Chessboard m_model;
    std::vector<Guide> guides;
    int hidden = 0;
};

// A duel won: the beaten boss beside the stars, each star lit with a flash of sparks, and the tutorial asked for.
TEST_F(BossResultTest, ABeatenBossIsShownAndAsksForItsTutorialOnceTheStarsCome)
{
    // Every goal is filled to twice its required count, which is well past what a win needs.
    for (GameModel_ItemGoal& goal : m_model.m_vGoals)
        goal.done = goal.required * 2;
    auto* dialog =
        static_cast<BattleScoreLayer*>(app().m_pRootLayer->addDialogWithViewClass("BattleScoreLayer", "1", 0));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isWon());
    auto* boss = dynamic_cast<GameWidget_BossAni*>(
        engine::ui::Widget::find(dialog->getLayout(), "BossSuccess")->getChildByName("BossArmature"));
    ASSERT_NE(boss, nullptr);
    // A beaten boss is drawn with no health left.
    EXPECT_EQ(boss->getShownHp(), 0);
    // Nothing may be asked for on opening; the request has to come during the following second,
    // together with the stars.
    EXPECT_TRUE(guides.empty());
    advance(1);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0].view, dialog);
    EXPECT_EQ(guides[0].id, 7);
    EXPECT_EQ(guides[0].kind, GuideRoad::kResultDialog);
    ASSERT_GT(dialog->getStars(), 0);
    engine::Node* slot = engine::ui::Widget::find(dialog->getPanel(), "DarkStar_1");
    int sparks = 0, flashes = 0;
    for (const auto& child : slot->getChildren()) {
        // Each cast that succeeds adds one. The slot of a lit star must hold two effects in all,
        // counting particle systems and armatures together.
        sparks += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
        flashes += dynamic_cast<engine::Armature*>(child.get()) != nullptr;
    }
    EXPECT_EQ(sparks + flashes, 2);
    ASSERT_TRUE(tap(dialog->getLayout(), "CloseButton"));
    // The hook has run by the time the tap returns, without any time passing.
    EXPECT_EQ(hidden, 1) << "Close takes the tutorial away with it";
}

// The boss stands at two thirds of its size: beaten, left of the middle of its panel; unbeaten, near the right end,
// both measured along the beaten boss's panel.
TEST_F(BossResultTest, TheBossStandsWhereTheResultPlacesIt)
{
    // One model serves both rounds, so the goals are set anew each time; the second round has to
    // bring them back to zero.
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        for (GameModel_ItemGoal& goal : m_model.m_vGoals)
            goal.done = won ? goal.required * 2 : 0;
        auto* dialog =
            static_cast<BattleScoreLayer*>(app().m_pRootLayer->addDialogWithViewClass("BattleScoreLayer", "1", 0));
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->isWon(), won);
        const engine::Node* place = engine::ui::Widget::find(dialog->getLayout(), won ? "BossSuccess" : "BossFailed");
        // The width comes from the winning panel in both rounds, even when the boss stands in the
        // other one. At a width of 600 the beaten boss is at x 260 and the unbeaten one at 450.
        const float width = engine::ui::Widget::find(dialog->getLayout(), "BossSuccess")->getContentSize().width;
        const engine::Node* boss = place->getChildByName("BossArmature");
        ASSERT_NE(boss, nullptr);
        EXPECT_FLOAT_EQ(boss->getScale(), 2.0f / 3.0f);
        EXPECT_EQ(boss->getPosition(), (won ? engine::Vec2{width / 2 - 40, 50} : engine::Vec2{width - 150, 30}));
        dialog->removeFromParent();
    }
}

// The beaten boss stands on the reward row, so its seed's card and the beans' card stand clear of it, and it stands
// on the paper, in both orientations.
TEST_F(BossResultTest, ABeatenBossStandsClearOfTheRewardCards)
{
    for (GameModel_ItemGoal& goal : m_model.m_vGoals)
        goal.done = goal.required * 2;
    for (const engine::Size frame : {engine::Size{720, 1280}, engine::Size{1280, 720}}) {
        // The frame is set before the dialog is created, so it is laid out in this orientation
        // from the start and not turned while open.
        engine::Director::instance().setFrameSize(frame);
        app().onChangeScreenSize(int(frame.width), int(frame.height), frame.width > frame.height,
                                 engine::Director::instance().getRunningScene());
        auto* dialog =
            static_cast<BattleScoreLayer*>(app().m_pRootLayer->addDialogWithViewClass("BattleScoreLayer", "1", 0));
        ASSERT_NE(dialog, nullptr);
        // The boxes are measured only after a second, when the panel has come in.
        advance(1);
        const auto box = [&](const char* name) {
            return MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(dialog->getLayout(), name));
        };
        const engine::Rect boss = MGF_UI_Helper::getNodeToWorldBox(
            engine::ui::Widget::find(dialog->getLayout(), "BossSuccess")->getChildByName("BossArmature"));
        // The paper lies inside the board's wooden frame, a tenth of its width on either side.
        const engine::Rect board = box("Board");
        // The border is worked out from the width alone and taken off on all four sides: a board
        // of 500 by 700 leaves a paper of 400 by 600.
        const float frameWidth = board.size.width / 10;
        const engine::Rect paper{board.minX() + frameWidth, board.minY() + frameWidth,
                                 board.size.width - 2 * frameWidth, board.size.height - 2 * frameWidth};
        // A box without width could stand clear of the cards merely by being empty, so its size is
        // checked first.
        ASSERT_GT(boss.size.width, 0);
        for (const char* card : {"BeanCard", "DropCard"})
            EXPECT_FALSE(boss.intersects(box(card))) << card;
        // Two opposite corners are enough: together they carry the box's smallest and largest x
        // and y, so if both lie on the paper, the whole box does.
        EXPECT_TRUE(paper.contains({boss.maxX(), boss.minY()}) && paper.contains({boss.minX(), boss.maxY()}));
        dialog->removeFromParent();
    }
}

} // namespace
