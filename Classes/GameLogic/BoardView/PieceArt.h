#pragma once

namespace engine {
class Armature;
}

/// What the pieces' pictures share: how many piece armatures the game has, and the bombs' countdown digits.
namespace PieceArt {

/// The number of piece armatures ("ani_item_count" of the game configuration); piece types above it are not drawn.
int aniItemCount();

/// Shows digit `countdown` on the armature's "timeNum" bone, when it has one showing a picture.
void showCountdown(engine::Armature* armature, int countdown);

} // namespace PieceArt
