#include "desktop/PictureServer.h"

#include <httplib.h>

#include <array>
#include <cstdint>

namespace host {

namespace {

constexpr int kSide = 96;
constexpr int kChannels = 3;
constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kStoredBlock = 65535;

void put32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t crc32(const std::string& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::uint32_t adler32(const std::string& bytes)
{
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : bytes) {
        a = (a + static_cast<unsigned char>(c)) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

void chunk(std::string& png, const char* type, const std::string& data)
{
    put32(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    put32(png, crc32(body));
}

/// A zlib stream of stored blocks: pictures this small need no compression.
std::string zlibStored(const std::string& raw)
{
    std::string out = "\x78\x01";
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kStoredBlock) {
        const std::size_t length = std::min(kStoredBlock, raw.size() - at);
        const bool last = at + length >= raw.size();
        out.push_back(static_cast<char>(last ? 1 : 0));
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, at, length);
        if (last)
            break;
    }
    put32(out, adler32(raw));
    return out;
}

std::string encodePng(const std::string& rgbRows)
{
    std::string header;
    put32(header, kSide);
    put32(header, kSide);
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibStored(rgbRows));
    chunk(png, "IEND", "");
    return png;
}

} // namespace

std::string PictureServer::pictureOf(const std::string& id)
{
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(id));
    const std::array<unsigned char, 3> ground{static_cast<unsigned char>(80 + (hash & 0x7F)),
                                              static_cast<unsigned char>(80 + ((hash >> 8) & 0x7F)),
                                              static_cast<unsigned char>(80 + ((hash >> 16) & 0x7F))};
    const std::array<unsigned char, 3> face{0xF6, 0xD5, 0xB0};
    constexpr float kCentre = kSide / 2.f;
    constexpr float kRadius = kSide * 0.32f;
    std::string rows;
    rows.reserve(static_cast<std::size_t>(kSide * (kSide * kChannels + 1)));
    for (int y = 0; y < kSide; ++y) {
        rows.push_back('\0'); // no filter
        for (int x = 0; x < kSide; ++x) {
            const float dx = x - kCentre;
            const float dy = y - kCentre * 0.9f;
            const auto& colour = dx * dx + dy * dy < kRadius * kRadius ? face : ground;
            rows.append(reinterpret_cast<const char*>(colour.data()), colour.size());
        }
    }
    return encodePng(rows);
}

PictureServer::PictureServer() : m_server(std::make_unique<httplib::Server>())
{
    m_server->Get(R"(/pictures/([A-Za-z0-9_-]+)\.png)",
                  [](const httplib::Request& request, httplib::Response& response) {
                      response.set_content(pictureOf(request.matches[1]), "image/png");
                  });
    m_port = m_server->bind_to_any_port(kLoopback);
    if (m_port <= 0)
        return;
    m_thread = std::thread([this] {
        m_server->listen_after_bind();
        m_stopped = true;
    });
    // Stopping works only once the server listens, so the constructor waits for that.
    while (!m_server->is_running() && !m_stopped)
        std::this_thread::yield();
}

PictureServer::~PictureServer()
{
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

std::string PictureServer::urlOf(const std::string& id) const
{
    if (!isRunning())
        return {};
    return "http://" + std::string(kLoopback) + ":" + std::to_string(m_port) + "/pictures/" + id + ".png";
}

} // namespace host
