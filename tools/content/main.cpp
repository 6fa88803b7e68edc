// The content build's tool: turns one source from resources/ into game files, or stops with "file:line: reason".
//
//   content copy <source> <output> [--styles <styles.json>]   checks a content file against its format, then copies
//   content picture <source.svg> <output.png|output.jpg> [--scale <pixels per point>]
//   content sheet <folder> <output.plist> [--depfile <file>]  also writes the texture beside it, as .png
//   content half <picture.svg|picture.png> <output.png|output.jpg>
//                                                             the picture at half its width and height
//   content effect <recipe.sfx> <output.ogg>
//   content music <score.abc> <output.ogg> [--soundfont <file.sf2>]
//   content font <recipe.glyphs> <output.fnt>                 also writes the texture beside it, as .png

#include "tools/content/BitmapFont.h"
#include "tools/content/Formats.h"
#include "tools/content/Image.h"
#include "tools/content/Json.h"
#include "tools/content/SheetRecipe.h"
#include "tools/content/Sound.h"
#include "tools/content/SourceError.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Fontconfig and Pango, through which pictures draw their text, keep caches for the life of the process that the leak
// checker would report at exit. So this program is not checked for leaks; the tests still check what they call in
// their own process.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "detect_leaks=0";
}
#endif
#endif

namespace {

namespace fs = std::filesystem;
using namespace content;

constexpr int kFault = 1;
constexpr int kMisuse = 2;
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Arguments
{
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;

    std::string option(const std::string& name, const std::string& fallback = {}) const
    {
        const auto found = options.find(name);
        return found == options.end() ? fallback : found->second;
    }
};

class Misuse : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

Arguments parseArguments(int count, char** values)
{
    Arguments arguments;
    for (int index = 2; index < count; ++index) {
        const std::string value = values[index];
        if (value.rfind("--", 0) == 0) {
            if (index + 1 == count)
                throw Misuse(value + " needs a value");
            arguments.options[value.substr(2)] = values[++index];
        } else {
            arguments.positional.push_back(value);
        }
    }
    return arguments;
}

// Writes through a temporary file beside the output, so that a failed step never leaves a half-written output that
// looks up to date. The temporary keeps the extension, for the tools that choose a format by it.
void replaceAtomically(const fs::path& output, const std::function<void(const fs::path&)>& write)
{
    if (output.has_parent_path())
        fs::create_directories(output.parent_path());
    fs::path partial = output;
    partial.replace_filename(output.stem().string() + ".partial" + output.extension().string());
    try {
        write(partial);
        fs::rename(partial, output);
    } catch (...) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        throw;
    }
}

void writeText(const fs::path& output, const std::string& text)
{
    replaceAtomically(output, [&](const fs::path& file) {
        std::ofstream out(file, std::ios::binary);
        out << text;
        if (!out.flush())
            throw std::runtime_error("cannot write " + file.string());
    });
}

const std::set<std::string> kContentExtensions = {".json", ".ExportJson", ".plist", ".fnt"};

void copyContent(const Arguments& arguments)
{
    const fs::path source = arguments.positional.at(0);
    const std::string text = readFile(source);
    if (kContentExtensions.count(source.extension().string())) {
        const Json root = parseJson(text, source.string());
        std::optional<StyleBook> styles;
        if (const std::string stylesFile = arguments.option("styles"); !stylesFile.empty() && fs::exists(stylesFile))
            styles = StyleBook{readJson(stylesFile), stylesFile};
        const std::string format = formatOf(root, source.string());
        if (!format.empty())
            checkContent(root, source.string(), styles ? &*styles : nullptr);
        else if (source.extension() != ".json")
            throw SourceError(source.string(), root.line, "the file needs a \"format\" (see docs/formats.md)");
    }
    writeText(arguments.positional.at(1), text);
}

void renderPicture(const Arguments& arguments)
{
    const fs::path source = arguments.positional.at(0);
    const double scale = std::stod(arguments.option("scale", "1"));
    const SvgSize size = svgSize(source);
    const Image image = renderSvg(source, std::max(1, int(std::lround(size.width * scale))),
                                  std::max(1, int(std::lround(size.height * scale))));
    const fs::path output = arguments.positional.at(1);
    replaceAtomically(output, [&](const fs::path& file) {
        if (output.extension() == ".jpg")
            writeJpeg(image, file);
        else
            writePng(image, file);
    });
}

/// A picture at half its size, for small windows: an SVG drawn so, a PNG (such as a packed sheet) shrunk. Either way
/// the sides must be even, so that the half stands for the whole at exactly twice its size.
void halvePicture(const Arguments& arguments)
{
    const fs::path source = arguments.positional.at(0);
    Image half;
    try {
        if (source.extension() == ".svg") {
            const SvgSize size = svgSize(source);
            const long width = std::lround(size.width), height = std::lround(size.height);
            if (width % 2 != 0 || height % 2 != 0 || width <= 0 || height <= 0)
                throw std::invalid_argument("a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                                            " points has no half: its sides must be even");
            half = renderSvg(source, int(width / 2), int(height / 2));
        } else {
            half = halve(readPng(source));
        }
    } catch (const std::invalid_argument& odd) {
        throw SourceError(source.string(), 1, odd.what());
    }
    const fs::path output = arguments.positional.at(1);
    replaceAtomically(output, [&](const fs::path& file) {
        if (output.extension() == ".jpg")
            writeJpeg(half, file);
        else
            writePng(half, file);
    });
}

std::string escapeForDepfile(const fs::path& path)
{
    std::string out;
    for (const char c : fs::absolute(path).lexically_normal().string()) {
        if (c == ' ' || c == '#' || c == '\\')
            out += '\\';
        if (c == '$')
            out += '$';
        out += c;
    }
    return out;
}

void packFolder(const Arguments& arguments)
{
    const fs::path folder = arguments.positional.at(0);
    const fs::path output = arguments.positional.at(1);
    const SheetRecipe recipe = readSheetRecipe(folder);
    const std::optional<PackedSheet> sheet = packSheet(recipe.pictures, recipe.pack);
    if (!sheet)
        throw SourceError(folder.string(), 1,
                          "the pictures do not fit one page of " + std::to_string(recipe.pack.maxSize) +
                              " pixels; split the sheet or lower its scale");
    fs::path texture = output;
    texture.replace_extension(".png");
    replaceAtomically(texture, [&](const fs::path& file) { writePng(sheet->texture, file); });
    writeText(output, sheetText(*sheet, texture.filename().string(), recipe.scale, recipe.mipmap));
    if (const std::string depfile = arguments.option("depfile"); !depfile.empty()) {
        std::string rule = escapeForDepfile(output) + ":";
        for (const fs::path& source : recipe.sources)
            rule += " " + escapeForDepfile(source);
        writeText(depfile, rule + "\n");
    }
}

void synthesiseEffect(const Arguments& arguments)
{
    const fs::path source = arguments.positional.at(0);
    const EffectRecipe recipe = parseEffect(readFile(source), source.string());
    replaceAtomically(arguments.positional.at(1), [&](const fs::path& file) { writeEffect(recipe, file); });
}

void renderMusic(const Arguments& arguments)
{
    std::string warnings;
    replaceAtomically(arguments.positional.at(1), [&](const fs::path& file) {
        writeMusic(arguments.positional.at(0), file, arguments.option("soundfont", kSoundFont), warnings);
    });
    std::cerr << warnings;
}

void renderFont(const Arguments& arguments)
{
    const fs::path output = arguments.positional.at(1);
    fs::path texture = output;
    texture.replace_extension(".png");
    const BitmapFont font = makeBitmapFont(arguments.positional.at(0), texture.filename().string());
    replaceAtomically(texture, [&](const fs::path& file) { writePng(font.texture, file); });
    writeText(output, font.text);
}

const std::map<std::string, std::pair<size_t, void (*)(const Arguments&)>> kCommands = {
    {"copy", {2, copyContent}},        {"picture", {2, renderPicture}}, {"sheet", {2, packFolder}},
    {"effect", {2, synthesiseEffect}}, {"music", {2, renderMusic}},     {"font", {2, renderFont}},
    {"half", {2, halvePicture}},
};

} // namespace

int main(int count, char** values)
{
    try {
        const auto command = count > 1 ? kCommands.find(values[1]) : kCommands.end();
        if (command == kCommands.end())
            throw Misuse("no such command");
        const Arguments arguments = parseArguments(count, values);
        if (arguments.positional.size() != command->second.first)
            throw Misuse(std::string(values[1]) + " takes a source and an output");
        command->second.second(arguments);
        return 0;
    } catch (const Misuse& misuse) {
        std::cerr << "content: " << misuse.what()
                  << "\nusage: content copy|picture|sheet|half|effect|music|font <source> "
                  << "<output> [options]\n";
        return kMisuse;
    } catch (const SourceError& fault) {
        std::cerr << fault.what() << "\n";
        return kFault;
    } catch (const std::exception& failure) {
        std::cerr << "content: " << failure.what() << "\n";
        return kFault;
    }
}
