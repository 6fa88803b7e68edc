/*
 * Works out from a folder which frames a sheet has and what each is drawn from. readRecipe does
 * this for both public functions, so their frame names agree; readSheetRecipe then renders the
 * pictures, while readSheetSources only measures them. The folder's own files are entered first
 * and sheet.json is applied on top, so it can change a frame found there or add one.
 */
#include "tools/content/SheetRecipe.h"

#include "tools/content/Fields.h"
#include "tools/content/SourceError.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace content {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRecipeFile = "sheet.json";
constexpr int kMipmapExtrude = 4; // a picture shown at a third of its size samples the fourth-size mipmap
constexpr int kMipmapAlign = 4;
constexpr int kMipmapCutStep = 64;

struct Source
{
    fs::path file;
    std::optional<std::pair<double, double>> size; // in points
};

// Case counts: a file ending in ".PNG" is passed over.
bool isPicture(const fs::path& file)
{
    return file.extension() == ".svg" || file.extension() == ".png";
}

/// The size in points a picture is drawn at: the recipe's, else an SVG's own; a PNG is pixels at the sheet's scale.
std::pair<double, double> pointSize(const Source& source, double scale)
{
    // A size from the recipe has no effect on a PNG. At scale 2, one that is 64 pixels wide
    // measures 32 points.
    if (source.file.extension() == ".png") {
        const Image image = readPng(source.file);
        return {image.width / scale, image.height / scale};
    }
    if (source.size)
        return *source.size;
    const SvgSize own = svgSize(source.file);
    return {own.width, own.height};
}

Picture render(const std::string& frame, const Source& source, double scale)
{
    if (source.file.extension() == ".png")
        return {frame, readPng(source.file)};
    const std::pair<double, double> points = pointSize(source, scale);
    // Rounds to whole pixels, at least one: 10.3 points at scale 2 give 21, and 0.2 points at
    // scale 1 give 1 and not 0.
    const int width = std::max(1, static_cast<int>(std::lround(points.first * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(points.second * scale)));
    return {frame, renderSvg(source.file, width, height)};
}

void readOptions(Fields& recipe, SheetRecipe& sheet)
{
    if (const Json* scale = recipe.optional("scale", checks::positiveNumber))
        sheet.scale = scale->number;
    if (const Json* mipmap = recipe.optional("mipmap", checks::boolean))
        sheet.mipmap = mipmap->boolean;
    // Comes before "extrude" is read, so that a value in the recipe replaces the mipmap default;
    // `align` is not read from the recipe and stays.
    if (sheet.mipmap) {
        sheet.pack.extrude = kMipmapExtrude;
        sheet.pack.align = kMipmapAlign;
    }
    if (const Json* trim = recipe.optional("trim", checks::boolean))
        sheet.pack.trim = trim->boolean;
    if (const Json* margin = recipe.optional("trimMargin", checks::intBetween(0, 64)))
        sheet.pack.trimMargin = static_cast<int>(margin->number);
    if (const Json* extrude = recipe.optional("extrude", checks::intBetween(0, 64)))
        sheet.pack.extrude = static_cast<int>(extrude->number);
    if (const Json* maxSize = recipe.optional("maxSize", checks::intBetween(16, 16384))) {
        const int size = static_cast<int>(maxSize->number);
        // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 &
        // 999 is 992. pageSizes doubles its sides from 16, so a limit of 1000 would act as 512.
        if ((size & (size - 1)) != 0)
            recipe.fail(*maxSize, "\"maxSize\": expected a power of two");
        sheet.pack.maxSize = size;
    }
}

void readPictures(Fields& recipe, const fs::path& folder, std::map<std::string, Source>& sources)
{
    const Json* pictures = recipe.optional("pictures", checks::object);
    if (!pictures)
        return;
    for (const auto& [frame, json] : pictures->members) {
        Fields picture(json, recipe.file(), "picture \"" + frame + "\"");
        const Json* file = picture.optional("file", checks::name);
        const Json* size = picture.optional("size", checks::size);
        picture.finish();
        // Looked up before `sources[frame]`, which would itself add the frame.
        auto found = sources.find(frame);
        if (!file && found == sources.end())
            picture.fail("picture \"" + frame + "\": no file of that name here, so it needs a \"file\"");
        Source& source = sources[frame];
        // An entry without a "file" keeps the file found in the folder and can change only its
        // size.
        if (file)
            source.file = (folder / file->text).lexically_normal();
        if (!isPicture(source.file) || !fs::is_regular_file(source.file))
            picture.fail(file ? *file : json, "picture \"" + frame + "\": no SVG or PNG file " + source.file.string());
        if (size)
            source.size = std::pair{size->items[0].number, size->items[1].number};
    }
}

/// The folder's options and the source of every frame, without drawing.
std::map<std::string, Source> readRecipe(const fs::path& folder, SheetRecipe& sheet)
{
    std::map<std::string, Source> sources;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && isPicture(entry.path()))
            files.push_back(entry.path());
    // The order of a directory listing is unspecified; sorting makes the file named in the error
    // below the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string frame = file.stem().string() + ".png";
        // a.svg and a.png in one folder would both make the frame "a.png".
        if (sources.count(frame))
            throw SourceError(file.string(), 1, "frame \"" + frame + "\" comes from two files");
        sources[frame].file = file;
    }

    const fs::path recipeFile = folder / kRecipeFile;
    if (fs::exists(recipeFile)) {
        const Json recipeJson = readJson(recipeFile);
        sheet.sources.push_back(recipeFile);
        Fields recipe(recipeJson, recipeFile.string(), "the sheet recipe");
        readOptions(recipe, sheet);
        readPictures(recipe, folder, sources);
        recipe.finish();
    }
    // A sheet keeps only what its pictures use, with a recipe or without; with mipmaps, in whole blocks of 64 texels,
    // so that every level down to a sixty-fourth halves exactly and holds what it would of the whole page.
    sheet.pack.cutStep = sheet.mipmap ? kMipmapCutStep : 2;
    return sources;
}

} // namespace

SheetRecipe readSheetRecipe(const fs::path& folder)
{
    SheetRecipe sheet;
    // readRecipe finishes before the first pass, so sheet.scale is settled when render uses it.
    // The pictures come in the map's order, by frame name.
    for (const auto& [frame, source] : readRecipe(folder, sheet)) {
        sheet.pictures.push_back(render(frame, source, sheet.scale));
        sheet.sources.push_back(source.file);
    }
    return sheet;
}

std::map<std::string, FrameSource> readSheetSources(const fs::path& folder)
{
    SheetRecipe sheet;
    std::map<std::string, FrameSource> frames;
    for (const auto& [frame, source] : readRecipe(folder, sheet)) {
        // Nothing is rendered, yet a PNG is still read for its pixel size, and an SVG without a
        // size in the recipe is asked for its own.
        const auto [width, height] = pointSize(source, sheet.scale);
        frames[frame] = {source.file, width, height};
    }
    return frames;
}

} // namespace content
