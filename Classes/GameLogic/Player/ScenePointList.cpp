/*
 * Keeps one shared list and searches it linearly; a found pointer is good until assign or clear.
 */
#include "GameLogic/Player/ScenePointList.h"

#include <algorithm>

ScenePointList& ScenePointList::instance()
{
    static ScenePointList list;
    return list;
}

const ScenePoint* ScenePointList::find(int id) const
{
    const auto point = std::ranges::find(m_points, id, &ScenePoint::id);
    return point == m_points.end() ? nullptr : &*point;
}
