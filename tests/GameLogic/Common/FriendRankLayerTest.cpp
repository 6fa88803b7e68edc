/*
 * Checks the strip that shows either a ranking of friends or a panel offering the login. In the
 * fixture's tests the friends and the login state are set on the shared GameData first, then show
 * builds and lays out a strip, and rows reads the list back as text; a posted notify_fb_connect
 * can turn one state into the other. The last test does without the fixture: it runs the game with
 * its shipped pictures in ten languages and measures each word against the stitching found in the
 * band picture's pixels.
 */
#include "GameLogic/Common/FriendRankLayer.h"

#include "GameLogic/Common/Friend_Node.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

// The strip and the friends' records must name the same level. The fixture reaches the level after
// it, which makes this one passed; reaching just this level leaves it unpassed.
constexpr int kLevel = 4;

class FriendRankLayerTest : public test::ScreenFixture
{
protected:
    FriendRankLayerTest()
    {
        for (const char* name : {"rank_band.png", "icon_facebook.png", "20zuan.png", "pink_box.png", "blue_box.png",
                                 "icon_yellow.png", "icon_blue.png", "friend_default.png"})
            addFrame(name, {60, 60});
        // GameData is a single shared instance, so the login hook and the friends of an earlier
        // test would otherwise still be there.
        data().setHooks({});
        data().GetUserData()->friends.clear();
        reach(kLevel + 1);
    }

    static GameData& data() { return *GameData::getInstance(); }
    // Replaces the whole set of hooks, not just this one. It tells no strip about the change: that
    // takes a new layout or a notify_fb_connect. The value is captured by copy because the hook
    // outlives this call.
    static void logIn(bool on)
    {
        GameDataHooks hooks;
        hooks.socialAuthorized = [on] { return on; };
        data().setHooks(std::move(hooks));
    }
    /// A friend who played the level with that score.
    static void addFriend(const std::string& name, int score)
    {
        // The score counts only through a record for kLevel, so the friend gets one passed level
        // with that id. Friends may be added in any order, since ranking them is the strip's work.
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
    // The level, the parent and the size are set before resetPos, which lays the strip out for the
    // size it has at that moment. Each call adds another strip to the screen, and the pointer is
    // good only while the strip stays there.
    FriendRankLayer* show(engine::Size size = {720, 270})
    {
        FriendRankLayer* strip = FriendRankLayer::create();
        strip->setCheckId(kLevel);
        screen()->addChild(strip);
        strip->setContentSize(size);
        strip->resetPos(1.0f);
        return strip;
    }
    // Writes each row as rank, name, score and rank label, with "-" where a row has no such label:
    // "1 Bob 1500 -". An empty name leaves two spaces in a row, as in "3  1000 3".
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
    // 1000 falls between Cid's 1200 and Ann's 900, so the player must come third although the
    // friends were added in another order.
    data().getCheckpointFromUserData(kLevel)->score = 1000;
    FriendRankLayer* strip = show();
    // The player's own row, third here, carries the social name, which this player has not got.
    EXPECT_TRUE(strip->isVisible());
    EXPECT_FALSE(strip->getConnectPanel()->isVisible());
    // The best row has no rank label, which is why the first entry ends in "-" while the others
    // repeat their number.
    EXPECT_THAT(rows(strip), ElementsAre("1 Bob 1500 -", "2 Cid 1200 2", "3  1000 3", "4 Ann 900 4"));
    EXPECT_EQ(strip->getList()->getDirection(), engine::ui::ScrollView::Direction::Horizontal);
    // Laid out again, the rows are built afresh, not added to.
    strip->resetPos(1.0f);
    EXPECT_EQ(rows(strip).size(), 4u);
}

TEST_F(FriendRankLayerTest, LeavesOutThePlayerUntilTheLevelIsPassedAndHidesWithNoRows)
{
    logIn(true);
    // Reached but not yet passed, the level gives the player no row of their own, so Ann stands
    // alone.
    reach(kLevel);
    addFriend("Ann", 900);
    EXPECT_THAT(rows(show()), ElementsAre("1 Ann 900 -"));

    data().GetUserData()->friends.clear();
    // With no friends and no row for the player there is nothing to list, and the whole strip
    // hides, not only its list.
    EXPECT_FALSE(show()->isVisible());
}

TEST_F(FriendRankLayerTest, OffersTheLoginWithTheRewardMarkUntilTheRewardIsGiven)
{
    logIn(false);
    FriendRankLayer* strip = show();
    EXPECT_TRUE(strip->getConnectPanel()->isVisible());
    EXPECT_FALSE(strip->getList()->isVisible());
    EXPECT_TRUE(strip->getRewardMark()->isVisible());

    // The flag is checked on a newly shown strip, not on the one built before it was set.
    data().socialRewardGot = true;
    EXPECT_FALSE(show()->getRewardMark()->isVisible());
}

TEST_F(FriendRankLayerTest, TurnsIntoTheListOnASuccessfulLoginAndWarnsOnAFailedOne)
{
    logIn(false);
    addFriend("Ann", 900);
    FriendRankLayer* strip = show();
    advance(0.3f);

    // These two answers together may open only one alert, and neither may take the connect panel
    // away.
    app().postNotify("notify_fb_connect", "", true);
    app().postNotify("notify_fb_connect", "0", true);
    EXPECT_THAT(opened(), ElementsAre("AlertPanel(3)"));
    EXPECT_TRUE(strip->getConnectPanel()->isVisible());

    opened().clear();
    // The hook has to report the login before the answer "1" is posted, because the strip turns to
    // its list while handling that notice. The player's own row comes last, with no name and a
    // score of 0.
    logIn(true);
    app().postNotify("notify_fb_connect", "1", true);
    EXPECT_THAT(opened(), ElementsAre("AlertPanel(1)"));
    EXPECT_FALSE(strip->getConnectPanel()->isVisible());
    EXPECT_THAT(rows(strip), ElementsAre("1 Ann 900 -", "2  0 2"));

    // Off the screen it hears nothing more.
    strip->removeFromParent();
    // Emptied after the strip has left the screen, so that whatever is found afterwards can only
    // come from the last post.
    opened().clear();
    app().postNotify("notify_fb_connect", "0", true);
    EXPECT_TRUE(opened().empty());
}

// The connect panel's parts stand where the strip's size puts them, across the bottom or down the side.
TEST_F(FriendRankLayerTest, LaysTheConnectPanelOutForTheOrientation)
{
    logIn(false);
    // Replaces the fixture's square frames with sizes whose width and height differ, so that a
    // mix-up of the two scales would show. The expected 720 / 400 and 270 / 300 rest on these
    // numbers.
    addFrame("rank_band.png", {400, 300});
    addFrame("icon_facebook.png", {120, 120});
    FriendRankLayer* strip = show({720, 270});
    const engine::Sprite* band = strip->getBackground();
    EXPECT_FLOAT_EQ(band->getScaleX(), 720.f / 400);
    // Half of the picture's 300 is 150 points of height. The band's centre lies at 67.5, a quarter
    // of the strip's 270.
    EXPECT_FLOAT_EQ(band->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(band->getRotation(), 0);
    EXPECT_EQ(band->getPosition(), engine::Vec2(360, 67.5f));
    // The places are counted from the strip's middle, (360, 135), which puts the title's holder at
    // (210, 95). It is the label's parent that is placed, so the parent is what gets read.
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
    EXPECT_EQ(strip->getList()->getPosition(), engine::Vec2(360, 67.5f)) << "centred on the ribbon";

    // Both the director and the app are told of the new window before the strip is laid out again;
    // a new content size alone would not make it a landscape screen.
    engine::Director::instance().setFrameSize({1280, 720});
    app().onChangeScreenSize(1280, 720, true, engine::Director::instance().getRunningScene());
    strip->setContentSize({270, 720});
    strip->resetPos(1.0f);
    EXPECT_FLOAT_EQ(band->getScaleX(), 720.f / 400);
    // Turned by -90 degrees, the band has its picture's height across the strip's width of 270.
    // The scale is 0.9 * 0.8 = 0.72, so 216 of the 270 points are covered, while the picture's
    // width runs along the 720.
    EXPECT_FLOAT_EQ(band->getScaleY(), 270.f / 300 * 0.8f);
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
    // show has already laid the strip out once, so this is the second time. The title must come to
    // 0.6 * 0.7 = 0.42 again; a layout that started from the current scale would arrive at 0.294.
    strip->resetPos(1.0f);
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.42f);
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getScaleX(), 0.7f) << "laid out twice, not shrunk twice";

    engine::Director::instance().setFrameSize({1280, 720});
    app().onChangeScreenSize(1280, 720, true, engine::Director::instance().getRunningScene());
    strip->setContentSize({270, 720});
    strip->resetPos(1.0f);
    // In landscape the title returns to its full 0.6, while the tips stay at the 0.7 given to them
    // in portrait.
    EXPECT_FLOAT_EQ(strip->getTitleLabel()->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(strip->getTipsLabel()->getScaleX(), 0.7f) << "the tips keep the scale they had";
    app().m_pModel->setLocalLang("en");
}

TEST_F(FriendRankLayerTest, FollowsTheLanguageInPortraitOnly)
{
    logIn(false);
    app().m_pModel->setLocalLang("th");
    FriendRankLayer* strip = show();
    // The expected words come from the same table as the strip's, so a changed translation does
    // not break the test. What is checked is the choice of key: title_th and tips_th2 in portrait,
    // the plain title in landscape.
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
    // Counts the long name's row. Without this count the test would pass even if that row were
    // missing, as the other names only have to keep their size.
    int shrunk = 0;
    for (const auto& item : strip->getList()->getItems()) {
        const auto* row = dynamic_cast<const Friend_Node*>(item.get());
        const engine::Label* name = row->getNameLabel();
        const engine::Rect box = name->getBoundingBox();
        SCOPED_TRACE(name->getString());
        // Half a point is allowed on either side for rounding.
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
    // Compared in world space, because the name and the strip have different parents.
    EXPECT_GE(first->getNameLabel()->getWorldBoundingBox().minX() - strip->getWorldBoundingBox().minX(), 20);
}

/// The band's lines of stitching as the shipped picture has them: the highest row of the lower line and the lowest row
/// of the upper one, bottom up in the picture's own points, which is where the band's words must keep between.
struct Stitching
{
    // The defaults stand for nothing found, as a real line has its top at 0 or higher.
    float lowerTop = -1, upperBottom = -1;
    // Both lines must have been seen. A search starts with upperBottom one above the height, so a
    // picture with only a lower line fails the second condition, and one with only an upper line
    // fails the first.
    bool found(float height) const { return lowerTop >= 0 && upperBottom <= height && lowerTop < upperBottom; }
};

Stitching findStitching(const engine::SpriteFrame& frame)
{
    // Undrawn, the sheet's texture keeps its pixels.
    const engine::Texture* texture = frame.getTexture();
    // The sums below take one texel for one point and the rows as lying straight. A shrunk texture
    // or a rotated or scaled frame would give wrong heights, so these cases return the empty
    // result, as does a texture without pixels.
    if (!texture || texture->getPixels().empty() || texture->getShrink() != 1 || frame.isRotated() ||
        frame.getScale() != 1)
        return {};
    const std::vector<std::uint8_t>& pixels = texture->getPixels();
    const engine::Rect rect = frame.getRect();
    const float height = frame.getOriginalSize().height;
    // The frame may be a trimmed part of its picture, placed by the offset between their centres.
    // With a picture 300 high, an offset of 10 and a part 200 high, the part begins at 150 + 10 -
    // 100 = 60.
    const float bottom = height / 2 + frame.getOffset().y - rect.size.height / 2;
    // Starts outside the picture on both sides, so that the first row found on either side
    // replaces the mark.
    Stitching found{-1, height + 1};
    for (int row = 0; row < static_cast<int>(rect.size.height); ++row) {
        int cream = 0;
        for (int column = 0; column < static_cast<int>(rect.size.width); ++column) {
            // Rows follow one another over the full width of the sheet, not of the frame, and each
            // pixel has four bytes.
            const std::size_t at = 4 * (static_cast<std::size_t>(rect.minY() + row) * texture->getPixelsWide() +
                                        static_cast<std::size_t>(rect.minX() + column));
            const std::uint8_t* p = &pixels[at];
            // Adds 1 for a light, warm and nearly opaque pixel. Blue has the lowest limit, which
            // lets cream through as well as white.
            cream += p[0] > 220 && p[1] > 200 && p[2] > 170 && p[3] > 200;
        }
        // A stitched row is dashed: a good part of it is thread.
        if (cream < rect.size.width / 4)
            continue;
        // Rows run from the top down while heights are counted from the bottom up. In the example
        // above, row 0 has its middle at 60 + 200 - 0.5 = 259.5. The half points added or taken
        // away below turn a row's middle into the edge that faces the words.
        const float y = bottom + rect.size.height - row - 0.5f;
        if (y < height / 2)
            found.lowerTop = std::max(found.lowerTop, y + 0.5f);
        else
            found.upperBottom = std::min(found.upperBottom, y - 0.5f);
    }
    return found;
}

/// Where a node's box lies across the band, bottom up in the band picture's points.
std::pair<float, float> acrossBand(const engine::Node& node, const engine::Sprite& band)
{
    // The world box is upright but the band may be turned by -90 degrees, so which corner lies
    // lowest across it depends on the turn. Converting all four corners and taking the extremes
    // works either way, and the result is in the picture's unscaled points.
    const engine::Rect box = node.getWorldBoundingBox();
    float low = 1e9f, high = -1e9f;
    for (const engine::Vec2 corner : {box.origin, engine::Vec2{box.maxX(), box.minY()},
                                      engine::Vec2{box.minX(), box.maxY()}, engine::Vec2{box.maxX(), box.maxY()}}) {
        const float y = band.convertToNodeSpace(corner).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return {low, high};
}

// The band's title and text, and the friends' names and scores, stand on its ribbon between the two lines of
// stitching and on the screen: at both owners' sizes (the level-start dialog's 270, the result's 300), across the
// bottom and down the side, in every language, each word whole on its line. The stitching is read from the shipped
// picture itself.
TEST(FriendRankBandTest, KeepsEveryWordBetweenTheRibbonsStitching)
{
    for (const char* locale :
         {"en_US", "de_DE", "es_ES", "pt_BR", "vi_VN", "th_TH", "ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        // A new game is started for each language, as the locale is given at the start.
        test::GameHarness game({.locale = locale});
        game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
        GameData& data = *GameData::getInstance();
        data.setHooks({});
        // Two window shapes, two band sizes and both login states make eight layouts for each
        // language.
        for (const engine::Size pixels : {engine::Size{540, 960}, engine::Size{960, 540}})
            for (const float owner : {270.f, 300.f})
                for (const bool loggedIn : {false, true}) {
                    SCOPED_TRACE(testing::Message() << pixels.width << "x" << pixels.height << ", band " << owner
                                                    << (loggedIn ? ", the list" : ", the connect panel"));
                    // Comes before the strip is made and before the visible size is read, since
                    // both have to belong to the new window.
                    game.resize(pixels);
                    GameDataHooks hooks;
                    hooks.socialAuthorized = [loggedIn] { return loggedIn; };
                    data.setHooks(std::move(hooks));
                    auto friendOf = std::make_shared<Friend>();
                    friendOf->id = "fb-Juniper";
                    friendOf->name = "Juniper";
                    friendOf->isPlayer = true;
                    friendOf->friendData = std::make_unique<FriendData>();
                    auto record = std::make_shared<CheckPoint>();
                    record->id = kLevel;
                    record->score = 3900;
                    record->pass = true;
                    friendOf->friendData->checkPoints.push_back(record);
                    // Assigned, not appended, so that each round has exactly one friend and the
                    // list is expected to have exactly one row.
                    data.GetUserData()->friends = {friendOf};

                    FriendRankLayer* strip = FriendRankLayer::create();
                    strip->setCheckId(kLevel);
                    engine::Director::instance().getRunningScene()->addChild(strip);
                    const engine::Size visible = engine::Director::instance().getVisibleSize();
                    // The second argument is true for an upright view, as with 540 by 960, which
                    // puts the band across the bottom; otherwise it runs down the side.
                    strip->placeIn(visible, visible.width < visible.height, owner);
                    const engine::Sprite* band = strip->getBackground();
                    ASSERT_NE(band, nullptr);
                    const engine::SpriteFrame* frame = band->getSpriteFrame();
                    ASSERT_NE(frame, nullptr);
                    const Stitching stitching = findStitching(*frame);
                    // An unreadable picture leaves both limits at -1, which the comparisons below
                    // could not use, so the test stops here with its own message.
                    ASSERT_TRUE(stitching.found(frame->getOriginalSize().height)) << "no stitching in the picture";

                    std::vector<const engine::Label*> words;
                    if (loggedIn) {
                        ASSERT_EQ(strip->getList()->getItems().size(), 1u);
                        const auto* row = dynamic_cast<const Friend_Node*>(strip->getList()->getItems()[0].get());
                        ASSERT_NE(row, nullptr);
                        words = {row->getNameLabel(), row->getScoreLabel()};
                    } else {
                        words = {strip->getTitleLabel(), strip->getTipsLabel()};
                    }
                    for (const engine::Label* word : words) {
                        SCOPED_TRACE(word->getString());
                        // Both ends are in the band picture's own points, like the stitching, so
                        // the same comparison serves for each band size and for both directions.
                        const auto [low, high] = acrossBand(*word, *band);
                        EXPECT_GT(low, stitching.lowerTop);
                        EXPECT_LT(high, stitching.upperBottom);
                        // Across the bottom the ribbon reaches almost to the screen's edge: the scores stay on it.
                        EXPECT_GE(word->getWorldBoundingBox().minY(), 0);
                        // Down the side the title has 200 points a line: a longer word would be cut in two.
                        EXPECT_EQ(word->getTextLayout().brokenWords, 0);
                    }
                    // Takes the strip off before the next round, which adds its own to the running
                    // scene.
                    strip->removeFromParent();
                }
    }
}

} // namespace
