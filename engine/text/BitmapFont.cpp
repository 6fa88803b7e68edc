/*
 * Reads a bitmap font from JSON and its texture, and keeps one shared copy per file name. `get`
 * looks in the shared map, then passes the file's bytes through `createWithData` to `read`, which
 * throws on bad content; the exceptions end in `createWithData` and become null. Scale and texture
 * are read before the glyphs, since glyph measures are divided by the one and glyph rectangles
 * checked against the other. During layout, `advance` and `kerning` answer from the maps filled
 * here.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/text/JsonFields.h"
#include "engine/text/Utf8.h"

#include <span>

namespace engine {
namespace {

/// The texture would not decode, which the texture has logged already.
struct PictureError
{};

std::map<std::string, Ptr<BitmapFont>, std::less<>>& shared()
{
    // Allocated once and never deleted, so no font is released by static destruction at exit, when
    // what it depends on may be gone.
    static auto* fonts = new std::map<std::string, Ptr<BitmapFont>, std::less<>>;
    return *fonts;
}

// A file named inside another is looked for beside it first, then through the search paths.
std::optional<std::string> readBeside(const std::string& owner, const std::string& name)
{
    // For owner "fonts/title.fnt" and name "title.png" this tries "fonts/title.png", then
    // "title.png". An absolute name, or an owner without a folder, goes straight to the second
    // step.
    const auto slash = owner.find_last_of('/');
    if (slash != std::string::npos && !name.starts_with('/'))
        if (auto bytes = files::readBytes(owner.substr(0, slash + 1) + name))
            return bytes;
    return files::readBytes(name);
}

// Counts code points, not bytes, so "é" written as one code point passes though it takes two bytes
// in UTF-8. The index at the end relies on `fail` not returning.
char32_t singleCharacter(const std::string& key, const JsonFields& where)
{
    const std::u32string characters = utf8::decode(key);
    if (characters.size() != 1)
        where.fail(key, "is not one character");
    return characters[0];
}

} // namespace

BitmapFont* BitmapFont::get(const std::string& file)
{
    auto& fonts = shared();
    if (const auto found = fonts.find(file); found != fonts.end())
        return found->second.get();
    const std::optional<std::string> bytes = files::readBytes(file);
    if (!bytes) {
        logError("bitmap font: %s: not found", file.c_str());
        reportMissing(MissingKind::File, file);
        return nullptr;
    }
    // Only a font that was read completely enters the map. A failure is not remembered, so asking
    // again reads the file and logs again.
    BitmapFont* font = createWithData(*bytes, file);
    if (font)
        fonts.emplace(file, font);
    return font;
}

void BitmapFont::dropAll()
{
    shared().clear();
}

BitmapFont* BitmapFont::createWithData(const std::string& bytes, const std::string& file)
{
    // The local pointer owns the font while it is being read, so a half-filled one is dropped when
    // `read` throws.
    Ptr<BitmapFont> font = make<BitmapFont>();
    try {
        font->read(bytes, file);
    } catch (const FormatError& error) {
        logError("bitmap font: %s: %s", file.c_str(), error.what());
        return nullptr;
    } catch (const PictureError&) {
        return nullptr;
    }
    return autoreleased(std::move(font));
}

void BitmapFont::read(const std::string& bytes, const std::string& file)
{
    m_file = file;
    const rapidjson::Document document = parseContentFile(bytes, "bitmap-font");
    const JsonFields top(document, "the font");
    top.allowOnly({"format", "version", "texture", "scale", "lineHeight", "ascent", "glyphs", "kerning"});
    m_scale = static_cast<float>(top.positive("scale", 1.0));
    const float lineHeight = static_cast<float>(top.positive("lineHeight"));
    const float ascent = static_cast<float>(top.number("ascent"));
    // With scale 2, line height 40 and ascent 30, the line has 15 points above the baseline, 5
    // below and 20 in all.
    m_line = {ascent / m_scale, (lineHeight - ascent) / m_scale, lineHeight / m_scale};

    const std::string textureFile = top.string("texture");
    const std::optional<std::string> picture = readBeside(file, textureFile);
    if (!picture)
        top.fail("texture", "names " + textureFile + ", which is not found");
    const auto* data = reinterpret_cast<const std::uint8_t*>(picture->data());
    m_texture = Texture::createWithData(std::span(data, picture->size()), false, file + ": " + textureFile);
    if (!m_texture)
        throw PictureError();
    const Rect whole({0, 0}, m_texture->getContentSize());

    for (const auto& member : top.object("glyphs").GetObject()) {
        const std::string key = member.name.GetString();
        const char32_t character = singleCharacter(key, top);
        const JsonFields fields(member.value, "glyph \"" + key + "\"");
        fields.allowOnly({"rect", "offset", "advance"});
        Glyph glyph{fields.rect("rect", {}), fields.point("offset", {}) / m_scale,
                    static_cast<float>(fields.number("advance")) / m_scale};
        // The union with the whole texture equals the texture only if the glyph lies inside it.
        // Glyphs without width, such as spaces, have no picture to check.
        if (glyph.rect.size.width > 0 && glyph.rect.unite(whole) != whole)
            fields.fail("rect", "reaches outside the texture");
        m_glyphs.emplace(character, glyph);
    }
    if (const rapidjson::Value* kerning = top.optionalObject("kerning")) {
        const JsonFields pairs(*kerning, "kerning");
        for (const auto& member : kerning->GetObject()) {
            const std::string key = member.name.GetString();
            const std::u32string characters = utf8::decode(key);
            if (characters.size() != 2)
                pairs.fail(key, "is not a pair of characters");
            // The pair is ordered: "AV" with -4 at scale 2 stores -2 for V after A, and says
            // nothing of A after V.
            m_kerning[{characters[0], characters[1]}] = static_cast<float>(pairs.number(key)) / m_scale;
        }
    }
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const
{
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::advance(char32_t character)
{
    if (const Glyph* found = glyph(character))
        return found->advance;
    if (m_reported.insert(character).second)
        reportMissing(MissingKind::Font, format("%s U+%04X", m_file.c_str(), static_cast<unsigned>(character)));
    // A missing character takes no width, so layout goes on with the next one.
    return 0;
}

float BitmapFont::kerning(char32_t previous, char32_t character)
{
    const auto found = m_kerning.find({previous, character});
    return found == m_kerning.end() ? 0 : found->second;
}

} // namespace engine
