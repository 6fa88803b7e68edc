#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>
#include <string>

namespace engine {
class Label;
}

/// A message with one or two buttons. Opened by name with a level parameter and left as it is, its first button
/// restarts that level; `updateAlertView` gives it a message and buttons of the opener's own.
class CustomAlert : public Abs_GameDialog
{
public:
    using Action = std::function<void(engine::Object* alert)>;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit CustomAlert(const std::string&) {}
    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;

    void updateAlertView(const std::string& message, const std::string& label1, Action action1,
                         const std::string& label2, Action action2);

    /// On: a button first lets the alert leave, then acts. Off: it acts and the alert stays.
    bool m_bCloseOnAction = true;

private:
    void configurePanel();
    void press(int button);
    void runFirst();
    void runSecond();
    /// The board behind the message, to the message as it now reads.
    void fitBoard();

    bool m_bDefaultAction = true;
    engine::Label* m_pMessage = nullptr;
    Action m_fnFirst;
    Action m_fnSecond;
};
