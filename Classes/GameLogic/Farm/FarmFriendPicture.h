#pragma once

#include <string>

namespace engine {
class Sprite;
}
struct Friend;

/// Puts a friend's picture on a sprite that shows the placeholder until the picture is there: at once from the
/// picture cache, or once it has been downloaded. A friend without a picture keeps the placeholder.
void showFriendPicture(const Friend& person, engine::Sprite* sprite);
