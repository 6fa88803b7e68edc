/*
 * Drives single piece widgets through states, movements and counts without a board around them,
 * and reads the result back through their getters. Only the movement test needs the scene and its
 * frames; the others see the effect of a call at once.
 */
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"

#include "GameLogic/Model/GameModel.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

namespace {

using GameWidget_ChessPieceTest = test::SceneFixture;

TEST_F(GameWidget_ChessPieceTest, ShowsOnlyTypesThatHaveArmaturesAndKeepsTheNewTag)
{
    engine::Ptr<GameWidget_ChessPiece> piece = GameWidget_ChessPiece::create();
    // The type comes first, then the stage, and the tag last.
    piece->changeStatus(3, 0, 1, -1, 7);
    EXPECT_EQ(piece->getShownType(), 3);
    piece->changeStatus(3, 0, 1, -1, 9);
    EXPECT_EQ(piece->getShownTag(), 9) << "an unchanged state still takes the new tag";
    // Type 0 and type 200 lie on either side of the range that has armatures; both calls leave
    // type 3 showing.
    piece->changeStatus(0, 0, 1, -1, 1);
    piece->changeStatus(200, 0, 1, -1, 1);
    EXPECT_EQ(piece->getShownType(), 3) << "types without an armature are ignored";
    // A three-stage egg at its last stage shows the piece it hatches into.
    piece->changeStatus(12, 3, 1, -1, 1);
    EXPECT_EQ(piece->getShownType(), 10);
}

TEST_F(GameWidget_ChessPieceTest, TheGameConfigurationsArmatureCountBoundsTheTypesShown)
{
    // The game model keeps the count that the game configuration gives, and start-up loads that many armatures.
    engine::Ptr<GameModel> model = engine::make<GameModel>();
    // The widget is not handed this model, so it has to exist before changeStatus is called and
    // stay alive through the test. With a count of 4, type 4 is the last one shown.
    model->m_nAniItemCount = 4;
    engine::Ptr<GameWidget_ChessPiece> piece = GameWidget_ChessPiece::create();
    piece->changeStatus(4, 0, 1, -1, 1);
    EXPECT_EQ(piece->getShownType(), 4);
    piece->changeStatus(5, 0, 1, -1, 1);
    EXPECT_EQ(piece->getShownType(), 4) << "a type beyond the configured count has no armature to show";
}

TEST_F(GameWidget_ChessPieceTest, OwnMovementsWalkToTheirTargetOrJumpWhenTooSlow)
{
    engine::Ptr<GameWidget_ChessPiece> piece = GameWidget_ChessPiece::create();
    scene().addChild(piece.get());
    piece->setPosition(0, 0);
    // 5 points in a second is too slow to walk, so the piece is at its target at once.
    piece->setMoveAction(5, 0, 1);
    EXPECT_FALSE(piece->isMoving());
    EXPECT_EQ(piece->getPosition(), (engine::Vec2{5, 0}));

    // 180 points in 0.2 seconds is 900 a second, fast enough to walk. The piece is enlarged to 1.2
    // on the way and gets its scale of 1 back on arrival.
    piece->setMoveAction(5, 180, 0.2f);
    EXPECT_TRUE(piece->isMoving());
    EXPECT_FLOAT_EQ(piece->getScale(), 1.2f);
    step(0.1f);
    EXPECT_NEAR(piece->getPositionY(), 90, 1);
    // Brings the total to 0.21 seconds, just past the end, where the position must be exact.
    step(0.11f);
    EXPECT_FALSE(piece->isMoving());
    EXPECT_EQ(piece->getPosition(), (engine::Vec2{5, 180}));
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
}

TEST_F(GameWidget_ChessPieceTest, CountsBelowTwoShowNoBadge)
{
    engine::Ptr<GameWidget_ChessPiece> piece = GameWidget_ChessPiece::create();
    piece->setCount(5);
    EXPECT_EQ(piece->getShownCount(), 5);
    // Comes after a count of 5, so the check covers taking a badge away and not only never adding
    // one.
    piece->setCount(1);
    EXPECT_EQ(piece->getShownCount(), 1);
    EXPECT_EQ(piece->getChildrenCount(), 0u);
}

} // namespace
