#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"

#include <string>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

/// One picture download: where its bytes are cached, and the sprite or image view waiting for them.
class MGF_NetImage_Info : public engine::Object
{
public:
    MGF_NetImage_Info(std::string cachePath, engine::Sprite* sprite, engine::ui::ImageView* imageView)
        : m_strCachePath(std::move(cachePath)), m_pSprite(sprite), m_pImageView(imageView)
    {}

    /// Caches the picture and shows it, unless its screen has gone meanwhile. Main thread.
    void httpRequestComplete(engine::HttpClient& client, engine::HttpResponse& response);

private:
    void showPicture(const std::string& bytes);

    std::string m_strCachePath;
    engine::Ptr<engine::Sprite> m_pSprite;
    engine::Ptr<engine::ui::ImageView> m_pImageView;
};
