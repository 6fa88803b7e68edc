#pragma once

#include "engine/core/Geometry.h"

namespace engine::ui {
class Widget;
}
class GameWidget_Avatar;

/// What the rows of the friends' lists and of the mailbox share.
namespace FriendRow {

/// Sets a row up: the friends' sheet, its size, hung from its top left corner, and touches that it hears without
/// taking them, so that a drag that starts on a row still scrolls the list. The dotted line that parts it from the
/// row above runs `lineDrop` below its top. False when the widget or the sheet could not be set up.
bool init(engine::ui::Widget& row, engine::Size size, float lineDrop);

/// Whether the blue frame is drawn over the face's edge (one z-order up) or beneath the face.
enum class Frame
{
    Over,
    Under,
};

/// A friend's face in the blue frame, centred at `at`: the face covers `pictureShare` of the frame's shown width.
/// Null when the face could not be made.
GameWidget_Avatar* addFramedAvatar(engine::ui::Widget& row, engine::Vec2 at, float frameScale, float pictureShare,
                                   Frame frame);

} // namespace FriendRow
