#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

/// The framework's general HTTP facility: GET and POST through the engine's shared client, with an optional payload
/// cipher over both bodies, and file downloads on threads of their own. Every callback runs on the main thread.
class MGF_Network
{
public:
    /// Cipher modes of a request description: none, the Base64 cipher text, or that text wrapped as {"data":"..."}.
    static constexpr int kCipherNone = 0;
    static constexpr int kCipherBase64 = 1;
    static constexpr int kCipherWrapped = 2;
    /// The longest payload key kept.
    static constexpr std::size_t kMaxKeyLength = 32;
    /// Download codes: success, and a save file that could not be made. Other failures give libcurl's error number,
    /// or the HTTP status when the server refused.
    static constexpr int kDownloadOk = 0;
    static constexpr int kDownloadFileError = -1;

    /// A reusable description of requests to one place.
    struct Request_Info
    {
        std::string baseUrl;
        /// Complete header lines; an empty line adds no header.
        std::vector<std::string> headers = std::vector<std::string>(4);
        /// Above 0: set on the shared client before sending, for it and every later request.
        int connectTimeout = 0;
        int readTimeout = 0;
        /// A thread of its own at once, rather than the shared client's queue.
        bool sendImmediately = false;
        std::int8_t cipherMode = kCipherNone;
    };

    struct Download_Info
    {
        std::string url;
        /// The file to write, a full path.
        std::string savePath;
    };

    class Downloading_Info;

    using HttpCallback = std::function<void(bool ok, std::string text, const std::string& tag)>;
    using CompleteCallback = std::function<void(int id, int code)>;
    using ProgressCallback = std::function<void(int id, double downloadedBytes, double totalBytes)>;

    /// Keeps the first 32 characters; while the key is empty no mode ciphers anything.
    static void Http_setCrytionKey(const std::string& key);
    static std::string Http_encryption(const std::string& text, int mode);
    /// The plain text; empty when a wrapped text lacks its wrapper.
    static std::string Http_decryption(const std::string& text, int mode);

    static void Http_get(const Request_Info& info, const std::string& path, const std::string& body,
                         HttpCallback callback, const std::string& tag);
    static void Http_post(const Request_Info& info, const std::string& path, const std::string& body,
                          HttpCallback callback, const std::string& tag);
    static void onHttpRequestCompleted(engine::HttpClient& client, engine::HttpResponse& response,
                                       const HttpCallback& callback, int mode);

    /// Starts a download and returns 1. It always ends with one call of `onComplete`, made after the file is closed.
    static int Http_download(const Download_Info& info, CompleteCallback onComplete, ProgressCallback onProgress,
                             int id);

private:
    static void send(bool post, const Request_Info& info, const std::string& path, const std::string& body,
                     HttpCallback callback, const std::string& tag);
};
