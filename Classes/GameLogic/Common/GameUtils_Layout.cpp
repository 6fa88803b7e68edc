/*
 * Turns layout files into widgets, filling in configuration values before the JSON is parsed. The
 * file is read, replaceLanguageInfo rewrites the raw text with findConfigValue as its lookup, a
 * parse check rejects what is not JSON, and only then does the layout reader build the widget. A
 * helper that re-anchors a node at its middle stands beside this.
 */
#include "GameLogic/Common/GameUtils.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutReader.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

constexpr const char* kLayoutFontName = "game.ttf";
constexpr const char* kMarkerOpening = "<?lng ";
constexpr const char* kMarkerClosing = " ?>";
constexpr int kLongestMarkerKey = 64;

} // namespace

bool GameUtils::findConfigValue(const std::string& key, std::string& out)
{
    MGF_App* app = MGF_App::getInstance();
    if (!app || !app->m_pModel)
        return false;
    // The default is a null Value, so an unknown key arrives as type Null and counts as not found.
    // Lists and maps are refused too, since the value has to stand as text in place of a marker;
    // out is then left untouched.
    const engine::Value value = app->m_pModel->getValue(key, engine::Value());
    switch (value.type()) {
    case engine::Value::Type::Null:
    case engine::Value::Type::Vector:
    case engine::Value::Type::Map: return false;
    default: out = value.asString(); return true;
    }
}

void replaceLanguageInfo(std::string& layoutText)
{
    MGF_Helper::string_replace(layoutText, GameUtils::getGameFontName(), kLayoutFontName);
    layoutText = MGF_Helper::string_replace(layoutText, &GameUtils::findConfigValue, kMarkerOpening, kMarkerClosing,
                                            kLongestMarkerKey);
}

engine::ui::Widget* GameUtils::getWidgetFromJsonFile(const std::string& fileName, bool, bool)
{
    if (fileName.empty())
        return nullptr;
    auto bytes = engine::files::readBytes(fileName);
    if (!bytes)
        engine::reportMissing(engine::MissingKind::File, fileName);
    // When reportMissing returns, an unreadable file goes on as an empty string, which fails the
    // parse check below and so ends in null.
    std::string content = bytes ? std::move(*bytes) : std::string();
    replaceLanguageInfo(content);
    // Text that is not JSON at all gets the game's own report; the layout reader reports what is wrong inside one.
    rapidjson::Document document;
    // This document serves only as the check and for its error text; the reader is given the
    // string itself.
    if (document.Parse(content.data(), content.size()).HasParseError()) {
        engine::log("GetParseError %s\n", rapidjson::GetParseError_En(document.GetParseError()));
        return nullptr;
    }
    return engine::ui::LayoutReader::readFromString(content, fileName, engine::ui::LayoutReader::folderOf(fileName));
}

void GameUtils::anchorAtMiddle(engine::Node* node)
{
    if (!node)
        return;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 anchor = node->getAnchorPoint();
    node->setAnchorPoint({0.5f, 0.5f});
    // A new anchor alone would shift the node on screen, so the position moves by the same
    // distance, scale included. A node 100 wide at scale 2 with an anchor x of 0 moves right by
    // 100 * 2 * 0.5 = 100. Rotation does not enter the sum.
    node->setPosition(node->getPosition() + engine::Vec2{size.width * node->getScaleX() * (0.5f - anchor.x),
                                                         size.height * node->getScaleY() * (0.5f - anchor.y)});
}
