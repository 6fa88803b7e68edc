#pragma once

#include <curl/curl.h>

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// One libcurl transfer, set up the one way all of the game's clients use: only the protocols named, the server's
/// certificate and host name checked (against `caFile` when one is named), no signals, the time-outs given, the
/// bytes handed to the sinks, and an end as soon as the progress callback asks for one. Lives on the thread that
/// performs it; it neither moves nor copies, since libcurl holds on to its address.
class CurlTransfer
{
public:
    struct Settings
    {
        std::string url;
        /// What the address and any redirect may use; empty leaves libcurl's own list.
        std::string protocols = "http,https";
        /// Seconds; 0 leaves libcurl's own.
        long connectSeconds = 0;
        /// Seconds for the whole transfer; 0 for no limit.
        long totalSeconds = 0;
        /// A transfer slower than `lowSpeedBytes` a second for `lowSpeedSeconds` gives up; 0 for never.
        long lowSpeedBytes = 0;
        long lowSpeedSeconds = 0;
        /// A file of trusted certificate authorities in place of the system's; empty for the system's.
        std::string caFile;
        /// Where libcurl writes its words for a failure: CURL_ERROR_SIZE bytes that outlive the transfer, or null
        /// for a buffer of the transfer's own.
        char* errorText = nullptr;
    };
    /// Takes the bytes that came and returns how many it took; taking fewer ends the transfer.
    using Sink = std::function<std::size_t(const char* data, std::size_t size)>;
    /// Told the bytes expected (0 while unknown) and those come so far; true ends the transfer.
    using Progress = std::function<bool(curl_off_t total, curl_off_t done)>;

    CurlTransfer();
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    /// False when there is no handle or libcurl refuses an option of the set-up; `error()` says which.
    bool setUp(const Settings& settings, Sink body, Sink headers = {}, Progress progress = {});
    /// Sends these header lines; false when libcurl takes no more of them.
    bool setHeaders(const std::vector<std::string>& lines);
    /// One more option; false when libcurl refuses it. Whole numbers and flags go as the `long` libcurl reads.
    template <typename T>
    bool setOption(CURLoption option, T value)
    {
        if (!m_curl)
            return false;
        if constexpr (std::is_integral_v<T>)
            return curl_easy_setopt(m_curl, option, static_cast<long>(value)) == CURLE_OK;
        else
            return curl_easy_setopt(m_curl, option, value) == CURLE_OK;
    }

    /// Runs the transfer: CURLE_OK once an answer has come whole, whatever its status.
    CURLcode perform();
    /// The answer's status; 0 before there is one, and for an address without statuses.
    long status() const;
    /// The same, with what libcurl said when asked for it.
    CURLcode readStatus(long& status) const;
    /// Why the set-up or the transfer failed, in libcurl's words.
    std::string error() const;

    static bool isSuccessStatus(long status);

private:
    static std::size_t takeBody(char* data, std::size_t size, std::size_t count, void* transfer);
    static std::size_t takeHeader(char* data, std::size_t size, std::size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t);

    CURL* m_curl = nullptr;
    curl_slist* m_headerLines = nullptr;
    Sink m_body;
    Sink m_headers;
    Progress m_progress;
    std::array<char, CURL_ERROR_SIZE> m_ownErrorText{};
    char* m_errorText = m_ownErrorText.data();
    std::string m_failure;
    CURLcode m_result = CURLE_OK;
};

} // namespace engine
