/*
 * Shows pictures by URL, from a file cache first and from the network otherwise. Both entry points
 * turn the cache name into a path, try loadCached, and only then start a download whose record
 * carries the path and the sprite or image view. That record finishes the work when the response
 * arrives, so callers get control back at once.
 */
#include "MGF/Net/MGF_Mgr_NetImage.h"

#include "MGF/Net/MGF_NetImage_Info.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/io/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/Panel.h"

#include <span>

namespace {

/// Downloads of pictures set both time-outs of the shared client, for every later request too.
constexpr int kPictureTimeoutSeconds = 30;
constexpr const char* kImageTag = "GET IMAGE";

/// The cache file of a name; empty for a name that is no name.
std::string cachePathOf(const std::string& cacheName)
{
    // The slash test keeps a name to a single file: "a/b.png" gives an empty path, which callers
    // take as a reason to stop.
    if (cacheName.empty() || cacheName.find('/') != std::string::npos)
        return "";
    return MGF_IO::file_get_tmpPath(cacheName);
}

bool isFetchable(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

/// A sprite of the cached picture, or null; a cached file that does not decode is dropped, to be fetched again.
engine::Sprite* loadCached(const std::string& path)
{
    if (!MGF_IO::file_exists(path))
        return nullptr;
    engine::Sprite* picture = MGF_Mgr_NetImage::createLocalImage(path);
    // Removing the file and returning null sends the caller on to the download within the same
    // call.
    if (!picture)
        engine::files::removeAll(path);
    return picture;
}

void download(const std::string& url, MGF_NetImage_Info* record)
{
    auto request = engine::make<engine::HttpRequest>();
    request->setMethod(engine::HttpRequest::Method::Get);
    request->setUrl(url);
    request->setTag(kImageTag);
    // The lambda holds the record, and through it the sprite or view, for as long as the request
    // keeps its completion. No one else needs to own the record.
    request->setCompletion(
        [held = engine::Ptr<MGF_NetImage_Info>(record)](engine::HttpClient& client, engine::HttpResponse& response) {
            held->httpRequestComplete(client, response);
        });
    auto& client = engine::HttpClient::shared();
    client.setConnectTimeout(kPictureTimeoutSeconds);
    client.setReadTimeout(kPictureTimeoutSeconds);
    client.send(request);
}

} // namespace

engine::Sprite* MGF_Mgr_NetImage::createNetImage(const std::string& url, const std::string& cacheName,
                                                 engine::Sprite* sprite)
{
    const std::string path = cachePathOf(cacheName);
    if (path.empty())
        return sprite;
    if (engine::Sprite* picture = loadCached(path)) {
        // Only the texture is taken over; the temporary sprite made from the cache is never added
        // to the scene.
        if (sprite)
            sprite->setTexture(picture->getTexture());
        return sprite;
    }
    if (!sprite)
        return nullptr;
    // For any other URL the sprite is returned as it is and keeps its present picture.
    if (isFetchable(url))
        download(url, engine::make<MGF_NetImage_Info>(path, sprite, nullptr));
    return sprite;
}

engine::Sprite* MGF_Mgr_NetImage::createNetImage(const std::string& url, const std::string& cacheName,
                                                 const std::string& placeholderFile)
{
    return createNetImage(url, cacheName, engine::Sprite::create(placeholderFile));
}

void MGF_Mgr_NetImage::upNetLayoutImage(const std::string& url, const std::string& cacheName,
                                        engine::ui::ImageView* imageView)
{
    const std::string path = cachePathOf(cacheName);
    // Checked before the cache is read, as without a view there is nothing to replace.
    if (path.empty() || !imageView)
        return;
    if (engine::Sprite* picture = loadCached(path)) {
        updataUIImageView(picture, imageView);
        return;
    }
    if (isFetchable(url))
        download(url, engine::make<MGF_NetImage_Info>(path, nullptr, imageView));
}

engine::Sprite* MGF_Mgr_NetImage::createLocalImage(const std::string& path)
{
    const auto bytes = engine::files::readFile(path);
    // A missing file and an empty one are treated alike, before any decoding.
    if (!bytes || bytes->empty())
        return nullptr;
    const auto texture = engine::Texture::decode(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), false, path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

void MGF_Mgr_NetImage::updataUIImageView(engine::Sprite* sprite, engine::ui::ImageView* imageView)
{
    if (!sprite || !imageView)
        return;
    sprite->setAnchorPoint(imageView->getAnchorPoint());
    sprite->setPosition(imageView->getPosition());
    // One factor matches the widths: a view 120 wide and a picture 480 wide give 0.25. A width of
    // 0 would mean dividing by zero, so the scale is then left alone.
    if (const float width = sprite->getContentSize().width; width > 0)
        sprite->setScale(imageView->getContentSize().width / width);
    // The cast also gives null when the view has no parent; the sprite is then placed and scaled
    // but added nowhere.
    auto* layout = dynamic_cast<engine::ui::Panel*>(imageView->getParent());
    if (!layout)
        return;
    // Removing the view from its parent may drop the last hold on it, so this keeps it alive until
    // the function ends.
    const engine::Ptr<engine::ui::ImageView> keep(imageView);
    layout->addChild(sprite, imageView->getLocalZOrder());
    imageView->removeFromParent();
    // Laid out last, when the sprite is in the panel and the view is out of it.
    layout->layoutChildren();
}
