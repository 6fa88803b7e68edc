/*
 * Turns a font name into a chain, an ordered list of face files. The first request loads the JSON
 * table; if it is missing or rejected, the built-in faces form the default chain instead.
 * `resolve` tries aliases, then a font file of that name, then the default chain, and `spoken`
 * puts the current language's faces in front of the result. Chains are composed anew for each
 * request, so a language change needs no reload, while a changed table is read only after `reset`.
 */
#include "engine/text/FontTable.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/text/JsonFields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTableFile = "fonts.json";

struct BuiltInFace
{
    const char* name;
    const char* path;
};

// Dosis carries Latin, Vietnamese's plain letters and Cyrillic; WenQuanYi the Chinese, Japanese and Korean
// characters and the Vietnamese letters Dosis lacks; Loma the Thai script.
constexpr BuiltInFace kBuiltIn[] = {
    {"dosis", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"},
    {"wqy", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    {"loma", "/usr/share/fonts/truetype/tlwg/Loma.ttf"},
};

// Works byte by byte. The lambda takes `unsigned char` because `std::tolower` is undefined for
// negative values, which bytes above 127 would be where `char` is signed.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The result points into `name`, whose characters must outlive it. "fonts/Title.ttf" gives
// "Title.ttf"; a name without a slash comes back whole.
std::string_view lastComponent(std::string_view name)
{
    const auto slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::vector<fs::path> systemFontFolders()
{
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    return folders;
}

// Fonts move between distributions' folders; the file name stays.
std::string searchSystemFonts(std::string_view fileName)
{
    // Misses are kept too, as empty strings, so each name costs at most one walk of the folders.
    // `reset` does not clear this map: a font installed after a failed search stays unfound until
    // the program restarts.
    static std::map<std::string, std::string, std::less<>> found;
    const std::string wanted = lowerCase(fileName);
    if (const auto known = found.find(wanted); known != found.end())
        return known->second;
    std::string result;
    for (const fs::path& folder : systemFontFolders()) {
        std::error_code error;
        // With an error code, a folder that does not exist ends its loop instead of throwing, and
        // the search goes on to the next folder.
        for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error) && lowerCase(it->path().filename().string()) == wanted) {
                result = it->path().string();
                break;
            }
        }
        if (!result.empty())
            break;
    }
    found.emplace(wanted, result);
    return result;
}

// Where a face file really is: as named, through the search paths, or by its name among the system's fonts.
std::string locateFontFile(std::string_view file)
{
    std::string path = files::fullPath(file);
    if (!path.empty() && files::exists(path))
        return path;
    return searchSystemFonts(lastComponent(file));
}

} // namespace

FontTable& FontTable::instance()
{
    static auto* table = new FontTable;
    return *table;
}

// The language stays as set. Clearing the reported names lets a font that is still missing be
// reported once more after the reload.
void FontTable::reset()
{
    m_loaded = false;
    m_default.clear();
    m_aliases.clear();
    m_languages.clear();
    m_reported.clear();
}

// Codes are compared exactly, case included, with the keys under "languages". Chains already
// handed out are copies and keep their old order.
void FontTable::setLanguage(std::string code)
{
    m_language = std::move(code);
}

void FontTable::loadIfNeeded()
{
    if (m_loaded)
        return;
    // Set before reading, so that a missing or malformed table is not read and logged again at
    // every request.
    m_loaded = true;
    const std::optional<std::string> bytes = files::readBytes(kTableFile);
    if (!bytes) {
        log("fonts: no %s; using the built-in fonts", kTableFile);
        reportMissing(MissingKind::File, kTableFile);
        useBuiltIn();
        return;
    }
    if (!load(*bytes))
        useBuiltIn();
}

// Everything is built in local variables and moved into the members after the last check that can
// throw. A rejected table therefore leaves the members as they were, and the caller chooses what
// to use instead.
bool FontTable::load(const std::string& bytes)
{
    try {
        const rapidjson::Document document = parseContentFile(bytes, "fonts");
        const JsonFields top(document, kTableFile);
        top.allowOnly({"format", "version", "faces", "default", "aliases", "languages"});

        std::map<std::string, FontFace, std::less<>> faces;
        for (const auto& member : top.object("faces").GetObject()) {
            const std::string name = member.name.GetString();
            const JsonFields face(member.value, std::string(kTableFile) + ": face \"" + name + "\"");
            face.allowOnly({"file", "index"});
            const std::string file = face.string("file");
            const int index = face.integer("index", 0);
            if (index < 0)
                face.fail("index", "is negative");
            const std::string path = locateFontFile(file);
            if (path.empty())
                log("fonts: %s: face \"%s\": %s not found; left out", kTableFile, name.c_str(), file.c_str());
            // A face that is not installed is kept with an empty path, so that chains can tell it
            // from a misspelled name: the first is skipped, the second rejects the whole table.
            faces.emplace(name, FontFace{path, index});
        }
        const auto chainOf = [&](const rapidjson::Value& list, const std::string& key) {
            if (!list.IsArray())
                top.fail(key, "is not an array of face names");
            FaceChain chain;
            for (const auto& entry : list.GetArray()) {
                // An entry that is not a string is treated like an unknown name, and `GetString`
                // is never called on it.
                const auto face = entry.IsString() ? faces.find(entry.GetString()) : faces.end();
                if (face == faces.end())
                    top.fail(key, "names a face that \"faces\" does not hold");
                if (!face->second.path.empty())
                    chain.push_back(face->second);
            }
            return chain;
        };
        // A chain left with no face draws no text at all: the default one makes the table useless, an alias falls
        // back to the default chain.
        FaceChain fallback = chainOf(top.array("default"), "default");
        if (fallback.empty())
            top.fail("default", "holds no face that is installed");
        std::map<std::string, FaceChain, std::less<>> aliases;
        if (const rapidjson::Value* listed = top.optionalObject("aliases"))
            for (const auto& member : listed->GetObject()) {
                const std::string alias = member.name.GetString();
                FaceChain chain = chainOf(member.value, "aliases/" + alias);
                if (chain.empty())
                    log("fonts: %s: alias \"%s\" holds no face that is installed; left out", kTableFile, alias.c_str());
                else
                    aliases.emplace(lowerCase(alias), std::move(chain));
            }
        std::map<std::string, FaceChain, std::less<>> languages;
        if (const rapidjson::Value* listed = top.optionalObject("languages"))
            for (const auto& member : listed->GetObject()) {
                const std::string code = member.name.GetString();
                // A language whose own faces are not installed draws with the names' chains, as any other.
                if (FaceChain chain = chainOf(member.value, "languages/" + code); !chain.empty())
                    languages.emplace(code, std::move(chain));
            }
        m_default = std::move(fallback);
        m_aliases = std::move(aliases);
        m_languages = std::move(languages);
        return true;
    } catch (const FormatError& error) {
        logError("fonts: %s: %s", kTableFile, error.what());
        return false;
    }
}

// Keeps the order of the built-in list. With no aliases, a name then leads to its own font file or
// to this chain, which is empty if none of the faces is installed.
void FontTable::useBuiltIn()
{
    m_default.clear();
    m_aliases.clear();
    for (const BuiltInFace& face : kBuiltIn) {
        const std::string path = locateFontFile(face.path);
        if (path.empty())
            logError("fonts: the built-in face %s is not installed", face.name);
        else
            m_default.push_back({path, 0});
    }
}

const FaceChain* FontTable::findAlias(std::string_view name) const
{
    const auto found = m_aliases.find(name);
    return found == m_aliases.end() ? nullptr : &found->second;
}

// With a language chain of B and a named chain of A, B, C, the result is B, A, C: the language's
// faces lead, and a face already present is not added twice. The chain is taken by value so that
// its faces can be moved out.
FaceChain FontTable::spoken(FaceChain chain) const
{
    const auto own = m_languages.find(m_language);
    if (own == m_languages.end())
        return chain;
    FaceChain led = own->second;
    for (FontFace& face : chain)
        if (std::find(led.begin(), led.end(), face) == led.end())
            led.push_back(std::move(face));
    return led;
}

FaceChain FontTable::defaultChain()
{
    loadIfNeeded();
    return spoken(m_default);
}

FaceChain FontTable::resolve(std::string_view name)
{
    loadIfNeeded();
    if (name.empty())
        return spoken(m_default);
    // Alias keys are stored in lower case, so the lookup must be too. "Fonts/Title.ttf" is tried
    // as "fonts/title.ttf", then as "title.ttf", which lets one alias serve a name with or without
    // its folder.
    const std::string lower = lowerCase(name);
    if (const FaceChain* chain = findAlias(lower))
        return spoken(*chain);
    if (const FaceChain* chain = findAlias(lastComponent(lower)))
        return spoken(*chain);

    // Uses the name as given, not the lowered one, since file names can be case-sensitive.
    const std::string file = files::fullPath(name);
    if (!file.empty() && files::exists(file)) {
        // The file's first face leads, with the default faces behind it. If the current language
        // has a chain, `spoken` still places that before the file.
        FaceChain chain{{file, 0}};
        chain.insert(chain.end(), m_default.begin(), m_default.end());
        return spoken(std::move(chain));
    }
    // `insert` reports success only the first time, so a name asked for at every layout is
    // reported once.
    if (m_reported.insert(std::string(name)).second)
        reportMissing(MissingKind::Font, name);
    return spoken(m_default);
}

} // namespace engine
