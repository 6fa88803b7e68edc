/*
 * Turns cells and board points into touches on the engine's event dispatcher. The board node
 * converts each point to screen space when the gesture is made, so touches follow the board if it
 * moves. Every gesture takes a new touch id and is finished before the call returns.
 */
#include "tests/support/TestPlayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace test {

namespace {
engine::EventDispatcher& events()
{
    return engine::Director::instance().getEventDispatcher();
}

constexpr int kDragSteps = 4;
} // namespace

engine::Vec2 TestPlayer::cellCentre(int x, int y) const
{
    // With cells of 40 points, column 2 has its centre at 2.5 * 40 = 100.
    return m_board.convertToWorldSpace({(float(x) + 0.5f) * m_cell, (float(y) + 0.5f) * m_cell});
}

void TestPlayer::tap(int x, int y)
{
    const engine::Vec2 at = cellCentre(x, y);
    const int id = m_nextTouch++;
    events().touchBegan(id, at);
    events().touchEnded(id, at);
}

void TestPlayer::drag(int x, int y, float dx, float dy)
{
    const engine::Vec2 from = cellCentre(x, y);
    const engine::Vec2 to =
        m_board.convertToWorldSpace({(float(x) + 0.5f + dx) * m_cell, (float(y) + 0.5f + dy) * m_cell});
    const int id = m_nextTouch++;
    events().touchBegan(id, from);
    for (int i = 1; i <= kDragSteps; ++i) {
        // Runs through 0.25, 0.5, 0.75 and 1, so the last move already lands on the end point.
        const float t = float(i) / kDragSteps;
        events().touchMoved(id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    events().touchEnded(id, to);
}

void TestPlayer::swap(int x, int y, int direction)
{
    static constexpr float kSteps[5][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // A direction outside 1 to 4 becomes 0, a drag of no length. The others go 0.8 of a cell from
    // the centre, which ends at 1.3 cells, inside the neighbour.
    const int d = direction >= 1 && direction <= 4 ? direction : 0;
    drag(x, y, kSteps[d][0] * 0.8f, kSteps[d][1] * 0.8f);
}

void TestPlayer::touchAt(engine::Vec2 boardPoint)
{
    const engine::Vec2 at = m_board.convertToWorldSpace(boardPoint);
    const int id = m_nextTouch++;
    events().touchBegan(id, at);
    events().touchEnded(id, at);
}

} // namespace test
