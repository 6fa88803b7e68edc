#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>

namespace engine {
class Label;
}

/// The settings that every main screen offers: the sound and music switches, the social account, privacy and terms,
/// the player's id and the build, and two buttons whose meaning depends on the screen that opened it.
class GameSettingLayer : public Abs_GameDialog
{
public:
    /// Where the dialog was opened.
    enum Mode
    {
        MainMenu = 0,
        Map = 1,
        Play = 2,
        Farm = 3,
        Slots = 4,
    };
    /// The publisher's channels, which log in to the publisher in place of privacy and terms.
    static constexpr int kFirstPublisherChannel = 600;
    static constexpr int kLastPublisherChannel = 610;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameSettingLayer(const std::string& param);
    bool init() override;
    /// Closes without the opener's callback and without a word to the play screen.
    void doQuitEvent() override { close(); }
    void onKeyBack() override {}

    void refreshSocialServieState(bool connected);
    void LogCallback();

    /// Run with the dialog by the first general-purpose button, once the dialog has gone.
    std::function<void(engine::Object* dialog)> m_fnCallback;

private:
    void configurePanel();
    void configureButtons();
    void configureTitles();
    /// Holds the widget this far below its parent's top edge, centred across it.
    static void hangFromTop(engine::ui::Widget* widget, float top);
    /// Shortens the panel to what stands on it where the social and link rows are hidden.
    void closeUpAbove(const engine::ui::Widget* buttons);
    void configurePublisher();
    void fitSocialTitle();
    void fbConnectCallBack(const std::string& payload);
    void fbDisconnectCallBack(const std::string& payload);
    void guideHideCallBack(const std::string& payload);
    /// Tells the play screen that its board is free again.
    void releaseBoard() const;
    void openTextPanel(const char* mode);

    int m_nMode = 0;
    engine::ui::Widget* m_pSocialTitle = nullptr;
    engine::Label* m_pPublisherLabel = nullptr;
};
