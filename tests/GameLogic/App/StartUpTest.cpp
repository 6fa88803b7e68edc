#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

/// Long enough for the start to give up on a silent host, load everything and run the bar out.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

// The pictures that start-up loads are decoded while the menu still waits for the host, the map's pieces as many as
// the configuration has; once the loading asks for them, they are in.
TEST(StartUpTest, StartUpsPicturesAreOnTheirWayBeforeTheLoadingAsksForThem)
{
    test::GameHarness game;
    ASSERT_TRUE(game.isRunning());
    game.step();
    ASSERT_NE(GameLogic::csp_instance, nullptr);
    EXPECT_FALSE(GameLogic::csp_instance->isLoading());
    engine::TextureCache& cache = engine::TextureCache::instance();
    for (const char* picture : {"map_1.jpg", "map_9.jpg", "shop.png", "pieces.png", "play_ui0.png"})
        EXPECT_NE(cache.getTextureForKey(picture), nullptr) << picture;
    EXPECT_EQ(cache.getTextureForKey("map_10.jpg"), nullptr);
}

// The pictures that the launch loads one after another, the dialogs' sheet, the language's two sheets and the menu's
// backdrop, are asked for in the background, so that they decode side by side while the launch goes on.
TEST(StartUpTest, TheLaunchsOwnPicturesAreAskedForInTheBackground)
{
    test::GameHarness game;
    ASSERT_TRUE(game.isRunning());
    ASSERT_NE(GameModel::csp_instance, nullptr);
    engine::TextureCache& cache = engine::TextureCache::instance();
    std::vector<std::string> pictures = {"common.png", "lng_en_or_img.png", "lng_en_or_img_ex.png", "mainmenu_bg.jpg"};
    for (const std::string& picture : pictures)
        cache.removeTextureForKey(picture);
    std::mutex mutex;
    std::vector<std::string> taken;
    cache.setDecodeObserver([&](const std::string& file) {
        const std::lock_guard lock(mutex);
        taken.push_back(std::filesystem::path(file).filename().string());
    });
    GameLogic::prefetchLaunchPictures();
    GameModel::csp_instance->prefetchLanguageSheets();
    cache.waitForLoads();
    cache.setDecodeObserver({});
    std::sort(taken.begin(), taken.end());
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(taken, pictures);
}

// The real game, started as a player starts it: whatever a screen draws must be loaded by the time it shows, not
// only in tests that load the sheets themselves. Any frame the map or the level asks for and does not find fails.
TEST(StartUpTest, TheMapAndALevelFindEveryPictureTheyDrawOnceTheGameHasStartedAndTheMapLeadsBack)
{
    test::GameHarness game;
    ASSERT_TRUE(game.isRunning());
    // Once the armatures are in, the pieces' sheet is sampled smoothly, whatever was asked of it before.
    const engine::Ptr<engine::Texture> pieces = engine::TextureCache::instance().addImage("pieces.png");
    ASSERT_NE(pieces, nullptr);
    pieces->setAliased(true);
    game.wait(kUntilMenu);
    ASSERT_NE(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"), nullptr);
    EXPECT_FALSE(pieces->isAliased());
    EXPECT_EQ(engine::SpriteFrameCache::instance().getSpriteFrameByName("banana.png")->getTexture(), pieces.get());
    // The tutorial's overlay waits on the root layer, hidden and deaf, at 16.
    auto* guide = dynamic_cast<GuideScene*>(MGF_Mgr_DynamicView::getViewWithViewType("GuideScene"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getParent(), static_cast<engine::Node*>(MGF_App::getInstance()->m_pRootLayer));
    EXPECT_EQ(guide->getLocalZOrder(), 16);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(guide->isTouchEnable());
    // One picture of each sheet that the screens after the menu draw from.
    for (const char* frame : {"xuxian.png", "icon_music.png", "connect_red.png", "button_pause.png", "levelhead.png",
                              "booster_shovel.png", "banana.png", "panel_wood.png"})
        EXPECT_TRUE(engine::SpriteFrameCache::instance().hasSpriteFrame(frame)) << frame;
    // The settings cog that every screen shares draws from the board's sheet, whatever an earlier game in this
    // process loaded, so that on the play screen it goes with the bar around it.
    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    EXPECT_EQ(frames.getSpriteFrameByName("zanting.png")->getTexture(),
              frames.getSpriteFrameByName("star_dark.png")->getTexture());

    // The map's first guide has been seen, so that nothing stands over its buttons.
    GameData::getInstance()->setGuideIndex(2);
    GuideScene::getInstance()->overWriteData("");
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(2);
    EXPECT_NE(MGF_Mgr_DynamicView::getViewWithViewType("MapScene"), nullptr);
    // The map's settings lead back to the menu.
    ASSERT_TRUE(game.tap("SettingsButton"));
    game.wait(1);
    ASSERT_TRUE(game.tap("CustomButton_1"));
    game.wait(1);
    EXPECT_NE(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"), nullptr);
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("MapScene"), nullptr);

    MGF_App::getInstance()->jumpView("GameView_Play", "1", 0);
    game.wait(4);
    EXPECT_NE(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"), nullptr);
}

} // namespace
