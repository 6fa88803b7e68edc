#pragma once

/// Switches of play that hold for the whole process.
class GameConfig_Play
{
public:
    /// Labels use the system's fallback font in place of the language's own.
    static inline bool s_bIsSysFont = true;
};
