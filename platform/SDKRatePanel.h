#pragma once

/// Opens the game's own rating prompt. The application installs it (SDKManager::setRatePanel).
class SDKRatePanel
{
public:
    virtual ~SDKRatePanel() = default;

    /// Shows the prompt unless it is open already.
    virtual void showRatePanel() = 0;
};
