#pragma once

#include "GameLogic/Board/BoardTypes.h"
#include "engine/core/Ptr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

#include <cstdint>

class Abs_ChessGame_model_Chessboard;
namespace engine {
class FiniteTimeAction;
}

/// The drawn side of a board: a grid node holding four item layers over a colour layer, the size of a cell and
/// the attached model. Nodes on the item layers stand for cells through their tags (column + row * columns + 1);
/// a node tagged 0 stands for no cell.
class Abs_ChessGame_Widget_Chessboard : public engine::LayerColor
{
public:
    static constexpr int kLayerCount = 4;
    static constexpr int kPieceLayer = 2;

    static Abs_ChessGame_Widget_Chessboard* create();
    bool init() override;
    ~Abs_ChessGame_Widget_Chessboard() override;

    /// Attaches a model and lays the board out for it; a null model stops before the layout.
    void setModel(Abs_ChessGame_model_Chessboard* model, int cellWidth, int cellHeight);
    Abs_ChessGame_model_Chessboard* getBaseModel() const { return m_pModel; }

    int getCellWidth() const { return m_nCellWidth; }
    int getCellHeight() const { return m_nCellHeight; }
    /// The centre of cell (x, y), also for cells beyond the board.
    engine::Vec2 getItemPos(int x, int y) const;
    void getHitXY(int& x, int& y, engine::Vec2 point) const;

    engine::Node* getItemLayer(int layer) const;
    engine::Node* getItem(int x, int y, int layer) const;
    engine::Node* getItem(t_chess_pos position, int layer) const { return getItem(position.x, position.y, layer); }
    void setItemTag(int x, int y, engine::Node* node) const;
    engine::Node* addItem(int x, int y, engine::Node* node, int layer) { return addItem(x, y, x, y, node, layer); }
    engine::Node* addItem(t_chess_pos position, engine::Node* node, int layer)
    {
        return addItem(position.x, position.y, node, layer);
    }
    /// Draws the node at one cell but tags it for another: a node about to move there.
    engine::Node* addItem(int x, int y, int tagX, int tagY, engine::Node* node, int layer);
    engine::Node* addItem(t_chess_pos position, t_chess_pos tagPosition, engine::Node* node, int layer)
    {
        return addItem(position.x, position.y, tagPosition.x, tagPosition.y, node, layer);
    }
    engine::Node* addItemBG(int x, int y, engine::Node* node, int layer);
    /// Puts the node on a corner of the cell: 0 upper left, 1 upper right, 2 lower right, 3 lower left.
    engine::Node* addItemPattern_intersection(engine::Node* parent, int x, int y, int corner, engine::Node* node,
                                              int layer);
    void removeItem(int x, int y, int layer);
    void removeItem(int tag, int layer);
    void removeItem(engine::Node* node, int layer);
    void removeAllItem(int layer);
    /// Exchanges the tags of two cells' nodes; the nodes stay where they are for the caller to animate.
    void swapItem(int x1, int y1, int x2, int y2, int layer);
    void swapItem(t_chess_pos a, t_chess_pos b, int layer) { swapItem(a.x, a.y, b.x, b.y, layer); }
    /// Runs an effect on the grid node that holds the layers.
    void runGrid3DAction(engine::FiniteTimeAction* action);

protected:
    template <typename T, typename... Arguments>
    friend engine::Ptr<T> engine::make(Arguments&&... arguments);
    Abs_ChessGame_Widget_Chessboard() = default;

    /// Routes this widget's touches to the four touch operations. Registering again replaces the listener, so
    /// that no touch is ever heard twice.
    void regTouchEvent();
    virtual void chessboard_init() {}
    virtual void chessboard_reset() {}
    virtual bool doTouchDown(engine::Touch*, engine::Event*) { return true; }
    virtual void doTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void doTouchUp(engine::Touch*, engine::Event*) {}
    virtual void doTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::Node* getGrid() const { return m_pGrid.get(); }

private:
    int cellTag(int x, int y) const;

    Abs_ChessGame_model_Chessboard* m_pModel = nullptr;
    engine::Ptr<engine::Node> m_pGrid;
    engine::Ptr<engine::Node> m_pLayers[kLayerCount];
    engine::Ptr<engine::EventListenerTouchOneByOne> m_pTouchListener;
    uint16_t m_nCellWidth = 16;
    uint16_t m_nCellHeight = 16;
};
