#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>

namespace engine {
class Label;
}

/// What became of a social-network action.
enum class AlertType
{
    Connected = 1,
    Disconnected = 2,
    NetworkError = 3,
};

/// The small notice of a social-network action. One shows at a time; a request while one is up is dropped.
class AlertPanel : public Abs_GameDialog
{
public:
    using CloseCallback = std::function<void(engine::Object* notice)>;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static void showAlertPanel(AlertType type, engine::Node* parent, int zOrder, CloseCallback onClose);

    explicit AlertPanel(const std::string& param);
    ~AlertPanel() override;
    bool init() override;
    /// The notice has no back-key handling of its own.
    void onKeyBack() override {}
    void doQuitEvent() override {}
    void onExit() override;
    engine::Label* getMessage() const { return m_pMessage; }

    CloseCallback m_fnClose;

private:
    void configurePanel();
    void setTitle(const char* section);

    AlertType m_type;
    engine::Label* m_pTitle = nullptr;
    engine::Label* m_pMessage = nullptr;
};
