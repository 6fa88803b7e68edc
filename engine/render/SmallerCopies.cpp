/*
 * Looks up the half-size copy of a picture in a table built from a list file. The table is filled
 * on demand and rebuilt when the search paths lead to a list at another path. With no usable list
 * it stays empty and the widest window stays 0, so no copy is offered.
 */
#include "engine/render/SmallerCopies.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <rapidjson/document.h>

#include <filesystem>

namespace engine {

namespace {

constexpr const char* kList = "half/pictures.json";

} // namespace

std::string SmallerCopies::copyFor(const std::string& path, float windowWidth)
{
    if (windowWidth <= 0)
        return {};
    // `read` stores the path before it parses, so a broken list is reported once and not at each
    // lookup.
    if (const std::string list = files::fullPath(kList); list != m_list)
        read(list);
    if (!serves(windowWidth))
        return {};
    const auto copy = m_copies.find(path);
    return copy == m_copies.end() ? std::string() : copy->second;
}

void SmallerCopies::read(const std::string& list)
{
    m_list = list;
    m_widestWindow = 0;
    m_copies.clear();
    if (list.empty())
        return;
    const std::optional<std::string> text = files::readBytes(list);
    rapidjson::Document json;
    if (text)
        json.Parse(text->data(), text->size());
    // When the file could not be read, the document is still a JSON null, so members come back
    // null and the check below reports it.
    const auto member = [&json](const char* name) -> const rapidjson::Value* {
        return json.IsObject() && json.HasMember(name) ? &json[name] : nullptr;
    };
    const rapidjson::Value* format = member("format");
    const rapidjson::Value* widest = member("widest window");
    const rapidjson::Value* pictures = member("pictures");
    if (!format || !format->IsString() || std::string_view(format->GetString()) != "half-pictures" || !widest ||
        !widest->IsNumber() || !pictures || !pictures->IsArray()) {
        logError("half-size pictures: %s is not a list of them; the pictures are shown whole", list.c_str());
        return;
    }
    // The list lies in the copies' folder, which lies beside the pictures.
    const std::filesystem::path copies = std::filesystem::path(list).parent_path();
    const std::filesystem::path pictureFolder = copies.parent_path();
    // For a list at /res/half/pictures.json, the entry ui/a.png maps /res/ui/a.png to
    // /res/half/ui/a.png. Lookups compare text, so callers must pass the path spelled in this
    // normalised form.
    for (const rapidjson::Value& picture : pictures->GetArray())
        if (picture.IsString())
            m_copies[(pictureFolder / picture.GetString()).lexically_normal().string()] =
                (copies / picture.GetString()).lexically_normal().string();
    // Set last, so that `serves` refuses every width after an early return above.
    m_widestWindow = widest->GetFloat();
}

} // namespace engine
