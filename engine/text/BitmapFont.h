#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

/// A font drawn from pictures of its glyphs on one texture, read from a `.fnt` file.
///
/// Measures here are in points: the file's pixels divided by its `scale`. Rectangles stay in texels.
class BitmapFont : public Object, public TextMetrics
{
public:
    struct Glyph
    {
        /// In texels, from the texture's upper left corner; empty for a space.
        Rect rect;
        /// The lower left corner of the picture from the pen on the baseline, y up.
        Vec2 offset;
        float advance = 0;
    };

    /// The font of a `.fnt` file, read once and shared. Null, with one log line, when the file or its texture is
    /// missing or malformed.
    static BitmapFont* get(const std::string& file);
    /// Reads a font from the bytes of a `.fnt` file; `file` names it in messages and places its texture.
    static BitmapFont* createWithData(const std::string& bytes, const std::string& file);
    /// Forgets the shared fonts, so that the next `get` reads the files again.
    static void dropAll();

    Texture* getTexture() const { return m_texture.get(); }
    float getScale() const { return m_scale; }
    LineMetrics lineMetrics() const { return m_line; }
    /// Null when the font lacks the character. Laying out a character it lacks reports it as missing.
    const Glyph* glyph(char32_t character) const;

    float advance(char32_t character) override;
    float kerning(char32_t previous, char32_t character) override;

private:
    template <typename T, typename... Arguments>
    friend Ptr<T> make(Arguments&&... arguments);
    BitmapFont() = default;
    void read(const std::string& bytes, const std::string& file);

    Ptr<Texture> m_texture;
    float m_scale = 1;
    LineMetrics m_line;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
    std::string m_file;
    /// Characters asked for that the font lacks, each reported once.
    std::set<char32_t> m_reported;
};

} // namespace engine
