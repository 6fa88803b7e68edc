#pragma once

#include "engine/text/FontTable.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the font library's own name for its handle

namespace engine {

class MappedFile;

/// A glyph's coverage, trimmed to its ink: `left` and `top` place its upper left corner relative to the pen on the
/// baseline, in pixels, x right and y up.
struct GlyphImage
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> alpha;

    bool empty() const { return width == 0 || height == 0; }
};

/// A chain of faces opened at one pixel size, optionally stroked as an outline. A character comes from the first face
/// that has it; one that no face has comes from the first face, which draws it as its missing-glyph box. The faces
/// behind the first open when a character first asks for them: most texts never do, and every face open at every size
/// holds its own tables.
///
/// Fonts are shared through `get` and live on the main thread.
class TrueTypeFont
{
public:
    /// Null when no face of the chain opens. Sizes are kept to a quarter pixel.
    static std::shared_ptr<TrueTypeFont> get(const FaceChain& chain, float pixelSize, int outlinePixels = 0);
    /// Closes every shared font; those still held stay usable.
    static void dropAll();

    ~TrueTypeFont();
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    /// The face a character is drawn from.
    int faceFor(char32_t character);
    /// Whether any face has the character.
    bool hasGlyph(char32_t character);
    /// The first face that has every one of the characters, or -1.
    int firstFaceWithAll(std::u32string_view characters) const;
    /// The faces in the order that face numbers count: from the first that opened on, those behind it whether or not
    /// they have been needed yet (one that would not open keeps its place and is passed over).
    FaceChain openedFaces() const;
    float advance(char32_t character);
    /// Pixels added between two characters drawn from the same face.
    float kerning(char32_t previous, char32_t character);
    /// Pixels above and below the baseline, and from one baseline to the next, of a face.
    float ascent(int face) const;
    float descent(int face) const;
    float lineSkip(int face) const;
    const GlyphImage& image(char32_t character);

private:
    struct Face
    {
        _TTF_Font* font = nullptr;
        FontFace file;
        bool tried = false;
        /// The file the font reads its glyphs from, shared by every size open of it; it outlives the font.
        std::shared_ptr<const MappedFile> bytes;
    };
    struct Glyph
    {
        int face = 0;
        bool provided = false;
        float advance = 0;
    };
    TrueTypeFont() = default;
    const Glyph& glyph(char32_t character);
    /// The face at that place in the chain, opened on its first use; null when it would not open.
    _TTF_Font* open(std::size_t face) const;

    mutable std::vector<Face> m_faces;
    int m_quarters = 0;
    int m_outline = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::unordered_map<char32_t, GlyphImage> m_images;
};

} // namespace engine
