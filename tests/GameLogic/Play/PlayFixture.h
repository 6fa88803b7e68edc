#pragma once

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Play/GameView_Play.h"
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
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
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
    /// How long a round may take to settle before the board takes a finger again.
    static constexpr int kSettleFrames = 900;

    PlayFixture()
    {
        const std::filesystem::path data = engine::files::writablePath();
        std::filesystem::create_directories(data / "game_cfg");
        std::filesystem::copy_file(buildFolder() / "res" / "map.db", data / "game_cfg" / "map.db",
                                   std::filesystem::copy_options::overwrite_existing);
        engine::files::addSearchPath((buildFolder() / "res").string(), true);
        engine::ui::LayoutReader::reloadStyles();
        for (const char* sheet : {"common.plist", "map.plist", "board.plist", "pieces.plist", "tools.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        placeMapPoints(kMapPoints);
        // Player data of its own, listening to this test's application, as a game starting gets.
        GameData::releaseInstance();
        UserData& user = *GameData::getInstance()->GetUserData();
        user.lives = kLives;
        user.checkPoints = {GameData::getInstance()->createNewCheckpoint(1, 5000, 1, true),
                            GameData::getInstance()->createNewCheckpoint(kCurrentLevel, 0, 0, false)};
    }

    /// The map's points 1 to `count`.
    static void placeMapPoints(int count)
    {
        std::vector<ScenePoint> points;
        for (int id = 1; id <= count; ++id)
            points.push_back(ScenePoint{.id = id});
        ScenePointList::instance().assign(points);
    }

    /// The map's points 1 to `count`, each of their levels open to play.
    static void openLevelsUpTo(int count)
    {
        placeMapPoints(count);
        auto& records = GameData::getInstance()->GetUserData()->checkPoints;
        for (int level = int(records.size()) + 1; level <= count; ++level)
            records.push_back(GameData::getInstance()->createNewCheckpoint(level, 0, 0, false));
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

    /// Swaps the board's first hint by a finger until `ended` says so; false when it never did. A board with no
    /// move left is given time to deal its pieces again.
    bool playHintsUntil(GameView_Play& view, const std::function<bool()>& ended, int mostMoves = 200)
    {
        TestPlayer player(*view.getBoard(), GameView_Play::kCellSize);
        GameModel_Chessboard& model = *view.getModel();
        for (int move = 0; move < mostMoves; ++move) {
            for (int frame = 0; frame < kSettleFrames && !view.getBoard()->isPlayerOperatingMode(); ++frame)
                advance(1.f / 60);
            if (ended())
                return true;
            if (model.isEndPlay() || !model.findCanRemove()) {
                advance(3);
                continue;
            }
            const auto tip = model.m_vTips[0];
            player.swap(tip[1], tip[2], tip[0]);
            advance(0.1f);
        }
        return false;
    }
    /// Whether the level has come to one of its ends: the result or the offer of more moves.
    static bool levelEnded()
    {
        return MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer") ||
               MGF_Mgr_DynamicView::getViewWithViewType("BuyMovesLayer");
    }

    bool shown(engine::Node* root, const std::string& name)
    {
        const engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name);
        return widget && widget->isVisible();
    }
};

} // namespace test
