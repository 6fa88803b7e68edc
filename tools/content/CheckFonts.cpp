/*
 * Checks two kinds of font file: checkBitmapFont() takes the glyph table that fontText() writes,
 * and checkFonts() takes a list of faces with the chains that pick from them. Characters are
 * counted as code points, not bytes, so keys beyond ASCII work. Chains are tested against "faces",
 * which is therefore read first.
 */
#include "tools/content/Fields.h"
#include "tools/content/Formats.h"

#include <string_view>

namespace content {

namespace {

// The number of Unicode code points in a UTF-8 text.
size_t codePoints(std::string_view text)
{
    size_t count = 0;
    // Counts the bytes that start a character, skipping those of the form 10xxxxxx. "é" is C3 A9
    // and counts 1; "e" with a separate combining accent counts 2.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

void checkGlyph(const std::string& character, const Json& json, const std::string& file)
{
    Fields glyph(json, file, "glyph \"" + character + "\"");
    if (codePoints(character) != 1)
        glyph.fail("a glyph's key is one character, not \"" + character + "\"");
    // "rect" and "offset" are optional because a blank such as a space has only an advance.
    glyph.optional("rect", checks::rect);
    glyph.optional("offset", checks::point);
    glyph.required("advance", checks::number);
    glyph.finish();
}

// Expects a chain that has passed checks::names. Its entries must be keys of "faces", so an alias
// cannot point to another alias.
void checkChain(const Json& chain, const Json& faces, Fields& top, const std::string& what)
{
    if (chain.items.empty())
        top.fail(chain, what + ": names no face");
    for (const Json& face : chain.items)
        if (!faces.find(face.text))
            top.fail(face, what + ": no face \"" + face.text + "\"");
}

} // namespace

void checkBitmapFont(Fields& top)
{
    top.required("texture", checks::name);
    top.optional("scale", checks::positiveNumber);
    top.required("lineHeight", checks::positiveNumber);
    top.required("ascent", checks::number);
    const Json& glyphs = top.required("glyphs", checks::object);
    for (const auto& [character, glyph] : glyphs.members)
        checkGlyph(character, glyph, top.file());
    if (const Json* kerning = top.optional("kerning", checks::object)) {
        for (const auto& [pair, amount] : kerning->members) {
            // The key is the two characters side by side: "AV" passes, and so does "Aé" with its
            // three bytes.
            if (codePoints(pair) != 2)
                top.fail(amount, "kerning: \"" + pair + "\" is not a pair of characters");
            if (!amount.isNumber())
                top.fail(amount, "kerning \"" + pair + "\": expected a number");
        }
    }
}

void checkFonts(Fields& top)
{
    const Json& faces = top.required("faces", checks::object);
    for (const auto& [name, json] : faces.members) {
        Fields face(json, top.file(), "face \"" + name + "\"");
        face.required("file", checks::name);
        face.optional("index", checks::nonNegativeInt);
        face.finish();
    }
    checkChain(top.required("default", checks::names), faces, top, "\"default\"");
    if (const Json* aliases = top.optional("aliases", checks::object)) {
        for (const auto& [font, chain] : aliases->members) {
            // Aliases are entries of an object rather than named fields, so the check is called by
            // hand; an empty result means no fault. It must precede checkChain(), which reads each
            // item's text.
            const std::string fault = checks::names(chain);
            if (!fault.empty())
                top.fail(chain, std::string("alias \"").append(font).append("\": ").append(fault));
            checkChain(chain, faces, top, "alias \"" + font + "\"");
        }
    }
    if (const Json* languages = top.optional("languages", checks::object)) {
        for (const auto& [code, chain] : languages->members) {
            const std::string fault = checks::names(chain);
            if (!fault.empty())
                top.fail(chain, std::string("language \"").append(code).append("\": ").append(fault));
            checkChain(chain, faces, top, "language \"" + code + "\"");
        }
    }
}

} // namespace content
