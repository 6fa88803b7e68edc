/*
 * Checks the game's HTTP layer against a loopback server: posts and gets with their callbacks, the
 * optional cipher around bodies, and downloads to a file. Requests go through the shared HTTP
 * client and answer later, so a test sends, steps the main thread until its callback has run, and
 * then reads what was recorded. The cipher key and the client's timeouts are shared by the whole
 * process, so a value set in one test can reach the next unless it is put back.
 */
#include "MGF/Net/MGF_Network.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Longer than the 32 characters the cipher uses, so the tests also show that the rest is cut off.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef-cut";

// What the latest callback delivered, with a count of the calls so far.
struct Reply
{
    int calls = 0;
    bool ok = false;
    std::string text;
    std::string tag;
};

MGF_Network::HttpCallback recordInto(Reply& reply)
{
    // The callback keeps a reference, so the Reply has to outlive the request it is passed to.
    return [&reply](bool ok, std::string text, const std::string& tag) {
        // The right-hand side is built from the old count before it is assigned, so calls goes up
        // by one while the other fields are replaced.
        reply = {reply.calls + 1, ok, std::move(text), tag};
    };
}

class MGF_NetworkTest : public ::testing::Test
{
protected:
    MGF_NetworkTest()
    {
        server.server().Post("/plain", [this](const httplib::Request& in, httplib::Response& out) {
            // Body and header are stored before the answer goes out, so a test that has its reply
            // can read them.
            received = in.body;
            header = in.get_header_value("X-Game");
            out.set_content("plain reply", "text/plain");
        });
        server.server().Post("/wrapped", [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.body, "application/json"); // our own cipher text, wrapped, comes back
        });
        server.server().Get("/file", [](const httplib::Request&, httplib::Response& out) {
            out.set_content(std::string(100000, 'x'), "application/octet-stream");
        });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& out) { out.status = 404; });
        // Ends in a slash, and the tests name their actions without one: "plain" is requested as
        // /plain.
        info.baseUrl = server.url("/");
    }
    // An empty key switches the cipher off again, so the next test starts without one.
    ~MGF_NetworkTest() override { MGF_Network::Http_setCrytionKey(""); }

    test::LoopbackServer server;
    MGF_Network::Request_Info info;
    std::string received;
    std::string header;
};

TEST_F(MGF_NetworkTest, TheCipherModesWrapAndUnwrap)
{
    EXPECT_EQ(MGF_Network::Http_encryption("abc", MGF_Network::kCipherWrapped), "abc") << "no key, no cipher";
    MGF_Network::Http_setCrytionKey(kKey);
    const std::string wrapped = MGF_Network::Http_encryption("abc", MGF_Network::kCipherWrapped);
    // Wrapped mode puts the cipher text into a JSON object under "data"; base64 mode gives the
    // bare text.
    EXPECT_TRUE(wrapped.starts_with("{\"data\":\"") && wrapped.ends_with("\"}")) << wrapped;
    EXPECT_EQ(MGF_Network::Http_decryption(wrapped, MGF_Network::kCipherWrapped), "abc");
    const std::string bare = MGF_Network::Http_encryption("abc", MGF_Network::kCipherBase64);
    // Encrypting with just the first 32 characters gives the same text, so the tail of the key has
    // no effect.
    EXPECT_EQ(bare, MGF_Helper::AES256_encryptToBase64WithKey("abc", std::string(kKey).substr(0, 32)));
    EXPECT_EQ(MGF_Network::Http_decryption(bare, MGF_Network::kCipherBase64), "abc");
    // Bare cipher text is not the JSON object that wrapped mode expects, so the result is empty
    // and not the undecrypted input.
    EXPECT_EQ(MGF_Network::Http_decryption(bare, MGF_Network::kCipherWrapped), "");
    // The mode decides as well as the key: with a key set, kCipherNone still leaves the text as it
    // is.
    EXPECT_EQ(MGF_Network::Http_encryption("abc", MGF_Network::kCipherNone), "abc");
}

TEST_F(MGF_NetworkTest, PostsThroughTheSharedClientAndSetsOnlyTheTimeoutsItNames)
{
    auto& client = engine::HttpClient::shared();
    // The request names no connect timeout, so the client's current value must come through
    // unchanged, whatever it is.
    const int connect = client.connectTimeout();
    // A header is one "Name:value" text. The empty entries do no harm, and the server still reads
    // the value "tiller".
    info.headers = {"X-Game:tiller", "", "", ""};
    info.readTimeout = 45;
    Reply plain;
    MGF_Network::Http_post(info, "plain", "hello", recordInto(plain), "the tag");
    EXPECT_EQ(client.connectTimeout(), connect);
    EXPECT_EQ(client.readTimeout(), 45);
    client.setReadTimeout(engine::HttpClient::kDefaultReadTimeout);
    ASSERT_TRUE(test::stepUntil([&] { return plain.calls > 0; }));
    EXPECT_TRUE(plain.ok);
    EXPECT_EQ(plain.text, "plain reply");
    EXPECT_EQ(plain.tag, "the tag");
    EXPECT_EQ(received, "hello");
    EXPECT_EQ(header, "tiller");

    Reply missing;
    info.sendImmediately = true;
    // A 404 also reaches the callback, with ok false and no text, so a caller need not handle a
    // missing answer separately.
    MGF_Network::Http_get(info, "missing", "", recordInto(missing), "");
    ASSERT_TRUE(test::stepUntil([&] { return missing.calls > 0; }));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.text, "");
}

TEST_F(MGF_NetworkTest, AWrappedExchangeRoundTripsAndAnUnwrappedReplyIsNoSuccess)
{
    MGF_Network::Http_setCrytionKey(kKey);
    info.cipherMode = MGF_Network::kCipherWrapped;
    Reply wrapped, unwrapped;
    MGF_Network::Http_post(info, "wrapped", R"({"coins":5})", recordInto(wrapped), "");
    // The route answers in plain text. The HTTP exchange succeeds, but in wrapped mode the reply
    // cannot be unwrapped, and that counts as a failure with empty text.
    MGF_Network::Http_post(info, "plain", "hello", recordInto(unwrapped), "");
    // Only the second reply is waited for; the first was sent earlier and is expected to have
    // arrived by then.
    ASSERT_TRUE(test::stepUntil([&] { return unwrapped.calls > 0; }));
    EXPECT_TRUE(wrapped.ok);
    EXPECT_EQ(wrapped.text, R"({"coins":5})");
    // Comparing with a fresh encryption works because the same text and key give the same cipher
    // text each time. Only the /plain route fills received, so this is the body of the second
    // post.
    EXPECT_EQ(received, MGF_Network::Http_encryption("hello", MGF_Network::kCipherWrapped));
    EXPECT_FALSE(unwrapped.ok);
    EXPECT_EQ(unwrapped.text, "");
}

TEST_F(MGF_NetworkTest, DownloadsReportProgressAndCompleteOnceTheFileIsClosed)
{
    const test::TempFolder folder;
    const std::string path = (folder.path() / "file.bin").string();
    std::vector<double> progress;
    std::size_t sizeAtCompletion = 0;
    // Stands for "not called yet" until the completion stores a real code.
    int code = 99;
    // The call returns 1, while the caller's own id, 7, comes back in both callbacks.
    EXPECT_EQ(MGF_Network::Http_download(
                  {server.url("/file"), path},
                  [&](int id, int result) {
                      EXPECT_EQ(id, 7);
                      code = result;
                      // Measured inside the completion, so a file that was still open with
                      // unwritten bytes would come out short.
                      sizeAtCompletion = folder.read("file.bin").size();
                  },
                  [&](int id, double downloaded, double) {
                      EXPECT_EQ(id, 7);
                      progress.push_back(downloaded);
                  },
                  7),
              1);
    ASSERT_TRUE(test::stepUntil([&] { return code != 99; }));
    EXPECT_EQ(code, MGF_Network::kDownloadOk);
    EXPECT_EQ(sizeAtCompletion, 100000u);
    ASSERT_FALSE(progress.empty());
    // The progress values are running totals and not the sizes of single chunks, so they never go
    // down and end at the full 100000.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100000);
}

TEST_F(MGF_NetworkTest, FailedDownloadsStillCompleteWithACodeAndRecordsGo)
{
    const test::TempFolder folder;
    // A download's record is an engine object, so the live count returns to this value once all
    // the records are gone.
    const auto liveBefore = engine::Object::liveCount();
    struct Case
    {
        std::string url;
        std::string path;
        int code;
    };
    // The code tells the kinds of failure apart: the HTTP status when the server refuses,
    // kDownloadFileError when the target cannot be created, and 1 for a url that is not fetched at
    // all.
    const Case cases[] = {
        {server.url("/missing"), (folder.path() / "missing").string(), 404},
        {server.url("/file"), (folder.path() / "no/such/folder/file").string(), MGF_Network::kDownloadFileError},
        {"file:///etc/passwd", (folder.path() / "local").string(), 1}, // only http and https are fetched
    };
    // Sized in full before the loop, since the callbacks write to their own slot by index at any
    // later time.
    std::vector<int> codes(std::size(cases), 99);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        MGF_Network::Http_download(
            {cases[i].url, cases[i].path}, [&codes, i](int, int code) { codes[i] = code; }, {}, 0);
    // With no callbacks at all the download still ends and lets its record go.
    MGF_Network::Http_download({server.url("/file"), (folder.path() / "quiet").string()}, {}, {}, 0);
    // The download without callbacks never reports, so the live count is the only sign that it has
    // ended and its file can be read.
    ASSERT_TRUE(test::stepUntil(
        [&] { return std::count(codes.begin(), codes.end(), 99) == 0 && engine::Object::liveCount() == liveBefore; }));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(codes[i], cases[i].code) << cases[i].url;
    EXPECT_EQ(folder.read("quiet").size(), 100000u);
}

} // namespace
