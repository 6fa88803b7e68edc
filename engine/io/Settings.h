#pragma once

#include "engine/core/Value.h"

#include <mutex>
#include <string>
#include <string_view>

namespace engine {

/// The stored settings: small values by key, kept in "settings.json" in the writable folder.
///
/// Every change is written at once, atomically. The store follows the writable folder: when the host (or a test)
/// points that elsewhere, the store reads the file found there. A damaged file logs one line and gives the defaults.
class Settings
{
public:
    static constexpr const char* kFileName = "settings.json";

    static Settings& instance();

    bool getBool(std::string_view key, bool fallback = false);
    int getInt(std::string_view key, int fallback = 0);
    float getFloat(std::string_view key, float fallback = 0);
    double getDouble(std::string_view key, double fallback = 0);
    std::string getString(std::string_view key, std::string_view fallback = {});
    bool contains(std::string_view key);

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

    /// Writes the file again; false when that failed.
    bool flush();

private:
    Settings() = default;

    const Value& find(std::string_view key);
    void set(std::string_view key, Value value);
    /// Reads the file of the current writable folder, unless that is the one already read.
    void follow();
    bool save();

    std::mutex m_mutex;
    std::string m_folder;
    bool m_loaded = false;
    ValueMap m_values;
};

} // namespace engine
