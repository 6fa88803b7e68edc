/*
 * Finishes a picture download: stores the body in the cache, then shows it on the waiting sprite
 * or image view. The two steps are independent, so a picture whose screen has gone is still cached
 * for the next time.
 */
#include "MGF/Net/MGF_NetImage_Info.h"

#include "MGF/Net/MGF_Mgr_NetImage.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"

#include <span>

namespace {

constexpr const char* kCacheFolder = "game_tmp/";

/// Held by the record alone: its screen has gone.
template <typename T>
bool isWanted(const engine::Ptr<T>& target)
{
    // A count of 2 or more means something besides this record, such as a parent node, still holds
    // the target.
    return target && target->referenceCount() != 1;
}

} // namespace

void MGF_NetImage_Info::httpRequestComplete(engine::HttpClient&, engine::HttpResponse& response)
{
    engine::log("%s completed", response.request()->getTag().c_str());
    engine::log("response code: %d", static_cast<int>(response.status()));
    // A failed response leaves before the cache is written.
    if (!response.succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response.error().c_str());
        return;
    }
    const std::string& bytes = response.body();
    engine::log("path: %s", m_strCachePath.c_str());
    MGF_IO::dir_create_writeDir(kCacheFolder);
    MGF_IO::file_put_contents(m_strCachePath, bytes, "wb");
    showPicture(bytes);
}

void MGF_NetImage_Info::showPicture(const std::string& bytes)
{
    const bool spriteWanted = isWanted(m_pSprite);
    if (!spriteWanted && !isWanted(m_pImageView))
        return;
    const auto texture = engine::Texture::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), false, m_strCachePath);
    // Bytes that do not decode are already in the cache file by now; the next lookup finds that
    // out and drops it.
    if (!texture)
        return;
    // The sprite goes first; the view is used only when no sprite is wanted.
    if (spriteWanted)
        m_pSprite->setTexture(texture);
    else
        MGF_Mgr_NetImage::updataUIImageView(engine::Sprite::createWithTexture(texture), m_pImageView);
}
