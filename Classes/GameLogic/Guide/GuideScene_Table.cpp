// The tutorial table: "guide.xml", read by position. Apart from the names "New", "text", "img" and "board_x",
// attributes count by their order and elements by their place, whatever they are called.
#include "GameLogic/Guide/GuideScene.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <tinyxml2.h>

#include <array>
#include <cstdlib>
#include <regex>

namespace {

using tinyxml2::XMLAttribute;
using tinyxml2::XMLElement;

constexpr const char* kTableFile = "guide.xml";
/// Where the table ships, when no search path leads into its folder.
constexpr const char* kTableInFolder = "guide.bundle/guide.xml";
constexpr const char* kContinue = "Continue";
// The fixed values of a board come first; an element after them, at index 7, holds the cells.
constexpr int kBoardValues = 7;
constexpr int kTextValues = 6;
constexpr int kImageValues = 3;

// A missing element and one without text both read as an empty string, so the readers built on
// this need no null check.
std::string textOf(const XMLElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

int intOf(const XMLElement* element)
{
    return MGF_Helper::string_atoi(textOf(element), 0);
}

// A decimal number that fills the whole text (a sign, digits, a point and digits); anything else, a blank or an
// exponent included, reads as 0.
float floatOf(const XMLElement* element)
{
    // The pattern must match first, because strtof alone would take the front of "12abc" as 12.
    // "12." and ".5" pass, "1e3" gives 0.
    const std::string text = textOf(element);
    static const std::regex kDecimal(R"([+-]?(\d+\.?\d*|\.\d+))");
    return std::regex_match(text, kDecimal) ? std::strtof(text.c_str(), nullptr) : 0.f;
}

// "a,b": b is optional and stays 0 when absent.
std::pair<int, int> pairOf(const XMLElement* element)
{
    // "200,90" gives 200 and 90, "200" gives 200 and 0. The second number is the landscape value,
    // where 0 tells the panel code to fall back on the portrait one.
    std::vector<int> values;
    MGF_Helper::string_splitInt(textOf(element), values, ",");
    return {values.empty() ? 0 : values[0], values.size() > 1 ? values[1] : 0};
}

// The first `count` child elements; short when the element has fewer.
std::vector<const XMLElement*> children(const XMLElement& element, size_t count = SIZE_MAX)
{
    // Only elements are counted, so a comment in the table does not shift the places of the values
    // after it.
    std::vector<const XMLElement*> found;
    for (const XMLElement* child = element.FirstChildElement(); child && found.size() < count;
         child = child->NextSiblingElement())
        found.push_back(child);
    return found;
}

std::vector<const XMLAttribute*> attributes(const XMLElement& element)
{
    std::vector<const XMLAttribute*> found;
    for (const XMLAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next())
        found.push_back(attribute);
    return found;
}

// Compares the characters, not the pointers. Null answers false, so a sibling that may not exist
// can be passed straight in.
bool named(const XMLElement* element, const char* name)
{
    return element && std::string_view(element->Name()) == name;
}

// Null when one of the seven fixed values is missing, which makes readNode drop the whole step.
std::unique_ptr<Guide_Board> readBoard(const XMLElement& element)
{
    const auto values = children(element);
    if (values.size() < kBoardValues)
        return nullptr;
    auto board = std::make_unique<Guide_Board>();
    board->target = intOf(values[0]);
    board->propId = intOf(values[1]);
    board->steps = intOf(values[2]);
    board->hpPlayer = intOf(values[3]);
    board->hpBoss = intOf(values[4]);
    board->targetBoss = intOf(values[5]);
    board->selectProp = intOf(values[6]);
    // The cells are optional. A cell with fewer than four numbers is skipped, and elements past
    // the fourth are ignored.
    if (values.size() > kBoardValues)
        for (const XMLElement* cell : children(*values[kBoardValues])) {
            const auto four = children(*cell, 4);
            if (four.size() == 4)
                board->cells.push_back({intOf(four[0]), intOf(four[1]), intOf(four[2]), intOf(four[3])});
        }
    return board;
}

} // namespace

void GuideScene::initXml()
{
    const bool listed = !engine::files::fullPath(kTableFile).empty();
    readXml(MGF_IO::file_get_contents(listed ? kTableFile : kTableInFolder));
}

// Drops the old table before parsing, so text that fails to parse leaves no guides at all. Guide
// and step pointers handed out earlier are dead after this call and must be fetched again.
void GuideScene::readXml(const std::string& text)
{
    m_vGuides.clear();
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = text.empty() ? tinyxml2::XML_ERROR_EMPTY_DOCUMENT : document.Parse(text.c_str());
    if (error != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::log("initBgAni errorid: %d", static_cast<int>(error));
        return;
    }
    // The first entry is found by its name "New"; the siblings after it are read whatever they are
    // called.
    for (const XMLElement* element = document.RootElement()->FirstChildElement("New"); element;
         element = element->NextSiblingElement())
        if (auto guide = readGuide(*element))
            m_vGuides.push_back(std::move(guide));
}

// An entry that lacks what the format requires is left out, and the rest of the table is read on.
std::unique_ptr<Guide> GuideScene::readGuide(const XMLElement& element) const
{
    // Order decides: the id, the type, then the map id, which may be absent. Swapping attributes
    // in the table changes their meaning.
    const auto values = attributes(element);
    if (values.size() < 2) {
        engine::logError("guide.xml: a guide without its id and type is left out");
        return nullptr;
    }
    auto guide = std::make_unique<Guide>();
    guide->id = MGF_Helper::string_atoi(values[0]->Value(), 0);
    guide->type = MGF_Helper::string_atoi(values[1]->Value(), 0);
    guide->mapId = values.size() > 2 ? MGF_Helper::string_atoi(values[2]->Value(), 0) : 0;
    // A step carries its own number, so leaving one out does not renumber those after it.
    for (const XMLElement* step : children(element))
        if (auto node = readNode(*step, values[1]->Value()))
            guide->nodes.push_back(std::move(node));
        else
            engine::logError("guide.xml: a step of guide %d is left out", guide->id);
    return guide;
}

// `type` is the guide's type as written: only "0" exactly reads the targets as keys of a screen.
std::unique_ptr<Guide_Node> GuideScene::readNode(const XMLElement& element, const std::string& type) const
{
    // The step number and the mask image, in that order; a step with fewer attributes is left out.
    const auto values = attributes(element);
    if (values.size() < 2)
        return nullptr;
    auto node = std::make_unique<Guide_Node>();
    node->step = MGF_Helper::string_atoi(values[0]->Value(), 0);
    node->maskImage = values[1]->Value();
    // The first child holds the targets whatever its name. Without any child the step is kept with
    // its number and mask only.
    const XMLElement* targets = element.FirstChildElement();
    if (!targets)
        return node;
    if (type == "0") {
        for (const XMLElement* key : children(*targets))
            node->targetKeys.push_back(textOf(key));
    } else if (!(node->board = readBoard(*targets))) {
        return nullptr;
    }
    // Texts may be left out, but pictures must follow at once: "img" is looked for right after the
    // targets or right after "text", and an element of another name in between hides it.
    const XMLElement* next = targets->NextSiblingElement();
    if (named(next, "text")) {
        for (const XMLElement* text : children(*next))
            if (auto read = readText(*text))
                node->texts.push_back(std::move(read));
        next = next->NextSiblingElement();
    }
    if (named(next, "img"))
        for (const XMLElement* image : children(*next))
            if (auto read = readImage(*image, MGF_Helper::string_atoi(type, 0)))
                node->images.push_back(std::move(read));
    return node;
}

// All six values must be there, or the text is left out while the step stays.
std::unique_ptr<Guide_Text> GuideScene::readText(const XMLElement& element) const
{
    const auto values = children(element, kTextValues);
    if (values.size() < kTextValues)
        return nullptr;
    auto text = std::make_unique<Guide_Text>();
    text->x = floatOf(values[0]);
    // Only the height is read as a pair: "300,150" stands at 300 in portrait and at 150 in
    // landscape, before the panel code scales it.
    const auto [y, landscapeY] = pairOf(values[1]);
    text->y = static_cast<float>(y);
    text->landscapeY = static_cast<float>(landscapeY);
    text->spare1 = floatOf(values[2]);
    text->spare2 = floatOf(values[3]);
    text->textKey = textOf(values[4]);
    text->buttonTitle = textOf(values[5]);
    // Exactly "Continue" is swapped for a string resource; another title is kept as written.
    if (text->buttonTitle == kContinue) {
        const auto& model = MGF_App::getInstance()->m_pModel;
        text->buttonTitle = model ? model->getStringRes("dlg_harvest", "tips", "") : "";
    }
    return text;
}

std::unique_ptr<Guide_Image> GuideScene::readImage(const XMLElement& element, int type) const
{
    // At most five children matter: the picture's key, the x pair, the y pair, and one or two that
    // name the target. The kind is the element's first attribute, and without it the picture is
    // left out.
    const auto values = children(element, kImageValues + 2);
    const XMLAttribute* kind = element.FirstAttribute();
    if (!kind || values.size() < kImageValues)
        return nullptr;
    auto image = std::make_unique<Guide_Image>();
    image->kind = MGF_Helper::string_atoi(kind->Value(), 0);
    image->imageKey = textOf(values[0]);
    std::tie(image->x, image->landscapeX) = pairOf(values[1]);
    std::tie(image->y, image->landscapeY) = pairOf(values[2]);
    // With three values the picture has no target and is placed by the screen.
    if (values.size() <= kImageValues)
        return image;
    // A board cell takes two elements, so "board_x" with nothing after it drops the picture. In
    // other guides the name has no special meaning and is stored as a target name like the rest.
    if (type == Guide::kBattleGuide && named(values[3], "board_x")) {
        if (values.size() <= kImageValues + 1)
            return nullptr;
        image->boardX = intOf(values[3]);
        image->boardY = intOf(values[4]);
    } else {
        // The element's name and text are both kept, since getImageRect chooses the widget by the
        // name and completes its key with the text.
        image->targetName = values[3]->Name();
        image->targetKey = textOf(values[3]);
    }
    return image;
}

// When an id occurs twice, the first in the table wins. The table keeps ownership of the guide.
const Guide* GuideScene::getGuideById(int id) const
{
    for (const auto& guide : m_vGuides)
        if (guide->id == id)
            return guide.get();
    return nullptr;
}

const Guide* GuideScene::getGuideByMapId(int mapId) const
{
    // The type is tested too, because a screen guide without a map id holds 0 there and could
    // match by accident.
    for (const auto& guide : m_vGuides)
        if (guide->mapId == mapId && guide->type == Guide::kBattleGuide)
            return guide.get();
    return nullptr;
}

const Guide_Node* GuideScene::getGuideNode(const Guide* guide, int step) const
{
    if (!guide)
        return nullptr;
    // Looks for the step's own number, not its place in the list, so gaps and any order in the
    // table are allowed.
    for (const auto& node : guide->nodes)
        if (node->step == step)
            return node.get();
    return nullptr;
}

const Guide_Node* GuideScene::getGuideNode(int id, int step) const
{
    return getGuideNode(getGuideById(id), step);
}

// Counts the steps that were read, not the highest number: steps 1, 2 and 5 give 3. An unknown id
// gives 0.
int GuideScene::getGuideStepCount(int id) const
{
    const Guide* guide = getGuideById(id);
    return guide ? static_cast<int>(guide->nodes.size()) : 0;
}
