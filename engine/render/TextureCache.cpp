#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <filesystem>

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
    if (m_worker.joinable())
        m_worker.join();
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
        // What GL holds need not be held twice: the file has the pixels, should they be wanted again.
        texture->setSourceFile(std::move(path));
    }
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
    const std::optional<std::string> bytes = files::readBytes(file);
    if (!bytes) {
        logError("texture: no file %s", file.c_str());
        reportMissing(MissingKind::Texture, file);
        return nullptr;
    }
    Texture* texture = Texture::createWithData(asBytes(*bytes), mipmaps, file);
    if (texture) {
        remember(file, texture);
        // Uploaded with the decode, whose frame already pays for a picture, rather than in a later frame that draws.
        texture->glName();
    }
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, Completion done, bool mipmaps)
{
    Ptr<Texture> cached = getTextureForKey(file);
    if (!cached)
        cached = findByPath(file);
    if (cached) {
        if (mipmaps)
            cached->requestMipmaps();
        Director::instance().runOnMain([cached, done = std::move(done)] {
            if (done)
                done(cached.get());
        });
        return;
    }
    const std::uint64_t reset = Director::instance().getResetCount();
    auto [waiting, first] = m_waiting.try_emplace(file);
    if (waiting->second.reset != reset) {
        waiting->second = {reset, {}};
        first = true;
    }
    waiting->second.completions.push_back(std::move(done));
    waiting->second.mipmaps = waiting->second.mipmaps || mipmaps;
    // Asked for again after it was removed: it is wanted in the cache after all.
    waiting->second.forgotten = false;
    if (!first)
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back({file, mipmaps});
    }
    startWorker();
    m_wake.notify_one();
}

void TextureCache::startWorker()
{
    if (!m_worker.joinable())
        m_worker = std::thread([this] { work(); });
}

void TextureCache::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
        if (m_stopping)
            return;
        const Request request = std::move(m_requests.front());
        m_requests.pop_front();
        m_busy = true;
        lock.unlock();

        Ptr<Texture> texture;
        const std::optional<std::string> bytes = files::readBytes(request.file);
        if (bytes)
            texture = Texture::decode(asBytes(*bytes), request.mipmaps, request.file);
        const bool missing = !bytes;
        Director::instance().runOnMain([this, request, texture = std::move(texture), missing] {
            if (missing) {
                logError("texture: no file %s", request.file.c_str());
                reportMissing(MissingKind::Texture, request.file);
            }
            finishAsync(request.file, texture.get());
        });

        lock.lock();
        m_busy = false;
        m_idle.notify_all();
    }
}

void TextureCache::finishAsync(const std::string& file, Texture* texture)
{
    const auto waiting = m_waiting.find(file);
    Waiting answered;
    if (waiting != m_waiting.end()) {
        answered = std::move(waiting->second);
        m_waiting.erase(waiting);
    }
    // A load of the same file may have finished in the meantime; the first texture stays the shared one.
    Texture* cached = getTextureForKey(file);
    if (!cached)
        cached = findByPath(file);
    if (cached) {
        texture = cached;
        if (answered.mipmaps)
            texture->requestMipmaps();
    } else if (texture && !answered.forgotten) {
        keepArrived(file, texture, answered.mipmaps);
    }
    if (answered.reset != Director::instance().getResetCount())
        return;
    const Ptr<Texture> held = texture;
    for (const Completion& done : answered.completions)
        if (done)
            done(held.get());
}

void TextureCache::keepArrived(const std::string& file, Texture* texture, bool mipmaps)
{
    remember(file, texture);
    // A later ask for the same file may have wanted mipmaps that the decode was not asked for: built at the upload.
    if (mipmaps)
        texture->requestMipmaps();
    // Uploaded as it arrives, in a frame of its own, rather than in the frame that first draws it, which is often
    // the one that builds a screen; its pixels go once GL has them.
    texture->glName();
}

void TextureCache::waitForLoads()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_requests.empty() && !m_busy; });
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
    for (auto& [file, waiting] : m_waiting)
        if (file == key || (!path.empty() && pathOf(file) == path))
            waiting.forgotten = true;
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
