#pragma once

namespace tillerhaven {

/// Connects the player data to the layers below it: its requests go to the back-end's two senders, its social,
/// store and SDK calls to the host bridge, its reports to the analytics; and the bridge's questions about the
/// player come back to it. Called once at launch, before the first screen asks the player data anything.
void wirePlayerData();

} // namespace tillerhaven
