#pragma once

namespace engine {
class Node;
}

/// The boss of a level standing still, at a share of its hit points, for the dialogs before a boss level: its
/// armature "play_zb_NN" with the standby movement of that hit-point band, looping.
class BossPreview
{
public:
    /// Null when there is no such boss.
    static engine::Node* create(int armatureId, int hitPoints, int maxHitPoints);
    /// 0 for two thirds of the hit points and more, 1 from a third, 2 below while any are left, 3 for none.
    static int band(int hitPoints, int maxHitPoints);
};
