#include "GameLogic/Common/GameArt.h"
#include "GameLogic/Common/GameWidget_Avatar.h"
#include "GameLogic/Farm/CompensationCell.h"
#include "GameLogic/Farm/FarmNeedPlantFood.h"
#include "GameLogic/Farm/FarmView_Friend.h"
#include "GameLogic/Farm/FarmView_FriendsCell.h"
#include "GameLogic/Farm/FarmView_HarvestCell.h"
#include "GameLogic/Farm/GameView_Cloud.h"
#include "GameLogic/Farm/GameView_Compensation.h"
#include "GameLogic/Farm/GameView_Harvest.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "tests/GameLogic/Farm/FarmFixture.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace test {
namespace {

using testing::ElementsAre;

class FarmDialogsTest : public FarmFixture
{
protected:
    /// Held by the test, so that it can be asked about after it has closed.
    template <typename T>
    engine::Ptr<T> open(const char* name, const std::string& param = "")
    {
        engine::Ptr<T> view = dynamic_cast<T*>(MGF_Mgr_DynamicView::createView(name, param));
        if (view)
            screen()->addChild(view.get(), 1);
        return view;
    }
    std::vector<std::string> rows(GameView_Harvest* list)
    {
        std::vector<std::string> shown;
        for (const auto& item : list->getListView()->getItems())
            if (auto* row = dynamic_cast<FarmView_HarvestCell*>(item.get()))
                shown.push_back(row->getIconName() + " " + row->getCountLabel()->getString());
        return shown;
    }
    bool onScreen(const Abs_MGF_UI_View* view) { return view && view->getParent() != nullptr; }
};

// The farm's dialogs shade the farm beneath them as every other dialog does: in black at 130 of 255, over the whole
// view, taking the touches.
TEST_F(FarmDialogsTest, EveryFarmDialogShadesTheWholeFarmInBlackAt130)
{
    for (const char* name : {"FarmNeedPlantFood", "FarmView_Friend", "GameView_Harvest", "GameView_Compensation"}) {
        SCOPED_TRACE(name);
        const engine::Ptr<Abs_MGF_UI_View> dialog = open<Abs_MGF_UI_View>(name);
        ASSERT_NE(dialog, nullptr);
        const auto* dimmer =
            dynamic_cast<const engine::ui::Panel*>(engine::ui::Widget::findIfPresent(dialog.get(), "Dimmer"));
        ASSERT_NE(dimmer, nullptr);
        EXPECT_EQ(dimmer->getBackgroundColor(), (engine::Color4B{0, 0, 0, 130}));
        EXPECT_TRUE(dimmer->isTouchEnabled());
        EXPECT_EQ(dimmer->getContentSize(), dialog->getContentSize());
        dialog->removeFromParent();
    }
}

TEST_F(FarmDialogsTest, TheHarvestListShowsOneRowForEachKnownGainAndAToolAlwaysOnce)
{
    auto list = open<GameView_Harvest>("GameView_Harvest");
    ASSERT_NE(list, nullptr);
    list->addHarvest(HARVEST_BEAN, 240, true, 0);
    list->addHarvest(HARVEST_DIAMOND, 5, true, 0);
    // A tool shows its picture by the name the tool table gives.
    list->addHarvest(HARVEST_TOOL, 7, true, 1);
    // A tool the table lacks, or a kind that is none, adds no row.
    list->addHarvest(HARVEST_TOOL, 1, true, 404);
    list->addHarvest(static_cast<HarvestType>(5), 1, true, 0);
    EXPECT_THAT(rows(list.get()), ElementsAre("bean.png x240", "diamond_1.png x5", "tool_1.png x1"));
    // Openers that know the list only by name give the row as text; a short or foreign command adds nothing.
    list->doCommand("addHarvest", {"1", "12", "1", "0"});
    list->doCommand("addHarvest", {"0", "3"});
    list->doCommand("addHarvest", {"seeds", "3", "1", "0"});
    list->doCommand("end_loading", {"0", "3", "1", "0"});
    EXPECT_THAT(rows(list.get()),
                ElementsAre("bean.png x240", "diamond_1.png x5", "tool_1.png x1", "diamond_1.png x12"));
}

// The counts are white, so they must stand on the tray's dark meadow, never on the cream paper around it; the list
// clips its dividers, so keeping it on the meadow keeps them inside the tray's wooden frame.
TEST_F(FarmDialogsTest, TheGainsListsLayTheirCountsAndDividersOnTheTraysMeadow)
{
    constexpr float kTrayRim = 16; // the width of the tray's frame in its picture
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.minX() >= outer.minX() - 0.5f && inner.maxX() <= outer.maxX() + 0.5f &&
               inner.minY() >= outer.minY() - 0.5f && inner.maxY() <= outer.maxY() + 0.5f;
    };
    for (const char* name : {"GameView_Harvest", "GameView_Compensation"}) {
        auto list = open<GameView_Harvest>(name);
        ASSERT_NE(list, nullptr);
        if (std::string(name) == "GameView_Harvest") {
            list->addHarvest(HARVEST_BEAN, 10000, true, 0);
            list->addHarvest(HARVEST_DIAMOND, 240, true, 0);
            list->addHarvest(HARVEST_TOOL, 1, true, 1);
        }
        for (const engine::Size shape : {engine::Size{1080, 1920}, engine::Size{1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << name << " " << shape.width << "x" << shape.height);
            list->changeSize(shape.width, shape.height, shape.width > shape.height, 1);
            const engine::Node* tray = engine::ui::Widget::findIfPresent(list.get(), "HarvestTray");
            ASSERT_NE(tray, nullptr);
            const engine::Rect frame = MGF_UI_Helper::getNodeToWorldBox(tray);
            const float rim = kTrayRim * frame.size.width / tray->getContentSize().width;
            const engine::Rect meadow{frame.minX() + rim, frame.minY() + rim, frame.size.width - 2 * rim,
                                      frame.size.height - 2 * rim};
            EXPECT_TRUE(inside(MGF_UI_Helper::getNodeToWorldBox(list->getListView()), meadow));
            const auto& items = list->getListView()->getItems();
            ASSERT_FALSE(items.empty());
            for (const auto& item : items) {
                const auto* row = dynamic_cast<const FarmView_HarvestCell*>(item.get());
                ASSERT_NE(row, nullptr);
                EXPECT_TRUE(inside(MGF_UI_Helper::getNodeToWorldBox(row->getCountLabel()), meadow))
                    << row->getCountLabel()->getString();
            }
            // The basket stands on the meadow under the most rows a harvest brings, not on the frame below.
            const engine::Rect basket =
                MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::findIfPresent(list.get(), "HarvestBasket"));
            EXPECT_TRUE(inside(basket, meadow));
            EXPECT_LE(basket.maxY(), MGF_UI_Helper::getNodeToWorldBox(items.back().get()).minY());
        }
        list->removeFromParent();
    }
}

// Over a screen that has shown friends but not loaded the shared interface sheet (the invite reward over the menu),
// the list still loads the sheet that its tray and basket come from, though the friends' sheet brings a divider of
// the same name as that sheet's.
TEST_F(FarmDialogsTest, TheHarvestListBringsItsTrayAndBasketAfterTheFriendsSheet)
{
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    frames.removeSpriteFramesFromFile("ui.plist");
    ASSERT_TRUE(GameArt::loadFriendsSheet());
    ASSERT_TRUE(frames.hasSpriteFrame("xuxian.png"));
    ASSERT_FALSE(frames.hasSpriteFrame("harvest_tray.png"));
    auto list = open<GameView_Harvest>("GameView_Harvest");
    ASSERT_NE(list, nullptr);
    for (const char* name : {"HarvestTray", "HarvestBasket"}) {
        const engine::Node* picture = engine::ui::Widget::findIfPresent(list.get(), name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(picture->getContentSize().height, 0) << name;
    }
}

// A carrot's harvest mostly brings beans alone: the basket then grows into the paper that the missing rows leave, and
// it still keeps below the last row and off the frame, and gives way when the rows need the room.
TEST_F(FarmDialogsTest, TheBasketFillsThePaperThatTheRowsLeaveFree)
{
    std::vector<float> heights;
    for (int rows = 0; rows <= 5; ++rows) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        auto list = open<GameView_Harvest>("GameView_Harvest");
        ASSERT_NE(list, nullptr);
        for (int n = 0; n < rows; ++n)
            list->addHarvest(HARVEST_BEAN, 10 + n, true, 0);
        const engine::Node* basket = engine::ui::Widget::findIfPresent(list.get(), "HarvestBasket");
        ASSERT_NE(basket, nullptr);
        const engine::Rect box = MGF_UI_Helper::getNodeToWorldBox(basket);
        const engine::Rect paper = MGF_UI_Helper::getNodeToWorldBox(list->getListView());
        if (rows >= 4) {
            EXPECT_FALSE(basket->isVisible());
        } else {
            EXPECT_TRUE(basket->isVisible());
            EXPECT_GE(box.minY(), paper.minY() - 0.5f);
            const auto& items = list->getListView()->getItems();
            const float below =
                items.empty() ? paper.maxY() : MGF_UI_Helper::getNodeToWorldBox(items.back().get()).minY();
            EXPECT_LE(box.maxY(), below + 0.5f);
            EXPECT_LE(box.size.width, paper.size.width);
        }
        heights.push_back(box.size.height);
        list->removeFromParent();
    }
    EXPECT_GT(heights[1], 1.5f * heights[3]);
}

TEST_F(FarmDialogsTest, ClosingTheHarvestListRunsItsCallbackOnceAndTellsARunningGuide)
{
    auto list = open<GameView_Harvest>("GameView_Harvest");
    int closed = 0;
    list->m_fnCloseCallback = [&closed] { ++closed; };
    std::vector<std::string> steps;
    auto listener = engine::make<engine::Object>();
    app().addNotifyListener("notify_guide_step_change", listener.get(),
                            [&steps](engine::Object*, const std::string& p) { steps.push_back(p); });
    GameData::getInstance()->inGuide = true;
    list->onKeyBack();
    advance(1.0f);
    EXPECT_TRUE(onScreen(list.get()));
    list->doQuitEvent();
    list->doQuitEvent();
    advance(1.0f);
    EXPECT_FALSE(onScreen(list.get()));
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(steps, ElementsAre(""));
    GameData::getInstance()->inGuide = false;
    app().removeNotifyListener(listener.get());
}

TEST_F(FarmDialogsTest, TheCompensationListShowsOneHundredDiamondsAndGrantsNothing)
{
    const int diamonds = GameData::getInstance()->GetUserData()->money;
    auto list = open<GameView_Compensation>("GameView_Compensation", "anything");
    ASSERT_NE(list, nullptr);
    EXPECT_THAT(rows(list.get()), ElementsAre("diamond_1.png x100"));
    list->doQuitEvent();
    advance(1.0f);
    EXPECT_FALSE(onScreen(list.get()));
    EXPECT_EQ(GameData::getInstance()->GetUserData()->money, diamonds);
}

// The harvest list says continue in the player's language; the compensation list keeps the layout's own word.
TEST_F(FarmDialogsTest, OnlyTheHarvestListTranslatesItsContinueButton)
{
    auto& texts = app().m_pModel->m_mapStringRes;
    const auto kept = texts;
    texts["farmbtn_continue"] = {"Weiter"};
    const auto caption = [](GameView_Harvest* list) {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(list->getLayout(), "ButtonLabel"));
        return text ? text->getString() : "(none)";
    };
    auto layoutOwn = open<GameView_Compensation>("GameView_Compensation");
    ASSERT_NE(layoutOwn, nullptr);
    const std::string own = caption(layoutOwn.get());
    EXPECT_NE(own, "Weiter");
    app().m_pModel->setLocalLang("de");
    auto harvest = open<GameView_Harvest>("GameView_Harvest");
    auto compensation = open<GameView_Compensation>("GameView_Compensation");
    app().m_pModel->setLocalLang("en");
    texts = kept;
    ASSERT_NE(harvest, nullptr);
    ASSERT_NE(compensation, nullptr);
    EXPECT_EQ(caption(harvest.get()), "Weiter");
    EXPECT_EQ(caption(compensation.get()), own);
}

// The shortfall dialog and the friends list keep their layouts' English, and take the string resources in any other
// language.
TEST_F(FarmDialogsTest, TheFarmDialogsReplaceTheirLayoutsTextsOnlyOutsideEnglish)
{
    auto& texts = app().m_pModel->m_mapStringRes;
    const auto kept = texts;
    struct Case
    {
        const char* dialog;
        const char* label;
        const char* key;
    };
    const Case cases[] = {{"FarmNeedPlantFood", "InfoLabel", "tips_needMoreProps"},
                          {"FarmNeedPlantFood", "SmallInfoLabel", "tips_buyNeed"},
                          {"FarmView_Friend", "InfoLabel", "tips_farmFriends"}};
    const auto textOf = [](Abs_MGF_UI_View* view, const char* label) {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(view, label));
        return text ? text->getString() : "(none)";
    };
    for (const Case& given : cases)
        texts[std::string("farm") + given.key] = {std::string("Übersetzt ") + given.key};
    for (const char* language : {"en", "de"}) {
        app().m_pModel->setLocalLang(language);
        for (const Case& given : cases) {
            auto view = open<Abs_MGF_UI_View>(given.dialog);
            ASSERT_NE(view, nullptr);
            const std::string shown = textOf(view.get(), given.label);
            if (std::string(language) == "en")
                EXPECT_EQ(shown.find("Übersetzt"), std::string::npos) << given.dialog << " " << given.label;
            else
                EXPECT_EQ(shown, std::string("Übersetzt ") + given.key) << given.dialog << " " << given.label;
            view->removeFromParent();
        }
    }
    app().m_pModel->setLocalLang("en");
    texts = kept;
}

// A row's separator, icon and count stand at its halves and quarter taken in whole points; the compensation row's
// count stands 15 lower.
TEST_F(FarmDialogsTest, AGainsRowPlacesItsPiecesInWholePoints)
{
    auto list = open<GameView_Harvest>("GameView_Harvest"); // brings the rows' pictures
    const engine::Ptr<FarmView_HarvestCell> harvest = FarmView_HarvestCell::create();
    const engine::Ptr<CompensationCell> compensation = CompensationCell::create();
    for (FarmView_HarvestCell* row : {harvest.get(), static_cast<FarmView_HarvestCell*>(compensation.get())}) {
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->getIcon(), nullptr);
        EXPECT_EQ(row->getContentSize(), (engine::Size{800, 160})) << "the size a row starts with";
        row->changeCellSize(801, 161);
        const float drop = row == harvest.get() ? 0 : 15;
        EXPECT_EQ(row->getIcon()->getPosition(), (engine::Vec2{200, 80}));
        EXPECT_EQ(row->getCountLabel()->getPosition(), (engine::Vec2{400, 80 - drop}));
        EXPECT_EQ(row->getCountLabel()->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    }
    // The harvest's count is outlined; the compensation's is the game's white over a red shadow.
    const engine::Label* count = compensation->getCountLabel();
    EXPECT_FLOAT_EQ(count->getFontSize(), 53);
    EXPECT_EQ(count->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(count->getShadowColor().r, 255);
    EXPECT_EQ(count->getShadowColor().g, 0);
    EXPECT_EQ(count->getShadowOffset(), (engine::Vec2{2, -2}));
    EXPECT_FLOAT_EQ(harvest->getCountLabel()->getFontSize(), 53);
    EXPECT_GT(harvest->getCountLabel()->getOutlineWidth(), 0);
}

TEST_F(FarmDialogsTest, TheCloudsCloseToCoverTheViewAndAResizeShowsThemClosedAtOnce)
{
    auto cloud = open<GameView_Cloud>("GameView_Cloud");
    ASSERT_NE(cloud, nullptr);
    cloud->changeSize(2048, 1152, true, 1);
    engine::Vec2 left, right;
    float leftScale = 0, rightScale = 0;
    cloud->cloudTargetPosition(left, leftScale, right, rightScale);
    // The picture, 400 by 800, is relatively narrower than the 1244 by 1152 it must cover: it fits the width.
    EXPECT_FLOAT_EQ(leftScale, 3.11f);
    EXPECT_FLOAT_EQ(rightScale, 3.11f);
    EXPECT_EQ(left, (engine::Vec2{0, 576}));
    EXPECT_EQ(right, (engine::Vec2{2048, 576}));
    // In a view as narrow as 200 by 1000 the 320 by 1000 to cover is narrower still: the picture fits the height.
    cloud->changeSize(200, 1000, false, 1);
    cloud->cloudTargetPosition(left, leftScale, right, rightScale);
    EXPECT_FLOAT_EQ(leftScale, 1.25f);
    cloud->changeSize(2048, 1152, true, 1);
    cloud->cloudTargetPosition(left, leftScale, right, rightScale);

    int done = 0;
    cloud->doCloseAnimation([&done] { ++done; });
    EXPECT_LT(cloud->getLeftCloud()->getPositionX(), 0);
    advance(0.2f);
    cloud->changeSize(2048, 1152, true, 1);
    EXPECT_EQ(cloud->getLeftCloud()->getPosition(), left);
    advance(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(cloud->getLeftCloud()->getPosition(), left);

    cloud->doOpenAnimation([&done] { ++done; });
    advance(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(cloud->getRightCloud()->getPositionX(), 2048 + 400 * 3.11f);
}

// Closed, the two halves of the shipped picture hide the farm in every window shape the game meets: wherever the
// leading edge of one leaves a notch, the body of the other lies behind it. And that edge billows inside the picture,
// so that no lobe of it is cut straight by the picture's side.
TEST_F(FarmDialogsTest, TheClosedCloudsHideTheFarmInEveryWindowShape)
{
    const std::optional<std::string> bytes = engine::files::readBytes("cloud1.png");
    ASSERT_TRUE(bytes);
    std::string error;
    const std::optional<engine::DecodedPicture> picture =
        engine::decodePicture({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, error);
    ASSERT_TRUE(picture) << error;
    // The picture's own pixel under a point of a half, in the half's content space.
    const auto alpha = [&picture](const engine::Sprite* half, engine::Vec2 point) {
        const engine::Size size = half->getContentSize();
        const float across = half->isFlippedX() ? size.width - point.x : point.x;
        const int x = static_cast<int>(std::floor(across / size.width * picture->width));
        const int y = static_cast<int>(std::floor((size.height - point.y) / size.height * picture->height));
        if (x < 0 || y < 0 || x >= picture->width || y >= picture->height)
            return 0;
        return int{picture->rgba[(static_cast<std::size_t>(y) * picture->width + x) * 4 + 3]};
    };
    for (int row = 0; row < picture->height; ++row)
        ASSERT_EQ(picture->rgba[(static_cast<std::size_t>(row) * picture->width + picture->width - 1) * 4 + 3], 0)
            << "row " << row << " of the picture's leading side";

    auto cloud = open<GameView_Cloud>("GameView_Cloud");
    ASSERT_NE(cloud, nullptr);
    const engine::Sprite* left = cloud->getLeftCloud();
    const engine::Sprite* right = cloud->getRightCloud();
    for (const engine::Size view : {engine::Size{1152, 2048}, engine::Size{945, 2048}, engine::Size{1536, 2048},
                                    engine::Size{2048, 1152}, engine::Size{2048, 945}, engine::Size{2048, 1536}}) {
        SCOPED_TRACE(testing::Message() << view.width << " by " << view.height);
        cloud->changeSize(view.width, view.height, view.width > view.height, 1);
        int gaps = 0;
        // The middle of every square of 8 by 8 units.
        for (float y = 4; y < view.height; y += 8)
            for (float x = 4; x < view.width; x += 8) {
                const engine::Vec2 world = cloud->convertToWorldSpace({x, y});
                const int cover = std::max(alpha(left, left->convertToNodeSpace(world)),
                                           alpha(right, right->convertToNodeSpace(world)));
                if (cover < 250 && gaps++ < 5)
                    ADD_FAILURE() << "the farm shows through at " << x << ", " << y;
            }
        EXPECT_EQ(gaps, 0);
    }
}

TEST_F(FarmDialogsTest, TheFriendsListOffersTheConnectionUntilThePlayerIsConnected)
{
    GameData::getInstance()->FBLogout();
    auto list = open<FarmView_Friend>("FarmView_Friend");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->getListView()->isVisible());
    list->fbConnectCallBack("0");
    EXPECT_FALSE(list->getListView()->isVisible());
    list->fbConnectCallBack("1");
    EXPECT_TRUE(list->getListView()->isVisible());
    EXPECT_EQ(list->getListView()->getItems().size(), 3u);
}

TEST_F(FarmDialogsTest, TheFriendsListSkipsFriendsWithoutAnAccountAndVisitsOnlyOnceThePanelHasLeft)
{
    auto& friends = GameData::getInstance()->GetUserData()->friends;
    ASSERT_EQ(friends.size(), 3u);
    friends[1]->friendData->friendName.clear();
    // Juniper's picture is in the cache already; Hazel's never came.
    const std::string png = MGF_IO::file_get_contents("loadingbar.png", 0, -1);
    ASSERT_FALSE(png.empty());
    MGF_IO::dir_create_writeDir("game_tmp/");
    MGF_IO::file_put_contents(MGF_IO::file_get_tmpPath("friend-3.jpg"), png, "wb");
    auto list = open<FarmView_Friend>("FarmView_Friend");
    std::vector<std::string> visits;
    list->m_fnVisitCallback = [&visits](const std::string& name) { visits.push_back(name); };
    const auto& items = list->getListView()->getItems();
    ASSERT_EQ(items.size(), 2u);
    auto* juniper = dynamic_cast<FarmView_FriendsCell*>(items[1].get());
    EXPECT_EQ(juniper->getNameLabel()->getString(), "Juniper");
    EXPECT_FALSE(juniper->getPicture()->showsDefault());
    EXPECT_TRUE(dynamic_cast<FarmView_FriendsCell*>(items[0].get())->getPicture()->showsDefault());
    advance(1.0f);
    tap(juniper, 0.05f);
    EXPECT_TRUE(visits.empty());
    advance(1.0f);
    EXPECT_THAT(visits, ElementsAre("sf_juniper"));
    EXPECT_FALSE(onScreen(list.get()));

    auto again = open<FarmView_Friend>("FarmView_Friend");
    again->m_fnVisitCallback = [&visits](const std::string& name) { visits.push_back(name); };
    again->changeSize(2048, 1431, true, 1);
    EXPECT_FLOAT_EQ(again->getPanel()->getScale(), 1.5f);
    again->changeSize(1080, 1920, false, 1);
    EXPECT_FLOAT_EQ(again->getPanel()->getScale(), 1.0f);
    advance(1.0f);
    tap(find("CloseButton"), 1.0f);
    EXPECT_FALSE(onScreen(again.get()));
    EXPECT_EQ(visits.size(), 1u);
}

// The list is cut at the paper's edge: a long name shrinks to end before the cut, a short one keeps its size.
TEST_F(FarmDialogsTest, AFriendsNameEndsBeforeTheListIsCut)
{
    auto& friends = GameData::getInstance()->GetUserData()->friends;
    ASSERT_GE(friends.size(), 2u);
    friends[0]->name = "Hazel Thornbury-Fairweather of Lower Wickham";
    auto list = open<FarmView_Friend>("FarmView_Friend");
    ASSERT_NE(list, nullptr);
    const engine::Node* clip = list->getListView()->getParent();
    for (const engine::Size shape : {engine::Size{1080, 1920}, engine::Size{1920, 1080}}) {
        list->changeSize(shape.width, shape.height, shape.width > shape.height, 1);
        const float cut = MGF_UI_Helper::getNodeToWorldBox(clip).maxX();
        for (const auto& item : list->getListView()->getItems()) {
            const engine::Label* name = dynamic_cast<FarmView_FriendsCell*>(item.get())->getNameLabel();
            SCOPED_TRACE(name->getString());
            EXPECT_LT(MGF_UI_Helper::getNodeToWorldBox(name).maxX(), cut);
            EXPECT_EQ(name->getScale() < 1, name->getString() == friends[0]->name);
        }
    }
}

// Where each piece of a friend's row stands, in the row's own space.
TEST_F(FarmDialogsTest, AFriendsRowLaysOutItsSeparatorPictureBadgeAndName)
{
    const engine::Ptr<FarmView_FriendsCell> row = FarmView_FriendsCell::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getContentSize(), (engine::Size{720, 140}));
    EXPECT_EQ(row->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    const engine::Node* line = row->getChildByName("xuxian.png");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getPosition(), (engine::Vec2{290, 135}));
    EXPECT_FLOAT_EQ(line->getScaleX(), 1);
    const engine::Sprite* badge = row->getStealBadge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), (engine::Vec2{badge->getContentSize().width / 2 - 10, 70}));
    EXPECT_FLOAT_EQ(badge->getScale(), 0.7f);
    ASSERT_EQ(badge->getChildrenCount(), 1u);
    const auto* word = dynamic_cast<const engine::Label*>(badge->getChildren()[0].get());
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getString(), "Grown");
    EXPECT_FLOAT_EQ(word->getScale(), 0.8f);
    EXPECT_FLOAT_EQ(word->getRotation(), -30);
    EXPECT_EQ(word->getPosition(),
              (engine::Vec2{badge->getContentSize().width / 2, badge->getContentSize().height / 2}));
    const GameWidget_Avatar* picture = row->getPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPosition(), (engine::Vec2{picture->getPicture()->getContentSize().width / 2 + 140, 70}));
    EXPECT_EQ(row->getNameLabel()->getPosition(), (engine::Vec2{picture->getPositionX() + 100, 70}));
}

TEST_F(FarmDialogsTest, TheShortfallDialogIgnoresTheBackKeyDuringAGuideAndClosesOtherwise)
{
    auto dialog = open<FarmNeedPlantFood>("FarmNeedPlantFood");
    ASSERT_NE(dialog, nullptr);
    dialog->updateNeedInfo(0, 25, 2);
    // Unlike the lists, the shortfall dialog is not fitted to a landscape screen's height.
    for (const engine::Size view : {engine::Size{2048, 1152}, engine::Size{1152, 2048}}) {
        dialog->changeSize(view.width, view.height, view.width > view.height, 1);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 1);
        EXPECT_EQ(dialog->getPanel()->getPosition(), (engine::Vec2{view.width / 2, view.height / 2}));
    }
    GameData::getInstance()->inGuide = true;
    dialog->onKeyBack();
    advance(1.0f);
    EXPECT_TRUE(onScreen(dialog.get()));
    GameData::getInstance()->inGuide = false;
    dialog->onKeyBack();
    advance(1.0f);
    EXPECT_FALSE(onScreen(dialog.get()));
}

/// How opaque a sprite's shipped picture is at a point of the world, from the sheet's pixels; 0 outside the picture.
int alphaAt(const engine::Sprite& sprite, engine::Vec2 world)
{
    const engine::SpriteFrame* frame = sprite.getSpriteFrame();
    const engine::Texture* texture = frame ? frame->getTexture() : nullptr;
    if (!texture || frame->isRotated() || frame->getScale() != 1)
        return 0;
    const engine::Rect rect = frame->getRect();
    const engine::Size original = frame->getOriginalSize();
    const engine::Vec2 local = sprite.convertToNodeSpace(world);
    const float x = local.x - ((original.width - rect.size.width) / 2 + frame->getOffset().x);
    const float y = local.y - ((original.height - rect.size.height) / 2 + frame->getOffset().y);
    if (x < 0 || y < 0 || x >= rect.size.width || y >= rect.size.height)
        return 0;
    return texture->alphaAt(static_cast<int>(rect.minX() + x), static_cast<int>(rect.minY() + rect.size.height - y));
}

// The "Grown" stamp stands beside the friend's picture ring, not on it: no drawn point of the stamp covers one of the
// ring's, as the shipped pictures have them.
TEST(FarmFriendsRowTest, TheGrownStampKeepsOffThePictureRing)
{
    GameHarness game;
    game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
    FarmView_FriendsCell* row = FarmView_FriendsCell::create();
    ASSERT_NE(row, nullptr);
    engine::Director::instance().getRunningScene()->addChild(row);
    const auto* stamp = row->getStealBadge();
    const auto* ring = dynamic_cast<const engine::Sprite*>(row->getChildByName("blue_box.png"));
    ASSERT_TRUE(stamp && ring);
    ASSERT_FALSE(stamp->getSpriteFrame()->getTexture()->getPixels().empty()) << "the sheet's pixels were let go";
    const engine::Size size = stamp->getContentSize();
    int drawn = 0, onRing = 0;
    for (float y = 0.5f; y < size.height; ++y)
        for (float x = 0.5f; x < size.width; ++x) {
            const engine::Vec2 world = stamp->convertToWorldSpace({x, y});
            if (alphaAt(*stamp, world) < 128)
                continue;
            ++drawn;
            onRing += alphaAt(*ring, world) >= 128;
        }
    EXPECT_GT(drawn, size.width * size.height / 3) << "the stamp is drawn";
    EXPECT_EQ(onRing, 0);
    row->removeFromParent();
}

} // namespace
} // namespace test
