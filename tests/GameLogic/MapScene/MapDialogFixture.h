/*
 * Sets up a small map with real dialogs for the dialog tests and gives them fingers, eyes and a
 * clock. The constructor lays out the points, registers the dialogs' factories and loads their
 * files; a case then opens a dialog directly or through the map. Taps go through the event
 * dispatcher as a player's would, and each lets frames pass, so their effects can be checked right
 * after. Player data, the point list and the app are shared objects, so the set-up is done anew
 * for each test.
 */
#pragma once

#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/GameView_RoadBlock.h"
#include "GameLogic/MapScene/GameView_RoadBlockPop.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// Writes down the notifications it hears, as "name(parameter)".
class NotifyRecorder : public engine::Object
{
public:
    void listen(const std::string& name)
    {
        // The app is handed a bare pointer to the recorder and passes it back as self, so the
        // recorder must be removed before it dies. The name is copied into the lambda, and all
        // names write to one list, which keeps the order across them.
        MGF_App::getInstance()->addNotifyListener(name, this, [name](engine::Object* self, const std::string& text) {
            static_cast<NotifyRecorder*>(self)->heard.push_back(name + "(" + text + ")");
        });
    }
    std::vector<std::string> heard;
};

/// The map with its own dialogs, and stand-ins for the screens those dialogs lead to. Points 1 .. 12 go up the
/// map; 5 is a boss level and 10 a road block.
class MapDialogFixture : public ScreenFixture
{
protected:
    static constexpr int kBoss = 5;
    static constexpr int kGate = 10;
    // The full wait in minutes; unlock times are in seconds, hence the factor 60 in standAtGate.
    static constexpr int kGateMinutes = 60;

    MapDialogFixture()
    {
        std::vector<ScenePoint> points = line(12, 300);
        // Ids start at 1 and the vector at 0, so point 5 is at index 4. The types are set before
        // the list is handed over.
        points[kBoss - 1].type = 1;
        points[kGate - 1].type = -1;
        points[kGate - 1].blockMinutes = kGateMinutes;
        ScenePointList::instance().assign(points);
        data().startGameNum = 1;
        data().setHooks({});
        // The map opens its own dialogs here, not the stand-ins.
        MGF_Mgr_DynamicView::create("GameView_LevelInfo", &GameView_LevelInfo::createMe);
        MGF_Mgr_DynamicView::create("GameView_BossLevel", &GameView_BossLevel::createMe);
        MGF_Mgr_DynamicView::create("GameView_RoadBlock", &GameView_RoadBlock::createMe);
        MGF_Mgr_DynamicView::create("GameView_RoadBlockPop", &GameView_RoadBlockPop::createMe);
        // The dialogs' own layouts, pictures, tables and level goals.
        const std::filesystem::path res = buildFolder() / "res";
        const std::filesystem::path settings = std::filesystem::path(engine::files::writablePath()) / "game_cfg";
        std::filesystem::create_directories(settings);
        // Overwriting gives each test the original tables again, whatever an earlier one wrote
        // into its copy.
        std::filesystem::copy_file(res / "map.db", settings / "map.db",
                                   std::filesystem::copy_options::overwrite_existing);
        // Has to come before the styles and sheets, which are asked for by bare file names and
        // found through this path.
        engine::files::addSearchPath(res.string(), true);
        engine::ui::LayoutReader::reloadStyles();
        for (const char* sheet : {"common.plist", "ui.plist", "board.plist", "tools.plist"})
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        // Comes last, when the settings and the files it may read are in place.
        ConfigData::getInstance()->initConfig();
    }

    // The recorder is still alive here, as members are destroyed after this body. Without the
    // removal the app, which outlives the test, would keep a dangling pointer.
    ~MapDialogFixture() override { MGF_App::getInstance()->removeNotifyListener(recorder.get()); }

    static GameData& data() { return *GameData::getInstance(); }
    static UserData& user() { return *data().GetUserData(); }
    // Whole seconds of the engine's clock, which tests can move, and not the time of the computer.
    static int now() { return static_cast<int>(engine::clock::seconds()); }
    static engine::EventDispatcher& events() { return engine::Director::instance().getEventDispatcher(); }

    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1);
        return dynamic_cast<MapScene*>(screen());
    }
    /// The view of that class on the screen, or null.
    template <typename T>
    static T* shown(const char* name)
    {
        // Also null if a view of that name exists but is of another class.
        return dynamic_cast<T*>(MGF_Mgr_DynamicView::getViewWithViewType(name));
    }
    /// The player stands at the road block, reached `minutesAgo`.
    static void standAtGate(int minutesAgo)
    {
        reach(kGate - 1);
        // The point before the gate counts as passed, so the player really stands at the gate and
        // not before it.
        user().checkPoints.back()->pass = true;
        auto gate = data().createNewCheckpoint(kGate, 0, 0, false);
        // With minutesAgo 0 the gate opens in 3600 seconds, with 45 in 900; with 60 it is due now,
        // and with more it was due in the past.
        gate->block->unlockTime = now() + (kGateMinutes - minutesAgo) * 60;
        user().checkPoints.push_back(gate);
    }

    void tapAt(engine::Vec2 at)
    {
        events().touchBegan(0, at);
        // A frame between press and release lets the widgets see the two apart. The whole tap
        // takes two frames, a thirtieth of a second.
        advance(1.f / 60);
        events().touchEnded(0, at);
        advance(1.f / 60);
    }
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        // Half the size in the node's own coordinates is its middle whatever its anchor, and the
        // conversion brings in the position and scale of all its parents.
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// A finger on the widget of that name below `root`, once it has come to rest.
    void tap(const engine::Node* root, const char* name)
    {
        engine::ui::Widget* widget = engine::ui::Widget::findIfPresent(root, name);
        // A missing widget fails the test but ends only this helper; the calling case runs on.
        ASSERT_NE(widget, nullptr) << name;
        tapAt(middleOf(widget));
    }
    /// A dialog on an empty screen, come to rest.
    template <typename T>
    T* open(Abs_MGF_UI_View* view)
    {
        auto* dialog = dynamic_cast<T*>(view);
        // A null view or one of another class is not put on the screen, and the caller gets null.
        if (dialog) {
            screen()->addChild(dialog, 1);
            advance(1);
        }
        return dialog;
    }
    void turn(engine::Size frame)
    {
        // The director learns the new size before the app is told of it, so that views laying
        // themselves out in answer find the right one. Of the flags, 1280 by 720 counts as
        // landscape and a square does not.
        engine::Director::instance().setFrameSize(frame);
        app().onChangeScreenSize(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                 frame.width > frame.height, engine::Director::instance().getRunningScene());
    }

    /// What a text widget or label shows.
    static std::string textOf(const engine::Node* node)
    {
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(node))
            return text->getString();
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // A null node passes through both casts as null and gives an empty text, so looking up a
        // widget that is not there does no harm but reads as blank.
        return label ? label->getString() : "";
    }
    static std::string textOf(const engine::Node* root, const char* name)
    {
        return textOf(engine::ui::Widget::findIfPresent(root, name));
    }

    // A new one for each test; it hears nothing until listen is called.
    engine::Ptr<NotifyRecorder> recorder = engine::make<NotifyRecorder>();

    void tapPoint(MapScene* map, int id)
    {
        engine::ui::ScrollView* scroll = map->getScrollView();
        const float middle = scroll->getContentSize().height / 2;
        const float y = map->getPoint(id)->getPositionY();
        // Scrolls until the point is at mid-height, as far as the map's ends allow. With the
        // middle at 480, a point at 300 would need 180 and stays at 0, while one at 1500 gives
        // -1020 if the map reaches that far. The clamp needs a lower limit that is not above 0.
        scroll->setContentOffset({0, std::clamp(middle - y, scroll->minContentOffset().y, 0.f)});
        advance(0.1f);
        // The place is worked out only now, as scrolling has moved the point on the screen.
        tapAt(middleOf(map->getPoint(id)));
    }
};

} // namespace test
