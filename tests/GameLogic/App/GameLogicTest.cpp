/*
 * Builds small map files as text, loads them through GameLogic and checks the points that come
 * out. The string helpers make the parts, readMap puts them into a file and loads it, and the
 * tests then ask logic, or the shared ScenePointList that the same load fills. The cases cover
 * complete maps, misplaced parts, odd numbers and unreadable files; the last test loads no map.
 */
#include "GameLogic/App/GameLogic.h"

#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_Message.h"
#include "tests/support/WritableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string seeds(int count)
{
    // The chances count up from 10, so that a lost or swapped seed shows in the result.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<seed chance=\"" + std::to_string(10 + i) + "\"/>";
    return text;
}

/// A point with the five numbers, the two drops, and whatever follows them.
std::string point(int id, const std::string& type, const std::string& rest)
{
    return "<p id=\"" + std::to_string(id) + "\"><x>120</x><y>-40</y><t>" + type +
           "</t><b>30</b><n>9</n><sun a=\"1\" b=\"2\" c=\"50\"/><water a=\"3\" b=\"4\" c=\"60\"/>" + rest + "</p>";
}

class GameLogicTest : public testing::Test
{
protected:
    void readMap(const std::string& points)
    {
        // The load finds this file by its bare name, so it has to be written first.
        folder.write("farm_map.xml", "<map>" + points + "</map>");
        logic.loadLevelXml("farm_map.xml");
    }

    // Declared before logic, so that the folder is there when logic is built and goes only after
    // it.
    test::WritableFolder folder;
    GameLogic logic;
};

TEST_F(GameLogicTest, ReadsMapPointsByThePositionOfTheirParts)
{
    readMap(point(1, "0", seeds(8) + "<box k=\"jewel\" n=\"5\"/>") + point(2, "3", seeds(2)));
    ASSERT_EQ(logic.getScenePoints().size(), 2u);
    const ScenePoint& first = logic.getScenePoints()[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.x, 120);
    EXPECT_EQ(first.y, -40);
    EXPECT_EQ(first.blockMinutes, 30);
    EXPECT_EQ(first.levelNumber, 9);
    EXPECT_EQ(first.sun.min, 1);
    EXPECT_EQ(first.sun.chance, 50);
    EXPECT_EQ(first.water.max, 4);
    EXPECT_EQ(first.seedChances.size(), 8u);
    EXPECT_EQ(first.boxKind, "jewel");
    EXPECT_EQ(first.boxCount, 5);
    EXPECT_THAT(logic.getScenePoints()[1].seedChances, ElementsAre(10, 11));
    EXPECT_EQ(ScenePointList::instance().count(), 2);
    EXPECT_TRUE(logic.isLoadingComplete());
}

TEST_F(GameLogicTest, AGiftAfterFewerThanEightSeedsIsOneMoreSeed)
{
    // The box stands eighth, where a seed is still expected, so it adds a chance of 0 and boxKind
    // stays empty.
    readMap(point(1, "0", seeds(7) + "<box k=\"jewel\" n=\"5\"/>") + point(2, "0", "<seed/>" + seeds(1)));
    const ScenePoint& first = logic.getScenePoints()[0];
    EXPECT_EQ(first.seedChances.size(), 8u);
    EXPECT_EQ(first.seedChances.back(), 0);
    EXPECT_EQ(first.boxKind, "");
    // A seed part without a chance keeps its place but adds nothing.
    EXPECT_THAT(logic.getScenePoints()[1].seedChances, ElementsAre(10));
}

TEST_F(GameLogicTest, NumbersThatAreNotPlainDecimalReadAsZero)
{
    readMap(point(1, " 3", "") + point(2, "+2", "") + point(3, "2", ""));
    EXPECT_EQ(logic.getScenePoints()[0].type, 0);
    // Here "+2" counts as 2: points 2 and 3 share that type, and the lookup gives the first of
    // them.
    EXPECT_EQ(logic.getMapIDByBossID(2), 2);
    EXPECT_EQ(logic.getMapIDByBossID(5), 0);
    EXPECT_EQ(logic.getScenePoint(3)->type, 2);
    EXPECT_EQ(logic.getScenePoint(4), nullptr);
}

TEST_F(GameLogicTest, AMissingOrBrokenMapLeavesAnEmptyMapThatStillCompletes)
{
    // A good map goes in first, so that the empty lists below prove that a failed load drops the
    // old points.
    readMap(point(1, "0", ""));
    logic.loadLevelXml("absent.xml");
    EXPECT_THAT(logic.getScenePoints(), IsEmpty());
    EXPECT_EQ(ScenePointList::instance().count(), 0);
    folder.write("broken.xml", "<map><p id=\"1\">");
    logic.loadLevelXml("broken.xml");
    EXPECT_THAT(logic.getScenePoints(), IsEmpty());
    EXPECT_TRUE(logic.isLoadingComplete());
}

TEST_F(GameLogicTest, NamesTheFirstViewAndIgnoresMessagesItDoesNotKnow)
{
    EXPECT_EQ(logic.getFristViewName(), "GameView_MainMenu");
    EXPECT_EQ(logic.getFristViewParameters(), "loading");
    engine::Ptr<MGF_Message> payment = MGF_Message::create();
    payment->setID(MGF_Message::kTypePayment, 2);
    logic.onMsg(payment.get());
    logic.onMsg(nullptr);
    EXPECT_FALSE(logic.isLoading());
}

} // namespace
