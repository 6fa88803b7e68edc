#pragma once

#include <vector>

namespace engine {
class Sprite;
}

/// The level map's background pictures, bottom first. The game logic makes them once, when the game loads, and keeps
/// them for the life of the game; every map that is built moves them into its own content, so that the large
/// pictures are decoded only once.
class MapPieces
{
public:
    static MapPieces& instance();

    /// The owner keeps the pictures alive until it assigns an empty list.
    void assign(std::vector<engine::Sprite*> pieces) { m_pieces = std::move(pieces); }
    const std::vector<engine::Sprite*>& pieces() const { return m_pieces; }

private:
    std::vector<engine::Sprite*> m_pieces;
};
