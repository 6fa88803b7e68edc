/*
 * Plays the slot machine from the lever to the prize and checks that reels, wallet, bonus bar and
 * stored state agree. The win is settled and paid the moment the lever is pulled; the reels, the
 * pay line and the prize layer merely show it about five seconds later. Tests steer the draw by
 * the seed or by the weights in the live rules, open the machine through the map's button, then
 * advance past the last stop and press continue. The spin count fills a bar of ten, and a full bar
 * adds a big reward with a layer of its own. The last tests take the machine away early or build
 * it from an incomplete layout.
 */
#include "GameLogic/MapScene/Slots/GameView_Lottery.h"

#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/animation/Bone.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/WeakPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The last reel stops five seconds after the lever.
constexpr float kReelsStopped = 5.1f;

/// The slot machine with the shipped rules, opened from the map's button, for a player at level 20.
class SlotsTest : public test::ScreenFixture
{
protected:
    // The order matters: resources first, then the tool table and the model that read them, then
    // the points, and only then the player's level. The fixed seed makes the draws repeatable.
    SlotsTest()
    {
        engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
        for (const char* sheet : {"slotsBg.plist", "lottery.plist", "map.plist", "tools.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        ConfigData::getInstance()->ReadToolConfig();
        model = engine::make<GameModel>();
        model->loadGameCfg(720, 1280);
        model->onLoadGameRecord();
        app().m_pModel = model;
        ScenePointList::instance().assign(line(30, 300));
        reach(20);
        data().startGameNum = 1;
        // Round balances make each change readable: 545 is a win of 45, and 470 a price of 30.
        user().bean = 500;
        user().money = 0;
        MGF_Helper::rndSeed(11);
    }

    static GameData& data() { return *GameData::getInstance(); }
    static UserData& user() { return *data().GetUserData(); }
    GameModel_Lottery& lottery() { return model->m_lottery; }
    // The rules for the level set in the constructor, as a reference into the live model, so a
    // test that edits them changes the next draw.
    GameModel_LotteryLevelInfo& band() { return *lottery().getRuleInfoByLevel(20); }

    // Goes the player's way: map, button, then a search of the map's children, where the machine
    // is placed. Gives null when the tap opened none.
    GameView_Lottery* open()
    {
        app().jumpView("MapScene", "", 0);
        advance(1.5f);
        auto* map = dynamic_cast<MapScene*>(screen());
        tap(map->getSideButton("LotteryButton"));
        for (const auto& child : map->getChildren())
            if (auto* slots = dynamic_cast<GameView_Lottery*>(child.get()))
                return slots;
        return nullptr;
    }
    // Waits a single frame after the release, so a test can look at the machine while its reels
    // have hardly begun to turn.
    void tap(const engine::Node* node)
    {
        // The assertion ends this helper alone; the test itself goes on with the failure noted.
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        advance(1.f / 60);
        events.touchEnded(0, at);
        advance(1.f / 60);
    }
    static engine::ui::Widget* widget(const GameView_Lottery* slots, const char* name)
    {
        return engine::ui::Widget::findIfPresent(slots, name);
    }
    static std::string text(const GameView_Lottery* slots, const char* name)
    {
        const auto* label = dynamic_cast<const engine::ui::Text*>(widget(slots, name));
        // A missing widget and one that is no text both read as "", so comparing with a real text
        // also proves that the widget is there.
        return label ? label->getString() : "";
    }
    /// The symbol each reel shows in its window.
    static std::vector<int> shown(const GameView_Lottery* slots)
    {
        std::vector<int> symbols;
        for (int i = 0; i < 3; ++i) {
            const GameWidget_Slot* reel = slots->getReel(i);
            // The selected position is an index into the reel's items, and the item's tag is the
            // symbol. A reel must exist for this to be called.
            symbols.push_back(reel->getItems()[static_cast<std::size_t>(reel->getSelected())]->getTag());
        }
        return symbols;
    }
    /// Every draw of the band lands on this class.
    void always(int wanted)
    {
        // The shipped weights of a band add up to 1000 at most, so 1001 on one class and 0 on the
        // others leaves the others no share.
        for (GameModel_LotteryItem& item : band().items)
            item.drop = item.id == wanted ? 1001 : 0;
    }
    static const engine::Node* prizeHolder(const GameView_Lottery* slots)
    {
        // Null as long as no prize layer is up, which the helpers below pass on as "nothing
        // shown".
        const engine::Node* prize = slots->getChildByTag(GameView_Lottery::kGiftLayerTag);
        return prize ? prize->getChildByTag(GameView_Lottery::kGiftHolderTag) : nullptr;
    }
    /// The count under the prize that shows.
    static const engine::Label* prizeLabel(const GameView_Lottery* slots)
    {
        const engine::Node* holder = prizeHolder(slots);
        // Without a holder an empty list is walked, so no separate null check is needed. The label
        // sits two levels down: the holder has the reward, and the reward has the count.
        for (const auto& child : holder ? holder->getChildren() : std::vector<engine::Ptr<engine::Node>>{})
            for (const auto& part : child->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(part.get()))
                    return label;
        return nullptr;
    }
    /// The count under the prize that shows, such as "x45".
    static std::string prizeCount(const GameView_Lottery* slots)
    {
        const engine::Label* label = prizeLabel(slots);
        return label ? label->getString() : "";
    }
    /// The bone of the machine's sign that lights the line the reels pay on.
    static const engine::Bone* payLine(const GameView_Lottery* slots)
    {
        // Takes the first armature under the sign's holder. Null means that the holder, the
        // armature or the bone is not there.
        const engine::Node* holder = widget(slots, "texiao");
        for (const auto& child : holder ? holder->getChildren() : std::vector<engine::Ptr<engine::Node>>{})
            if (const auto* armature = dynamic_cast<const engine::Armature*>(child.get()))
                return armature->getBone("winLine");
        return nullptr;
    }
    engine::Node* continueButton(const GameView_Lottery* slots) const
    {
        const engine::Node* prize = slots->getChildByTag(GameView_Lottery::kGiftLayerTag);
        return prize ? prize->findDescendant("ContinueButton") : nullptr;
    }

    // Owns the model for the whole test, since lottery() and band() give references into it.
    engine::Ptr<GameModel> model;
};

TEST_F(SlotsTest, TheShippedRulesServeEveryLevelAndTheBigRewardAlwaysPays)
{
    // Must hold before the first band is read, as the front of an empty list is undefined.
    ASSERT_FALSE(lottery().levels.empty());
    // A first band that starts at level 0 leaves no low level without rules.
    EXPECT_EQ(lottery().levels.front().lv, 0u);
    for (const GameModel_LotteryLevelInfo& band : lottery().levels) {
        std::vector<int> classes;
        int total = 0;
        for (const GameModel_LotteryItem& item : band.items) {
            classes.push_back(item.id);
            total += item.drop;
        }
        EXPECT_THAT(classes, ElementsAre(1, 2, 3)) << "band " << band.lv;
        // An ordinary band may add up to less than 1000. The big reward below must reach at least
        // 1001, so that no draw falls past its last entry.
        EXPECT_LE(total, 1000);
        EXPECT_GT(band.require_count, 0);
    }
    int reward = 0;
    for (const GameModel_LotteryItem& item : lottery().reward.items) {
        reward += item.drop;
        EXPECT_NE(item.id, 0);
        // A reward that is a tool has to be in the tool table.
        if (item.name == "item")
            EXPECT_NE(ConfigData::getInstance()->getToolById(item.type), nullptr);
    }
    EXPECT_GE(reward, 1001);
    EXPECT_GT(lottery().reward.slot_count, 0u);
}

TEST_F(SlotsTest, AFreeSpinShowsWhatItSavedAndFreesTheLever)
{
    // Whatever the draw, the reels tell the same story as the wallet and the stored state.
    std::set<int> classesSeen;
    for (int seed : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        // All ten seeds run on one model, so the wallet and the count are set back each time. A
        // last spin at time 0 makes the next one free.
        lottery().lastSpinTime = 0;
        lottery().lotteryCount = 0;
        lottery().pool = 0;
        user().bean = 500;
        user().money = 0;
        MGF_Helper::rndSeed(seed);
        GameView_Lottery* slots = open();
        ASSERT_NE(slots, nullptr);
        advance(0.1f);
        EXPECT_EQ(text(slots, "douZiLabel"), "Free");
        tap(widget(slots, "spinButtonCallback"));
        EXPECT_EQ(text(slots, "douZiLabel"), std::to_string(band().require_count)) << "the free spin is used up";
        // The result is already known one frame after the pull. It is copied here and compared
        // with the reels once they have stopped.
        const GameModel_LotteryItem result = lottery().lastSpin.result;
        classesSeen.insert(result.id);
        advance(kReelsStopped);
        const std::vector<int> symbols = shown(slots);
        const std::set<int> kinds(symbols.begin(), symbols.end());
        if (result.name == "pea") {
            // Class 3 shows three of a kind, so one kind in all; any other bean win shows a pair
            // and a stranger, so two kinds.
            EXPECT_EQ(kinds.size(), result.id == 3 ? 1u : 2u) << "seed " << seed;
            long alike = 0;
            // Finds the largest group: symbols 4, 2, 4 give 2.
            for (int symbol : symbols)
                alike = std::max(alike, static_cast<long>(std::count(symbols.begin(), symbols.end(), symbol)));
            EXPECT_EQ(alike, result.id == 3 ? 3 : 2);
            // Nothing is taken off for the price, because the spin was free.
            EXPECT_EQ(user().bean, 500 + result.count);
        } else if (result.name == "jewel") {
            // Symbol 8 is the diamond, and a diamond win fills all three reels with it.
            EXPECT_THAT(symbols, ElementsAre(8, 8, 8));
            EXPECT_EQ(user().money, result.count);
        } else {
            EXPECT_EQ(kinds.size(), 3u) << "a miss shows three different symbols";
            EXPECT_EQ(user().bean, 500);
        }
        // The prize layer is missing in one case alone: class 1 with the name "none", which is the
        // miss.
        EXPECT_EQ(slots->getChildByTag(GameView_Lottery::kGiftLayerTag) != nullptr,
                  result.id != 1 || result.name != "none");
        // A win lights the pay line across the middle row, where every reel stops; a miss leaves it dark.
        const engine::Bone* line = payLine(slots);
        ASSERT_NE(line, nullptr);
        const bool win = result.name == "pea" || result.name == "jewel";
        // Picture 0 is the lit line; any other index means dark.
        EXPECT_EQ(line->getPictureIndex() == 0, win) << "seed " << seed;
        const engine::Node* middle = widget(slots, "slot_ctr2");
        const engine::Vec2 row =
            middle->convertToWorldSpace({middle->getContentSize().width / 2, middle->getContentSize().height / 2});
        // The line's origin is compared in world coordinates with the middle of the second reel's
        // window, within 2 units each way.
        const engine::Vec2 at = line->convertToWorldSpace({0, 0});
        EXPECT_NEAR(at.x, row.x, 2);
        EXPECT_NEAR(at.y, row.y, 2);
        EXPECT_TRUE(widget(slots, "spinButtonCallback")->isTouchEnabled());
        // A second object loaded from storage must match the live one, which shows that the spin
        // was saved and not only kept in memory.
        GameModel_Lottery stored;
        stored.load();
        EXPECT_EQ(stored.lotteryCount, lottery().lotteryCount);
        EXPECT_EQ(stored.history, lottery().history);
        // The pool runs against the player: starting from 0, a win of 45 beans leaves it at -45. A
        // diamond win or a miss leaves it at 0.
        EXPECT_EQ(stored.pool, -(user().bean - 500));
    }
    // If a change to the draw makes these seeds miss a class, this fails rather than let that
    // branch go untested.
    EXPECT_THAT(classesSeen, ElementsAre(1, 2, 3)) << "the seeds cover every class";
}

TEST_F(SlotsTest, APaidSpinTakesItsPriceAndTooFewBeansOpenTheBeanShopInstead)
{
    // A last spin at the present moment means that the free one is used up, so the label shows the
    // price.
    lottery().lastSpinTime = static_cast<std::int64_t>(kStartTime);
    always(3); // three diamonds
    GameView_Lottery* slots = open();
    advance(0.1f);
    EXPECT_EQ(text(slots, "douZiLabel"), "30");
    // The price is no lever: the lever alone spins.
    tap(widget(slots, "PricePlate"));
    // The last reel is the one asked, as it is the last to stop.
    EXPECT_FALSE(slots->getReel(2)->isSlotting());
    EXPECT_EQ(lottery().lotteryCount, 0u);
    tap(widget(slots, "spinButtonCallback"));
    EXPECT_TRUE(slots->getReel(2)->isSlotting());
    // A second pull while the reels turn asks for nothing.
    tap(widget(slots, "spinButtonCallback"));
    tap(widget(slots, "PricePlate"));
    // One spin was counted for three further touches, so the locked lever took neither beans nor a
    // count.
    EXPECT_EQ(lottery().lotteryCount, 1u);
    advance(kReelsStopped);
    EXPECT_THAT(shown(slots), ElementsAre(8, 8, 8));
    // 500 less the price of 30. The win is in diamonds and does not touch the beans.
    EXPECT_EQ(user().bean, 470);
    EXPECT_EQ(user().money, 3);
    EXPECT_EQ(slots->getAwardType(), GameView_Lottery::BoxWin);
    // Lets the prize layer finish coming in before its button is tapped.
    advance(0.6f);
    tap(continueButton(slots));
    EXPECT_EQ(slots->getChildByTag(GameView_Lottery::kGiftLayerTag), nullptr);

    // Ten beans do not cover 30. The shop opens, the reels stay still, and neither the beans nor
    // the count of the first spin change.
    user().bean = 10;
    tap(widget(slots, "spinButtonCallback"));
    EXPECT_THAT(opened(), ElementsAre("GameView_Market(0)"));
    EXPECT_FALSE(slots->getReel(0)->isSlotting());
    EXPECT_EQ(text(slots, "label_dj_info"), "1 / 10");
    EXPECT_EQ(user().bean, 10);
}

// The bonus bar moves in whole per cents, rounded down.
TEST_F(SlotsTest, TheBonusBarShowsTheSpinsCountedInWholePerCents)
{
    struct Case
    {
        unsigned count;
        unsigned total;
        float percent;
        const char* label;
    };
    // 1 of 3 is 33.3 and shows 33, 2 of 3 is 66.7 and shows 66, and 39 of 40 is 97.5 and shows 97.
    // A total of 0 must give an empty bar and no division by zero.
    for (const Case& given : {Case{1, 3, 33, "1 / 3"}, Case{2, 3, 66, "2 / 3"}, Case{39, 40, 97, "39 / 40"},
                              Case{3, 3, 100, "3 / 3"}, Case{0, 0, 0, "0 / 0"}}) {
        SCOPED_TRACE(given.label);
        // Set before the machine opens, because the bar is filled from these values as it is
        // built.
        lottery().lotteryCount = given.count;
        lottery().reward.slot_count = given.total;
        GameView_Lottery* slots = open();
        ASSERT_NE(slots, nullptr);
        const auto* bar = dynamic_cast<const engine::ui::LoadingBar*>(widget(slots, "LoadingBar_27"));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), given.percent);
        EXPECT_EQ(text(slots, "label_dj_info"), given.label);
        // Takes this case's machine away before the next one opens.
        slots->removeFromParent();
    }
}

// The price is drawn at 0.8, and at 0.7 of that in the two languages whose prices run long; the lever rests at
// 0.98.
TEST_F(SlotsTest, ThePriceIsScaledByLanguage)
{
    // 0.56 is 0.8 times 0.7.
    const std::pair<const char*, float> cases[] = {{"en", 0.8f}, {"vi", 0.56f}, {"de", 0.56f}, {"ja", 0.8f}};
    for (const auto& [language, scale] : cases) {
        // The language has to be set before opening, as the scale is checked on a freshly built
        // machine.
        model->setLocalLang(language);
        GameView_Lottery* slots = open();
        ASSERT_NE(slots, nullptr);
        EXPECT_FLOAT_EQ(widget(slots, "douZiLabel")->getScale(), scale) << language;
        EXPECT_FLOAT_EQ(widget(slots, "spinButtonCallback")->getScale(), 0.98f) << language;
        slots->removeFromParent();
    }
    model->setLocalLang("en");
}

TEST_F(SlotsTest, AWinThatFillsTheBarIsFollowedByTheBigRewardAndTheBarStartsAgain)
{
    always(2);
    // One short of the ten that fill the bar, so this very spin earns the big reward.
    lottery().lotteryCount = 9;
    // A single entry with a weight of 1001 makes the big reward certain: five diamonds.
    lottery().reward.items = {GameModel_LotteryItem{1, 0, 1001, 5, "jewel", "jewel0 "}};
    GameView_Lottery* slots = open();
    tap(widget(slots, "spinButtonCallback"));
    EXPECT_EQ(text(slots, "label_dj_info"), "10 / 10");
    EXPECT_TRUE(widget(slots, "zuanBg")->isVisible());
    // Checked before any reel has stopped. The spin was free, so the full 45 are added.
    EXPECT_EQ(user().bean, 500 + 45);
    EXPECT_EQ(user().money, 5) << "both wins are granted with the spin";
    advance(kReelsStopped);
    // The fruit win is shown first, although the big reward is already in the wallet.
    EXPECT_EQ(slots->getAwardType(), GameView_Lottery::FruitWin);
    advance(0.5f);
    EXPECT_EQ(prizeCount(slots), "x45");
    // The prize stands unscaled in the middle of the view: its picture 160 wide, its count in the small size at 1.2
    // in the picture's lower right corner, the continue button 300 below.
    {
        const engine::Node* holder = prizeHolder(slots);
        ASSERT_NE(holder, nullptr);
        EXPECT_FLOAT_EQ(holder->getScale(), 1);
        EXPECT_EQ(holder->getPosition(),
                  (engine::Vec2{slots->getContentSize().width / 2, slots->getContentSize().height / 2}));
        const engine::Label* count = prizeLabel(slots);
        ASSERT_NE(count, nullptr);
        // The count is a child of the reward picture, so its position below is measured from the
        // picture's corner.
        const engine::Node* reward = count->getParent();
        EXPECT_FLOAT_EQ(reward->getContentSize().width, 160);
        EXPECT_FLOAT_EQ(count->getFontSize(), 24);
        EXPECT_FLOAT_EQ(count->getScale(), 1.2f);
        // The size used here is the unscaled one: a count 40 wide and 24 high would stand at (140,
        // 12).
        EXPECT_EQ(count->getPosition(),
                  (engine::Vec2{160 - count->getContentSize().width / 2, count->getContentSize().height / 2}));
        // Measured from the holder, which stands at the view's centre, so the button lies 300
        // below the middle of the screen.
        EXPECT_EQ(continueButton(slots)->getPosition(), (engine::Vec2{0, -300}));
        // Where the button stands the machine shows its price, which the button covers whole; the bonus bar, which
        // the player reads beside the prize, stays clear of it.
        const engine::Rect button = continueButton(slots)->getWorldBoundingBox();
        for (const char* part : {"BonusBarBg", "label_dj_info", "zuan"})
            EXPECT_FALSE(button.intersects(widget(slots, part)->getWorldBoundingBox())) << part;
        const engine::Rect plate = widget(slots, "PricePlate")->getWorldBoundingBox();
        EXPECT_TRUE(button.minX() <= plate.minX() && plate.maxX() <= button.maxX());
    }
    // The price under the button is hidden while it stands there; turned, the button stands below the machine.
    const auto priceShows = [&] {
        // The price and its bean must show or hide together, so both are compared before one of
        // them answers for the pair.
        const bool label = widget(slots, "douZiLabel")->isVisible(), bean = widget(slots, "PriceBean")->isVisible();
        EXPECT_EQ(label, bean);
        return label;
    };
    EXPECT_FALSE(priceShows());
    const engine::Size upright = slots->getContentSize();
    // Width and height change places for the turned screen. The upright size was kept so that the
    // machine can be turned back exactly.
    slots->changeSize(upright.height, upright.width, true, 1);
    EXPECT_TRUE(priceShows());
    slots->changeSize(upright.width, upright.height, false, 1);
    EXPECT_FALSE(priceShows());
    // This one tap closes the fruit win, brings up the big reward and starts the count again from
    // 0.
    tap(continueButton(slots));
    EXPECT_FALSE(priceShows()) << "the big reward's button stands there in turn";
    EXPECT_EQ(slots->getAwardType(), GameView_Lottery::BigReward);
    EXPECT_EQ(prizeCount(slots), "x5") << "the big reward shown is the one granted";
    EXPECT_EQ(text(slots, "label_dj_info"), "0 / 10");
    EXPECT_EQ(lottery().lotteryCount, 0u);
    ASSERT_NE(slots->getChildByTag(GameView_Lottery::kGiftLayerTag), nullptr) << "the big reward's own layer";
    advance(0.6f);
    tap(continueButton(slots));
    EXPECT_EQ(slots->getChildByTag(GameView_Lottery::kGiftLayerTag), nullptr);
    EXPECT_TRUE(priceShows());
    // Still five: showing the big reward pays nothing a second time.
    EXPECT_EQ(user().money, 5);
}

TEST_F(SlotsTest, AMissThatFillsTheBarShowsOnlyTheBigReward)
{
    always(1);
    // The shipped big reward is left in place here, because it pays on every draw whatever it
    // turns out to be.
    lottery().lotteryCount = 9;
    GameView_Lottery* slots = open();
    tap(widget(slots, "spinButtonCallback"));
    advance(kReelsStopped);
    const std::vector<int> symbols = shown(slots);
    // Three different symbols prove that the spin itself was a miss, so the layer that follows
    // belongs to the big reward.
    EXPECT_EQ(std::set<int>(symbols.begin(), symbols.end()).size(), 3u);
    EXPECT_EQ(slots->getAwardType(), GameView_Lottery::FruitWin) << "the machine lights as for a fruit win";
    advance(0.6f);
    tap(continueButton(slots));
    // One continue is enough. With no win of its own to show, the spin has no layer before the big
    // reward's.
    EXPECT_EQ(slots->getChildByTag(GameView_Lottery::kGiftLayerTag), nullptr);
    EXPECT_EQ(lottery().lotteryCount, 0u);
}

TEST_F(SlotsTest, TheCloseButtonTakesTheMachineAwayAndAClosedSpinKeepsItsWin)
{
    always(2);
    GameView_Lottery* slots = open();
    // Keeps the machine alive after it leaves the map, so that its parent can still be asked for.
    const engine::Ptr<GameView_Lottery> held = slots;
    EXPECT_EQ(engine::AudioPlayer::instance().musicPath(), app().getAudioPath_sound("slots_bg"));
    tap(widget(slots, "spinButtonCallback"));
    // Closed while the reels are turning; the win was paid at the pull and must survive.
    tap(widget(slots, "closeButtonCallback"));
    // A turn of the screen while the machine slides away does not keep it.
    advance(0.1f);
    // The new size arrives in the middle of the slide, where laying the machine out again could
    // put it back on the screen.
    slots->changeSize(2048, 1152, true, 1);
    advance(1.5f);
    EXPECT_EQ(slots->getParent(), nullptr);
    EXPECT_EQ(engine::AudioPlayer::instance().musicPath(), app().getAudioPath_sound("bg_1")) << "the map's tune";
    EXPECT_EQ(user().bean, 545);
    advance(0.5f);
    // The map's own bar has to catch up with the win although no prize was ever shown.
    EXPECT_EQ(dynamic_cast<MapScene*>(screen())->getTopMenu()->getBeanObj()->getString(), "545") << "the map's bar";
    // The back key reaches the machine through the map that holds it.
    const engine::Ptr<GameView_Lottery> second = slots = open();
    // The key goes to the parent, which is the map, and the map has to hand it to the machine on
    // top.
    dynamic_cast<Abs_MGF_UI_View*>(slots->getParent())->onKeyBack();
    advance(1.5f);
    EXPECT_EQ(slots->getParent(), nullptr);
    EXPECT_THAT(opened(), IsEmpty()) << "the map opened no settings in its place";
    // The next screen counts its reels' stops from the first.
    slots = open();
    // The spin before was cut off with its reels still turning. If that left a count of stopped
    // reels behind, this lever would be freed too early or not at all.
    tap(widget(slots, "spinButtonCallback"));
    advance(kReelsStopped);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(slots->getReel(i)->isSlotting());
    EXPECT_TRUE(widget(slots, "spinButtonCallback")->isTouchEnabled());
}

TEST_F(SlotsTest, LeavingBeforeThePrizesContinueStillShowsTheMapTheWinAndLeavesAFullBarForTheNextSpin)
{
    always(2);
    lottery().lotteryCount = 9;
    lottery().reward.items = {GameModel_LotteryItem{1, 0, 1001, 5, "jewel", "jewel0 "}};
    GameView_Lottery* slots = open();
    const engine::Ptr<GameView_Lottery> held = slots;
    // Taken while the machine still has a parent, since it has none after it closes.
    auto* map = dynamic_cast<MapScene*>(slots->getParent());
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getTopMenu(), nullptr);
    tap(widget(slots, "spinButtonCallback"));
    // Late enough for the prize layer to be up, yet its continue is never pressed.
    advance(kReelsStopped + 0.6f);
    ASSERT_NE(slots->getChildByTag(GameView_Lottery::kGiftLayerTag), nullptr) << "the fruit win's layer is up";
    map->onKeyBack();
    advance(1.5f);
    EXPECT_EQ(slots->getParent(), nullptr);
    // Both wins reach the map's bar: 500 + 45 beans and the five diamonds.
    EXPECT_EQ(map->getTopMenu()->getBeanObj()->getString(), "545");
    EXPECT_EQ(map->getTopMenu()->getDiamondObj()->getString(), "5");
    EXPECT_EQ(user().money, 5) << "the big reward was paid with the spin";
    // The count was not started again: the machine opens full, and the next spin counts from 1.
    EXPECT_EQ(lottery().lotteryCount, 10u);
    slots = open();
    EXPECT_EQ(text(slots, "label_dj_info"), "10 / 10");
    EXPECT_TRUE(widget(slots, "zuanBg")->isVisible());
    // Makes the next spin free again, so that the price plays no part.
    lottery().lastSpinTime = 0;
    tap(widget(slots, "spinButtonCallback"));
    // A full bar starts over with the spin itself, from 10 straight to 1, not to 11.
    EXPECT_EQ(text(slots, "label_dj_info"), "1 / 10");
}

TEST_F(SlotsTest, AMachineClosedBeforeItsPrizeSheetCameLetsTheSheetGoAllTheSame)
{
    // The fixture loaded both sheets at once; here the prize sheet is left to come in the background, and the
    // machine is gone before the decoded picture reaches the main thread.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    engine::TextureCache& textures = engine::TextureCache::instance();
    // Both the frames and their picture have to go. With either still in its cache there might be
    // nothing left to load in the background.
    frames.removeSpriteFramesFromFile("lottery.plist");
    textures.removeTextureForKey("lottery.png");
    engine::WeakPtr<Abs_MGF_UI_View> gone;
    {
        const engine::Ptr<Abs_MGF_UI_View> slots = GameView_Lottery::createMe("");
        ASSERT_TRUE(slots);
        // The weak pointer does not keep the machine alive, so it can tell whether the machine was
        // destroyed. The owning one ends with this block.
        gone = engine::WeakPtr<Abs_MGF_UI_View>(slots.get());
    }
    // References waiting in the pool or in the view manager would keep the machine alive, so both
    // are emptied before the check.
    engine::ReleasePool::instance().drain();
    MGF_Mgr_DynamicView::autoDeleteView();
    ASSERT_FALSE(gone.lock()) << "destroyed before its sheets came";

    // Time for the decoded picture to arrive with nobody waiting for it. It must be let go, not
    // left in the caches.
    advance(0.1f);
    EXPECT_FALSE(frames.isSheetLoaded("lottery.plist"));
    EXPECT_EQ(textures.getTextureForKey(engine::files::fullPath("lottery.png")), nullptr);
    EXPECT_TRUE(frames.isSheetLoaded("slotsBg.plist")) << "the reels' sheet stays, as it always does";
}

TEST_F(SlotsTest, AMachineWithoutItsReelHoldersBuildsNoReelsAndItsLeverStaysStill)
{
    // The lever and the close button, but nowhere to put the reels.
    const test::TempFolder layout;
    // Has the file name the machine loads, so it takes the place of the shipped layout. The
    // holders slot_ctr1 and its fellows are left out.
    layout.write("Lotter0528_1.json", R"({"format": "layout", "size": [720, 1280], "root": {
        "type": "panel", "name": "Root", "size": [720, 1280], "children": [
          { "type": "panel", "name": "bottomPanel", "size": ["100%", "100%"] },
          { "type": "panel", "name": "upPanel", "size": ["100%", "100%"], "children": [
            { "type": "button", "name": "spinButtonCallback", "normal": "slots_lever.png", "position": [678, 770] },
            { "type": "button", "name": "closeButtonCallback", "normal": "slots_close.png", "position": [650, 1215] }
          ] } ] } })");
    engine::files::addSearchPath(layout.path().string(), true);
    const test::LogCapture log;
    GameView_Lottery* slots = open();
    ASSERT_NE(slots, nullptr);
    const engine::Ptr<GameView_Lottery> held = slots;
    // One more frame, so that the step that builds the reels has run and its message is in the
    // log.
    advance(1.f / 60);
    EXPECT_TRUE(log.contains("slotsLayersCreate slot_ctr1 is missing"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slots->getReel(i), nullptr);
    // Compared after a full spin's time, so a lever that took its price without turning anything
    // would be noticed.
    const int beans = user().bean;
    tap(widget(slots, "spinButtonCallback"));
    advance(kReelsStopped);
    EXPECT_EQ(user().bean, beans);
    EXPECT_EQ(lottery().lotteryCount, 0u) << "no spin was asked for";
    // Even without reels the machine must close in the usual way, or the player could not get back
    // to the map.
    tap(widget(slots, "closeButtonCallback"));
    advance(1.5f);
    EXPECT_EQ(slots->getParent(), nullptr);
}

} // namespace
