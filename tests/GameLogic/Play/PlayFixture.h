#pragma once

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/MGF/App/AppFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// The application with the game's built content: its levels, layouts, pictures and texts, and a player with
/// five lives who has reached the second level.
class PlayFixture : public AppFixture
{
protected:
    static constexpr int kLives = 5;
    static constexpr int kMapPoints = 10;
    static constexpr int kCurrentLevel = 2;

    PlayFixture()
    {
        const std::filesystem::path data = engine::files::writablePath();
        std::filesystem::create_directories(data / "game_cfg");
        std::filesystem::copy_file(buildFolder() / "res" / "map.db", data / "game_cfg" / "map.db",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::files::addSearchPath((buildFolder() / "res").string(), true);
        engine::ui::LayoutReader::reloadStyles();
        for (const char* sheet : {"common.plist", "board.plist", "pieces.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        std::vector<ScenePoint> points;
        for (int id = 1; id <= kMapPoints; ++id)
            points.push_back(ScenePoint{.id = id});
        ScenePointList::instance().assign(points);
        UserData& user = *GameData::getInstance()->GetUserData();
        user.lives = kLives;
        user.checkPoints = {GameData::getInstance()->createNewCheckpoint(1, 5000, 1, true),
                            GameData::getInstance()->createNewCheckpoint(kCurrentLevel, 0, 0, false)};
    }

    int lives() const { return GameData::getInstance()->GetUserData()->lives; }

    /// A whole tap on the middle of the named widget, where it is on the screen.
    bool tap(engine::Node* root, const std::string& name)
    {
        engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name);
        if (!widget || !widget->isVisible())
            return false;
        tap(*widget);
        return true;
    }
    void tap(const engine::Node& node)
    {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 at = node.convertToWorldSpace({size.width / 2, size.height / 2});
        auto& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        events.touchEnded(0, at);
    }

    bool shown(engine::Node* root, const std::string& name)
    {
        const engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name);
        return widget && widget->isVisible();
    }
};

} // namespace test
