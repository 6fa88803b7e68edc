#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Shared pages that the pictures of texts are copied into, so that the labels of a screen draw from one texture, in
/// one call, rather than each from its own.
///
/// A picture takes a place on a page with a border of one texel that repeats its edge, so that it filters as it does
/// on a texture of its own. A place is given back when its holder lets go of it, and a page with nothing left on it
/// goes. Pictures too large for a page are not taken: their labels draw them as they are.
class TextAtlas
{
    struct Page;

public:
    static constexpr int kPageSize = 512;
    /// The largest picture a page takes, each way; larger ones would leave too little room for the rest.
    static constexpr int kLargestWidth = 256;
    static constexpr int kLargestHeight = 128;

    class Place
    {
    public:
        Place() = default;
        Place(Place&& other) noexcept;
        Place& operator=(Place&& other) noexcept;
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place();

        explicit operator bool() const { return m_page != nullptr; }
        /// The page's texture.
        Texture* getTexture() const;
        /// Where the picture lies on its page, in texels, without its border.
        Rect getRect() const { return m_rect; }

    private:
        friend class TextAtlas;
        Page* m_page = nullptr;
        Rect m_rect;
    };

    static TextAtlas& instance();

    /// Copies a texture's kept pixels onto a page. An empty place for a picture larger than a page takes, or one
    /// without its pixels.
    Place add(const Texture& picture);

    /// Pages in use. For tests.
    std::size_t getPageCount() const { return m_pages.size(); }

private:
    TextAtlas() = default;
    void release(Page* page, const Rect& rect);

    std::vector<std::unique_ptr<Page>> m_pages;
};

} // namespace engine
