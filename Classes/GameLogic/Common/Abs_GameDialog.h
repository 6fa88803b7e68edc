#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "engine/core/WeakPtr.h"

#include <functional>
#include <string>

namespace engine::ui {
class Widget;
}
class Shader;

/// What dialogs have in common. A dialog reads its layout, whose panel is the widget "MainPanel" (and whose
/// "Dimmer", when it has one, shades the screen), binds its buttons, and closes through `close`:
///
///     bool FeedHensDialog::init()
///     {
///         if (!initDialog("FeedHens.json"))
///             return false;
///         onTap("CloseButton", [this] { close(); });
///         onTap("FeedButton", [this] { close([] { feedHens(); }); });
///         return true;
///     }
///
/// The panel slides in when the dialog opens and out when it closes. Touches never reach what lies beneath,
/// dimmer or not. Closing runs once: further presses are ignored, and it completes even if the window changes size
/// or the dialog is taken off the screen meanwhile.
class Abs_GameDialog : public Abs_MGF_UI_View
{
public:
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override { doQuitEvent(); }
    /// Outside requests close the dialog as its close button would.
    void doQuitEvent() override { close(); }
    void onExit() override;

    /// Told with the dialog just before it leaves the screen; dropped once the target has gone.
    template <typename T>
    void setCallbackFunc(T* target, void (T::*handler)(engine::Node*))
    {
        const engine::WeakPtr<T> weak = target;
        m_fnCloseCallback = [weak, handler](engine::Node* dialog) {
            if (const auto held = weak.lock())
                (held.get()->*handler)(dialog);
        };
    }

    /// Takes the panel out and then removes the dialog; `then` runs once the dialog has gone. Only the first call
    /// counts.
    void close(std::function<void()> then = {});
    /// Ends the dialog at once, without the way out: `then` runs once it has gone. With `tell` false the close
    /// callback is not called.
    void closeAtOnce(std::function<void()> then = {}, bool tell = true);
    bool isClosing() const { return m_bClosing; }

    engine::ui::Widget* getPanel() const { return m_pPanel; }
    engine::ui::Widget* getLayout() const { return m_pLayout; }

    /// How the panel comes in and goes out: dropping from the top, or sliding from the left.
    bool m_bVerticalAnimation = false;

    static constexpr const char* kPanelName = "MainPanel";

protected:
    /// Reads the layout and opens the dialog; false when the layout or its panel is missing. Most layouts call
    /// their panel "MainPanel".
    bool initDialog(const std::string& layoutFile, const std::string& panelName = kPanelName);
    /// Shades what lies beneath as the layouts' dimmers do, from below everything the dialog holds: for a dialog
    /// whose layout has no dimmer, since it would lie over a bar of the dialog's own.
    void shadeBeneath();
    /// Nobody is told of this closing: the dialog ends by doing what it was opened for, not by being dismissed.
    void forgetCloseCallback() { m_fnCloseCallback = nullptr; }
    /// Sizes the mask and the layout to the view, and centres and fits the panel: at `panelScale`, or smaller where
    /// the panel with its close button would be wider than the view.
    virtual void resetPose();
    /// How far the panel with its close button reaches to either side of the panel's middle, unscaled.
    float reachAcross() const;
    /// The panel's scale for a view of this size: unscaled in portrait, fitted to the height in landscape.
    virtual float panelScale(float width, float height) const;
    /// What the dialog itself does as it goes, before anyone is told.
    virtual void onClosed() {}

    /// A widget of the layout by name; a missing one is reported, and null.
    engine::ui::Widget* find(const std::string& name) const;
    void setText(const std::string& name, const std::string& text);
    void setText(const std::string& name, int number);
    /// Runs `action` when a touch that began on the button ends on it; the button shows the shared press feedback.
    /// Nothing runs once the dialog is closing.
    void onTap(const std::string& name, std::function<void()> action);

private:
    /// `remove` is false when the dialog is already on its way off the screen.
    void finishClose(bool remove = true);

    Shader* m_pMask = nullptr;
    engine::ui::Widget* m_pLayout = nullptr;
    engine::ui::Widget* m_pPanel = nullptr;
    std::function<void(engine::Node*)> m_fnCloseCallback;
    std::function<void()> m_fnThen;
    bool m_bClosing = false;
    bool m_bClosed = false;
};
