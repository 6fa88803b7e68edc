#include "GameLogic/Menu/GameAssetsManager.h"

#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/WritableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the delegate was told, in order: "error N" or "success".
class RecordingDelegate : public engine::PackageUpdaterDelegate
{
public:
    void onError(int code) override { told.push_back("error " + std::to_string(code)); }
    void onProgress(int) override {}
    void onSuccess() override { told.push_back("success"); }
    std::vector<std::string> told;
};

/// One entry of a package made for a test.
struct Entry
{
    std::string name;
    std::string bytes;
    bool link = false;
};

/// Writes a real zip file; entries are stored uncompressed, so that a test can damage their bytes in place.
std::string makeZip(const std::filesystem::path& path, const std::vector<Entry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        if (entry.link)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    zip_close(archive);
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class GameAssetsManagerTest : public testing::Test
{
protected:
    GameAssetsManagerTest()
    {
        engine::files::createDirectory(storage());
        server.server().Get("/version.txt", [this](const httplib::Request&, httplib::Response& response) {
            if (remoteVersion.empty())
                response.status = 404;
            else
                response.set_content(remoteVersion, "text/plain");
        });
        server.server().Get("/res.zip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(package, "application/zip");
        });
    }

    std::string storage() const { return folder.root() + "game_cfg/"; }
    std::unique_ptr<GameAssetsManager> manager(const std::string& packagePath = "/res.zip")
    {
        auto made = std::make_unique<GameAssetsManager>(server.url(packagePath), server.url("/version.txt"), storage());
        made->setDelegate(&delegate);
        return made;
    }
    void waitIdle(const GameAssetsManager& updater, std::size_t told)
    {
        ASSERT_TRUE(test::stepUntil([&] { return !updater.isRunning() && delegate.told.size() >= told; }));
        engine::Director::instance().step(0);
    }
    /// A start that applies whatever is waiting.
    void unpack(GameAssetsManager& updater)
    {
        const std::size_t before = delegate.told.size();
        updater.update_doUncompress();
        waitIdle(updater, before + 1);
    }

    test::WritableFolder folder;
    test::LoopbackServer server;
    RecordingDelegate delegate;
    std::string remoteVersion;
    std::string package;
};

TEST_F(GameAssetsManagerTest, DownloadsInOneStartAndAppliesInTheNext)
{
    package = makeZip(folder.path() / "made.zip", {{"game.cfg", "{\"map\":{}}"}, {"tables/tool.txt", "id\n1\n"}});
    remoteVersion = "1.2";
    {
        auto first = manager();
        engine::Settings::instance().setString(first->currentVersionKey(), "1.1");
        first->update_doDownloading();
        waitIdle(*first, 1);
        EXPECT_EQ(first->getDownloadedVersion(), "1.2");
        EXPECT_EQ(first->getStoredVersion(), "1.1");
        EXPECT_TRUE(std::filesystem::exists(storage() + GameAssetsManager::kTemporaryName));
    }
    auto next = manager();
    unpack(*next);
    EXPECT_THAT(delegate.told, ElementsAre("success", "success"));
    EXPECT_EQ(next->getStoredVersion(), "1.2");
    EXPECT_EQ(next->getDownloadedVersion(), "");
    EXPECT_EQ(folder.read("game_cfg/tables/tool.txt"), "id\n1\n");
    EXPECT_FALSE(std::filesystem::exists(storage() + GameAssetsManager::kTemporaryName));
    EXPECT_EQ(engine::files::searchPaths().front(), storage());

    // A later start without any server still finds the package first.
    engine::files::setSearchPaths({folder.root()});
    EXPECT_TRUE(engine::PackageUpdater::adoptAppliedPackage(storage()));
    EXPECT_EQ(engine::files::searchPaths().front(), storage());
}

TEST_F(GameAssetsManagerTest, DownloadsOnlyWhatIsNewerAsANumber)
{
    package = makeZip(folder.path() / "made.zip", {{"a.txt", "a"}});
    struct Case
    {
        const char* remote;
        const char* stored;
        bool downloads;
    };
    for (const Case& c : {Case{"1.030", "1.030", false}, Case{"1.030", "1.05", false}, Case{"1.10", "1.9", false},
                          Case{"1.2", "1.1", true}}) {
        SCOPED_TRACE(std::string(c.remote) + " over " + c.stored);
        delegate.told.clear();
        remoteVersion = c.remote;
        auto updater = manager();
        engine::Settings::instance().setString(updater->currentVersionKey(), c.stored);
        engine::Settings::instance().setString(updater->downloadedVersionKey(), "");
        updater->update_doDownloading();
        waitIdle(*updater, 1);
        EXPECT_EQ(updater->getDownloadedVersion(), c.downloads ? c.remote : "");
        EXPECT_THAT(delegate.told, ElementsAre(c.downloads ? "success" : "error 2"));
    }
}

TEST_F(GameAssetsManagerTest, ReportsTheNetworkAndSkipsAddressesThatAreNoPackage)
{
    auto updater = manager();
    updater->update_doDownloading();
    EXPECT_THAT(delegate.told, ElementsAre("error 1"));
    EXPECT_FALSE(updater->isRunning());

    delegate.told.clear();
    remoteVersion = "9.9";
    auto notZip = manager("/res.tar");
    notZip->update_doDownloading();
    EXPECT_THAT(delegate.told, IsEmpty());
    EXPECT_FALSE(notZip->isRunning());
}

TEST_F(GameAssetsManagerTest, NothingWaitingIsReportedAsNothingToUnpack)
{
    auto updater = manager();
    unpack(*updater);
    EXPECT_THAT(delegate.told, ElementsAre("error 3"));
}

TEST_F(GameAssetsManagerTest, RefusesUnsafeOrDamagedPackagesWhole)
{
    const std::string good = "kept";
    std::string damaged = makeZip(folder.path() / "d.zip", {{"ok.txt", "fine"}, {"game.cfg", "new content"}});
    damaged[damaged.find("new content")] = 'N';
    const std::map<std::string, std::string> packages = {
        {"step up", makeZip(folder.path() / "u.zip", {{"ok.txt", "fine"}, {"../evil.txt", "x"}})},
        {"absolute", makeZip(folder.path() / "a.zip", {{"ok.txt", "fine"}, {"/tmp/evil.txt", "x"}})},
        {"link", makeZip(folder.path() / "l.zip", {{"ok.txt", "fine"}, {"game.cfg", "/etc/passwd", true}})},
        {"checksum", damaged},
        {"not a zip", "PK but not really"},
    };
    for (const auto& [what, bytes] : packages) {
        SCOPED_TRACE(what);
        delegate.told.clear();
        folder.write("game_cfg/game.cfg", good);
        folder.write(std::string("game_cfg/") + GameAssetsManager::kTemporaryName, bytes);
        auto updater = manager();
        engine::Settings::instance().setString(updater->downloadedVersionKey(), "2.0");
        unpack(*updater);
        EXPECT_THAT(delegate.told, ElementsAre("error 3"));
        EXPECT_EQ(folder.read("game_cfg/game.cfg"), good);
        EXPECT_FALSE(std::filesystem::exists(storage() + "ok.txt"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "evil.txt"));
        EXPECT_EQ(updater->getDownloadedVersion(), "");
    }
}

} // namespace
