#include "engine/text/TrueTypeFont.h"

#include "engine/core/Log.h"
#include "engine/io/MappedFile.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace engine {
namespace {

// Sizes go to SDL_ttf as whole points at a resolution of 18 dots per inch, which is a quarter of its 72: so a
// point there is a quarter pixel.
constexpr int kQuartersPerPixel = 4;
constexpr unsigned kQuarterPixelDpi = 72 / kQuartersPerPixel;
// Labels at many sizes and window scales would otherwise keep every size they were ever drawn at open.
constexpr std::size_t kMostSharedFonts = 96;

using Key = std::tuple<FaceChain, int, int>;

struct Shared
{
    std::shared_ptr<TrueTypeFont> font;
    std::uint64_t lastUse = 0;
};

struct SharedFonts
{
    std::map<Key, Shared> fonts;
    std::uint64_t uses = 0;

    // The font used longest ago makes room.
    void makeRoom()
    {
        if (fonts.size() < kMostSharedFonts)
            return;
        const auto oldest = std::min_element(fonts.begin(), fonts.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        fonts.erase(oldest);
    }
};

SharedFonts& shared()
{
    static auto* fonts = new SharedFonts;
    return *fonts;
}

bool startFontLibrary()
{
    if (TTF_WasInit() > 0)
        return true;
    if (TTF_Init() == 0)
        return true;
    logError("fonts: cannot start the font library: %s", TTF_GetError());
    return false;
}

// One line for each file that will not open, however many labels ask for it.
void logUnopened(const FontFace& face)
{
    static std::set<FontFace> logged;
    if (logged.insert(face).second)
        logError("fonts: cannot open %s: %s", face.path.c_str(), TTF_GetError());
}

} // namespace

std::shared_ptr<TrueTypeFont> TrueTypeFont::get(const FaceChain& chain, float pixelSize, int outlinePixels)
{
    const int quarters = std::max(1, static_cast<int>(std::lround(pixelSize * kQuartersPerPixel)));
    const Key key{chain, quarters, std::max(0, outlinePixels)};
    SharedFonts& fonts = shared();
    if (const auto found = fonts.fonts.find(key); found != fonts.fonts.end()) {
        found->second.lastUse = ++fonts.uses;
        return found->second.font;
    }
    if (!startFontLibrary())
        return nullptr;

    std::shared_ptr<TrueTypeFont> font(new TrueTypeFont);
    font->m_outline = std::get<2>(key);
    font->m_quarters = quarters;
    for (const FontFace& face : chain)
        font->m_faces.push_back({nullptr, face, false, nullptr});
    // The first face that opens leads; those before it that would not are left out.
    while (!font->m_faces.empty() && !font->open(0))
        font->m_faces.erase(font->m_faces.begin());
    if (font->m_faces.empty())
        return nullptr;
    fonts.makeRoom();
    fonts.fonts.emplace(key, Shared{font, ++fonts.uses});
    return font;
}

_TTF_Font* TrueTypeFont::open(std::size_t index) const
{
    Face& face = m_faces[index];
    if (std::exchange(face.tried, true))
        return face.font;
    // Read from a mapping of the file rather than through a stream of its own: a dialog's first texts load many glyphs,
    // and each was a seek and a read of the file.
    face.bytes = MappedFile::open(face.file.path);
    if (face.bytes) {
        const std::span<const std::uint8_t> bytes = face.bytes->bytes();
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        face.font =
            stream ? TTF_OpenFontIndexDPIRW(stream, 1, m_quarters, face.file.index, kQuarterPixelDpi, kQuarterPixelDpi)
                   : nullptr;
    } else {
        TTF_SetError("cannot read the file");
    }
    if (face.font) {
        TTF_SetFontOutline(face.font, m_outline);
    } else {
        face.bytes.reset();
        logUnopened(face.file);
    }
    return face.font;
}

void TrueTypeFont::dropAll()
{
    shared().fonts.clear();
}

TrueTypeFont::~TrueTypeFont()
{
    for (Face& face : m_faces)
        if (face.font)
            TTF_CloseFont(face.font);
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(char32_t character)
{
    if (const auto found = m_glyphs.find(character); found != m_glyphs.end())
        return found->second;
    Glyph glyph;
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        if (_TTF_Font* font = open(i); font && TTF_GlyphIsProvided32(font, character)) {
            glyph.face = static_cast<int>(i);
            glyph.provided = true;
            break;
        }
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(m_faces[glyph.face].font, character, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    return m_glyphs.emplace(character, glyph).first->second;
}

int TrueTypeFont::faceFor(char32_t character)
{
    return glyph(character).face;
}

bool TrueTypeFont::hasGlyph(char32_t character)
{
    return glyph(character).provided;
}

int TrueTypeFont::firstFaceWithAll(std::u32string_view characters) const
{
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        TTF_Font* font = open(i);
        if (font && std::all_of(characters.begin(), characters.end(),
                                [font](char32_t character) { return TTF_GlyphIsProvided32(font, character) != 0; }))
            return static_cast<int>(i);
    }
    return -1;
}

FaceChain TrueTypeFont::openedFaces() const
{
    FaceChain faces;
    for (const Face& face : m_faces)
        faces.push_back(face.file);
    return faces;
}

float TrueTypeFont::advance(char32_t character)
{
    return glyph(character).advance;
}

float TrueTypeFont::kerning(char32_t previous, char32_t character)
{
    const int face = glyph(character).face;
    if (glyph(previous).face != face)
        return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(m_faces[face].font, previous, character));
}

float TrueTypeFont::ascent(int face) const
{
    return static_cast<float>(TTF_FontAscent(m_faces[face].font) - 2 * m_outline);
}

float TrueTypeFont::descent(int face) const
{
    return static_cast<float>(-TTF_FontDescent(m_faces[face].font));
}

float TrueTypeFont::lineSkip(int face) const
{
    return static_cast<float>(TTF_FontLineSkip(m_faces[face].font));
}

namespace {

// Copies the alpha of a rendered glyph, trimmed to the rows and columns that have any.
GlyphImage trimmedCoverage(SDL_Surface* rendered, int penColumn, int baselineRow)
{
    GlyphImage image;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!surface)
        return image;
    SDL_LockSurface(surface);
    const auto alphaAt = [surface](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) > 0)
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    if (right >= left) {
        image.width = right - left + 1;
        image.height = bottom - top + 1;
        image.left = left - penColumn;
        image.top = baselineRow - top;
        image.alpha.resize(static_cast<std::size_t>(image.width) * image.height);
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.alpha[static_cast<std::size_t>(y) * image.width + x] = alphaAt(left + x, top + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

} // namespace

const GlyphImage& TrueTypeFont::image(char32_t character)
{
    if (const auto found = m_images.find(character); found != m_images.end())
        return found->second;
    TTF_Font* font = m_faces[glyph(character).face].font;
    GlyphImage image;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    SDL_Surface* rendered = TTF_GlyphMetrics32(font, character, &minX, &maxX, &minY, &maxY, &advance) == 0
                                ? TTF_RenderGlyph32_Blended(font, character, SDL_Color{255, 255, 255, 255})
                                : nullptr;
    if (rendered) {
        // SDL_ttf puts the pen at the left edge, or further in for a glyph that reaches left of it, and the
        // baseline at the font's ascent, or lower for a glyph that rises above it; an outline widens both.
        const int penColumn = -std::min(0, minX) + m_outline;
        const int baselineRow = std::max(TTF_FontAscent(font), maxY) - m_outline;
        image = trimmedCoverage(rendered, penColumn, baselineRow);
        SDL_FreeSurface(rendered);
    }
    return m_images.emplace(character, std::move(image)).first->second;
}

} // namespace engine
