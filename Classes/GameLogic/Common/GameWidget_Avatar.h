#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <string>

struct Friend;

/// A person's picture, as every screen shows one: the default face until the person's own picture is in the cache
/// or has arrived, drawn at the size the screen asked for whatever size the picture comes in.
class GameWidget_Avatar : public engine::Node
{
public:
    /// The face of someone whose picture is unknown, from the friends' sheet.
    static constexpr const char* kDefaultFrame = "friend_default.png";

    /// An avatar `width` points across, anchored at its middle; null when the default face cannot be had.
    static GameWidget_Avatar* create(float width);

    /// Asks for the picture at `url`, cached under the social id; an empty id keeps the default face.
    void showPicture(const std::string& url, const std::string& socialId);
    /// The picture of a friend; null keeps the default face.
    void showFriend(const Friend* person);

    engine::Sprite* getPicture() const { return m_pPicture; }
    /// True until a picture of the person's own has replaced the default face.
    bool showsDefault() const;

private:
    bool initWithWidth(float width);

    engine::Sprite* m_pPicture = nullptr;
};
