#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

std::span<const std::uint8_t> asBytes(const std::string& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

/// Where a file is found, with "folder/.." steps taken out: one name for one file, however it was asked for.
std::string pathOf(const std::string& file)
{
    const std::string found = files::fullPath(file);
    return found.empty() ? found : std::filesystem::path(found).lexically_normal().string();
}

/// Enough to decode start-up's pictures side by side, few enough to leave the main thread its processor.
constexpr unsigned kMostWorkers = 4;

} // namespace

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

TextureCache::~TextureCache()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

unsigned TextureCache::getWorkerCount()
{
    const unsigned processors = std::thread::hardware_concurrency();
    return std::clamp(processors > 1 ? processors - 1 : 1, 1u, kMostWorkers);
}

void TextureCache::setDecodeObserver(std::function<void(const std::string& file)> observer)
{
    const std::lock_guard lock(m_mutex);
    m_decodeObserver = std::move(observer);
}

Texture* TextureCache::findByPath(const std::string& file)
{
    const auto key = m_keyOfPath.find(pathOf(file));
    if (key == m_keyOfPath.end())
        return nullptr;
    Texture* texture = getTextureForKey(key->second);
    if (!texture)
        m_keyOfPath.erase(key);
    return texture;
}

void TextureCache::remember(const std::string& file, Texture* texture)
{
    m_textures[file] = texture;
    if (std::string path = pathOf(file); !path.empty()) {
        m_keyOfPath[path] = file;
        // What GL holds need not be held twice: the file has the pixels, should they be wanted again. A smaller
        // copy's texture reads them from the copy.
        if (texture->getShrink() == 1)
            texture->setSourceFile(std::move(path));
    }
    watchCopy(texture);
}

std::string TextureCache::copyFor(const std::string& path)
{
    return path.empty() ? std::string() : m_copies.copyFor(path, Director::instance().getFrameSize().width);
}

void TextureCache::standFor(Texture& texture, const std::string& path, const std::string& copy)
{
    texture.setSmallerCopyOf(path, SmallerCopies::kShrink);
    texture.setSourceFile(copy);
}

void TextureCache::watchCopy(Texture* texture)
{
    if (!texture || texture->getShrink() == 1)
        return;
    std::erase_if(m_madeFromCopies,
                  [texture](const WeakPtr<Texture>& made) { return made.expired() || made.get() == texture; });
    m_madeFromCopies.emplace_back(texture);
}

void TextureCache::keepCopiesSharp()
{
    const float width = Director::instance().getFrameSize().width;
    if (m_madeFromCopies.empty() || width <= 0 || m_copies.serves(width))
        return;
    for (const WeakPtr<Texture>& made : m_madeFromCopies)
        if (Texture* texture = made.get())
            texture->useFullPicture();
    m_madeFromCopies.clear();
}

Texture* TextureCache::addImage(const std::string& file, bool mipmaps)
{
    Texture* cached = getTextureForKey(file);
    if (!cached)
        cached = findByPath(file);
    if (cached) {
        if (mipmaps)
            cached->requestMipmaps();
        return cached;
    }
    std::string key = pathOf(file);
    // A file on its way in the background is not decoded a second time; its answers still come in their turn.
    if (Ptr<Texture> loaded = awaitLoad(key.empty() ? file : key)) {
        if (mipmaps)
            loaded->requestMipmaps();
        remember(file, loaded.get());
        loaded->glName();
        return loaded.get();
    }
    std::string copy = copyFor(key);
    std::optional<std::string> bytes = copy.empty() ? std::nullopt : files::readBytes(copy);
    if (!bytes) {
        copy.clear();
        bytes = files::readBytes(file);
    }
    if (!bytes) {
        logError("texture: no file %s", file.c_str());
        reportMissing(MissingKind::Texture, file);
        return nullptr;
    }
    Texture* texture = Texture::createWithData(asBytes(*bytes), mipmaps, copy.empty() ? file : copy);
    if (texture) {
        if (!copy.empty())
            standFor(*texture, key, copy);
        remember(file, texture);
        // Uploaded with the decode, whose frame already pays for a picture, rather than in a later frame that draws.
        texture->glName();
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, Completion done, bool mipmaps, AfterReset afterReset)
{
    const Asker asker{std::move(done), Director::instance().getResetCount(), afterReset};
    Ptr<Texture> cached = getTextureForKey(file);
    if (!cached)
        cached = findByPath(file);
    if (cached) {
        if (mipmaps)
            cached->requestMipmaps();
        // Cached as it arrived, it may still be on its way to GL: the answer waits for the rest, as the first did.
        const auto same = [&cached](const Answer& upload) { return upload.texture == cached; };
        if (const auto uploading = std::find_if(m_uploads.begin(), m_uploads.end(), same); uploading != m_uploads.end())
            uploading->askers.push_back(asker);
        else if (const auto uploaded = std::find_if(m_uploaded.begin(), m_uploaded.end(), same);
                 uploaded != m_uploaded.end())
            uploaded->askers.push_back(asker);
        else
            m_answers.push_back({cached, {asker}});
        return;
    }
    const std::string path = pathOf(file);
    std::string key = path.empty() ? file : path;
    auto [waiting, first] = m_waiting.try_emplace(key);
    waiting->second.askers.push_back(asker);
    waiting->second.mipmaps = waiting->second.mipmaps || mipmaps;
    // Asked for again after it was removed: it is wanted in the cache after all.
    waiting->second.forgotten = false;
    if (!first)
        return;
    std::string copy = copyFor(path);
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back({file, copy.empty() ? file : std::move(copy), std::move(key), mipmaps, m_requested++});
    }
    startWorkers();
    m_wake.notify_one();
}

void TextureCache::load(Arrival& arrival)
{
    Request& request = arrival.request;
    std::optional<std::string> bytes = files::readBytes(request.read);
    // A copy that is not there after all: the picture itself does.
    if (!bytes && request.read != request.file) {
        request.read = request.file;
        bytes = files::readBytes(request.file);
    }
    if (bytes)
        arrival.texture = Texture::decode(asBytes(*bytes), request.mipmaps, request.read);
    if (arrival.texture && request.read != request.file)
        standFor(*arrival.texture, request.key, request.read);
    arrival.missing = !bytes;
}

Ptr<Texture> TextureCache::awaitLoad(const std::string& key)
{
    if (!m_waiting.contains(key))
        return nullptr;
    const auto withKey = [&key](const auto& entry) { return entry.request.key == key; };
    const auto early = [&]() -> const Arrival* {
        const auto found = std::find_if(m_early.begin(), m_early.end(),
                                        [&withKey](const auto& entry) { return withKey(entry.second); });
        return found == m_early.end() ? nullptr : &found->second;
    };
    if (const Arrival* arrival = early())
        return arrival->texture;
    std::unique_lock lock(m_mutex);
    // Not taken up yet: decoded here and now, rather than after everything asked for before it.
    if (const auto queued = std::find_if(m_requests.begin(), m_requests.end(),
                                         [&key](const Request& request) { return request.key == key; });
        queued != m_requests.end()) {
        Arrival arrival{std::move(*queued), nullptr, false};
        m_requests.erase(queued);
        lock.unlock();
        load(arrival);
        Ptr<Texture> texture = arrival.texture;
        const std::uint64_t order = arrival.request.order;
        m_early.emplace(order, std::move(arrival));
        return texture;
    }
    m_idle.wait(lock, [&] { return std::any_of(m_arrived.begin(), m_arrived.end(), withKey); });
    std::vector<Arrival> arrived;
    arrived.swap(m_arrived);
    lock.unlock();
    for (Arrival& arrival : arrived) {
        const std::uint64_t order = arrival.request.order;
        m_early.emplace(order, std::move(arrival));
    }
    const Arrival* arrival = early();
    return arrival ? arrival->texture : nullptr;
}

void TextureCache::startWorkers()
{
    if (m_workers.empty())
        for (unsigned n = 0; n < getWorkerCount(); ++n)
            m_workers.emplace_back([this] { work(); });
}

void TextureCache::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
        if (m_stopping)
            return;
        Arrival arrival{std::move(m_requests.front()), nullptr, false};
        m_requests.pop_front();
        ++m_busy;
        const std::function<void(const std::string&)> observer = m_decodeObserver;
        lock.unlock();

        if (observer)
            observer(arrival.request.file);
        load(arrival);

        lock.lock();
        // Handed over here rather than through the director's queue, which a reset empties: an ask that outlives
        // the reset still gets its answer.
        m_arrived.push_back(std::move(arrival));
        --m_busy;
        m_idle.notify_all();
    }
}

void TextureCache::update()
{
    // What went to GL in the last frame is answered in this one.
    std::move(m_uploaded.begin(), m_uploaded.end(), std::back_inserter(m_answers));
    m_uploaded.clear();
    finishArrivals();
    keepCopiesSharp();
    uploadArrivals();
    returnFreedMemory();
    // What these completions ask for in turn is answered at the next update, never inside its own request.
    std::vector<Answer> answers;
    answers.swap(m_answers);
    const std::uint64_t reset = Director::instance().getResetCount();
    for (const Answer& answer : answers)
        for (const Asker& asker : answer.askers)
            if (asker.done && (asker.afterReset == AfterReset::Answer || asker.reset == reset))
                asker.done(answer.texture.get());
}

void TextureCache::finishArrivals()
{
    std::vector<Arrival> arrived;
    {
        const std::lock_guard lock(m_mutex);
        arrived.swap(m_arrived);
    }
    for (Arrival& arrival : arrived) {
        const std::uint64_t order = arrival.request.order;
        m_early.emplace(order, std::move(arrival));
    }
    // A small picture decoded beside a large one waits for it: screens and loaders count on their answers coming in
    // the order they asked.
    while (!m_early.empty() && m_early.begin()->first == m_nextArrival) {
        Arrival arrival = std::move(m_early.begin()->second);
        m_early.erase(m_early.begin());
        ++m_nextArrival;
        finishAsync(std::move(arrival));
    }
}

void TextureCache::finishAsync(Arrival arrival)
{
    const std::string& file = arrival.request.file;
    ++m_decodes;
    if (arrival.missing) {
        logError("texture: no file %s", file.c_str());
        reportMissing(MissingKind::Texture, file);
    }
    const auto waiting = m_waiting.find(arrival.request.key);
    Waiting answered;
    if (waiting != m_waiting.end()) {
        answered = std::move(waiting->second);
        m_waiting.erase(waiting);
    }
    Ptr<Texture> texture = std::move(arrival.texture);
    watchCopy(texture.get());
    // A load of the same file may have finished in the meantime; the first texture stays the shared one.
    Texture* cached = getTextureForKey(file);
    if (!cached)
        cached = findByPath(file);
    if (cached) {
        texture = cached;
        if (answered.mipmaps)
            texture->requestMipmaps();
    } else if (texture && !answered.forgotten) {
        keepArrived(file, texture.get(), answered.mipmaps);
    } else if (texture && answered.mipmaps) {
        texture->requestMipmaps();
    }
    Answer answer{std::move(texture), std::move(answered.askers)};
    // Uploaded as it arrives, in frames of its own, rather than in the frame that first draws it, which is often the
    // one that builds a screen; its completions wait until GL has all of it.
    if (answer.texture)
        m_uploads.push_back(std::move(answer));
    else
        m_answers.push_back(std::move(answer));
}

void TextureCache::keepArrived(const std::string& file, Texture* texture, bool mipmaps)
{
    remember(file, texture);
    // A later ask for the same file may have wanted mipmaps that the decode was not asked for: built at the upload.
    if (mipmaps)
        texture->requestMipmaps();
}

void TextureCache::uploadArrivals()
{
    std::size_t budget = m_uploadBudget;
    while (!m_uploads.empty() && budget > 0) {
        const std::size_t before = budget;
        if (!m_uploads.front().texture->uploadPart(budget))
            return;
        // A picture that went to GL in this frame is answered in the next: a screen built from it would otherwise
        // pay for its build and its first draw in the frame that already carries the upload.
        (budget < before ? m_uploaded : m_answers).push_back(std::move(m_uploads.front()));
        m_uploads.pop_front();
        m_loadedSinceTrim = true;
    }
}

void TextureCache::returnFreedMemory()
{
    if (!m_loadedSinceTrim || !m_uploads.empty() || !m_waiting.empty())
        return;
    m_loadedSinceTrim = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void TextureCache::waitForLoads()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_requests.empty() && m_busy == 0; });
}

Texture* TextureCache::addImageFromData(const std::string& key, std::span<const std::uint8_t> encoded, bool mipmaps)
{
    if (Texture* cached = getTextureForKey(key))
        return cached;
    Texture* texture = Texture::createWithData(encoded, mipmaps, key);
    if (texture)
        m_textures[key] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture* texture)
{
    if (texture)
        m_textures[key] = texture;
    else
        m_textures.erase(key);
}

Texture* TextureCache::getTextureForKey(const std::string& key) const
{
    const auto found = m_textures.find(key);
    return found == m_textures.end() ? nullptr : found->second.get();
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::vector<const std::string*> keys;
    for (const auto& [key, texture] : m_textures)
        keys.push_back(&key);
    std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    std::string info;
    long long pixels = 0;
    for (const std::string* key : keys) {
        const Texture* texture = m_textures.at(*key).get();
        const int wide = texture ? texture->getPixelsWide() : 0;
        const int high = texture ? texture->getPixelsHigh() : 0;
        pixels += static_cast<long long>(wide) * high;
        info += "\"" + *key + "\" " + std::to_string(wide) + " x " + std::to_string(high) + "\n";
    }
    info += std::to_string(keys.size()) + " textures, " + std::to_string(pixels) + " pixels";
    return info;
}

std::size_t TextureCache::getCachedTexels() const
{
    std::size_t texels = 0;
    for (const auto& [key, texture] : m_textures)
        if (texture)
            texels += static_cast<std::size_t>(texture->getPixelsWide()) * texture->getPixelsHigh();
    return texels;
}

void TextureCache::removeTexture(Texture* texture)
{
    std::erase_if(m_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // The texture may have been loaded under another name for the same file, as a sheet names its own beside it.
    const std::string path = pathOf(key);
    if (m_textures.erase(key) == 0)
        if (const auto other = m_keyOfPath.find(path); other != m_keyOfPath.end())
            m_textures.erase(other->second);
    // A screen that closes before its picture arrives must not find it cached for good once it does.
    if (const auto waiting = m_waiting.find(path.empty() ? key : path); waiting != m_waiting.end())
        waiting->second.forgotten = true;
}

void TextureCache::removeUnusedTextures()
{
    std::erase_if(m_textures, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAllTextures()
{
    m_textures.clear();
}

} // namespace engine
