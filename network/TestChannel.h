#pragma once

/// The test channel's built-in credentials, which a local back-end started beside the game must expect. The stored
/// settings may name others.
namespace TestChannel {

inline constexpr const char* kAppId = "e1f0a9d3c7b2e8f6a0c4d9b7";
inline constexpr const char* kApiKey = "QtR4wnZpXsBfLoYcHu";

} // namespace TestChannel
