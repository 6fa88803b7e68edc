#pragma once

#include "engine/core/Ptr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

#include <cstdint>

class Abs_ChessGame_model_Chessboard;
namespace engine {
class SpriteBatch;
class Sprite;
} // namespace engine

/// The drawn side of a board: a grid node holding four item layers over a colour layer, the size of a cell and
/// the attached model. Nodes on the item layers stand for cells through their tags (column + row * columns + 1);
/// a node tagged 0 stands for no cell.
class Abs_ChessGame_Widget_Chessboard : public engine::LayerColor
{
public:
    static constexpr int kLayerCount = 4;
    static constexpr int kPieceLayer = 2;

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
    void setItemTag(int x, int y, engine::Node* node) const;
    engine::Node* addItem(int x, int y, int tagX, int tagY, engine::Node* node, int layer);
    engine::Node* addItemBG(int x, int y, engine::Node* node, int layer);
    engine::Sprite* addItemPattern_intersection(engine::SpriteBatch* batch, int x, int y, int corner,
                                                engine::Sprite* sprite, int layer);
    void removeItem(engine::Node* node, int layer);

protected:
    Abs_ChessGame_Widget_Chessboard() = default;

    void regTouchEvent();
    virtual void chessboard_init() = 0;
    virtual void chessboard_reset() = 0;
    virtual bool doTouchDown(engine::Touch* touch, engine::Event* event) = 0;
    virtual void doTouchMoved(engine::Touch* touch, engine::Event* event) = 0;
    virtual void doTouchUp(engine::Touch* touch, engine::Event* event) = 0;
    virtual void doTouchCancelled(engine::Touch* touch, engine::Event* event) = 0;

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
