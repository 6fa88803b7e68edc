#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class GameWidget_Avatar;
struct Friend;

/// One friend in the list of a friend dialog: a tick box, the friend's picture and name. A tap ticks or unticks the
/// row; once a request has gone to the friend the row shows a green tick and takes no more taps.
class GameView_FriendNode : public engine::ui::Widget
{
public:
    static constexpr engine::Size kSize{1080, 105};

    static GameView_FriendNode* create();
    bool init() override;

    void setSel(bool selected);
    bool getSel() const { return m_bSelected; }
    /// Marks the row as sent for good; nothing clears the mark.
    void setSend(bool sent);
    bool getSend() const { return m_bSent; }
    /// Keeps the default face; only counts before `initFriendData`.
    void setDefaultIcon(bool useDefault) { m_bDefaultIcon = useDefault; }
    /// The friend shown (owned by the player data) and its place in the list the row was made from.
    void initFriendData(Friend* person, int index);
    /// The row's friend as the player data has them now, found by id; null once they are no longer in the list,
    /// which is rebuilt whenever the social network answers, also while the rows show.
    Friend* getFriend() const;
    int getIndex() const { return m_nIndex; }
    std::string getNameText() const;
    GameWidget_Avatar* getAvatar() const { return m_pPicture; }

private:
    void selCallBack(engine::Object* sender, engine::ui::TouchEventType type);
    engine::Sprite* addFrame(const char* frame, float x, float scale, bool visible);

    bool m_bSelected = false;
    int m_nIndex = -1;
    bool m_bSent = false;
    bool m_bDefaultIcon = false;
    GameWidget_Avatar* m_pPicture = nullptr;
    engine::Sprite* m_pSelSprite = nullptr;
    engine::Sprite* m_pSendSprite = nullptr;
    engine::Sprite* m_pCheckBox = nullptr;
    engine::Label* m_pName = nullptr;
    std::string m_strFriendId;
};
