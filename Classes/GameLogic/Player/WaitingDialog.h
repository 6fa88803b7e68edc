#pragma once

/// The dialog that holds the player still while a request the player waits for is on its way. The player data asks
/// for it; the application installs the one on screen. Until then, and in tests that install none, a request goes
/// out with nothing shown.
class WaitingDialog
{
public:
    virtual ~WaitingDialog() = default;

    /// Shows the dialog over everything, for `seconds` at most.
    virtual void show(float /*seconds*/) {}
    /// Takes the dialog down, if it is up.
    virtual void remove() {}

    static WaitingDialog& get();
    /// Installs a dialog that outlives its use; null brings back the one that shows nothing.
    static void install(WaitingDialog* dialog);
};
