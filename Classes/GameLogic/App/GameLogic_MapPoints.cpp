/*
 * Turns the level map's XML into ScenePoints. loadLevelXml passes each child of the root to
 * readPoint, which takes the parts strictly in order, and the helpers turn whatever is absent into
 * 0. The result goes both into GameLogic and into ScenePointList, and a failed parse empties both,
 * so the two lists stay in step.
 */
#include "GameLogic/App/GameLogic.h"

#include "GameLogic/Player/ScenePointList.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

namespace {

constexpr int kMaxSeeds = 8;

// Null stands for an absent attribute or an element without text, so callers can pass on what the
// parser gives them unchecked.
int number(const char* text)
{
    return MGF_Helper::string_atoi(text ? text : "", 0);
}

int textOf(const tinyxml2::XMLElement* element)
{
    return element ? number(element->GetText()) : 0;
}

/// The value of the element's n-th attribute, counted from 0; null when it has fewer.
const char* attributeAt(const tinyxml2::XMLElement* element, int n)
{
    const tinyxml2::XMLAttribute* attribute = element ? element->FirstAttribute() : nullptr;
    for (; attribute && n > 0; --n)
        attribute = attribute->Next();
    return attribute ? attribute->Value() : nullptr;
}

ScenePoint::Drop dropOf(const tinyxml2::XMLElement* element)
{
    return {number(attributeAt(element, 0)), number(attributeAt(element, 1)), number(attributeAt(element, 2))};
}

/// A map point is read by the position of its parts, whatever they are called.
ScenePoint readPoint(const tinyxml2::XMLElement* element)
{
    ScenePoint point;
    point.id = number(attributeAt(element, 0));
    const tinyxml2::XMLElement* child = element->FirstChildElement();
    // Hands out the current part and steps to the next. Past the end it keeps giving null, so
    // missing last parts read as 0, but a part left out in the middle shifts all those after it.
    auto next = [&child] {
        const tinyxml2::XMLElement* current = child;
        if (child)
            child = child->NextSiblingElement();
        return current;
    };
    point.x = static_cast<float>(textOf(next()));
    point.y = static_cast<float>(textOf(next()));
    point.type = textOf(next());
    point.blockMinutes = textOf(next());
    point.levelNumber = textOf(next());
    point.sun = dropOf(next());
    point.water = dropOf(next());
    int seeds = 0;
    // A seed without attributes uses up one of the eight places but adds no chance, so seedChances
    // can be shorter than the number of seeds read.
    for (; seeds < kMaxSeeds && child; ++seeds)
        if (const char* chance = attributeAt(next(), 0))
            point.seedChances.push_back(number(chance));
    // The gift box is the part after exactly eight seeds; with fewer, it was read as one more seed.
    if (seeds == kMaxSeeds && child) {
        const tinyxml2::XMLElement* box = next();
        const char* kind = attributeAt(box, 0);
        point.boxKind = kind ? kind : "";
        point.boxCount = number(attributeAt(box, 1));
    }
    return point;
}

} // namespace

void GameLogic::loadLevelXml(const std::string& fileName)
{
    // The count and the list are reset together because isLoadingComplete compares them; an early
    // return below leaves both at 0, which counts as complete.
    m_nScenePointsRead = 0;
    m_vScenePoints.clear();
    const std::string text = engine::files::readText(fileName);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = document.Parse(text.data(), text.size());
    if (error != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::logError("errorid: %d", static_cast<int>(error));
        ScenePointList::instance().clear();
        return;
    }
    for (const auto* element = document.RootElement()->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        ++m_nScenePointsRead;
        m_vScenePoints.push_back(readPoint(element));
    }
    ScenePointList::instance().assign(m_vScenePoints);
}
