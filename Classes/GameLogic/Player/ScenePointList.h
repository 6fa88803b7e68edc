#pragma once

#include "GameLogic/Player/ScenePoint.h"

#include <vector>

/// The points of the level map, in map order. Level ids run from 1 to the number of points.
class ScenePointList
{
public:
    static ScenePointList& instance();

    void assign(std::vector<ScenePoint> points) { m_points = std::move(points); }
    void clear() { m_points.clear(); }
    /// The point with this id, or null.
    const ScenePoint* find(int id) const;
    int count() const { return static_cast<int>(m_points.size()); }
    const std::vector<ScenePoint>& points() const { return m_points; }

private:
    std::vector<ScenePoint> m_points;
};
