/*
 * Keeps parsed armatures by name, with a record of which file brought which names. Both ways of
 * adding a file parse it, bring its sheets and then register its armatures: addFile does it all
 * within the call, while addFileAsync parses on a worker thread, returns to the main thread
 * through runOnMain and registers after the last sheet has answered. Only m_workers is guarded by
 * a mutex; the two maps have no lock and belong to the main thread, so read, which runs on
 * workers, touches neither.
 */
#include "engine/animation/ArmatureCache.h"

#include "engine/animation/PictureLookup.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

ArmatureCache& ArmatureCache::instance()
{
    static ArmatureCache cache;
    return cache;
}

ArmatureCache::~ArmatureCache()
{
    // A std::thread destroyed while still joinable ends the program, so the workers are joined
    // first.
    waitForLoads();
}

void ArmatureCache::waitForLoads()
{
    std::vector<std::thread> workers;
    {
        // The list is taken under the lock but joined outside it, so addFileAsync is not held up
        // meanwhile; a worker added after the swap is not waited for.
        const std::lock_guard lock(m_workersMutex);
        workers.swap(m_workers);
    }
    for (std::thread& worker : workers)
        worker.join();
}

std::unique_ptr<ArmatureFileData> ArmatureCache::read(const std::string& file, bool& found)
{
    const std::optional<std::string> text = files::readBytes(file);
    found = text.has_value();
    if (!text) {
        logError("%s: armature file not found", file.c_str());
        return nullptr;
    }
    return readArmatureFile(*text, file);
}

namespace {

/// The folder of an armature file, where the sheets it names are looked for first.
std::string folderOf(const std::string& file)
{
    // "ui/hero.json" gives "ui/", slash kept; a bare file name gives an empty folder.
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

} // namespace

void ArmatureCache::install(const std::string& file, const ArmatureFileData& data)
{
    const std::string folder = folderOf(file);
    for (const std::string& sheet : data.sheets)
        SpriteFrameCache::instance().addSpriteFramesWithFile(besideOrSearched(sheet, folder));
    registerArmatures(file, data);
}

void ArmatureCache::registerArmatures(const std::string& file, const ArmatureFileData& data)
{
    // The entry is made even for a file with no armatures, since isFileLoaded asks only for the
    // key.
    std::vector<std::string>& names = m_files[file];
    for (const auto& armature : data.armatures) {
        // A name that was there before now points to this file, while the older file's list still
        // holds it; removeFile tells the two apart by comparing files.
        m_armatures[armature->name] = {armature, file};
        names.push_back(armature->name);
    }
}

void ArmatureCache::installAsync(const std::string& file, std::shared_ptr<const ArmatureFileData> data,
                                 std::function<void()> then)
{
    const std::string folder = folderOf(file);
    std::vector<std::string> sheets;
    for (const std::string& sheet : data->sheets)
        if (std::string name = besideOrSearched(sheet, folder); !SpriteFrameCache::instance().isSheetLoaded(name))
            sheets.push_back(std::move(name));
    // Another load may have brought the file while its sheets came.
    auto registerAll = [this, file, data, then = std::move(then)] {
        if (!isFileLoaded(file))
            registerArmatures(file, *data);
        then();
    };
    if (sheets.empty())
        return registerAll();
    // The armatures are there only once every sheet has answered, loaded or not, whatever reset came meanwhile: the
    // caller's answer is what a reset drops, not the load.
    auto left = std::make_shared<std::size_t>(sheets.size());
    // The count starts at the full number of sheets, so an answer that comes inside the loop
    // cannot finish the load early. It is not atomic: the answers must all come on one thread.
    auto shared = std::make_shared<decltype(registerAll)>(std::move(registerAll));
    for (const std::string& sheet : sheets)
        SpriteFrameCache::instance().addSpriteFramesAsync(
            sheet,
            [left, shared](bool) {
                if (--*left == 0)
                    (*shared)();
            },
            TextureCache::AfterReset::Answer);
}

bool ArmatureCache::addFile(const std::string& file)
{
    if (isFileLoaded(file))
        return true;
    bool found = false;
    const auto data = read(file, found);
    // A malformed file is only logged, by read; a missing one is also reported as a miss.
    if (!found)
        reportMissing(MissingKind::File, file);
    if (data)
        install(file, *data);
    return data != nullptr;
}

// `done` may be empty. A failed read still answers true if another load has brought the file by
// the time the main thread gets to it.
void ArmatureCache::addFileAsync(const std::string& file, Completion done)
{
    // A completion asked for before a director reset is not called: its caller went with the reset.
    const std::uint64_t reset = Director::instance().getResetCount();
    const auto finish = [this, file, done = std::move(done), reset](std::shared_ptr<ArmatureFileData> data,
                                                                    bool found) {
        Director::instance().runOnMain([this, file, done, data = std::move(data), found, reset] {
            // Misses are the main thread's to report, like everything the game is told.
            if (!found)
                reportMissing(MissingKind::File, file);
            const auto answer = [done, reset](bool loaded) {
                if (done && reset == Director::instance().getResetCount())
                    done(loaded);
            };
            // Another load may have brought the file meanwhile.
            if (!data || isFileLoaded(file))
                return answer(data != nullptr || isFileLoaded(file));
            installAsync(file, data, [answer] { answer(true); });
        });
    };
    if (isFileLoaded(file)) {
        finish(std::make_shared<ArmatureFileData>(), true);
        return;
    }
    const std::lock_guard lock(m_workersMutex);
    m_workers.emplace_back([file, finish] {
        bool found = false;
        std::shared_ptr<ArmatureFileData> data = read(file, found);
        finish(std::move(data), found);
    });
}

void ArmatureCache::removeFile(const std::string& file)
{
    const auto it = m_files.find(file);
    if (it == m_files.end())
        return;
    // If a.json and then b.json brought "hero", removing a.json leaves the entry, which belongs to
    // b.json by now.
    for (const std::string& name : it->second)
        if (const auto armature = m_armatures.find(name);
            armature != m_armatures.end() && armature->second.file == file)
            m_armatures.erase(armature);
    m_files.erase(it);
}

bool ArmatureCache::isFileLoaded(const std::string& file) const
{
    return m_files.contains(file);
}

std::shared_ptr<const ArmatureData> ArmatureCache::getArmature(const std::string& name) const
{
    const auto it = m_armatures.find(name);
    return it == m_armatures.end() ? nullptr : it->second.data;
}

// Loads under way are not cancelled: one that succeeds later still registers its file.
void ArmatureCache::clear()
{
    m_files.clear();
    m_armatures.clear();
}

} // namespace engine
