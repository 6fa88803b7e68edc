#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"

#include <string>
#include <vector>

namespace engine::ui {
class ListView;
class Widget;
} // namespace engine::ui
class GameView_FriendNode;
struct Friend;

/// What the three friend dialogs (inviting, asking, sending lives) share: a list of friends to tick, a select-all
/// button, one send button, and the connect button shown in their place while the player is not connected to the
/// social network. Each dialog says where its friends come from and what a send does.
///
/// Ticked rows that a request went to are marked sent and stay so while the dialog is open: after the first send
/// the list is no longer rebuilt.
class Abs_FriendPicker : public Abs_GameDialog
{
public:
    void onEnter() override;

    /// The rows of the list, in order.
    std::vector<GameView_FriendNode*> getRows() const;
    /// How many rows are ticked.
    int getSelSize() const;
    bool isSelectAll() const { return m_bSelAll; }
    bool canRebuild() const { return m_bRebuild; }
    engine::ui::ListView* getList() const { return m_pList; }

    /// Listener of "notify_fb_connect": "1" when a social login worked, "0" when it failed.
    void fbConnectCallBack(const std::string& param);

protected:
    /// What the select-all text becomes when it is too wide for its button.
    struct Look
    {
        float narrowSelectAll = 0.3f;
        /// Whether the select-all tick shows from the start, or only once the list is built.
        bool tickAtStart = true;
        /// Whether the tip's width is as shown, whatever the text's own scale, or the text's own.
        bool tipWidthShown = true;
    };

    /// Reads the layout, names the buttons and binds them. The list is not built yet.
    bool initPicker(const std::string& layoutFile, const std::string& textSection, const std::string& textKey,
                    float textWidth, Look look);

    /// The friends the list is built from.
    virtual void fillFriends(std::vector<Friend*>& out) = 0;
    /// Whether a friend of that list gets a row.
    virtual bool acceptsFriend(const Friend& person) const;
    /// Rows keep the default face instead of the friend's own picture.
    virtual bool usesDefaultIcon() const { return false; }
    /// Whether a send goes out; given the friends ticked.
    virtual bool maySend(const std::vector<Friend*>& friends) const;
    /// Sends the request to the friends ticked.
    virtual void sendTo(const std::vector<Friend*>& friends) = 0;
    /// Whether rows are marked sent at once, or only when the request is known to have worked.
    virtual bool marksAtOnce() const { return true; }
    /// What a successful social login does to the dialog before the notice is shown.
    virtual void onConnected() { initPanel(); }

    /// Empties the list and fills it from `fillFriends`.
    void initFriendList();
    /// The connect button while the player is not connected, the list and its buttons once they are.
    virtual void initPanel();
    /// Every ticked row becomes sent; the list is kept from then on.
    void setSendItem();
    void selCallBack();
    void sendCallBack();
    void showSelTick();

    engine::ui::Widget* m_pInfoPanel = nullptr;
    engine::ui::Widget* m_pFBBtn = nullptr;
    engine::ui::Widget* m_pSelBtn = nullptr;
    engine::ui::Widget* m_pSendBtn = nullptr;
    engine::ui::Widget* m_pSelTick = nullptr;
    engine::ui::Widget* m_pDiamond = nullptr;
    engine::ui::ListView* m_pList = nullptr;
    bool m_bSelAll = true;
    bool m_bRebuild = true;

private:
    void fitButtonTexts(const Look& look);
};
