#include "desktop/PictureServer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace host {

namespace {

constexpr int kSide = 96;
constexpr int kChannels = 4;
constexpr const char* kLoopback = "127.0.0.1";

/// The RGBA rows as a PNG file, or "" when it cannot be made.
std::string encodePng(std::string& rgbRows)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgbRows.data(), kSide, kSide, kChannels * 8,
                                                              kSide * kChannels, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return {};
    // Room for the pixels unpacked, with the file's own parts beside them: more than a PNG of them ever needs.
    std::string png(rgbRows.size() * 2 + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    const bool saved = out && IMG_SavePNG_RW(surface, out, 0) == 0;
    const Sint64 length = out ? SDL_RWtell(out) : -1;
    if (out)
        SDL_RWclose(out);
    SDL_FreeSurface(surface);
    if (!saved || length <= 0)
        return {};
    png.resize(static_cast<std::size_t>(length));
    return png;
}

} // namespace

std::string PictureServer::pictureOf(const std::string& id)
{
    using Colour = std::array<unsigned char, 4>;
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>{}(id));
    const Colour ground{static_cast<unsigned char>(80 + (hash & 0x7F)),
                        static_cast<unsigned char>(80 + ((hash >> 8) & 0x7F)),
                        static_cast<unsigned char>(80 + ((hash >> 16) & 0x7F)), 0xFF};
    // Each friend has a skin and a hair of their own, so that two pictures side by side are two people.
    static constexpr std::array<Colour, 4> kSkins{
        {{0xF6, 0xD5, 0xB0, 0xFF}, {0xE8, 0xB9, 0x8A, 0xFF}, {0xC6, 0x8C, 0x5E, 0xFF}, {0x8D, 0x5A, 0x3B, 0xFF}}};
    static constexpr std::array<Colour, 5> kHairs{{{0x3B, 0x24, 0x10, 0xFF},
                                                   {0x7A, 0x44, 0x20, 0xFF},
                                                   {0xE3, 0xA5, 0x5A, 0xFF},
                                                   {0x2E, 0x23, 0x20, 0xFF},
                                                   {0xC4, 0x14, 0x2F, 0xFF}}};
    const Colour& skin = kSkins[(hash >> 24) % kSkins.size()];
    const Colour& hair = kHairs[(hash >> 26) % kHairs.size()];
    static constexpr Colour kEye{0x43, 0x20, 0x2A, 0xFF};
    static constexpr Colour kCheek{0xFF, 0x8A, 0x8A, 0xFF};
    // A profile picture is a round portrait: what lies outside the round is clear, so that no square corner
    // shows beside the ring the game draws around it.
    static constexpr Colour kClear{0, 0, 0, 0};
    constexpr float kCentre = kSide / 2.f;
    constexpr float kFaceY = kCentre * 0.9f;
    constexpr float kRadius = kSide * 0.32f;
    const auto within = [](float dx, float dy, float rx, float ry) {
        return dx * dx / (rx * rx) + dy * dy / (ry * ry) < 1;
    };
    const auto colourAt = [&](int x, int y) -> const Colour& {
        const float dx = x + 0.5f - kCentre;
        if (!within(dx, y + 0.5f - kCentre, kCentre, kCentre))
            return kClear;
        const float fy = y + 0.5f - kFaceY;
        // Rows run from the top: the hair caps the head, the face lies below its fringe.
        const bool inHead = within(dx, fy, kRadius, kRadius);
        if (within(dx, fy + 4, kRadius + 3, kRadius + 1) && fy < -kRadius * 0.35f)
            return hair;
        if (!inHead)
            return ground;
        if (within(std::abs(dx) - 10, fy + 2, 3.2f, 4.2f))
            return kEye;
        if (within(std::abs(dx) - 17, fy - 8, 5, 3.2f))
            return kCheek;
        // The smile: a band of a circle below the eyes.
        const float smile = dx * dx + (fy - 2) * (fy - 2);
        if (fy > 8 && smile > 11 * 11 && smile < 14 * 14)
            return kEye;
        return skin;
    };
    std::string rows;
    rows.reserve(std::size_t{kSide} * kSide * kChannels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const auto& colour = colourAt(x, y);
            rows.append(reinterpret_cast<const char*>(colour.data()), colour.size());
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
