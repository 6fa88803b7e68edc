/*
 * Runs transfers against a loopback server, a TLS one and a file, and checks the result code, the
 * status and what reached the sinks. Each test keeps one order: setUp takes the options and sinks
 * and must succeed, perform runs the transfer to its end, and status and error are read after
 * that. The strings behind the sinks are appended to, so two transfers in one test add to the same
 * text.
 */
#include "engine/net/CurlTransfer.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::CurlTransfer;

// The sink keeps a reference, so the string has to outlive the transfer. Returning the full size
// says that everything was taken; a smaller count ends the transfer.
CurlTransfer::Sink appendTo(std::string& target)
{
    return [&target](const char* data, std::size_t size) {
        target.append(data, size);
        return size;
    };
}

class CurlTransferTest : public testing::Test
{
protected:
    CurlTransferTest()
    {
        server.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("X-Crop", "beans");
            // libcurl hands over at most 16 KiB at a time by default, so this body comes in
            // several calls and only a sink that appends ends up with all of it.
            response.set_content(std::string(64 * 1024, 'b'), "text/plain");
        });
    }

    test::LoopbackServer server;
    std::string body, headers;
};

TEST_F(CurlTransferTest, HandsTheAnswerToTheSinksWithItsStatus)
{
    CurlTransfer transfer;
    ASSERT_TRUE(transfer.setUp({.url = server.url("/")}, appendTo(body), appendTo(headers)));

    EXPECT_EQ(transfer.perform(), CURLE_OK);
    EXPECT_EQ(transfer.status(), 200);
    EXPECT_EQ(body, std::string(64 * 1024, 'b'));
    EXPECT_NE(headers.find("X-Crop: beans"), std::string::npos) << headers;
}

// A sink that takes less, or a progress callback that asks for the end, stops the transfer with libcurl's code.
TEST_F(CurlTransferTest, EndsWhenASinkOrTheProgressSaysSo)
{
    CurlTransfer refused;
    ASSERT_TRUE(refused.setUp({.url = server.url("/")}, [](const char*, std::size_t) { return std::size_t{0}; }));
    EXPECT_EQ(refused.perform(), CURLE_WRITE_ERROR);
    EXPECT_FALSE(refused.error().empty());

    CurlTransfer stopped;
    ASSERT_TRUE(
        stopped.setUp({.url = server.url("/")}, appendTo(body), {}, [](curl_off_t, curl_off_t) { return true; }));
    EXPECT_EQ(stopped.perform(), CURLE_ABORTED_BY_CALLBACK);
    EXPECT_FALSE(stopped.error().empty());
}

// Only the protocols named are spoken; an empty list leaves libcurl's own, which reads files.
TEST_F(CurlTransferTest, SpeaksOnlyTheProtocolsItIsGiven)
{
    const test::TempFolder folder;
    const std::string url = "file://" + folder.write("version.txt", "7").string();

    CurlTransfer web;
    ASSERT_TRUE(web.setUp({.url = url}, appendTo(body)));
    EXPECT_EQ(web.perform(), CURLE_UNSUPPORTED_PROTOCOL);
    // Nothing of the file got through, and the next transfer starts from an empty string.
    EXPECT_EQ(body, "");

    CurlTransfer any;
    ASSERT_TRUE(any.setUp({.url = url, .protocols = ""}, appendTo(body)));
    EXPECT_EQ(any.perform(), CURLE_OK);
    EXPECT_EQ(any.status(), 0) << "a file has no status";
    EXPECT_EQ(body, "7");
}

// A server whose certificate no trusted authority signed gets nothing; libcurl says why into the buffer given.
TEST(CurlTransferTrustTest, RefusesAServerItCannotVerify)
{
    const test::TempFolder folder;
    const test::TestCertificates certificates(folder.path());
    test::LoopbackServer server(certificates.selfSignedCertificate, certificates.selfSignedKey);
    server.server().Get("/", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    // libcurl needs a buffer of this size that lives as long as the transfer. It starts zeroed, so
    // a first character other than zero shows that a reason was written.
    std::array<char, CURL_ERROR_SIZE> error{};
    std::string body;

    CurlTransfer transfer;
    ASSERT_TRUE(
        transfer.setUp({.url = server.url("/"), .caFile = certificates.authority.string(), .errorText = error.data()},
                       appendTo(body)));

    EXPECT_NE(transfer.perform(), CURLE_OK);
    EXPECT_EQ(body, "");
    EXPECT_NE(error[0], '\0');
    EXPECT_EQ(transfer.error(), error.data());
}

} // namespace
