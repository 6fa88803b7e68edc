/*
 * Checks the friends' pictures beside the map points: who is shown where, how a pile of them
 * spreads after a tap, and when they are rebuilt. Friends are put straight into the shared user
 * data, the login is a hook that says yes, and the map is then opened to make one ImageSprite for
 * each point. Without a login the map has no pictures at all, so the order of logIn and showMap
 * decides what a case starts from. Later changes reach the pictures through notifications.
 */
#include "GameLogic/MapScene/ImageSprite.h"

#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "tests/GameLogic/Common/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class FriendsPicturesTest : public test::ScreenFixture
{
protected:
    FriendsPicturesTest()
    {
        // Replaces the shared list of points with eight of them, the number of pictures that the
        // first case counts.
        ScenePointList::instance().assign(line(8, 300));
        addFrame("levelhead2.png", {80, 96});
        addFrame("friend_default.png", {60, 60});
        GameData::getInstance()->startGameNum = 1;
        GameData::getInstance()->setHooks({});
        // The user data is shared, so friends added by an earlier case are cleared away; the empty
        // hooks likewise undo its login.
        GameData::getInstance()->GetUserData()->friends.clear();
        reach(8);
    }

    static void logIn()
    {
        GameDataHooks hooks;
        hooks.socialAuthorized = [] { return true; };
        GameData::getInstance()->setHooks(std::move(hooks));
    }
    /// A friend who plays and has reached `point`; 0 means the back-end sent no levels.
    static void addFriend(const std::string& id, int point)
    {
        auto f = std::make_shared<Friend>();
        f->id = id;
        f->isPlayer = true;
        // For point 0 friendData stays null, which is a different state from having an empty list
        // of records.
        if (point > 0) {
            f->friendData = std::make_unique<FriendData>();
            // The number of records is the point reached: four of them put the friend on point 4.
            // What they contain does not matter here.
            for (int i = 0; i < point; ++i)
                f->friendData->checkPoints.push_back(std::make_shared<CheckPoint>());
        }
        GameData::getInstance()->GetUserData()->friends.push_back(f);
    }
    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1);
        return dynamic_cast<MapScene*>(screen());
    }
    static ImageSprite* pictureOf(MapScene* map, int point)
    {
        // Searches by point id, because the list runs from the top point down: its first entry is
        // point 8. Null if the map has no picture for the point.
        for (ImageSprite* picture : map->getImages())
            if (picture->getPointId() == point)
                return picture;
        return nullptr;
    }
    static std::vector<float> heights(const ImageSprite* picture)
    {
        std::vector<float> out;
        for (const engine::Layer* layer : picture->getLayers())
            out.push_back(layer->getPositionY());
        return out;
    }
    void tapOn(const engine::Node* node)
    {
        // The spot is half the width across and 10 up from the lower edge, turned into screen
        // coordinates so that the map's scrolling is allowed for.
        const engine::Vec2 at = node->convertToWorldSpace({node->getContentSize().width / 2, 10});
        engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        events.touchEnded(0, at);
        advance(1.f / 60);
    }
};

TEST_F(FriendsPicturesTest, FriendsStandOnTheirPointAndATapSpreadsThemForAWhile)
{
    logIn();
    for (const char* id : {"ann", "bo", "cy"})
        addFriend(id, 4);
    // This friend has sent no levels and so must appear nowhere: point 4 gets three layers and the
    // other points none.
    addFriend("dee", 0);
    MapScene* map = showMap();
    ASSERT_EQ(map->getImages().size(), 8u);
    EXPECT_EQ(map->getImages().front()->getPointId(), 8);
    ImageSprite* pile = pictureOf(map, 4);
    EXPECT_THAT(heights(pile), ElementsAre(0, 20, 40));
    EXPECT_EQ(pile->getLayers()[0]->getLocalZOrder(), 0);
    // Each further layer lies one step deeper, so the first friend is in front and those higher up
    // the pile are partly behind.
    EXPECT_EQ(pile->getLayers()[2]->getLocalZOrder(), -2);
    // In each layer the face lies under the frame, at 1.35 of the default face, 10 above the frame's middle.
    const auto& parts = pile->getLayers()[0]->getChildren();
    ASSERT_EQ(parts.size(), 2u);
    const auto* face = dynamic_cast<const GameWidget_Avatar*>(parts[0].get());
    ASSERT_NE(face, nullptr);
    EXPECT_FLOAT_EQ(face->getPicture()->getScale(), 1.35f);
    // This comes to 40, 58, from the frame picture's registered size of 80 by 96. The frame itself
    // is centred in a layer of 90 by 110, at 45, 55.
    EXPECT_EQ(face->getPosition(), (engine::Vec2{80.f / 2, 96.f / 2 + 10}));
    EXPECT_EQ(parts[1]->getPosition(), (engine::Vec2{90.f / 2, 110.f / 2}));
    for (int point : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_TRUE(pictureOf(map, point)->getLayers().empty()) << point;

    tapOn(pile);
    // The steps grow from 20 to 75, and already in the single frame that the tap lets pass.
    EXPECT_THAT(heights(pile), ElementsAre(0, 75, 150));
    advance(2);
    tapOn(pile);
    // The second tap comes two seconds after the first, while the pile is spread. 1.2 seconds
    // later it must be closed again.
    advance(1.2f);
    EXPECT_THAT(heights(pile), ElementsAre(0, 20, 40));
    EXPECT_FALSE(pile->isSpread());
}

TEST_F(FriendsPicturesTest, PicturesComeWithTheLoginAndFollowTheFriendsData)
{
    addFriend("ann", 2);
    MapScene* map = showMap();
    EXPECT_TRUE(map->getImages().empty());
    logIn();
    app().postNotify("notify_fb_connect", "1", true);
    // Checked with no frame in between, so the pictures have to be made while the message is being
    // handled.
    EXPECT_EQ(pictureOf(map, 2)->getLayers().size(), 1u);
    // Adds a null record: only the count changes, from 2 to 3. That moves the friend up a point,
    // but not before the message below is sent.
    GameData::getInstance()->GetUserData()->friends.front()->friendData->checkPoints.emplace_back();
    app().postNotify("notify_get_friend", "", true);
    EXPECT_TRUE(pictureOf(map, 2)->getLayers().empty());
    EXPECT_EQ(pictureOf(map, 3)->getLayers().size(), 1u);
}

} // namespace
