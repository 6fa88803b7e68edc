#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {
class ListView;
class Slider;
} // namespace engine::ui
class MailNode;

/// The mailbox: what friends sent, one row a message. The messages are the player data's; the mailbox asks for
/// them as it opens and draws them again whenever the player data says they changed.
class GameView_Mail : public Abs_GameDialog
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_Mail(const std::string&) {}
    bool init() override;
    void onEnter() override;

    /// "notify_get_message": the list is drawn again when the mail came ("1").
    void messageCallBack(const std::string& param);
    /// "notify_get_message_accept" and "notify_get_message_refuse", with the sender's name and the kind joined by
    /// "_".
    void messageAcceptCallBack(const std::string& param);
    void messageRefuseCallBack(const std::string& param);
    void initMail();
    /// Takes a row out of the list; null is ignored.
    void delItem(MailNode* row);
    void listViewCallBack(engine::Object* sender, engine::ui::ScrollView::Event event);

    std::vector<MailNode*> getRows() const;
    engine::ui::ListView* getList() const { return m_pList; }
    engine::ui::Slider* getSlider() const { return m_pSlider; }

private:
    MailNode* findRow(const std::string& param) const;
    void updateCounter();
    void showSlider();

    engine::ui::Slider* m_pSlider = nullptr;
    engine::ui::ListView* m_pList = nullptr;
    engine::ui::Widget* m_pCounter = nullptr;
    engine::ui::Widget* m_pNoMail = nullptr;
};
