#include "GameLogic/Common/FriendRankLayer.h"

#include "GameLogic/Common/Friend_Node.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/GameLogic/Common/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr int kLevel = 4;

class FriendRankLayerTest : public test::ScreenFixture
{
protected:
    FriendRankLayerTest()
    {
        for (const char* name : {"panelbar_9.png", "icon_facebook.png", "20zuan.png", "pink_box.png", "blue_box.png",
                                 "icon_yellow.png", "icon_blue.png", "friend_default.png"})
            addFrame(name, {60, 60});
        data().setHooks({});
        data().GetUserData()->friends.clear();
        reach(kLevel + 1);
    }

    static GameData& data() { return *GameData::getInstance(); }
    static void logIn(bool on)
    {
        GameDataHooks hooks;
        hooks.socialAuthorized = [on] { return on; };
        data().setHooks(std::move(hooks));
    }
    /// A friend who played the level with that score.
    static void addFriend(const std::string& name, int score)
    {
        auto f = std::make_shared<Friend>();
        f->id = "fb-" + name;
        f->name = name;
        f->isPlayer = true;
        f->friendData = std::make_unique<FriendData>();
        auto level = std::make_shared<CheckPoint>();
        level->id = kLevel;
        level->score = score;
        level->pass = true;
        f->friendData->checkPoints.push_back(level);
        data().GetUserData()->friends.push_back(f);
    }
    FriendRankLayer* show(engine::Size size = {720, 270})
    {
        FriendRankLayer* strip = FriendRankLayer::create();
        strip->setCheckId(kLevel);
        screen()->addChild(strip);
        strip->setContentSize(size);
        strip->resetPos(1.0f);
        return strip;
    }
    static std::vector<std::string> rows(const FriendRankLayer* strip)
    {
        std::vector<std::string> out;
        for (const auto& item : strip->getList()->getItems()) {
            const auto* row = dynamic_cast<const Friend_Node*>(item.get());
            out.push_back(std::to_string(row->getRank()) + " " + row->getNameLabel()->getString() + " " +
                          row->getScoreLabel()->getString() + " " +
                          (row->getRankLabel() ? row->getRankLabel()->getString() : "-"));
        }
        return out;
    }
};

TEST_F(FriendRankLayerTest, RanksFriendsAndThePassedPlayerBestFirst)
{
    logIn(true);
    addFriend("Ann", 900);
    addFriend("Bob", 1500);
    addFriend("Cid", 1200);
    data().getCheckpointFromUserData(kLevel)->score = 1000;
    FriendRankLayer* strip = show();
    // The player's own row, third here, carries the social name, which this player has not got.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(strip->getConnectPanel()->isVisible());
    EXPECT_THAT(rows(strip), ElementsAre("1 Bob 1500 -", "2 Cid 1200 2", "3  1000 3", "4 Ann 900 4"));
    EXPECT_EQ(strip->getList()->getDirection(), engine::ui::ScrollView::Direction::Horizontal);
    // Laid out again, the rows are built afresh, not added to.
    strip->resetPos(1.0f);
    EXPECT_EQ(rows(strip).size(), 4u);
}

TEST_F(FriendRankLayerTest, LeavesOutThePlayerUntilTheLevelIsPassedAndHidesWithNoRows)
{
    logIn(true);
    reach(kLevel);
    addFriend("Ann", 900);
    EXPECT_THAT(rows(show()), ElementsAre("1 Ann 900 -"));

    data().GetUserData()->friends.clear();
    EXPECT_FALSE(show()->isVisible());
}

TEST_F(FriendRankLayerTest, OffersTheLoginWithTheRewardMarkUntilTheRewardIsGiven)
{
    logIn(false);
    FriendRankLayer* strip = show();
    EXPECT_TRUE(strip->getConnectPanel()->isVisible());
    EXPECT_FALSE(strip->getList()->isVisible());
    EXPECT_TRUE(strip->getRewardMark()->isVisible());

    data().socialRewardGot = true;
    EXPECT_FALSE(show()->getRewardMark()->isVisible());
}

TEST_F(FriendRankLayerTest, TurnsIntoTheListOnASuccessfulLoginAndWarnsOnAFailedOne)
{
    logIn(false);
    addFriend("Ann", 900);
    FriendRankLayer* strip = show();
    advance(0.3f);

    app().postNotify("notify_fb_connect", "", true);
    app().postNotify("notify_fb_connect", "0", true);
    EXPECT_THAT(opened(), ElementsAre("AlertPanel(3)"));
    EXPECT_TRUE(strip->getConnectPanel()->isVisible());

    opened().clear();
    logIn(true);
    app().postNotify("notify_fb_connect", "1", true);
    EXPECT_THAT(opened(), ElementsAre("AlertPanel(1)"));
    EXPECT_FALSE(strip->getConnectPanel()->isVisible());
    EXPECT_THAT(rows(strip), ElementsAre("1 Ann 900 -", "2  0 2"));

    // Off the screen it hears nothing more.
    strip->removeFromParent();
    opened().clear();
    app().postNotify("notify_fb_connect", "0", true);
    EXPECT_TRUE(opened().empty());
}

// The connect panel's parts stand where the strip's size puts them, across the bottom or down the side.
TEST_F(FriendRankLayerTest, LaysTheConnectPanelOutForTheOrientation)
{
    logIn(false);
    addFrame("panelbar_9.png", {400, 150});
    addFrame("icon_facebook.png", {120, 120});
    FriendRankLayer* strip = show({720, 270});
    const engine::Sprite* band = strip->getBackground();
    EXPECT_FLOAT_EQ(band->getScaleX(), 720.f / 400);
    EXPECT_FLOAT_EQ(band->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(band->getRotation(), 0);
    EXPECT_EQ(band->getPosition(), engine::Vec2(360, 67.5f));
    EXPECT_EQ(strip->getTitleLabel()->getParent()->getPosition(), engine::Vec2(360 - 150, 135 - 40));
    EXPECT_EQ(strip->getTipsLabel()->getParent()->getPosition(), engine::Vec2(360 - 77, 135 - 100));
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getMaxLineWidth(), 700);
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.6f);
    // Both lines are the game's black-outlined labels.
    for (const engine::Label* label : {strip->getTitleLabel(), strip->getTipsLabel()})
        EXPECT_EQ(label->getOutlineColor(), (engine::Color4B{0, 0, 0, 180}));
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getMaxLineWidth(), 700);
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(strip->getConnectButton()->getScaleX(), 1.0f);
    EXPECT_EQ(strip->getConnectButton()->getPosition(), engine::Vec2(360 + 240, 135 - 70));
    EXPECT_EQ(strip->getList()->getPosition(), engine::Vec2(360, 67.5f + 30)) << "lifted, to keep the scores on screen";

    engine::Director::instance().setFrameSize({1280, 720});
    app().onChangeScreenSize(1280, 720, true, engine::Director::instance().getRunningScene());
    strip->setContentSize({270, 720});
    strip->resetPos(1.0f);
    EXPECT_FLOAT_EQ(band->getScaleX(), 720.f / 400);
    EXPECT_FLOAT_EQ(band->getScaleY(), 270.f / 150 * 0.8f);
    EXPECT_FLOAT_EQ(band->getRotation(), -90);
    EXPECT_EQ(band->getPosition(), engine::Vec2(135, 360));
    EXPECT_EQ(strip->getTitleLabel()->getParent()->getPosition(), engine::Vec2(135, 480));
    EXPECT_EQ(strip->getTipsLabel()->getParent()->getPosition(), engine::Vec2(135, 340));
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getMaxLineWidth(), 200);
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.6f) << "wrapped, not shrunk";
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getMaxLineWidth(), 180);
    EXPECT_FLOAT_EQ(strip->getConnectButton()->getScaleX(), 0.6f);
    EXPECT_EQ(strip->getConnectButton()->getPosition(), engine::Vec2(270 - 60 - 40, 200));
    EXPECT_EQ(strip->getList()->getPosition(), engine::Vec2(135, 360));
}

TEST_F(FriendRankLayerTest, GermanSetsItsWordsSmallerInPortraitOnly)
{
    logIn(false);
    app().m_pModel->setLocalLang("de");
    FriendRankLayer* strip = show();
    strip->resetPos(1.0f);
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.42f);
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getScaleX(), 0.7f) << "laid out twice, not shrunk twice";

    engine::Director::instance().setFrameSize({1280, 720});
    app().onChangeScreenSize(1280, 720, true, engine::Director::instance().getRunningScene());
    strip->setContentSize({270, 720});
    strip->resetPos(1.0f);
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getScaleX(), 0.7f) << "the tips keep the scale they had";
    app().m_pModel->setLocalLang("en");
}

TEST_F(FriendRankLayerTest, FollowsTheLanguageInPortraitOnly)
{
    logIn(false);
    app().m_pModel->setLocalLang("th");
    FriendRankLayer* strip = show();
    EXPECT_EQ(strip->getTitleLabel()->getString(), GameUtils::localText("dlg_fb_tips", "title_th"));
    EXPECT_EQ(strip->getTipsLabel()->getString(), GameUtils::localText("dlg_fb_tips", "tips_th2"));

    engine::Director::instance().setFrameSize({1280, 720});
    app().onChangeScreenSize(1280, 720, true, engine::Director::instance().getRunningScene());
    strip->setContentSize({270, 720});
    strip->resetPos(1.0f);
    EXPECT_EQ(strip->getTitleLabel()->getString(), GameUtils::localText("dlg_fb_tips", "title"));
    EXPECT_EQ(strip->getList()->getDirection(), engine::ui::ScrollView::Direction::Vertical);
}

// Every name keeps to one line within its row, clear of the score beneath.
TEST_F(FriendRankLayerTest, KeepsEachNameOnOneLineWithinItsRowAboveTheScore)
{
    logIn(true);
    addFriend("Al", 200);
    addFriend("Hazel Thornbury Fairweather", 300);
    const FriendRankLayer* strip = show();
    int shrunk = 0;
    for (const auto& item : strip->getList()->getItems()) {
        const auto* row = dynamic_cast<const Friend_Node*>(item.get());
        const engine::Label* name = row->getNameLabel();
        const engine::Rect box = name->getBoundingBox();
        SCOPED_TRACE(name->getString());
        EXPECT_GE(box.minX(), -0.5f);
        EXPECT_LE(box.maxX(), Friend_Node::kWidth + 0.5f);
        EXPECT_FALSE(box.intersects(row->getScoreLabel()->getBoundingBox()));
        // The name's one line, as wide as its letters, drawn at the label's scale.
        engine::Label* line = engine::Label::createWithTTF(name->getString(), name->getFontName(), name->getFontSize(),
                                                           {}, engine::TextAlign::Centre);
        ASSERT_NE(line, nullptr);
        // Inside the row with room to spare on either side, so that the first row's name keeps off the screen's edge.
        EXPECT_LE(line->getContentSize().width * name->getScaleX(),
                  Friend_Node::kWidth - 2 * Friend_Node::kNameInset + 0.5f);
        if (name->getString() == "Hazel Thornbury Fairweather") {
            EXPECT_LT(name->getScaleX(), 0.6f);
            ++shrunk;
        } else {
            EXPECT_FLOAT_EQ(name->getScaleX(), 0.6f) << "a name that fits keeps its size";
        }
    }
    EXPECT_EQ(shrunk, 1);
    // The first name, however long, begins well inside the strip, which spans the screen.
    const auto* first = dynamic_cast<const Friend_Node*>(strip->getList()->getItems().front().get());
    EXPECT_GE(first->getNameLabel()->getWorldBoundingBox().minX() - strip->getWorldBoundingBox().minX(), 20);
}

} // namespace
