// Screens reach one another only by registered name. Every registered view is opened here by its name in the real
// game, over the screen that opens it in play, and closed again the way the player closes it; a view that fails to
// open, misses a picture, a layout or a text, or stays after closing fails the test. A view registered without an
// entry below fails it too, so that a new view is opened here as soon as it exists.

#include "GameLogic/Farm/GameView_Cloud.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Menu/RatePanel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

/// How the game opens a view: as the screen, as a child of the current screen, on top of the screen in the root
/// layer's content layer, or in its dialog layer.
enum class Opened
{
    AsScreen,
    OverScreen,
    OnTopOfScreen,
    InDialogLayer,
    /// The tutorial overlay, which start-up adds once and every screen shares.
    AtStartUp,
};

struct ViewCase
{
    const char* name;
    const char* parameter;
    Opened opened;
    /// The button that closes a dialog that the back key leaves alone; none: the dialog's own quit.
    const char* closeButton = nullptr;
    /// How its opener takes away a view that the player does not close.
    void (*takeAway)(Abs_MGF_UI_View* view) = nullptr;
};

/// The cloud transition parts and goes, as the farm lets it once the next farm is laid out.
void partClouds(Abs_MGF_UI_View* view)
{
    auto* cloud = dynamic_cast<GameView_Cloud*>(view);
    ASSERT_NE(cloud, nullptr);
    cloud->doCloseAnimation(nullptr);
    cloud->doOpenAnimation([cloud] { cloud->removeFromParent(); });
}

/// Grouped by the screen they are opened over, each group after the screen itself.
const ViewCase kMenuViews[] = {
    {"GameView_MainMenu", "", Opened::AsScreen},
    {"GuideScene", "", Opened::AtStartUp},
    {"GameSettingLayer", "0", Opened::OverScreen},
    {"GameView_ConnectFB", "", Opened::OverScreen},
    {"TextPanel", "0", Opened::OverScreen, "CloseButton"},
    {"TextPanel", "1", Opened::OverScreen, "CloseButton"},
    {"AlertPanel", "1", Opened::OverScreen, "CloseButton"},
    {"RatePanel", "", Opened::OverScreen, "CloseButton"},
    {"CustomAlert", "", Opened::InDialogLayer},
};
const ViewCase kMapViews[] = {
    {"MapScene", "", Opened::AsScreen},
    {"GameSettingLayer", "1", Opened::OverScreen},
    {"GameView_LevelInfo", "1,0", Opened::OverScreen},
    {"GameView_LevelInfo", "5,1", Opened::OverScreen},
    {"GameView_BossLevel", "5_1", Opened::OverScreen},
    {"GameView_RoadBlock", "14", Opened::OverScreen},
    {"GameView_RoadBlockPop", "14", Opened::OverScreen},
    {"GameView_Market", "", Opened::OverScreen},
    {"GameView_PayChoose", "3", Opened::OverScreen},
    {"GameView_FirstBuy_Velmora", "", Opened::OverScreen},
    {"GameView_CoolPrice", "", Opened::OverScreen},
    {"GameView_BuyLifes", "", Opened::OverScreen},
    {"GameView_BuyTools", "1", Opened::OverScreen},
    {"GameView_BuySuccess", "", Opened::OverScreen},
    {"GameView_Friends", "", Opened::OverScreen},
    {"GameView_AskLives", "", Opened::OverScreen},
    {"GameView_AskLives", "1", Opened::OverScreen},
    {"GameView_SendLives", "", Opened::OverScreen},
    {"GameView_Mail", "", Opened::OverScreen},
};
// The dialogs that end a level leave the play screen, so each has a level of its own: level 6, which teaches
// nothing, so that no tutorial holds the back key.
const ViewCase kPlayViews[] = {
    {"GameView_Play", "6", Opened::AsScreen},      {"BattleGoalsLayer", "0", Opened::OverScreen},
    {"GameSettingLayer", "2", Opened::OverScreen}, {"QuitLevelDialog", "", Opened::InDialogLayer},
    {"CustomAlert", "1", Opened::InDialogLayer},   {"BuyMovesLayer", "0", Opened::OnTopOfScreen},
    {"GameView_Play", "6", Opened::AsScreen},      {"BattleScoreLayer", "1", Opened::OverScreen},
    {"GameView_Play", "6", Opened::AsScreen},      {"BattleScoreLayer", "-1", Opened::OverScreen},
};
const ViewCase kFarmViews[] = {
    {"FarmScene", "", Opened::AsScreen},           {"FarmNeedPlantFood", "", Opened::OverScreen},
    {"FarmView_Friend", "", Opened::OverScreen},   {"GameView_Cloud", "", Opened::OverScreen, nullptr, partClouds},
    {"GameView_Harvest", "0", Opened::OverScreen}, {"GameView_Compensation", "", Opened::OverScreen},
};
const ViewCase kSlotViews[] = {
    {"GameView_Lottery", "", Opened::AsScreen},
};

/// Long enough for the start to give up on a silent host, load everything and run the bar out.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
/// Long enough for a screen to come in, or a dialog to come in or leave.
constexpr float kSettle = 1.5f;

class EveryViewTest : public ::testing::Test
{
protected:
    /// What the host installs beside the player's data before the first start: the configuration and the levels.
    void installLevels() const
    {
        const std::filesystem::path config = std::filesystem::path(game.dataFolder().root()) / "game_cfg";
        std::filesystem::create_directories(config);
        for (const char* file : {"game.cfg", "map.db"})
            std::filesystem::copy_file(test::buildFolder() / "res" / file, config / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static Abs_MGF_UI_View* live(const std::string& name) { return MGF_Mgr_DynamicView::getViewWithViewType(name); }
    static MGF_GameLayer* root() { return MGF_App::getInstance()->m_pRootLayer; }

    Abs_MGF_UI_View* screen() const
    {
        const auto& children = root()->m_pContentLayer->getChildren();
        return children.empty() ? nullptr : dynamic_cast<Abs_MGF_UI_View*>(children.front().get());
    }

    /// Opens the view as the game would, and answers the view made.
    engine::Ptr<Abs_MGF_UI_View> open(const ViewCase& view)
    {
        engine::Ptr<Abs_MGF_UI_View> made;
        switch (view.opened) {
        case Opened::AsScreen:
            MGF_App::getInstance()->jumpView(view.name, view.parameter, 0);
            game.wait(kSettle);
            return live(view.name);
        case Opened::OverScreen:
            made = MGF_Mgr_DynamicView::createView(view.name, view.parameter);
            if (made && screen())
                screen()->addChild(made.get(), 1);
            break;
        case Opened::OnTopOfScreen:
            root()->addContentView(view.name, view.parameter, 0);
            game.wait(kSettle);
            return live(view.name);
        case Opened::InDialogLayer: made = root()->addDialogWithViewClass(view.name, view.parameter, 0); break;
        case Opened::AtStartUp: return live(view.name);
        }
        game.wait(kSettle);
        return made;
    }

    /// Closes a dialog the way the player does, with its close button or its own quit (where the back key and its
    /// close button lead), and answers whether it has left the screen.
    bool close(Abs_MGF_UI_View* dialog, const ViewCase& view)
    {
        const char* closeButton = view.closeButton;
        if (view.takeAway)
            view.takeAway(dialog);
        else if (!closeButton)
            dialog->doQuitEvent();
        else if (engine::ui::Widget* button = engine::ui::Widget::find(dialog, closeButton))
            game.tapAt(
                button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
        else
            ADD_FAILURE() << "no " << closeButton;
        game.wait(kSettle);
        return !dialog->isRunning();
    }

    void openAndCloseEach(const ViewCase* begin, const ViewCase* end)
    {
        for (const ViewCase* view = begin; view != end; ++view) {
            SCOPED_TRACE(std::string(view->name) + " \"" + view->parameter + "\"");
            opened.insert(view->name);
            const engine::Ptr<Abs_MGF_UI_View> made = open(*view);
            ASSERT_NE(made, nullptr) << "did not open";
            EXPECT_TRUE(made->isRunning()) << "is not on the screen";
            EXPECT_EQ(made->m_strViewType, view->name);
            if (view->opened != Opened::AsScreen && view->opened != Opened::AtStartUp)
                EXPECT_TRUE(close(made.get(), *view)) << "stayed after closing";
            // What a dialog opened on its way in goes with it.
            root()->removeAllDialog();
        }
        game.wait(kSettle);
    }

    test::GameHarness game;
    std::set<std::string> opened;
};

TEST_F(EveryViewTest, EveryRegisteredViewOpensByNameInTheRealGameAndCloses)
{
    ASSERT_TRUE(game.isRunning());
    installLevels();
    game.wait(kUntilMenu);
    // Enough to buy, play and sow with, so that no dialog turns the player away before it shows.
    GameData* data = GameData::getInstance();
    // Fewer lives than the most, so that the lives dialog has something to sell.
    data->GetUserData()->lives = 3;
    data->GetUserData()->money = 500;
    data->GetUserData()->bean = 5000;

    openAndCloseEach(std::begin(kMenuViews), std::end(kMenuViews));
    openAndCloseEach(std::begin(kMapViews), std::end(kMapViews));
    openAndCloseEach(std::begin(kPlayViews), std::end(kPlayViews));
    openAndCloseEach(std::begin(kFarmViews), std::end(kFarmViews));
    openAndCloseEach(std::begin(kSlotViews), std::end(kSlotViews));

    // Leaving a screen releases it: only the last screen and the overlay are left alive.
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(kSettle);
    EXPECT_EQ(live("GameView_Lottery"), nullptr);
    EXPECT_EQ(live("FarmScene"), nullptr);
    EXPECT_EQ(live("GameView_Play"), nullptr);

    const std::vector<std::string> registered = MGF_Mgr_DynamicView::registeredNames();
    EXPECT_THAT(std::set<std::string>(registered.begin(), registered.end()), ::testing::ContainerEq(opened));
}

// The rating prompt stands on the root layer over the map and whatever dialog it has open: the back key answers the
// prompt first, as "not now", and only the next press reaches the map.
TEST_F(EveryViewTest, TheBackKeyAnswersTheRatingPromptBeforeTheMapBelowIt)
{
    installLevels();
    game.wait(kUntilMenu);
    // Past the map's first guide, which would hold the back key while it speaks.
    GameData::getInstance()->setGuideIndex(2);
    GuideScene::getInstance()->overWriteData("");
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(kSettle);
    ASSERT_NE(live("MapScene"), nullptr);
    MGF_Plat_Review::canReviewWithInfo("6");
    MGF_Mgr_DynamicView::getViewWithViewType("MapScene")
        ->addChild(MGF_Mgr_DynamicView::createView("GameView_Mail", ""), 1);
    RatePanel::showRatePanel();
    game.wait(kSettle);
    ASSERT_NE(live("RatePanel"), nullptr);
    game.pressBack();
    game.wait(kSettle);
    EXPECT_EQ(live("RatePanel"), nullptr);
    EXPECT_NE(live("GameView_Mail"), nullptr) << "the map's dialog waits for the next press";
    EXPECT_TRUE(MGF_Plat_Review::canReviewWithInfo("16")) << "to be asked again later";
    game.pressBack();
    game.wait(kSettle);
    EXPECT_EQ(live("GameView_Mail"), nullptr);
}

} // namespace
