#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace test {

/// Plays a board as a person would: by touches in screen space, handed to the engine's event dispatcher, on a
/// board drawn as a grid of square cells with row 0 at the bottom.
class TestPlayer
{
public:
    /// The board node and the size of one of its cells, in the board's own points.
    TestPlayer(engine::Node& board, float cellSize) : m_board(board), m_cell(cellSize) {}

    /// The centre of a cell, in screen space.
    engine::Vec2 cellCentre(int x, int y) const;
    /// A whole tap on a cell: down and up at its centre.
    void tap(int x, int y);
    /// A finger put down on a cell, drawn by `dx`, `dy` in cells, and lifted.
    void drag(int x, int y, float dx, float dy);
    /// Swaps a piece with its neighbour in a direction (1 up, 2 right, 3 down, 4 left) by dragging it there.
    void swap(int x, int y, int direction);
    /// Presses at a point given in the board's own points; returns nothing, as a finger would not know.
    void touchAt(engine::Vec2 boardPoint);

private:
    engine::Node& m_board;
    float m_cell;
    int m_nextTouch = 1;
};

} // namespace test
