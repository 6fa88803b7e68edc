#pragma once

#include <SDL_mixer.h>

namespace engine {

/// Decoded sound, owned by the player. Without a device nothing is decoded and `data` stays null.
struct MusicData
{
    Mix_Music* data = nullptr;
    MusicData() = default;
    MusicData(const MusicData&) = delete;
    MusicData& operator=(const MusicData&) = delete;
    ~MusicData()
    {
        if (data)
            Mix_FreeMusic(data);
    }
};

struct EffectData
{
    Mix_Chunk* data = nullptr;
    EffectData() = default;
    EffectData(const EffectData&) = delete;
    EffectData& operator=(const EffectData&) = delete;
    ~EffectData()
    {
        if (data)
            Mix_FreeChunk(data);
    }
};

} // namespace engine
