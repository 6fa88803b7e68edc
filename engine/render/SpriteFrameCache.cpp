/*
 * Turns sprite sheets into frames that sprites look up by name. The loaders find a sheet's text
 * and its texture, then pass both to addSpriteFramesWithData, which checks them and fills
 * m_frames. Where a second sheet brings a name already in use, the older frame moves to m_covered,
 * and removeSpriteFramesFromFile puts it back once the newer sheet goes. Removals take rising
 * numbers from m_removals, by which a load that finishes in the background sees that its sheet was
 * removed after it was asked for.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SheetReader.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <filesystem>

namespace engine {

namespace {

/// The frame as sprites take it: the rectangle with its upright size, and the offset of the trimmed picture's
/// centre from the original's centre, in points.
SpriteFrame* makeFrame(Texture* texture, const SheetFrame& entry, float scale)
{
    // A rotated entry's rectangle lies on its side in the texture: 30 wide and 50 high there is a
    // picture 50 wide and 30 high.
    const Size upright = entry.rotated ? Size{entry.rect.size.height, entry.rect.size.width} : entry.rect.size;
    // From corner offset to centre offset, in texels: a picture 40 wide, trimmed from 100 with 10
    // cut off in front, gives 10 + 20 - 50 = -20, which at scale 2 becomes -10 points.
    const Vec2 centreOffset{entry.offset.x + upright.width / 2 - entry.size.width / 2,
                            entry.offset.y + upright.height / 2 - entry.size.height / 2};
    return SpriteFrame::create(texture, {entry.rect.origin, upright}, entry.rotated, centreOffset / scale,
                               entry.size * (1 / scale), scale);
}

/// A texture named in a sheet: beside the sheet first, then through the search paths.
std::string textureBeside(const std::string& sheet, const std::string& texture)
{
    const std::filesystem::path name(texture);
    const std::string sheetPath = files::fullPath(sheet);
    // An absolute name needs no folder, and a sheet without a path has none to offer.
    if (name.is_absolute() || sheetPath.empty())
        return texture;
    const std::string beside = (std::filesystem::path(sheetPath).parent_path() / name).string();
    return files::exists(beside) ? beside : texture;
}

/// The sheet's text; a sheet that is not there is logged and reported as missing.
std::optional<std::string> readSheetFile(const std::string& sheet)
{
    std::optional<std::string> json = files::readBytes(sheet);
    if (!json) {
        logError("sheet: no file %s", sheet.c_str());
        reportMissing(MissingKind::File, sheet);
    }
    return json;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::destroyInstance()
{
    // The static object itself lives on, and m_removals goes on counting, so that loads still
    // under way notice the clearing.
    instance().removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet)
{
    return addSpriteFramesWithFile(sheet, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, const std::string& textureFile)
{
    // Comes before any reading, so for a loaded sheet a different textureFile has no effect.
    if (isSheetLoaded(sheet))
        return true;
    const std::optional<std::string> json = readSheetFile(sheet);
    if (!json)
        return false;
    // Parsed here for the picture's name and its mipmap flag; addSpriteFramesWithData parses the
    // same text again for the frames.
    const std::optional<Sheet> read = readSheet(*json, sheet);
    if (!read)
        return false;
    const std::string file = textureFile.empty() ? textureBeside(sheet, read->texture) : textureFile;
    Texture* texture = TextureCache::instance().addImage(file, read->mipmap);
    return texture && addSpriteFramesWithData(sheet, *json, texture);
}

void SpriteFrameCache::addSpriteFramesAsync(const std::string& sheet, Completion done,
                                            TextureCache::AfterReset afterReset)
{
    // Moves `done` out of the parameter, so it can serve one call at most; each use below returns
    // at once. When none is taken, `done` is still whole for the texture's completion.
    const auto answer = [&done](bool loaded) {
        Director::instance().runOnMain([done = std::move(done), loaded] {
            if (done)
                done(loaded);
        });
    };
    if (isSheetLoaded(sheet))
        return answer(true);
    std::optional<std::string> json = readSheetFile(sheet);
    if (!json)
        return answer(false);
    const std::optional<Sheet> read = readSheet(*json, sheet);
    if (!read)
        return answer(false);
    // `asked` is the removal count at the time of asking. If it is 4 and the sheet is then
    // removed, that removal gets number 5, and 5 > 4 turns the load away; removals up to 4 came
    // before the request and do not count. A picture that failed arrives as a null texture, which
    // addSpriteFramesWithData answers with false.
    TextureCache::instance().addImageAsync(
        textureBeside(sheet, read->texture),
        [this, sheet, asked = m_removals, json = std::move(*json), done = std::move(done)](Texture* texture) {
            // Another load may have brought the sheet meanwhile; the frames it made stay. One removed meanwhile is
            // not brought back, or a screen that closed before its sheet came would leave it cached for good.
            const bool loaded =
                isSheetLoaded(sheet) || (!removedSince(sheet, asked) && addSpriteFramesWithData(sheet, json, texture));
            if (done)
                done(loaded);
        },
        read->mipmap, afterReset);
}

bool SpriteFrameCache::isMipmapped(const std::string& sheet)
{
    // Read directly rather than through readSheetFile, so that merely asking about an absent sheet
    // does not report it as missing.
    const std::optional<std::string> json = files::readBytes(sheet);
    const std::optional<Sheet> read = json ? readSheet(*json, sheet) : std::nullopt;
    return read && read->mipmap;
}

void SpriteFrameCache::prefetchPicture(const std::string& sheet, const std::string& textureFile)
{
    const std::optional<std::string> json = files::readBytes(sheet);
    const std::optional<Sheet> read = json ? readSheet(*json, sheet) : std::nullopt;
    // The texture's name is chosen just as addSpriteFramesWithFile chooses it, so that the later
    // load meets this one in the texture cache. The completion is null, as nobody waits for the
    // answer.
    if (read)
        TextureCache::instance().addImageAsync(textureFile.empty() ? textureBeside(sheet, read->texture) : textureFile,
                                               nullptr, read->mipmap);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet, Texture* texture)
{
    if (isSheetLoaded(sheet))
        return true;
    const std::optional<std::string> json = readSheetFile(sheet);
    if (!json)
        return false;
    return addSpriteFramesWithData(sheet, *json, texture);
}

// Every check comes before the first change, so a false answer leaves the frames as they were.
// Unlike the loaders from files, it does not stop at a sheet already loaded: a frame showing from
// the same sheet is replaced without being covered.
bool SpriteFrameCache::addSpriteFramesWithData(const std::string& sheet, std::string_view json, Texture* texture)
{
    if (!texture)
        return false;
    const std::optional<Sheet> read = readSheet(json, sheet);
    if (!read)
        return false;
    // Compares content size, not texels held: a smaller copy of 512 texels that stands for a
    // picture of 1024 still fits a sheet of 1024.
    if (texture->getContentSize() != read->size) {
        logError("sheet %s: the texture is %dx%d, not %gx%g", sheet.c_str(), texture->getPixelsWide(),
                 texture->getPixelsHigh(), read->size.width, read->size.height);
        return false;
    }
    if (read->mipmap)
        texture->requestMipmaps();
    for (const auto& [name, entry] : read->frames) {
        // A name not seen before gets an empty entry here, hence the test for a null frame below.
        // Frames added one by one have no sheet and are overwritten for good.
        Entry& cached = m_frames[name];
        // Two sheets may both name a frame: the later one shows, and the earlier one's waits for it to go.
        if (cached.frame && !cached.sheet.empty() && cached.sheet != sheet)
            m_covered[name].push_back(std::move(cached));
        cached = {makeFrame(texture, entry, read->scale), sheet};
    }
    // Done even for a sheet that lists no frames, which then counts as loaded too.
    m_sheets.insert(sheet);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    // Null is ignored, so that removeUnusedSpriteFrames can follow every entry's pointer. The
    // empty sheet name marks the frame as belonging to no sheet, and a sheet's frame that it
    // overwrites is not kept in m_covered.
    if (frame)
        m_frames[name] = {frame, {}};
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    const auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        reportMissing(MissingKind::Frame, name);
        return nullptr;
    }
    // The cache keeps its own reference; a caller that needs the frame beyond its removal must
    // hold one too.
    return found->second.frame.get();
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const
{
    return m_frames.contains(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    m_frames.erase(name);
    // Without this the name's older frames would linger, to return when a later sheet with that
    // name was removed.
    m_covered.erase(name);
}

bool SpriteFrameCache::removedSince(const std::string& sheet, std::uint64_t since) const
{
    const auto removed = m_removedAt.find(sheet);
    return m_clearedAt > since || (removed != m_removedAt.end() && removed->second > since);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet)
{
    // Numbered before the test for a loaded sheet, because a sheet still loading is not in
    // m_sheets yet and its load has to see this removal.
    m_removedAt[sheet] = ++m_removals;
    if (!m_sheets.erase(sheet))
        return;
    // Goes first, so that the loop below cannot bring back a frame of the very sheet being
    // removed.
    for (auto& [name, covered] : m_covered)
        std::erase_if(covered, [&sheet](const Entry& entry) { return entry.sheet == sheet; });
    for (auto entry = m_frames.begin(); entry != m_frames.end();) {
        if (entry->second.sheet != sheet) {
            ++entry;
            continue;
        }
        // May add an empty list for a name that was never covered; the sweep at the end takes it
        // out. Inserting into m_covered leaves the iterator over m_frames valid.
        std::vector<Entry>& covered = m_covered[entry->first];
        if (covered.empty()) {
            entry = m_frames.erase(entry);
            continue;
        }
        // The last one covered returns first: with sheets A, B and C sharing a name, removing C
        // shows B's frame and leaves A's waiting.
        entry->second = std::move(covered.back());
        covered.pop_back();
        ++entry;
    }
    std::erase_if(m_covered, [](const auto& entry) { return entry.second.empty(); });
}

bool SpriteFrameCache::isSheetLoaded(const std::string& sheet) const
{
    return m_sheets.contains(sheet);
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A count of 1 is the cache's own reference.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second.frame->referenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames()
{
    // This one number stands for all sheets, and it is higher than any in m_removedAt, which can
    // therefore be emptied. m_removals must not restart at 0: a load asked for at 7 would then
    // take a later removal numbered 1 for an older one.
    m_clearedAt = ++m_removals;
    m_removedAt.clear();
    m_frames.clear();
    m_covered.clear();
    m_sheets.clear();
}

} // namespace engine
