#pragma once

/// A start of the player data for a host that drives start-up itself. The game's own start-up loads the player
/// data from the logic's loading instead (`GameLogic::loadResource`), and nothing here calls this.
class MainGame
{
public:
    static MainGame* getInstance();

    /// Loads the tables, the save and the login, as the loading does at its end.
    void InitGame();

private:
    MainGame() = default;
};
