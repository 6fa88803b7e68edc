/*
 * Keeps settings in a map that mirrors one JSON file. Each public call takes the lock and then
 * calls follow, which reloads the map if the writable folder has changed; changes are saved before
 * the lock is released. The private helpers expect the lock to be held and must not take it again,
 * as the mutex is not recursive.
 */
#include "engine/io/Settings.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace engine {
namespace {

// Lets find return a reference even when the key is absent; being null, it makes the getters use
// their fallback.
const Value g_missing;

} // namespace

Settings& Settings::instance()
{
    static auto* settings = new Settings;
    return *settings;
}

void Settings::follow()
{
    const std::string folder = files::writablePath();
    // The loaded flag makes the first call read even when the folder is still empty and so equals
    // the initial m_folder.
    if (m_loaded && folder == m_folder)
        return;
    m_folder = folder;
    m_loaded = true;
    // No file yet is the usual first start, and no fault.
    const auto bytes = files::readFile(folder + kFileName);
    m_values = bytes ? propertyList::parse(*bytes) : ValueMap();
}

bool Settings::save()
{
    // Without a writable folder, changes stay in memory only.
    if (m_folder.empty())
        return false;
    const bool saved = propertyList::writeFile(m_folder + kFileName, m_values);
    if (!saved)
        logError("cannot save the settings in %s", m_folder.c_str());
    return saved;
}

// The reference may point into m_values, so it is good only while the caller holds the lock.
const Value& Settings::find(std::string_view key)
{
    follow();
    const auto found = m_values.find(key);
    return found == m_values.end() ? g_missing : found->second;
}

void Settings::set(std::string_view key, Value value)
{
    const std::lock_guard lock(m_mutex);
    // Must come before the insert: a reload afterwards would replace the map and drop the new
    // value.
    follow();
    m_values.insert_or_assign(std::string(key), std::move(value));
    save();
}

bool Settings::getBool(std::string_view key, bool fallback)
{
    const std::lock_guard lock(m_mutex);
    return find(key).asBool(fallback);
}

int Settings::getInt(std::string_view key, int fallback)
{
    const std::lock_guard lock(m_mutex);
    return find(key).asInt(fallback);
}

float Settings::getFloat(std::string_view key, float fallback)
{
    const std::lock_guard lock(m_mutex);
    return find(key).asFloat(fallback);
}

double Settings::getDouble(std::string_view key, double fallback)
{
    const std::lock_guard lock(m_mutex);
    return find(key).asDouble(fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback)
{
    const std::lock_guard lock(m_mutex);
    const Value& value = find(key);
    return value.isNull() ? std::string(fallback) : value.asString(fallback);
}

bool Settings::contains(std::string_view key)
{
    const std::lock_guard lock(m_mutex);
    // A key stored as null counts as absent.
    return !find(key).isNull();
}

void Settings::setBool(std::string_view key, bool value)
{
    set(key, value);
}

void Settings::setInt(std::string_view key, int value)
{
    set(key, value);
}

void Settings::setFloat(std::string_view key, float value)
{
    set(key, value);
}

void Settings::setDouble(std::string_view key, double value)
{
    set(key, value);
}

void Settings::setString(std::string_view key, std::string_view value)
{
    set(key, std::string(value));
}

void Settings::remove(std::string_view key)
{
    const std::lock_guard lock(m_mutex);
    follow();
    // Removing an absent key does not touch the disk.
    if (const auto found = m_values.find(key); found != m_values.end()) {
        m_values.erase(found);
        save();
    }
}

bool Settings::flush()
{
    const std::lock_guard lock(m_mutex);
    follow();
    return save();
}

} // namespace engine
