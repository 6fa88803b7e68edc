#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One face of a font file: the file's full path and the face's index within a collection.
struct FontFace
{
    std::string path;
    int index = 0;

    bool operator==(const FontFace&) const = default;
    // The check mistakes the defaulted comparison's own test against zero for a null pointer.
    auto operator<=>(const FontFace&) const = default; // NOLINT(modernize-use-nullptr)
};

/// The faces a font name stands for, in order: a character comes from the first face that has it.
using FaceChain = std::vector<FontFace>;

/// Maps the TrueType font names that the game and its layouts use to our own free fonts.
///
/// The table is `fonts.json`, found through the search paths and read on first use. Without it (or when it is
/// malformed) every name gets the built-in chain: Dosis ExtraBold, then WenQuanYi Micro Hei and Loma for the scripts
/// Dosis lacks. A face file that is not where the table says is looked for by its file name in the system's font
/// folders.
///
/// The table may give a language a chain of its own: while that language is spoken, every chain begins with it and
/// goes on with the name's own faces, so that the language's letters come from a face drawn for them rather than
/// from the fallbacks that only cover every script.
class FontTable
{
public:
    static FontTable& instance();

    /// The chain for a font name. A name is looked up as given, then by its last path component, both without
    /// regard to case. An unknown name gets the default chain (reported as missing once), unless it names a font
    /// file that exists, which then comes first.
    FaceChain resolve(std::string_view name);
    FaceChain defaultChain();

    /// The language ("vi", "ja") whose faces the chains take from now on; "" for none. Labels made before keep their
    /// faces.
    void setLanguage(std::string code);

    /// Forgets the table, so that the next lookup reads it again; for tests and after the search paths change. The
    /// language stays.
    void reset();

private:
    FontTable() = default;
    void loadIfNeeded();
    bool load(const std::string& bytes);
    void useBuiltIn();
    const FaceChain* findAlias(std::string_view name) const;
    FaceChain spoken(FaceChain chain) const;

    bool m_loaded = false;
    FaceChain m_default;
    /// By lower-case name.
    std::map<std::string, FaceChain, std::less<>> m_aliases;
    /// By language code: the faces that lead every chain while that language is spoken.
    std::map<std::string, FaceChain, std::less<>> m_languages;
    std::string m_language;
    std::set<std::string, std::less<>> m_reported;
};

} // namespace engine
