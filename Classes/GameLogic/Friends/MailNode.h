#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace engine::ui {
class Button;
}
class GameWidget_Avatar;
struct FriendMessage;

/// One message of the mailbox: the sender's picture, a title and a line chosen by the kind of message, a button to
/// accept it and one to delete it. The row hands the message to the player data and never changes it itself.
class MailNode : public engine::ui::Widget
{
public:
    static constexpr engine::Size kSize{1080, 135};
    static constexpr const char* kAcceptName = "btnAccept";
    static constexpr const char* kDeleteName = "btnDelete";

    static MailNode* create();
    ~MailNode() override;
    bool init() override;

    /// The message shown, owned by the player data.
    void initData(FriendMessage* message);
    std::string getName() const { return m_strName; }
    int getType() const { return m_nType; }
    /// Once accepted, the accept button gives way to a tick for good.
    void setAppcet(bool accepted);

    bool isAccepted() const { return m_bAccepted; }
    std::string getTitleText() const;
    std::string getBodyText() const;
    GameWidget_Avatar* getAvatar() const { return m_pAvatar; }

private:
    engine::ui::Button* addButton(const char* frame, float x, float y, float scale, bool accept);
    /// The message, while the player data still holds it; a row outliving its message sends nothing.
    FriendMessage* heldMessage() const;
    void acceptCallBack(engine::Object* sender, engine::ui::TouchEventType type);
    void delCallBack(engine::Object* sender, engine::ui::TouchEventType type);

    GameWidget_Avatar* m_pAvatar = nullptr;
    engine::Label* m_pBody = nullptr;
    engine::Label* m_pTitle = nullptr;
    engine::Sprite* m_pTick = nullptr;
    std::string m_strName;
    int m_nType = 0;
    engine::ui::Button* m_pAccept = nullptr;
    FriendMessage* m_pMessage = nullptr;
    bool m_bAccepted = false;
};
