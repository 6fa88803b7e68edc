#pragma once

#include "engine/core/Ptr.h"

#include <vector>

struct CheckPoint;
class GameWidget_Avatar;
namespace engine::ui {
class Widget;
}

/// The three help slots of a road block, as its dialog and its popup show them: a stand-in picture in each slot
/// until the friend who filled it is known, then that friend's own.
class RoadBlockFriends
{
public:
    static constexpr int kSlots = 3;

    /// The default face under the slot's frame; null for a missing slot.
    static GameWidget_Avatar* addSlotPicture(engine::ui::Widget* slot);
    /// Each filled slot of the gate whose friend is known shows that friend's picture.
    static void show(const CheckPoint* gate, const std::vector<engine::Ptr<GameWidget_Avatar>>& pictures);
};
