#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct Friend;
class GameWidget_Avatar;

/// A row of the friends' farms list: the friend's picture and name, and a "Grown" badge while their farm has
/// something to take.
class FarmView_FriendsCell : public engine::ui::Widget
{
public:
    static FarmView_FriendsCell* create();
    bool init() override;

    /// `index` is the friend's place in the player data's list.
    void initFriendData(Friend* person, int index);
    /// A name that would run past `right` (in the row's units) is drawn smaller, so that it ends there.
    void fitName(float right);
    void selCallBack(engine::Object* sender, engine::ui::TouchEventType type);

    /// The row's friend as the player data has them now; null once they are no longer in the list. The list is
    /// rebuilt whenever the social network answers, also while the rows show.
    Friend* getFriend() const;
    engine::Sprite* getStealBadge() const { return m_pBadge; }
    engine::Label* getNameLabel() const { return m_pName; }
    GameWidget_Avatar* getPicture() const { return m_pPicture; }

    /// Told of a tap on the row, with its friend.
    std::function<void(Friend*)> m_fnSelectCallback;

private:
    void addBadge();

    GameWidget_Avatar* m_pPicture = nullptr;
    engine::Label* m_pName = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    std::string m_strFriendId;
    int m_nIndex = 0;
};
