#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

/// Frames by name, from sprite sheets (JSON files of format "sheet").
///
/// Frame names are shared by all loaded sheets: a sheet that brings a name already cached replaces that frame.
/// Sprites hold their frames, so removing a sheet never takes a picture away from a sprite on screen.
class SpriteFrameCache
{
public:
    static SpriteFrameCache& instance();
    /// Forgets every frame and sheet, as if the cache were made anew.
    static void destroyInstance();

    /// Loads a sheet through the search paths, with the texture it names (looked for beside the sheet first).
    /// Loading a sheet that is loaded already does nothing. False, with one log line, for a missing or bad file.
    bool addSpriteFramesWithFile(const std::string& sheet);
    /// The same, with the texture given in place of the one the sheet names.
    bool addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& sheet, Texture* texture);
    using Completion = std::function<void(bool loaded)>;
    /// The same, with the texture decoded on a worker thread; `done` runs on the main thread at a later frame, never
    /// inside this call, once the frames are in (or with false, logged, when the sheet or its picture is missing or
    /// bad). For a screen that opens over a large sheet without stopping the frames. A sheet removed while it loads
    /// stays removed, its answer false: the screen that wanted it has closed. `afterReset` as for the texture cache.
    void addSpriteFramesAsync(const std::string& sheet, Completion done,
                              TextureCache::AfterReset afterReset = TextureCache::AfterReset::Drop);
    /// Whether the sheet asks for mipmaps: for loading its texture with them. False for a missing or bad sheet.
    static bool isMipmapped(const std::string& sheet);
    /// Starts decoding the sheet's picture (or `textureFile`, as for loading it) in the background, so that loading the
    /// sheet soon after, at once or in the background, finds it on its way rather than decoding it then. Nothing for
    /// a missing or bad sheet; the sheet's frames wait for its load.
    static void prefetchPicture(const std::string& sheet, const std::string& textureFile = {});
    /// Reads a sheet from text already in memory; `sheet` names it for removal and for the log.
    bool addSpriteFramesWithData(const std::string& sheet, std::string_view json, Texture* texture);

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame, or null with a reported miss.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Whether the frame is cached, without reporting a miss.
    bool hasSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    /// Removes the frames that this sheet brought and that no later sheet has replaced; where this sheet had replaced
    /// a frame of a sheet still loaded, that frame comes back. Harmless for a sheet that was never loaded.
    void removeSpriteFramesFromFile(const std::string& sheet);
    bool isSheetLoaded(const std::string& sheet) const;
    /// Drops the frames that only the cache still holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    struct Entry
    {
        Ptr<SpriteFrame> frame;
        std::string sheet; ///< empty for frames added one by one
    };
    /// Whether the sheet was removed, alone or with all the others, after the removal numbered `since`.
    bool removedSince(const std::string& sheet, std::uint64_t since) const;

    std::unordered_map<std::string, Entry> m_frames;
    /// Frames of loaded sheets that a later sheet replaced, by name, oldest first.
    std::unordered_map<std::string, std::vector<Entry>> m_covered;
    std::unordered_set<std::string> m_sheets;
    /// Removals are numbered, so that a load in the background can tell whether its sheet went while it loaded.
    std::uint64_t m_removals = 0;
    std::uint64_t m_clearedAt = 0;
    std::unordered_map<std::string, std::uint64_t> m_removedAt;
};

} // namespace engine
