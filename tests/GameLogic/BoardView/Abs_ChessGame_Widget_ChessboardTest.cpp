/*
 * Checks the geometry of the base board widget and its layers of tagged nodes, and the booster
 * icons that the asset manager picks. The fixture pairs a 9 by 9 model with a new widget but does
 * not connect them; each board test first calls setModel with the cell size it wants, and what it
 * then expects follows from that size. Positions are in the board's own coordinates, with cell (0,
 * 0) at the lower left.
 */
#include "GameLogic/BoardView/Abs_ChessGame_Widget_Chessboard.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Abs_ChessGame_Widget_ChessboardTest : public test::SceneFixture
{
protected:
    Abs_ChessGame_Widget_ChessboardTest()
    {
        m_model.init(9, 9);
        m_board = Abs_ChessGame_Widget_Chessboard::create();
    }

    // Declared before the board, which keeps a pointer to it after setModel; members are destroyed
    // in reverse order, so the board lets go first.
    GameModel_Chessboard m_model;
    engine::Ptr<Abs_ChessGame_Widget_Chessboard> m_board;
};

TEST_F(Abs_ChessGame_Widget_ChessboardTest, CellsAreLaidOutFromTheLowerLeftInWholeHalves)
{
    // The centre of cell n lies at n * 180 + 90: 90 for cell 0 and 1530 for cell 8. Nine cells
    // make the width of 1620.
    m_board->setModel(&m_model, 180, 180);
    EXPECT_EQ(m_board->getContentSize().width, 1620);
    EXPECT_EQ(m_board->getItemPos(0, 0), (engine::Vec2{90, 90}));
    EXPECT_EQ(m_board->getItemPos(8, 8), (engine::Vec2{1530, 1530}));
    struct Hit
    {
        engine::Vec2 point;
        int x, y;
    };
    // A cell begins at its lower edge: 179.9 is still column 0, while 180 is already row 1. A
    // point at -10, left of the board, also gives column 0, and 1619 is the last column.
    for (const Hit& hit : {Hit{{179.9f, 180}, 0, 1}, Hit{{-10, 5}, 0, 0}, Hit{{1619, 0}, 8, 0}}) {
        // Starts at -1, which is no cell, so an output left unwritten fails the comparison.
        int x = -1, y = -1;
        m_board->getHitXY(x, y, hit.point);
        EXPECT_EQ(x, hit.x) << hit.point.x;
        EXPECT_EQ(y, hit.y) << hit.point.y;
    }
    // Half of 15 is taken as 7, so cell 1 is centred on 15 + 7 = 22 and not on 22.5.
    m_board->setModel(&m_model, 15, 15);
    EXPECT_EQ(m_board->getItemPos(1, 1), (engine::Vec2{22, 22}));
}

TEST_F(Abs_ChessGame_Widget_ChessboardTest, LayersFindNodesByTheirCellsTag)
{
    m_board->setModel(&m_model, 180, 180);
    engine::Ptr<engine::Node> a = engine::Node::create();
    engine::Ptr<engine::Node> b = engine::Node::create();
    EXPECT_EQ(m_board->addItem(3, 4, a.get(), 0), a.get());
    EXPECT_EQ(a->getParent(), nullptr) << "layer 0 does not exist";
    m_board->addItem(3, 4, a.get(), 1);
    // The first pair of coordinates places the node and the second pair tags it, so both nodes
    // carry the tag of (3, 4) for the moment.
    m_board->addItem(3, 5, 3, 4, b.get(), 1);
    EXPECT_EQ(b->getPosition(), m_board->getItemPos(3, 5)) << "drawn at one cell, tagged for another";
    // Gives b a tag of its own; the swap needs one node for each of the two cells.
    m_board->setItemTag(3, 5, b.get());
    m_board->swapItem(3, 4, 3, 5, 1);
    EXPECT_EQ(m_board->getItem(3, 5, 1), a.get());
    EXPECT_EQ(m_board->getItem(3, 4, 1), b.get());
    m_board->removeItem(3, 5, 1);
    EXPECT_EQ(m_board->getItem(3, 5, 1), nullptr);
    m_board->removeAllItem(1);
    EXPECT_EQ(m_board->getItemLayer(1)->getChildrenCount(), 0u);
}

TEST_F(Abs_ChessGame_Widget_ChessboardTest, CornersSitHalfACellFromTheCentre)
{
    m_board->setModel(&m_model, 180, 180);
    engine::Ptr<engine::Node> parent = engine::Node::create();
    const engine::Vec2 centre = m_board->getItemPos(2, 2);
    // Clockwise from the upper left, with y growing upwards. Corner 4 lies past the four and lands
    // at the upper right like corner 1. Around the centre (450, 450), corner 0 is at (360, 540).
    const engine::Vec2 offsets[] = {{-90, 90}, {90, 90}, {90, -90}, {-90, -90}, {90, 90}};
    for (int corner = 0; corner < 5; ++corner) {
        engine::Node* node =
            m_board->addItemPattern_intersection(parent.get(), 2, 2, corner, engine::Node::create(), 1);
        EXPECT_EQ(node->getPosition(), centre + offsets[corner]) << corner;
    }
}

TEST_F(Abs_ChessGame_Widget_ChessboardTest, ANullModelIsOnlyStored)
{
    m_board->setModel(nullptr, 180, 180);
    // The 180 passed along with the null model is not taken over; the width stays at 16.
    EXPECT_EQ(m_board->getCellWidth(), 16);
    EXPECT_EQ(m_board->getBaseModel(), nullptr);
}

TEST(GameMgr_AssetTest, BoostersWithoutAnIconShowTheLockedOne)
{
    EXPECT_EQ(GameMgr_Asset::getPropIconPathByID(10), "booster_cleanup.png");
    EXPECT_EQ(GameMgr_Asset::getPropIconPathByID(1), "booster_shovel.png");
    EXPECT_EQ(GameMgr_Asset::getPropIconPathByID(2), "booster_locked.png");
    EXPECT_EQ(GameMgr_Asset::getPropIconPathByID(0), "booster_locked.png");
    // Without its frame (a sheet an earlier test in the process loaded keeps it), there is no sprite to show.
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    const std::string icon = GameMgr_Asset::getPropIconPathByID(6);
    // This reference keeps the frame alive while it is out of the cache, so that it can be put
    // back for later tests in the process.
    const engine::Ptr<engine::SpriteFrame> kept = frames.getSpriteFrameByName(icon);
    frames.removeSpriteFrameByName(icon);
    EXPECT_EQ(GameMgr_Asset::getPropIconSpriteByID(6), nullptr) << "no frame " << icon;
    if (kept)
        frames.addSpriteFrame(kept.get(), icon);
}

} // namespace
