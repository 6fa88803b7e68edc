#include "engine/text/TextAtlas.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {

/// Shelves are made in steps of this many texels, so that texts of nearly one height share them.
constexpr int kShelfStep = 4;
constexpr int kBorder = 1;

struct Span
{
    int x = 0;
    int width = 0;
};

/// A row of the page, of one height, with the stretches of it still free.
struct Shelf
{
    int y = 0;
    int height = 0;
    std::vector<Span> free;

    /// The left edge of a free stretch that takes `width`, taken out of the free ones; -1 when none does.
    int take(int width)
    {
        for (auto span = free.begin(); span != free.end(); ++span) {
            if (span->width < width)
                continue;
            const int x = span->x;
            span->x += width;
            span->width -= width;
            if (span->width == 0)
                free.erase(span);
            return x;
        }
        return -1;
    }

    /// Gives a stretch back, joining it to the free ones beside it.
    void give(int x, int width)
    {
        auto after = std::ranges::find_if(free, [x](const Span& span) { return span.x > x; });
        after = free.insert(after, {x, width});
        if (const auto next = after + 1; next != free.end() && after->x + after->width == next->x) {
            after->width += next->width;
            free.erase(next);
        }
        if (after != free.begin())
            if (const auto previous = after - 1; previous->x + previous->width == after->x) {
                previous->width += after->width;
                free.erase(after);
            }
    }

    bool empty() const { return free.size() == 1 && free.front().width == TextAtlas::kPageSize; }
};

/// The picture with its edge repeated once all round, in premultiplied RGBA.
std::vector<std::uint8_t> withBorder(const Texture& picture)
{
    const int width = picture.getPixelsWide(), height = picture.getPixelsHigh();
    const int outerWidth = width + 2 * kBorder, outerHeight = height + 2 * kBorder;
    const std::vector<std::uint8_t>& pixels = picture.getPixels();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(outerWidth) * outerHeight * 4);
    for (int y = 0; y < outerHeight; ++y) {
        const int from = std::clamp(y - kBorder, 0, height - 1);
        for (int x = 0; x < outerWidth; ++x) {
            const int column = std::clamp(x - kBorder, 0, width - 1);
            std::copy_n(pixels.begin() + (static_cast<std::ptrdiff_t>(from) * width + column) * 4, 4,
                        out.begin() + (static_cast<std::ptrdiff_t>(y) * outerWidth + x) * 4);
        }
    }
    return out;
}

} // namespace

struct TextAtlas::Page
{
    Ptr<Texture> texture;
    std::vector<Shelf> shelves;
    /// The top of the room not yet given to a shelf.
    int top = 0;
    int places = 0;

    Page()
        : texture(Texture::createWithPixels(
              std::vector<std::uint8_t>(static_cast<std::size_t>(TextAtlas::kPageSize) * TextAtlas::kPageSize * 4),
              TextAtlas::kPageSize, TextAtlas::kPageSize))
    {}

    /// The upper left corner of room for a picture of that size, or nothing.
    std::optional<Vec2> take(int width, int height)
    {
        // The lowest shelf that fits and wastes at most a third of its height.
        Shelf* best = nullptr;
        for (Shelf& shelf : shelves)
            if (shelf.height >= height && shelf.height * 2 <= height * 3 && (!best || shelf.height < best->height))
                if (std::ranges::any_of(shelf.free, [width](const Span& span) { return span.width >= width; }))
                    best = &shelf;
        if (!best) {
            const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
            if (top + shelfHeight > TextAtlas::kPageSize)
                return std::nullopt;
            shelves.push_back({top, shelfHeight, {{0, TextAtlas::kPageSize}}});
            top += shelfHeight;
            best = &shelves.back();
        }
        const int x = best->take(width);
        return Vec2{static_cast<float>(x), static_cast<float>(best->y)};
    }

    void give(const Rect& outer)
    {
        const int y = static_cast<int>(outer.minY());
        const auto shelf = std::ranges::find_if(shelves, [y](const Shelf& s) { return s.y == y; });
        if (shelf == shelves.end())
            return;
        shelf->give(static_cast<int>(outer.minX()), static_cast<int>(outer.size.width));
        // Empty shelves at the top of the page give their room back, for texts of any height.
        while (!shelves.empty() && shelves.back().empty()) {
            top = shelves.back().y;
            shelves.pop_back();
        }
        --places;
    }
};

TextAtlas& TextAtlas::instance()
{
    // Labels may outlive any static; the pages go with the process.
    static auto* atlas = new TextAtlas;
    return *atlas;
}

TextAtlas::Place TextAtlas::add(const Texture& picture)
{
    const int width = picture.getPixelsWide(), height = picture.getPixelsHigh();
    if (width > kLargestWidth || height > kLargestHeight || picture.getPixels().empty())
        return {};
    const int outerWidth = width + 2 * kBorder, outerHeight = height + 2 * kBorder;
    Page* page = nullptr;
    std::optional<Vec2> corner;
    for (const auto& candidate : m_pages)
        if ((corner = candidate->take(outerWidth, outerHeight))) {
            page = candidate.get();
            break;
        }
    if (!page) {
        page = m_pages.emplace_back(std::make_unique<Page>()).get();
        corner = page->take(outerWidth, outerHeight);
        if (!page->texture || !corner) {
            m_pages.pop_back();
            return {};
        }
    }
    page->texture->replaceRegion(static_cast<int>(corner->x), static_cast<int>(corner->y), outerWidth, outerHeight,
                                 withBorder(picture));
    ++page->places;
    Place place;
    place.m_page = page;
    place.m_rect = {corner->x + kBorder, corner->y + kBorder, static_cast<float>(width), static_cast<float>(height)};
    return place;
}

void TextAtlas::release(Page* page, const Rect& rect)
{
    page->give(
        {rect.minX() - kBorder, rect.minY() - kBorder, rect.size.width + 2 * kBorder, rect.size.height + 2 * kBorder});
    if (page->places > 0)
        return;
    // A draw of this frame may still be waiting for the renderer with the page's texture: it stays until the next.
    Director::instance().runOnMain([texture = page->texture] {});
    std::erase_if(m_pages, [page](const auto& held) { return held.get() == page; });
}

TextAtlas::Place::Place(Place&& other) noexcept : m_page(std::exchange(other.m_page, nullptr)), m_rect(other.m_rect) {}

TextAtlas::Place& TextAtlas::Place::operator=(Place&& other) noexcept
{
    if (this != &other) {
        if (m_page)
            TextAtlas::instance().release(m_page, m_rect);
        m_page = std::exchange(other.m_page, nullptr);
        m_rect = other.m_rect;
    }
    return *this;
}

TextAtlas::Place::~Place()
{
    if (m_page)
        TextAtlas::instance().release(m_page, m_rect);
}

Texture* TextAtlas::Place::getTexture() const
{
    return m_page ? m_page->texture.get() : nullptr;
}

} // namespace engine
