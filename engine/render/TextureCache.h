#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

/// Textures by file name, loaded once and shared.
///
/// Names go through the search paths; the cache keys a texture by the name it was asked for, and a file asked for
/// under another name ("sheet.bundle/../sheet.png", or its full path) is the texture already loaded from it, not a
/// second copy. Asynchronous loads decode on a worker thread and complete on the main thread at a later frame, never
/// inside the request, whether they succeed or fail.
class TextureCache
{
public:
    static TextureCache& instance();

    /// The texture of an image file, loading it now when it is not cached. Null when the file is missing or is not
    /// a picture; a missing file is reported as a miss. `mipmaps` asks for mipmaps, also of a texture already cached
    /// that has not been drawn yet.
    Texture* addImage(const std::string& file, bool mipmaps = false);

    using Completion = std::function<void(Texture*)>;
    /// Loads in the background; `done` runs on the main thread at a later frame, with null on failure.
    void addImageAsync(const std::string& file, Completion done, bool mipmaps = false);

    /// Decodes PNG or JPEG bytes and caches the result under `key`; a texture cached under that key already is
    /// returned as it is. Null when the bytes are not a picture.
    Texture* addImageFromData(const std::string& key, std::span<const std::uint8_t> encoded, bool mipmaps = false);
    /// Caches a texture made elsewhere under `key`, replacing what was there.
    void addTexture(const std::string& key, Texture* texture);

    /// The cached texture, or null; never loads and reports nothing.
    Texture* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture* texture);
    /// Forgets the texture cached under `key`, or else the one loaded from the same file under another name. A load
    /// of that file still in the background is forgotten too: its completions get the texture, the cache does not
    /// keep it, unless it is asked for again meanwhile.
    void removeTextureForKey(const std::string& key);
    /// Drops the textures that only the cache still holds.
    void removeUnusedTextures();
    void removeAllTextures();

    /// Waits for the background loads already asked for; their completions still wait for the main thread.
    void waitForLoads();

    ~TextureCache();

private:
    TextureCache() = default;
    struct Request
    {
        std::string file;
        bool mipmaps = false;
    };
    void work();
    void startWorker();
    void finishAsync(const std::string& file, Texture* texture);
    /// Caches a texture that arrived from the worker, with the mipmaps its asks wanted, and uploads it.
    void keepArrived(const std::string& file, Texture* texture, bool mipmaps);
    /// The texture loaded from the same file under another name, or null.
    Texture* findByPath(const std::string& file);
    void remember(const std::string& file, Texture* texture);

    std::unordered_map<std::string, Ptr<Texture>> m_textures;
    /// The key that each file's texture was loaded under, by the file's full path.
    std::unordered_map<std::string, std::string> m_keyOfPath;
    /// Completions waiting for a file being decoded, by file name. A director reset drops them: their callers are
    /// gone, and the load that would have run them may have been dropped with the director's queue.
    struct Waiting
    {
        std::uint64_t reset = 0;
        std::vector<Completion> completions;
        /// Any of the asks wanted mipmaps, though the decode may have been asked for without them.
        bool mipmaps = false;
        /// Removed from the cache while it loaded: the texture goes to its completions only.
        bool forgotten = false;
    };
    std::unordered_map<std::string, Waiting> m_waiting;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Request> m_requests;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace engine
