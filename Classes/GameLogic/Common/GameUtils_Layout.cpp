#include "GameLogic/Common/GameUtils.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/ui/LayoutReader.h"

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
    std::string content = engine::files::readText(fileName);
    replaceLanguageInfo(content);
    return engine::ui::LayoutReader::readFromString(content, fileName, engine::ui::LayoutReader::folderOf(fileName));
}
