#pragma once

#include "engine/core/Ptr.h"
#include "engine/core/WeakPtr.h"
#include "engine/render/SmallerCopies.h"
#include "engine/render/Texture.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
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
/// second copy. Asynchronous loads decode on a few worker threads at once and complete on the main thread at a later
/// frame, never inside the request, whether they succeed or fail, and in the order they were asked for.
///
/// On a window narrow enough, a picture with a half-size copy (see `SmallerCopies`) is read from the copy: a quarter
/// of the memory, the same look. Should the window grow past what the copies serve, as when it turns, the textures
/// that hold copies read their full pictures when they are next drawn.
class TextureCache
{
public:
    static TextureCache& instance();

    /// The texture of an image file, loading it now when it is not cached, or waiting for it when it is loading in
    /// the background. Null when the file is missing or is not a picture; a missing file is reported as a miss.
    /// `mipmaps` asks for mipmaps, also of a texture already cached that has not been drawn yet.
    Texture* addImage(const std::string& file, bool mipmaps = false);

    using Completion = std::function<void(Texture*)>;
    /// Who still wants an answer after a director reset: the screens that asked went with it, but a loader of the
    /// engine's own that waits for the picture to finish its work (an armature file's sheets) goes on.
    enum class AfterReset
    {
        Drop,
        Answer
    };
    /// Loads in the background; `done` runs on the main thread at a later frame, with null on failure. A large
    /// picture goes to GL a part in each frame (see `setUploadBudget`), and `done` runs in the frame after the last
    /// part went.
    /// One file asked for under two names is decoded once.
    void addImageAsync(const std::string& file, Completion done, bool mipmaps = false,
                       AfterReset afterReset = AfterReset::Drop);

    /// For the director, once each frame: what arrived from the worker is cached and goes on to GL, at most the
    /// upload budget's texels of it, and the completions whose pictures are ready run.
    void update();
    /// The texels that pictures arriving in the background may hand GL in one frame: two million by default (8 MB,
    /// about a map piece and a half), which keeps up with the worker's decodes while no frame carries a large sheet.
    void setUploadBudget(std::size_t texels) { m_uploadBudget = texels; }
    /// The files the workers have read and decoded so far, those they did not find too; a file asked for again while
    /// it loads, under any name, counts once.
    std::size_t getDecodeCount() const { return m_decodes; }
    /// The threads that decode in the background.
    static unsigned getWorkerCount();
    /// Called on a worker as it takes up each file, before reading it; for tests that hold a decode back. Set it
    /// while no load is under way.
    void setDecodeObserver(std::function<void(const std::string& file)> observer);

    /// Decodes PNG or JPEG bytes and caches the result under `key`; a texture cached under that key already is
    /// returned as it is. Null when the bytes are not a picture.
    Texture* addImageFromData(const std::string& key, std::span<const std::uint8_t> encoded, bool mipmaps = false);
    /// Caches a texture made elsewhere under `key`, replacing what was there.
    void addTexture(const std::string& key, Texture* texture);

    /// The cached texture, or null; never loads and reports nothing.
    Texture* getTextureForKey(const std::string& key) const;
    /// One line per cached texture, "key" width x height, in key order, then the count and the pixels they hold.
    std::string getCachedTextureInfo() const;
    /// The texels of every cached texture, which GL holds four bytes each (more with mipmaps).
    std::size_t getCachedTexels() const;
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
        /// What is read: the file, or its smaller copy.
        std::string read;
        /// The file's waiting entry.
        std::string key;
        bool mipmaps = false;
        /// Counts the requests, so that what the workers finish out of turn is handed on in turn.
        std::uint64_t order = 0;
    };
    /// A picture decoded on the worker, for the main thread.
    struct Arrival
    {
        Request request;
        Ptr<Texture> texture;
        bool missing = false;
    };
    struct Asker
    {
        Completion done;
        /// The director's reset count when it asked.
        std::uint64_t reset = 0;
        AfterReset afterReset = AfterReset::Drop;
    };
    /// A texture with the completions that wait for it, once it is in GL.
    struct Answer
    {
        Ptr<Texture> texture;
        std::vector<Asker> askers;
    };
    void work();
    /// Reads and decodes the file that the arrival's request names, on whichever thread calls it.
    static void load(Arrival& arrival);
    /// The picture that a background load of the file under `key` has decoded or is decoding, once it is there, so
    /// that an ask that cannot wait need not decode the file again; a load not yet taken up is done at once. Null when
    /// no load has the file, or when its load failed.
    Ptr<Texture> awaitLoad(const std::string& key);
    void startWorkers();
    /// Hands on what the workers finished, in the order it was asked for.
    void finishArrivals();
    void finishAsync(Arrival arrival);
    /// Caches a texture that arrived from the worker, with the mipmaps its asks wanted.
    void keepArrived(const std::string& file, Texture* texture, bool mipmaps);
    /// Hands GL what the frame's budget allows of the arrivals waiting to upload.
    void uploadArrivals();
    /// Once every picture asked for in the background is in GL, what the C library's heaps kept of the files and
    /// decodes they passed through goes back to the system, rather than staying with the process until the next burst.
    void returnFreedMemory();
    /// The texture loaded from the same file under another name, or null.
    Texture* findByPath(const std::string& file);
    void remember(const std::string& file, Texture* texture);
    /// The smaller copy to read in place of the file found at `path`, for the window as it is; empty for the file.
    std::string copyFor(const std::string& path);
    /// Makes a texture just read from `copy`, and held by nobody else yet, stand for the full picture at `path`.
    static void standFor(Texture& texture, const std::string& path, const std::string& copy);
    /// Follows a texture made from a copy, wherever it goes, so that it can be made sharp.
    void watchCopy(Texture* texture);
    /// The textures holding smaller copies read their full pictures once the window has grown past the copies.
    void keepCopiesSharp();

    std::unordered_map<std::string, Ptr<Texture>> m_textures;
    /// The key that each file's texture was loaded under, by the file's full path.
    std::unordered_map<std::string, std::string> m_keyOfPath;
    /// Asks waiting for a file being decoded, by the file's full path (its name when it is not found), so that one
    /// file asked for under two names is decoded once.
    struct Waiting
    {
        std::vector<Asker> askers;
        /// Any of the asks wanted mipmaps, though the decode may have been asked for without them.
        bool mipmaps = false;
        /// Removed from the cache while it loaded: the texture goes to its completions only.
        bool forgotten = false;
    };
    std::unordered_map<std::string, Waiting> m_waiting;
    /// Arrived textures going to GL in parts, oldest first.
    std::deque<Answer> m_uploads;
    /// Completions to run at the next update.
    std::vector<Answer> m_answers;
    /// Pictures whose last part went to GL in this frame, answered at the next update.
    std::vector<Answer> m_uploaded;
    std::size_t m_uploadBudget = std::size_t{2} << 20;
    std::size_t m_decodes = 0;
    /// A background load went to GL since the heaps last gave back what they held free.
    bool m_loadedSinceTrim = false;
    SmallerCopies m_copies;
    /// Textures made from smaller copies, wherever they are held now.
    std::vector<WeakPtr<Texture>> m_madeFromCopies;
    std::uint64_t m_requested = 0;
    /// The next request to hand on, and those finished before it, by their order.
    std::uint64_t m_nextArrival = 0;
    std::map<std::uint64_t, Arrival> m_early;
    std::function<void(const std::string&)> m_decodeObserver;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Request> m_requests;
    /// Decoded on a worker, for the next update; guarded by the mutex.
    std::vector<Arrival> m_arrived;
    /// The workers in the middle of a file.
    unsigned m_busy = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace engine
