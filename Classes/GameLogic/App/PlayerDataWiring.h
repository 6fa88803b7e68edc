#pragma once

namespace tillerhaven {

/// Connects the player data to the layers below it: its requests go to the back-end's two senders, its social,
/// store and SDK calls to the host bridge, its reports to the analytics; and the bridge's questions about the
/// player come back to it. Called once at launch, before the first screen asks the player data anything.
void wirePlayerData();
/// Undoes it as the game ends: the bridge's answers that come before the next game starts find no player (and are
/// logged) rather than a fresh, unloaded one whose save would replace the player's own. The player data goes too.
void unwirePlayerData();

} // namespace tillerhaven
