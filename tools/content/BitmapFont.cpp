/*
 * Draws the characters of a recipe with FreeType and Cairo, packs the drawings into one sheet and
 * writes the text that tells where each of them lies. makeBitmapFont() drives it: readRecipe()
 * turns the JSON into a Recipe, openFont() gives a Cairo face, drawGlyph() measures and paints one
 * character at a time, and fontText() joins the Glyph list to the packed frames. The character
 * itself is the key of that join, so a recipe may not repeat one. Cairo counts y downwards while
 * the written offsets count it upwards; drawGlyph() makes the change.
 */
#include "tools/content/BitmapFont.h"

#include "tools/content/CairoImage.h"
#include "tools/content/Fields.h"
#include "tools/content/Image.h"
#include "tools/content/SheetPacker.h"
#include "tools/content/SourceError.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

namespace content {

namespace {

namespace fs = std::filesystem;

// Printable ASCII, the set a font has unless its recipe names another.
std::string printableAscii()
{
    std::string characters;
    // '~' is 126, so c ends at 127, which still fits a signed char. This gives 95 characters, none
    // twice.
    for (char c = ' '; c <= '~'; ++c)
        characters += c;
    return characters;
}

// Channels run from 0 to 1, as Cairo takes them; the default is white.
struct Colour
{
    double red = 1, green = 1, blue = 1;
};

// Takes "#RRGGBB", already checked by the caller, and skips the '#'. "#FF8000" gives 255 / 255 =
// 1, 128 / 255 = about 0.502, and 0.
Colour colourOf(const std::string& hex)
{
    const auto channel = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.0; };
    return {channel(1), channel(3), channel(5)};
}

// The size is kept as the recipe gives it, but outlineWidth is already multiplied by scale.
struct Recipe
{
    fs::path font;
    double size = 0; // pixels per em
    double scale = 1;
    std::vector<std::string> characters; // one UTF-8 character each
    Colour top, bottom;
    Colour outline;
    double outlineWidth = 0; // pixels outside the letters
};

// A byte of the form 10xxxxxx continues the character before it. The bytes 41 C3 A9 thus become
// "A" and "é".
std::vector<std::string> splitCharacters(const std::string& text)
{
    std::vector<std::string> characters;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty())
            characters.back() += c;
        else
            characters.emplace_back(1, c);
    }
    return characters;
}

// The byte count of the character tells how many bits its first byte holds. For "é", C3 A9: 0x03
// << 6 is 192, plus 0x29 (41) makes 233, U+00E9.
char32_t codePointOf(const std::string& character)
{
    // Goes through unsigned char, since a plain char above 0x7F could be negative and would widen
    // to a huge value.
    const auto byte = [&](size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(character[at])); };
    if (character.size() == 1)
        return byte(0);
    if (character.size() == 2)
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    if (character.size() == 3)
        return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
    return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

Recipe readRecipe(const fs::path& file)
{
    const Json json = readJson(file);
    Fields fields(json, file.string(), "the font recipe");
    Recipe recipe;
    const Json& font = fields.required("font", checks::name);
    // A relative path starts at the recipe's folder, not at the working directory.
    recipe.font = font.text.front() == '/' ? fs::path(font.text) : file.parent_path() / font.text;
    if (!fs::is_regular_file(recipe.font))
        fields.fail(font, "\"font\": no font file " + recipe.font.string());
    recipe.size = fields.required("size", checks::positiveNumber).number;
    if (const Json* scale = fields.optional("scale", checks::positiveNumber))
        recipe.scale = scale->number;
    const Json* characters = fields.optional("characters", checks::name);
    recipe.characters = splitCharacters(characters ? characters->text : printableAscii());
    // Looks for each character among those before it: in "ABA" index 2 finds index 0. The default
    // set has no repeats, so `characters` is not null when this fails.
    for (size_t index = 0; index < recipe.characters.size(); ++index)
        if (std::find(recipe.characters.begin(), recipe.characters.begin() + long(index), recipe.characters[index]) !=
            recipe.characters.begin() + long(index))
            fields.fail(*characters, "\"characters\": \"" + recipe.characters[index] + "\" is given twice");
    // "fill" sets both ends of the gradient, so it must be read before "fillBottom", which then
    // replaces the lower one. With "fill" alone the letters are flat.
    if (const Json* fill = fields.optional("fill", checks::colour))
        recipe.top = recipe.bottom = colourOf(fill->text);
    if (const Json* fill = fields.optional("fillBottom", checks::colour))
        recipe.bottom = colourOf(fill->text);
    if (const Json* outline = fields.optional("outline", checks::colour))
        recipe.outline = colourOf(outline->text);
    // Scaled here once and for all: 1.5 at scale 2 becomes 3 pixels.
    if (const Json* width = fields.optional("outlineWidth", checks::nonNegativeNumber))
        recipe.outlineWidth = width->number * recipe.scale;
    fields.finish();
    return recipe;
}

// FreeType stays open for the life of the tool; Cairo may keep fonts made from it in its caches until the end.
FT_Library freeType()
{
    // Opened on the first call. If the lambda throws, the static stays unset and the next call
    // tries again.
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0)
            throw std::runtime_error("cannot start FreeType");
        return opened;
    }();
    return library;
}

// A Cairo font face over a FreeType face, which it closes when Cairo lets it go.
cairo_font_face_t* openFont(const fs::path& file, const fs::path& recipe)
{
    FT_Face face = nullptr;
    if (FT_New_Face(freeType(), file.c_str(), 0, &face) != 0)
        throw SourceError(recipe.string(), 1, "\"font\": not a font FreeType can read");
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo tells user data apart by the address of its key, so the key has to be static.
    static const cairo_user_data_key_t kFaceKey{};
    // On success the Cairo face owns the FreeType face, and the callback closes it.
    if (cairo_font_face_set_user_data(font, &kFaceKey, face, [](void* data) { FT_Done_Face(FT_Face(data)); }) !=
        CAIRO_STATUS_SUCCESS) {
        // The callback was not attached, so the FreeType face is closed by hand, after the Cairo
        // face that refers to it.
        cairo_font_face_destroy(font);
        FT_Done_Face(face);
        throw std::runtime_error("cannot open " + file.string());
    }
    return font;
}

// A character without ink, such as a space, has an empty image and only its advance counts.
struct Glyph
{
    std::string character;
    Image image;
    int left = 0;   // of the image from the pen, pixels
    int bottom = 0; // of the image from the baseline, pixels, up
    double advance = 0;
};

// Draws one character with its outline around the pen at the image's (pad - bearing) point.
// Strokes the outline first and twice as wide, so that the fill then covers its inner half; the fill's gradient runs
// from the ascent to the descent, the same for every letter.
void paintGlyph(cairo_t* cairo, const cairo_glyph_t& glyph, const Recipe& recipe, double ascent, double descent)
{
    cairo_glyph_path(cairo, &glyph, 1);
    if (recipe.outlineWidth > 0) {
        cairo_set_source_rgb(cairo, recipe.outline.red, recipe.outline.green, recipe.outline.blue);
        cairo_set_line_width(cairo, 2 * recipe.outlineWidth);
        // Round joins keep sharp corners from growing spikes in a wide stroke.
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // Keeps the path, which cairo_fill() below needs again.
        cairo_stroke_preserve(cairo);
    }
    // glyph.y is the baseline and y grows downwards, so the ascent is subtracted. Ink beyond
    // either end takes that end's colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, glyph.y - ascent, 0, glyph.y + descent);
    cairo_pattern_add_color_stop_rgb(fill, 0, recipe.top.red, recipe.top.green, recipe.top.blue);
    cairo_pattern_add_color_stop_rgb(fill, 1, recipe.bottom.red, recipe.bottom.green, recipe.bottom.blue);
    cairo_set_source(cairo, fill);
    cairo_fill(cairo);
    cairo_pattern_destroy(fill);
}

// Measures the character at the origin first, then moves the pen so that ink and outline fall
// inside the image.
Glyph drawGlyph(cairo_scaled_font_t* font, FT_Face face, const std::string& character, const Recipe& recipe,
                double ascent, double descent)
{
    Glyph glyph{character, {}, 0, 0, 0};
    cairo_glyph_t cairoGlyph{FT_Get_Char_Index(face, codePointOf(character)), 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(font, &cairoGlyph, 1, &extents);
    glyph.advance = extents.x_advance + recipe.outlineWidth;
    if (extents.width <= 0 || extents.height <= 0)
        return glyph;

    // The image starts on whole pixels from the pen, so that its offset is exact.
    const int pad = static_cast<int>(std::ceil(recipe.outlineWidth)) + 1;
    // Example with an outline of 1.5, so pad is 3: x_bearing 1.3 and width 7.5 give left 1 and
    // right 9, hence an image 8 + 6 = 14 wide with the pen at x = 2. y_bearing -10.4 and height
    // 12.6 give top -11 and bottom 3, hence 20 high with the baseline at y = 14.
    const double left = std::floor(extents.x_bearing), top = std::floor(extents.y_bearing);
    const double bottom = std::ceil(extents.y_bearing + extents.height);
    const int width = static_cast<int>(std::ceil(extents.x_bearing + extents.width) - left) + 2 * pad;
    cairoGlyph.x = pad - left;
    cairoGlyph.y = pad - top;

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, static_cast<int>(bottom - top) + 2 * pad);
    cairo_t* cairo = cairo_create(surface);
    // The same scaled font that gave the extents, so the drawing matches the measurements.
    cairo_set_scaled_font(cairo, font);
    paintGlyph(cairo, cairoGlyph, recipe, ascent, descent);
    cairo_destroy(cairo);
    // Copies the pixels, so the surface can be destroyed next.
    glyph.image = imageOf(surface);
    cairo_surface_destroy(surface);
    glyph.left = static_cast<int>(left) - pad;
    // Turns Cairo's downward y into an upward one: in the example above -3 - 3 = -6, the image's
    // lower edge being 6 pixels below the baseline.
    glyph.bottom = -static_cast<int>(bottom) - pad;
    return glyph;
}

// Writes the keys that checkBitmapFont() asks for, with the glyphs in recipe order.
std::string fontText(const std::vector<Glyph>& glyphs, const PackedSheet& sheet, const std::string& texture,
                     const Recipe& recipe, double lineHeight, double ascent)
{
    std::ostringstream out;
    out << "{\n  \"format\": \"bitmap-font\",\n  \"texture\": " << quoted(texture) << ",\n  \"scale\": " << recipe.scale
        << ",\n  \"lineHeight\": " << std::lround(lineHeight) << ",\n  \"ascent\": " << std::lround(ascent)
        << ",\n  \"glyphs\": {";
    // Only a newline before the first glyph and a comma before later ones, so no comma trails.
    const char* separator = "\n";
    for (const Glyph& glyph : glyphs) {
        out << separator << "    " << quoted(glyph.character) << ": { ";
        // Finds the glyph's frame by its character. A glyph without an image matches none and gets
        // an advance but no "rect" or "offset".
        for (const PackedFrame& frame : sheet.frames)
            if (frame.name == glyph.character && !glyph.image.pixels.empty())
                out << "\"rect\": [" << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height
                    << "], \"offset\": [" << glyph.left + frame.offsetX << ", " << glyph.bottom + frame.offsetY
                    << "], ";
        out << "\"advance\": " << std::lround(glyph.advance) << " }";
        separator = ",\n";
    }
    out << "\n  }\n}\n";
    return out.str();
}

} // namespace

BitmapFont makeBitmapFont(const fs::path& recipeFile, const std::string& textureFile)
{
    const Recipe recipe = readRecipe(recipeFile);
    cairo_font_face_t* fontFace = openFont(recipe.font, recipeFile);
    cairo_matrix_t matrix, identity;
    // Size 32 at scale 2 is drawn at 64 pixels per em.
    const double pixels = recipe.size * recipe.scale;
    cairo_matrix_init_scale(&matrix, pixels, pixels);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting the letters keep the font's own shapes instead of being fitted to the pixel
    // grid.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_scaled_font_t* font = cairo_scaled_font_create(fontFace, &matrix, &identity, options);
    cairo_font_extents_t metrics;
    cairo_scaled_font_extents(font, &metrics);

    std::vector<Glyph> glyphs;
    std::vector<Picture> pictures;
    const FT_Face face = cairo_ft_scaled_font_lock_face(font);
    for (const std::string& character : recipe.characters) {
        // Index 0 is FreeType's answer for a character the font lacks; drawing it would give the
        // font's placeholder.
        if (FT_Get_Char_Index(face, codePointOf(character)) == 0)
            throw SourceError(recipeFile.string(), 1, "the font has no \"" + character + "\"");
        glyphs.push_back(drawGlyph(font, face, character, recipe, metrics.ascent, metrics.descent));
        // Blank glyphs stay in `glyphs` for their advance but take no room on the sheet.
        if (!glyphs.back().image.pixels.empty())
            pictures.push_back({character, glyphs.back().image});
    }
    // The face belongs to the scaled font, so it is unlocked before that font is destroyed.
    cairo_ft_scaled_font_unlock_face(font);
    cairo_scaled_font_destroy(font);
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(fontFace);

    const std::optional<PackedSheet> sheet = packSheet(pictures, PackOptions{});
    if (!sheet)
        throw SourceError(recipeFile.string(), 1, "the glyphs do not fit one page");
    // The outline adds to the line above and below, but to the ascent only above: with an outline
    // of 3, a height of 40 becomes 46 and an ascent of 30 becomes 33.
    return {sheet->texture, fontText(glyphs, *sheet, textureFile, recipe, metrics.height + 2 * recipe.outlineWidth,
                                     metrics.ascent + recipe.outlineWidth)};
}

} // namespace content
