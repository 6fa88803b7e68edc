/*
 * Plays the tutorial overlay against a recording screen, first with a small fixture table, then
 * with the shipped table, and last on the real map. The base fixture clears the shared player
 * data, hangs the overlay and the screen on the root layer, and lets a test swap in another table,
 * which replaces the overlay as well. A test then starts a guide through the static entry points,
 * moves it on by notification or by touch, and reads the outcome from the overlay, from the
 * running flag and finished list in the player data, and from the keys and commands the screen
 * wrote down. Player data outlives each test, so a test that starts a guide has to leave the
 * running flag cleared.
 */
#include "GameLogic/Guide/GuideScene.h"

#include "GameLogic/Common/GuideRoad.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A screen that answers the keys it is given and writes down what the overlay asks of it.
class GuideTarget : public Abs_MGF_UI_View
{
public:
    /// A map unless a test names another kind of screen.
    GuideTarget()
    {
        init();
        // The kind decides whether a step is built at all: with "FarmScene" here, the map's guide
        // 2 starts but asks for no key. Tests therefore change it before they start a guide.
        m_strViewType = "MapScene";
    }
    engine::Rect getGuideRect(const std::string& key) override
    {
        // Written down before the lookup, so keys without a rectangle are recorded too. Such a key
        // is answered with an empty rectangle, which lets a test check what was asked without
        // preparing every answer.
        asked.push_back(key);
        const auto found = rects.find(key);
        return found == rects.end() ? engine::Rect{} : found->second;
    }
    void doCommand(const std::string& command, const std::vector<std::string>&) override
    {
        // Keeps the command's name and drops its arguments, so tests can compare the order and
        // number of commands but not what came with them.
        commands.push_back(command);
    }

    // Rectangles are in world coordinates: the hole at {100, 200, 50, 50} is hit by a touch at
    // (125, 225).
    std::map<std::string, engine::Rect> rects;
    std::vector<std::string> asked;
    std::vector<std::string> commands;
};

// Each guide here breaks or bends one rule of the reader, so order, missing elements and stray
// blanks are all deliberate. Guide 3 has its text after the picture in step 1, the blank in "600,
// 400" and " 7" changes the number read, step 1 of guide 6 has no picture name, and guides 40 and
// 41 share a level. Tidying the table would empty the checks that rest on it.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<guides>
  <Old id="99" type="0"><s n="1" m="guide_mask"/></Old>
  <New id="2" type="0">
    <s n="1" m="guide_mask">
      <k><a>hole</a><b>unknown</b></k>
      <text><t><x>12.5</x><y>600,400</y><a>1</a><b>2</b><k>words</k><b>Continue</b></t></text>
      <img><i kind="0"><n>guide_arrow</n><x>40</x><y>20</y><board_x>hole</board_x></i></img>
    </s>
  </New>
  <New id="3" type="0" map="4">
    <s n="1" m="guide_mask"><k><a>hole</a></k><img><i kind="1"><n>guide_hand</n><x>600</x><y>600, 400</y></i></img>
      <text><t><x>0</x><y>1</y><a>0</a><b>0</b><k>lost</k><b>0</b></t></text></s>
    <s n="2" m="guide_mask"><k><a>hole</a></k><text><t><x> 7</x><y>300</y><a>0</a><b>0</b><k>w</k><b>Go</b></t></text></s>
  </New>
  <New id="4" type="00"><s n="1" m="guide_mask"><b><a>1</a><b>0</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g></b></s></New>
  <New id="5"><s n="1" m="guide_mask"/></New>
  <New id="6" type="0"><s n="1"/><s n="2" m="guide_mask"/><s n="3" m="guide_mask"><k/><text><t><x>1</x></t></text></s></New>
  <New id="27" type="0"><s n="1" m="guide_mask"><k><a>hole</a></k></s></New>
  <New id="28" type="0"><s n="1" m="guide_mask"><k><a>hole</a></k></s></New>
  <New id="40" type="1" map="3">
    <s n="1" m="guide_mask">
      <b><a>1</a><b>4</b><c>0</c><d>0</d><e>0</e><f>0</f><g>0</g><cells><c><x>2</x><y>3</y><w>1</w><h>1</h></c><c><x>1</x></c></cells></b>
      <img><i kind="0"><n>guide_arrow</n><x>0</x><y>0</y><board_x>0</board_x><board_y>-1</board_y></i>
           <i kind="0"><n>guide_arrow</n><x>0</x><y>0</y><board_x>-1</board_x><board_y>0</board_y></i>
           <i kind="0"><n>guide_arrow</n><x>0</x><y>0</y><board_prop>7</board_prop></i>
           <i kind="0"><n>guide_arrow</n><x>0</x><y>0</y><board_x>3</board_x></i></img>
    </s>
  </New>
  <New id="41" type="1" map="3"><s n="1" m="guide_mask"/></New>
</guides>)";

class GuideSceneTest : public test::ScreenFixture
{
protected:
    // Clears the checkpoints and finished guides first, because the player data is a singleton and
    // may still hold those of an earlier test. The overlay is a raw pointer that lives as long as
    // its parent keeps it, while the screen is also held by the fixture, so a test may take the
    // screen off the layer and still read its records.
    GuideSceneTest()
    {
        engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
        data().GetUserData()->checkPoints.clear();
        data().clearGuideData();
        overlay = dynamic_cast<GuideScene*>(MGF_Mgr_DynamicView::createView("GuideScene", ""));
        overlay->setVisible(false);
        app().m_pRootLayer->addChild(overlay, 16);
        auto* made = new GuideTarget();
        made->autorelease();
        target = made;
        target->rects["hole"] = {100, 200, 50, 50};
        app().m_pRootLayer->addChild(target.get(), 1);
    }
    // The running flag would otherwise carry over into the next test. The overlay is null when a
    // test has removed it already, so the check keeps it from being removed twice.
    ~GuideSceneTest() override
    {
        data().inGuide = false;
        if (overlay)
            overlay->removeFromParent();
    }

    GameData& data() { return *GameData::getInstance(); }
    /// The fixture table in place of the shipped one.
    void useTable(const char* text)
    {
        // Replaces the whole overlay, not only its table, so no running guide or step number is
        // carried over. Guides and nodes fetched from the former overlay must not be used after
        // this call.
        auto* fresh = dynamic_cast<GuideScene*>(GuideScene::createMe(""));
        overlay->removeFromParent();
        overlay = fresh;
        app().m_pRootLayer->addChild(overlay, 16);
        overlay->readXml(text);
    }
    // Presses and releases one finger at a world position. A frame passes after each half, so
    // whatever a press or release sets going has run before the test looks at it.
    void touch(engine::Vec2 at)
    {
        engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        advance(1.f / 60);
        events.touchEnded(0, at);
        advance(1.f / 60);
    }
    // Tests check the new step on the very next line without advancing a frame, so the overlay has
    // to act on this message before the call returns.
    void step() { app().postNotify("notify_guide_step_change", "", true); }

    GuideScene* overlay = nullptr;
    engine::Ptr<GuideTarget> target;
};

// Walks through the fixture table guide by guide. The reader goes by the place of an element more
// than by its tag, and it drops an incomplete piece rather than the whole guide around it. The two
// numbers in one y are for portrait and landscape, so "600,400" gives 600 and 400.
TEST_F(GuideSceneTest, TheTableIsReadByPositionAndLeavesOutWhatIsIncomplete)
{
    useTable(kTable);
    EXPECT_EQ(overlay->getGuideById(99), nullptr) << "only what follows the first New counts";
    const Guide* two = overlay->getGuideById(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->mapId, 0);
    const Guide_Node* node = overlay->getGuideNode(two, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_THAT(node->targetKeys, ElementsAre("hole", "unknown"));
    ASSERT_EQ(node->texts.size(), 1u);
    const Guide_Text& text = *node->texts[0];
    EXPECT_FLOAT_EQ(text.x, 12.5f);
    EXPECT_EQ(text.y, 600);
    EXPECT_EQ(text.landscapeY, 400);
    EXPECT_EQ(text.textKey, "words");
    // "Continue" in the table is not used as written: the title comes from the string resources.
    // "Go" in guide 3 is kept as it stands.
    EXPECT_EQ(text.buttonTitle, app().m_pModel->getStringRes("dlg_harvest", "tips", ""));
    ASSERT_EQ(node->images.size(), 1u);
    // In a guide of type "0" the tag of the last element becomes the target's name and its text
    // the key to ask the screen for. The board column therefore stays at -1 even though the tag is
    // board_x.
    EXPECT_EQ(node->images[0]->targetName, "board_x") << "a screen guide has no board";
    EXPECT_EQ(node->images[0]->targetKey, "hole");
    EXPECT_EQ(node->images[0]->boardX, -1);

    const Guide_Node* three = overlay->getGuideNode(3, 1);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(overlay->getGuideById(3)->mapId, 4);
    EXPECT_THAT(three->texts, IsEmpty()) << "a text after the pictures is not read";
    ASSERT_EQ(three->images.size(), 1u);
    EXPECT_EQ(three->images[0]->kind, 1);
    EXPECT_EQ(three->images[0]->x, 600);
    EXPECT_EQ(three->images[0]->y, 600);
    EXPECT_EQ(three->images[0]->landscapeY, 0) << "a blank turns the second number into 0";
    EXPECT_EQ(overlay->getGuideNode(3, 2)->texts[0]->buttonTitle, "Go");
    EXPECT_EQ(overlay->getGuideNode(3, 2)->texts[0]->x, 0) << "a number with a blank reads as 0";

    // The type is stored as a number, but the choice between keys and a board is made on its text.
    // "00" thus gives type 0 and a board at the same time.
    const Guide* board = overlay->getGuideById(4);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->type, 0);
    ASSERT_NE(board->nodes[0]->board, nullptr) << "only the text \"0\" reads keys";
    EXPECT_EQ(overlay->getGuideById(5), nullptr) << "a guide needs its id and type";
    // Step 1 has no picture name, which leaves steps 2 and 3. Steps are looked up by their own
    // number and not by their place, so 3 finds the second of the two that remain, and 1 finds
    // nothing.
    EXPECT_EQ(overlay->getGuideStepCount(6), 2) << "a step without its picture is left out";
    EXPECT_THAT(overlay->getGuideNode(6, 3)->texts, IsEmpty()) << "so is a text short of its six values";
    EXPECT_EQ(overlay->getGuideNode(6, 1), nullptr);

    const Guide* battle = overlay->getGuideByMapId(3);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->id, 40) << "the first guide of a level shadows the rest";
    const Guide_Board& cells = *battle->nodes[0]->board;
    EXPECT_EQ(cells.propId, 4);
    ASSERT_EQ(cells.cells.size(), 1u) << "a cell short of its four values is left out";
    // Three of the four pictures survive: column 0 with row -1, column -1 with row 0, and the one
    // naming booster 7. The last gives column 3 and no row.
    EXPECT_EQ(battle->nodes[0]->images.size(), 3u) << "board_x needs the row after it";
    EXPECT_EQ(battle->nodes[0]->images[0]->boardX, 0);
    EXPECT_EQ(battle->nodes[0]->images[0]->boardY, -1);
    EXPECT_EQ(overlay->getGuideStepCount(77), 0);
}

TEST_F(GuideSceneTest, AMissingOrBrokenTableLeavesTheTutorialEmpty)
{
    // The text breaks off inside a tag, so no guide can be read from it. A request for guide 2
    // must then be refused without setting the running flag, since nothing would ever clear it.
    useTable("<guides><New id=\"2\"");
    EXPECT_EQ(overlay->getGuideById(2), nullptr);
    EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    EXPECT_FALSE(data().inGuide);
}

// Follows one overlay through refusal, start, finish, hiding and a login. Guide 2 has no level and
// a single step, so one step change finishes and records it. Guide 3 belongs to level 4 and is
// refused while the player stands at 3.
TEST_F(GuideSceneTest, AGuideStartsOnceOnItsLevelAndARefusedOneLeavesTheRunningOneAlone)
{
    useTable(kTable);
    reach(3);
    EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP)) << "bound to level 4";
    EXPECT_FALSE(data().inGuide);
    EXPECT_EQ(overlay->getGuideId(), 3) << "refused for its level, it is still the guide last considered";
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(data().inGuide);
    EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP));
    // Unlike the refusal further up, where nothing was running, this one must not change the
    // guide's id, because the steps to come are looked up under it.
    EXPECT_EQ(overlay->getGuideId(), 2);
    step();
    EXPECT_FALSE(data().inGuide);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(2));
    EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP)) << "finished";

    reach(4);
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP));
    EXPECT_EQ(overlay->getStep(), 1);
    GuideScene::hideGuideScene();
    EXPECT_FALSE(data().inGuide);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(2)) << "hidden is not finished";

    // After a login the server's progress comes without finished guides, and the one on screen goes.
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP));
    // The data is emptied before the message goes out, since the overlay takes its finished guides
    // anew when it hears it. Guide 2, finished above, may therefore start once more.
    data().clearGuideData();
    app().postNotify("notify_get_overwrite_checkpoint", "", true);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(data().inGuide);
    EXPECT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
}

// Level 3 must be the furthest one reached: at 2 both the guide and its booster are refused. The
// keys asked for follow the table: "play_prop_4" from the board's b, "play_chessboard@2@3@1@1"
// from its one complete cell, then the pictures. Column 0 with row -1 is a cell to ask for, while
// column -1 with row 0 asks for nothing.
TEST_F(GuideSceneTest, BattleGuidesRunOnlyOnTheFurthestLevelAndGiveTheirBooster)
{
    useTable(kTable);
    reach(2);
    EXPECT_FALSE(GuideScene::showGuideSceneOnBattle(target.get(), 3));
    EXPECT_FALSE(overlay->addGuideTools(nullptr, 3));
    reach(3);
    // Set before the guide starts, because a battle guide builds its steps only on the play
    // screen.
    target->m_strViewType = "GameView_Play";
    EXPECT_TRUE(overlay->addGuideTools(nullptr, 3));
    EXPECT_TRUE(overlay->addGuideTools(nullptr, 3)) << "each time the level starts while unfinished";
    ASSERT_TRUE(GuideScene::showGuideSceneOnBattle(target.get(), 3));
    EXPECT_EQ(overlay->getGuideId(), 40);
    // Holes first in their fixed order, then the pictures' cells.
    EXPECT_THAT(target->asked, ElementsAre("play_target", "play_prop_4", "play_chessboard@2@3@1@1",
                                           "play_chessboard@0@-1@1@1", "play_prop_7"));
}

// One step change ends guide 27 and begins 28 in the same call, so the overlay never goes dark
// between them. An ordinary guide is recorded at its end, but 28 is in the list as soon as it
// appears.
TEST_F(GuideSceneTest, TheNextGuideFollowsOnAtOnceAndIsRecordedAsItBegins)
{
    useTable(kTable);
    target->m_strViewType = "FarmScene";
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 27, GUIDE_OBJ_FARM));
    step();
    EXPECT_TRUE(data().inGuide);
    EXPECT_EQ(overlay->getGuideId(), 28);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(27, 28));
    // Hiding leaves the list alone. As 28 was recorded on starting, it is refused from now on
    // although its step was never completed.
    GuideScene::hideGuideScene();
    EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 28, GUIDE_OBJ_FARM));
}

TEST_F(GuideSceneTest, StepChangesWithoutAGuideAndHiddenStepsLeaveEverythingAsItWas)
{
    useTable(kTable);
    reach(4);
    step();
    EXPECT_EQ(overlay->getStep(), 1) << "nothing runs";
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP));
    // This message only puts the current step out of sight, whereas hideGuideScene ends the guide.
    // The guide still counts as running, and the next step change brings the overlay back with
    // step 2.
    app().postNotify("notify_guide_hide", "", true);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(data().inGuide);
    step();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->getStep(), 2);
    // Another guide begins at its own first step.
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    EXPECT_EQ(overlay->getStep(), 1);
}

// A step missing from the table is skipped with the guide still running, and the guide is finished when its count of
// steps has gone by: steps 1 and 3 make two, so the gap is the end.
TEST_F(GuideSceneTest, AStepThatCannotBeBuiltIsSkippedAndTheGuideStillFinishes)
{
    struct Case
    {
        const char* steps;
        std::vector<bool> shown; // after the start, then after each step change while the guide runs
    };
    // In the first case step 1 shows, step 2 is missing and hides the overlay, and the next change
    // ends the guide. In the second, step 1 is missing, step 2 shows, and the guide ends again.
    // Both count two steps, so step 3 is never shown in either.
    for (const Case& given : {Case{R"(<s n="1" m="guide_mask"/><s n="3" m="guide_mask"/>)", {true, false}},
                              Case{R"(<s n="2" m="guide_mask"/><s n="3" m="guide_mask"/>)", {false, true}}}) {
        SCOPED_TRACE(given.steps);
        useTable((std::string(R"(<g><New id="9" type="0">)") + given.steps + "</New></g>").c_str());
        ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 9, GUIDE_OBJ_MAP));
        for (size_t i = 0; i < given.shown.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << overlay->getStep());
            // The first entry is what the start itself shows, so no step change comes before it.
            if (i > 0)
                step();
            EXPECT_TRUE(data().inGuide);
            EXPECT_EQ(overlay->isVisible(), given.shown[i]);
            // Touch has to follow visibility: a hidden overlay that still took touches would block
            // the screen while the guide runs.
            EXPECT_EQ(overlay->isTouchEnable(), given.shown[i]);
        }
        step();
        EXPECT_FALSE(data().inGuide);
        EXPECT_FALSE(overlay->isVisible());
        EXPECT_THAT(data().getGuideIndex(), ElementsAre(9));
        EXPECT_FALSE(GuideScene::showGuideScene(target.get(), 9, GUIDE_OBJ_MAP)) << "recorded as finished";
        // Both cases use id 9, and the second would be refused as finished if the record stayed.
        data().clearGuideData();
    }
}

// A guide of one kind of screen given another screen, or the play screen's guide given a map, builds no step: nothing
// is asked of the screen, and the overlay stays hidden with the guide running.
TEST_F(GuideSceneTest, AStepForAnotherKindOfScreenIsNotBuilt)
{
    useTable(kTable);
    target->m_strViewType = "FarmScene";
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    EXPECT_TRUE(data().inGuide);
    EXPECT_FALSE(overlay->isVisible());
    // An empty list shows that the kind of screen is checked before any rectangle is asked for, so
    // a screen is never given keys meant for another.
    EXPECT_THAT(target->asked, IsEmpty());
    GuideScene::hideGuideScene();
    reach(3);
    target->m_strViewType = "MapScene";
    ASSERT_TRUE(GuideScene::showGuideSceneOnBattle(target.get(), 3));
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(target->asked, IsEmpty());
}

// Uses the two steps of guide 3. The first has no button and lets touches through its hole; the
// second has one, and nothing gets past the overlay until it is pressed.
TEST_F(GuideSceneTest, TouchesReachTheScreenThroughHolesOnlyAndAButtonStepTakesThemAll)
{
    useTable(kTable);
    reach(4);
    auto* under = engine::ui::Button::create("guide_mask.png");
    ASSERT_NE(under, nullptr);
    int taps = 0;
    // Counts finished taps only, so a press that is taken away halfway adds nothing.
    under->addTouchEventListener([&taps](engine::Object*, engine::ui::TouchEventType type) {
        taps += type == engine::ui::TouchEventType::Ended;
    });
    // Large enough to lie under both test points, so whether a tap is counted depends on the
    // overlay alone.
    under->setContentSize({4000, 4000});
    under->setPosition(target->convertToNodeSpace({300, 500}));
    target->addChild(under);
    const engine::Vec2 inHole{125, 225}, outside{400, 600};

    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 3, GUIDE_OBJ_MAP));
    advance(1);
    touch(inHole);
    touch(outside);
    // Two touches, one count: the one in the hole went through and the one outside was held back.
    EXPECT_EQ(taps, 1);
    step();
    ASSERT_NE(overlay->getButton(), nullptr);
    EXPECT_FALSE(overlay->isHolesPass());
    touch(inHole);
    EXPECT_EQ(taps, 1) << "the step waits for its button";
    // The button is not there from the step's start, so the test has to let the words finish
    // before pressing it.
    advance(3);
    ASSERT_TRUE(overlay->getButton()->isVisible()) << "after the pig has spoken";
    const engine::Vec2 button = overlay->getButton()->convertToWorldSpace(
        {overlay->getButton()->getContentSize().width / 2, overlay->getButton()->getContentSize().height / 2});
    touch(button);
    // The second press comes before the guide has had time to close. It must neither move another
    // step nor fall through to the button below.
    touch(button);
    advance(0.5f);
    EXPECT_FALSE(data().inGuide) << "one step, however often the button is pressed";
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(3));
    EXPECT_THAT(target->commands, ElementsAre("setUnlockPos"));
    // With the guide over, both points answer again. The total of 3 is the 1 from before plus
    // these two, so neither press on the guide's own button was counted underneath.
    touch(inHole);
    touch(outside);
    EXPECT_EQ(taps, 3);
}

// The text panel in portrait: the ribbon 1.2 panels wide in the panel's middle, the words right of the middle on lines
// of the panel's width over 1.8, raised 30 when longer than 69 bytes, and the button at the panel's right.
TEST_F(GuideSceneTest, TheTextPanelPlacesItsRibbonWordsAndButton)
{
    auto& model = *app().m_pModel;
    // The string table belongs to the shared model, so it is copied here and put back after the
    // loop.
    const auto kept = model.m_mapStringRes;
    // The two lengths sit on either side of the limit: with 69 bytes the words stand at 133, half
    // the panel's height of 266, and with 70 at 163.
    for (const size_t length : {size_t{69}, size_t{70}}) {
        SCOPED_TRACE(length);
        // The string's name is the section "guide" joined to the key "long" that the table gives.
        model.m_mapStringRes["guidelong"] = {std::string(length, 'a')};
        useTable(R"(<g><New id="9" type="0"><s n="1" m="guide_mask"><k><a>hole</a></k>
            <text><t><x>30</x><y>300</y><a>0</a><b>0</b><k>long</k><b>Go</b></t></text></s></New></g>)");
        ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 9, GUIDE_OBJ_MAP));
        advance(1);
        ASSERT_FALSE(overlay->isLandscape());
        const float width = overlay->getContentSize().width;
        const engine::Label* label = overlay->getTextLabel();
        ASSERT_NE(label, nullptr);
        const engine::Node* panel = label->getParent();
        // The panel takes x as written and stands 100 below the y of the table, so 300 becomes
        // 200.
        EXPECT_EQ(panel->getPosition(), (engine::Vec2{30, 200}));
        EXPECT_EQ(panel->getContentSize(), (engine::Size{width, 266}));
        EXPECT_EQ(label->getPosition(), (engine::Vec2{width / 2 + 120, 133 + (length > 69 ? 30.f : 0.f)}));
        EXPECT_FLOAT_EQ(label->getScale(), 1);
        // The line width is cut down to a whole number: a panel 640 wide gives 355, not 355.56.
        EXPECT_FLOAT_EQ(label->getMaxLineWidth(), static_cast<float>(static_cast<int>(width / 1.8f)));
        const engine::Node* bar = nullptr;
        // The ribbon has no accessor, so it is found as the panel's sprite child that is not the
        // label.
        for (const auto& child : panel->getChildren())
            if (child.get() != label && dynamic_cast<const engine::Sprite*>(child.get()))
                bar = child.get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->getPosition(), (engine::Vec2{width / 2, 133}));
        // Scale times content size is the size on the panel, which keeps the check independent of
        // the picture's own pixels.
        EXPECT_FLOAT_EQ(bar->getScaleX() * bar->getContentSize().width, 1.2f * width);
        EXPECT_FLOAT_EQ(bar->getScaleY() * bar->getContentSize().height, 0.8f * 266);
        const engine::ui::Button* button = overlay->getButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), (engine::Vec2{width - button->getContentSize().width, 40}));
        EXPECT_FLOAT_EQ(button->getScale(), 1);
    }
    model.m_mapStringRes = kept;
}

// The screen does not know the key "nothing" and answers with an empty rectangle. The step still
// counts as shown, but since no touch could ever hit such a hole, the overlay must not claim any,
// or the player would be stuck.
TEST_F(GuideSceneTest, AStepThatUncoversNothingLetsEveryTouchThrough)
{
    useTable(R"(<g><New id="9" type="0"><s n="1" m="guide_mask"><k><a>nothing</a></k></s></New></g>)");
    target->m_strViewType = "FarmScene";
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 9, GUIDE_OBJ_FARM));
    EXPECT_EQ(overlay->getStencilLayer()->getChildrenCount(), 1u) << "a zero hole is still cut";
    engine::Touch finger;
    EXPECT_FALSE(overlay->onTouchBegan(&finger, nullptr));
}

TEST_F(GuideSceneTest, AGuideEndsUnfinishedWhenItsScreenLeaves)
{
    useTable(kTable);
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    // The fixture still holds the screen, so the object lives on. The overlay has to notice that
    // it left the layer and cannot rely on its destruction.
    target->removeFromParent();
    advance(0.1f);
    EXPECT_FALSE(data().inGuide);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_THAT(data().getGuideIndex(), IsEmpty());
}

TEST_F(GuideSceneTest, AGuideRunningAsItsOverlayGoesEndsWithIt)
{
    useTable(kTable);
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    overlay->removeFromParent();
    // The parent held the overlay, so the pointer must not be used any more, and the destructor
    // skips it when null.
    overlay = nullptr;
    advance(1.f / 60);
    EXPECT_EQ(GuideScene::getInstance(), nullptr);
    EXPECT_FALSE(data().inGuide) << "a game started again would wait on a guide nobody shows";
}

TEST_F(GuideSceneTest, APictureStandsBesideItsTargetOrInTheMiddle)
{
    useTable(kTable);
    ASSERT_TRUE(GuideScene::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP));
    const auto& content = overlay->getContentLayer()->getChildren();
    // The arrow has no name to look up; it is told from the rest of the content by being scaled
    // below 1.
    const auto picture = std::ranges::find_if(content, [](const auto& node) { return node->getScale() < 1; });
    ASSERT_NE(picture, content.end());
    // Half the offsets (40, 20) from the hole's right edge and its bottom.
    const engine::Vec2 corner = overlay->convertToNodeSpace({150, 200});
    // The hole runs from 100 to 150 across and starts at 200, so its corner is (150, 200). The
    // table's 40 and 20 count half, which puts the arrow 20 to the right and 10 up, with 1 allowed
    // for rounding.
    EXPECT_NEAR((*picture)->getPositionX(), corner.x + 20, 1);
    EXPECT_NEAR((*picture)->getPositionY(), corner.y + 10, 1);
}

// Goes through GuideRoad, the way in for callers that do not use the overlay's class, and checks
// by the running flag that both calls arrive.
TEST_F(GuideSceneTest, TheRoadReachesTheOverlay)
{
    useTable(kTable);
    GuideRoad::showGuideScene(target.get(), 2, GUIDE_OBJ_MAP);
    EXPECT_TRUE(data().inGuide);
    GuideRoad::hideGuideScene();
    EXPECT_FALSE(data().inGuide);
}

} // namespace

namespace {

// Reuses the base fixture without swapping the table, so the overlay keeps the shipped guides. The
// configuration is loaded as well, since the booster tests look up tools in it.
class ShippedGuidesTest : public GuideSceneTest
{
protected:
    ShippedGuidesTest() { ConfigData::getInstance()->initConfig(); }
    static bool hasButton(const Guide_Node& node)
    {
        return std::ranges::any_of(node.texts, [](const auto& text) { return text->hasButton(); });
    }
    const Guide& guide(int id)
    {
        // A missing guide is reported as a failure and an empty one is returned, so the caller can
        // go on reading fields without a null check. The stand-by is static because the result is
        // a reference.
        const Guide* found = overlay->getGuideById(id);
        EXPECT_NE(found, nullptr) << "guide " << id;
        static const Guide none;
        return found ? *found : none;
    }
};

// The screens start these ids; what each must be keeps the player moving on.
TEST_F(ShippedGuidesTest, TheScreensGuidesKeepTheirPromises)
{
    const Guide& map = guide(2);
    ASSERT_EQ(map.nodes.size(), 1u);
    EXPECT_TRUE(hasButton(*map.nodes[0]));
    for (const auto& node : guide(3).nodes)
        EXPECT_TRUE(hasButton(*node));
    const Guide& boss = guide(5);
    EXPECT_EQ(boss.mapId, 5);
    ASSERT_FALSE(boss.nodes.empty());
    // Leaves out the last step, which is checked on its own just below: it has no button, so only
    // the choice on the screen can move it on.
    for (size_t i = 0; i + 1 < boss.nodes.size(); ++i)
        EXPECT_TRUE(hasButton(*boss.nodes[i])) << "a difficulty is pressed only at the end";
    EXPECT_FALSE(hasButton(*boss.nodes.back()));
    EXPECT_THAT(boss.nodes.back()->targetKeys, ElementsAre("boss_hp@3")) << "the free choice";
    const Guide& result = guide(7);
    EXPECT_EQ(result.mapId, 6);
    for (const auto& node : result.nodes)
        EXPECT_TRUE(hasButton(*node));
    const Guide& farm = guide(26);
    EXPECT_EQ(farm.mapId, 6);
    // Stops the test here, since taking the last element of an empty list is undefined.
    ASSERT_FALSE(farm.nodes.empty());
    EXPECT_THAT(farm.nodes.back()->targetKeys, ElementsAre("map_farm"));
    EXPECT_FALSE(hasButton(*farm.nodes.back())) << "the farm button itself moves it on";
    for (int id : {27, 28, 29, 30})
        EXPECT_FALSE(guide(id).nodes.empty()) << id;
    // The speed-up is pressed, not only told of: the farm's reply to it moves the guide on.
    // The farm steps the harvest's guide aside while its list shows, and the list's closing ends it.
    EXPECT_EQ(guide(29).nodes.size(), 1u);
    const Guide& speedUp = guide(28);
    EXPECT_THAT(speedUp.nodes.back()->targetKeys, ElementsAre("farm_speed_up"));
    EXPECT_FALSE(hasButton(*speedUp.nodes.back()));
}

/// The in-level boosters each shipped level offers, by level, from the built level database.
std::map<int, std::vector<int>> shippedBoosters()
{
    std::map<int, std::vector<int>> boosters;
    sqlite3* db = nullptr;
    const auto database = test::buildFolder() / "res" / "map.db";
    // If the database cannot be opened the map stays empty, and the caller reports that before it
    // uses the result.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "select mapID, canUsingProp from mapData", -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW) {
            // SQLite gives null for a NULL column, and the text is valid only until the next row
            // is fetched. It is therefore copied into the stream, with an empty string in place of
            // null.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
            // The entry is made even when the level offers nothing. Empty parts of the list are
            // skipped, so "4,,7" gives 4 and 7.
            std::vector<int>& ids = boosters[sqlite3_column_int(query, 0)];
            std::stringstream list(text ? text : "");
            for (std::string id; std::getline(list, id, ',');)
                if (!id.empty())
                    ids.push_back(std::stoi(id));
        }
        sqlite3_finalize(query);
    }
    // Stands outside the branch because SQLite usually hands out a connection even when opening
    // fails, and that one has to be closed too. Closing null does nothing.
    sqlite3_close(db);
    return boosters;
}

// The level-start dialog explains its boosters as the first of its slots opens; until the first gate a player who
// has reached level n holds n levels.
TEST_F(ShippedGuidesTest, TheBoosterSlotsAreExplainedWhereTheFirstOneOpens)
{
    // Starts above every real level, so it keeps this value only when no slot's tool is known,
    // which the assertion below catches. With unlock levels 9, 4 and 7 the result is 4, and guide
    // 3 must then be bound to level 4.
    int first = INT32_MAX;
    for (int slot = 0; slot < GameView_LevelInfo::kSlots; ++slot)
        if (const ToolConfigData* tool = ConfigData::getInstance()->getToolById(GameView_LevelInfo::getToolsId(slot)))
            first = std::min(first, tool->unlockLevel);
    ASSERT_NE(first, INT32_MAX) << "tool.txt is read";
    EXPECT_EQ(guide(3).mapId, first);
}

// A booster is shown, and one given to try, on the first level that offers it: the guide of that level points at
// its button in its first step, and the booster is open to the player by then.
TEST_F(ShippedGuidesTest, EveryInLevelBoosterIsShownWhereItFirstAppears)
{
    const auto boosters = shippedBoosters();
    ASSERT_FALSE(boosters.empty()) << "the build compiles the levels first";
    std::map<int, int> firstLevel;
    for (const auto& [level, ids] : boosters)
        for (int id : ids)
            firstLevel.try_emplace(id, level);
    // Levels come in rising order from the map and try_emplace keeps what is already there, so
    // each booster is left with its lowest level: one offered on 8 and 12 keeps 8.
    int shown = 0;
    for (const auto& [id, level] : firstLevel) {
        const ToolConfigData* tool = ConfigData::getInstance()->getToolById(id);
        if (!tool || tool->toolType != 1)
            continue; // a booster picked before the level is not on the board's booster bar
        ++shown;
        // A level yields one guide, and its first step names one booster. Two in-level boosters
        // that first appear on the same level would therefore fail this test.
        const Guide* found = overlay->getGuideByMapId(level);
        ASSERT_NE(found, nullptr) << "booster " << id << " first appears on level " << level;
        const Guide_Node* first = overlay->getGuideNode(found, 1);
        ASSERT_TRUE(first && first->board) << "level " << level;
        EXPECT_EQ(first->board->propId, id) << "level " << level;
        EXPECT_LE(tool->unlockLevel, level) << "booster " << id;
    }
    // Keeps the test from passing by skipping everything, as it would if no tool had the expected
    // type.
    EXPECT_GE(shown, 5);
}

// Every step has its words, and an in-level guide waits for at most one move: it is over long before its level.
TEST_F(ShippedGuidesTest, EveryTextIsWrittenAndEveryLevelGuideEndsEarly)
{
    // Reads the table from the source folder. Were the file unreadable, the text would be empty
    // and no guide found, which the count of levels at the end turns into a failure.
    std::ifstream file(test::sourceFolder() / "resources/game/guide.bundle/guide.xml");
    std::stringstream text;
    text << file.rdbuf();
    useTable(text.str().c_str());
    int levels = 0;
    // Ids are probed one by one, gaps allowed. A guide numbered 200 or higher would go unchecked
    // until this bound is raised.
    for (int id = 1; id < 200; ++id) {
        const Guide* found = overlay->getGuideById(id);
        if (!found)
            continue;
        int moves = 0;
        for (const auto& node : found->nodes) {
            for (const auto& words : node->texts)
                EXPECT_FALSE(app().m_pModel->getStringRes("guide", words->textKey, "").empty()) << words->textKey;
            // A battle step without a button can only be passed by playing, so it adds one move.
            // Steps with button, none, button make 1, and a second step without a button would
            // break the limit.
            moves += found->type == Guide::kBattleGuide && !hasButton(*node);
        }
        levels += found->type == Guide::kBattleGuide;
        EXPECT_LE(moves, 1) << "guide " << id;
    }
    EXPECT_GE(levels, 7);
}

} // namespace

namespace {

class MapGuidesTest : public GuideSceneTest
{
protected:
    // Gives the map twelve points of its own so that the tests do not depend on the shipped
    // layout, and empties the record of opened dialogs, which the tests compare as a whole.
    MapGuidesTest()
    {
        ScenePointList::instance().assign(line(12, 300));
        data().startGameNum = 1;
        opened().clear();
    }

    // Opens the map as after a win, with the move to this point still to be played. Level and flag
    // are set before the jump because the map acts on them as it opens. The result is null if
    // another screen came up, so callers assert on it.
    MapScene* unlock(int point)
    {
        reach(point);
        data().mapMoveToNext = true;
        app().jumpView("MapScene", "", 0);
        advance(4);
        return dynamic_cast<MapScene*>(screen());
    }
    void tapMiddle(const engine::Node* node)
    {
        // Converting the middle of the content to world space gives the right point wherever the
        // node is anchored or scrolled.
        const engine::Size size = node->getContentSize();
        touch(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
};

TEST_F(MapGuidesTest, TheFirstUnlockIsExplainedBeforeTheMapGoesOn)
{
    MapScene* map = unlock(2);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(data().inGuide);
    EXPECT_EQ(overlay->getGuideId(), 2);
    // Four seconds have passed by now, so an empty record means that the map is held back by the
    // guide and not merely slow.
    EXPECT_THAT(opened(), IsEmpty()) << "the level waits for the guide";
    ASSERT_NE(overlay->getButton(), nullptr);
    ASSERT_TRUE(overlay->getButton()->isVisible());
    tapMiddle(overlay->getButton());
    // The whole unlock plays from its start: the bars, the marker on its way, and the wait before the level.
    advance(3);
    EXPECT_FALSE(data().inGuide);
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(2));
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)"));
}

TEST_F(MapGuidesTest, WithTheFarmOpenTheMapLeadsThereInsteadOfToTheLevel)
{
    // Marks the first unlock's guide as finished, then has the overlay take over that record.
    // Otherwise guide 2 could come up on the unlock instead of the farm's.
    data().setGuideIndex(2);
    overlay->overWriteData("");
    data().farmOpen = 1;
    MapScene* map = unlock(6);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(overlay->getGuideId(), 26);
    EXPECT_TRUE(data().inGuide);
    EXPECT_THAT(opened(), IsEmpty());
    // Guide 26 ends on the farm button itself, so this touch has to pass through the hole, open
    // the way and finish the guide at once.
    tapMiddle(map->getSideButton("FarmButton"));
    EXPECT_FALSE(data().inGuide);
    EXPECT_THAT(data().getGuideIndex(), ElementsAre(2, 26));
}

} // namespace

namespace {

// A game quit after the farm's level was won but before the map played its unlock opens the map standing on that
// level, with no unlock to show the way to the farm: the guide comes as the map opens. Past the level, or with the
// farm shut, nothing comes and the map's points answer as ever.
TEST_F(MapGuidesTest, AMapOpenedOnTheFarmsLevelWithoutItsUnlockStillLeadsToTheFarm)
{
    data().setGuideIndex(2);
    overlay->overWriteData("");
    struct Case
    {
        int point;
        int farmOpen;
        bool leads;
    };
    // The leading case comes last on purpose: it records guide 26 as finished, and after that the
    // other two would show no guide whatever the level or switch.
    for (const Case& given : {Case{7, 1, false}, Case{6, 0, false}, Case{6, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "point " << given.point << ", farm switch " << given.farmOpen);
        data().farmOpen = given.farmOpen;
        reach(given.point);
        // No move is pending, so whatever guide appears was started by the opening of the map and
        // not by an unlock.
        data().mapMoveToNext = false;
        opened().clear();
        app().jumpView("MapScene", "", 0);
        advance(4);
        auto* map = dynamic_cast<MapScene*>(screen());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(data().inGuide, given.leads);
        if (!given.leads) {
            engine::ui::ScrollView* scroll = map->getScrollView();
            // Scrolls the point towards the middle of the view so that it can be touched, within
            // the list's limits. In a view 900 high, a point at 1800 needs 450 - 1800 = -1350; one
            // at 300 would need 150 and is held at 0.
            scroll->setContentOffset(
                {0, std::clamp(scroll->getContentSize().height / 2 - map->getPoint(given.point)->getPositionY(),
                               scroll->minContentOffset().y, 0.f)});
            advance(0.1f);
            tapMiddle(map->getPoint(given.point));
            // The level's dialog proves that the tap reached the map, so no hidden overlay is in
            // the way when no guide runs.
            EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(" + std::to_string(given.point) + ",0)"));
            continue;
        }
        EXPECT_EQ(overlay->getGuideId(), 26);
        tapMiddle(map->getSideButton("FarmButton"));
        EXPECT_FALSE(data().inGuide);
        EXPECT_THAT(data().getGuideIndex(), ElementsAre(2, 26));
    }
}

} // namespace
