/*
 * Reads a whole table file and parses it; the root belongs to the document, which must outlive its
 * use.
 */
#include "GameLogic/Player/XmlTable.h"

#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"

#include <tinyxml2.h>

#include <string>

const tinyxml2::XMLElement* loadXmlTable(const char* fileName, tinyxml2::XMLDocument& document)
{
    const std::string bytes = MGF_IO::file_get_contents(fileName);
    const tinyxml2::XMLError error =
        bytes.empty() ? tinyxml2::XML_ERROR_EMPTY_DOCUMENT : document.Parse(bytes.data(), bytes.size());
    // A file of comments alone parses without error but has no root.
    if (error != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::log("errorid: %d", static_cast<int>(error));
        return nullptr;
    }
    return document.RootElement();
}
