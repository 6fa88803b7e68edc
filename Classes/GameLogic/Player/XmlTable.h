#pragma once

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

/// Reads one of the game's XML tables into `document` and gives its root element; null, with the reader's error
/// number in the log, when the file is missing, empty or no XML.
const tinyxml2::XMLElement* loadXmlTable(const char* fileName, tinyxml2::XMLDocument& document);
