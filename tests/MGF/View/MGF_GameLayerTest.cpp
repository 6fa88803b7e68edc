/*
 * Tests the root layer that holds the current screen, the dialogs above it and the system dialogs.
 * Screen switches and overlays are only noted when asked for and take effect in a later frame, so
 * the tests ask, advance the time and then look at the layers' children. Views are built by name
 * through factories registered with MGF_Mgr_DynamicView, which can also name pictures to decode
 * before a screen is built. Several tests check how a pending switch affects overlays and system
 * dialogs.
 */
#include "MGF/View/MGF_GameLayer.h"

#include "MGF/View/GamePopupLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tests/MGF/App/AppFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class GameLayerTest : public test::AppFixture
{
protected:
    MGF_GameLayer& root() { return *app().m_pRootLayer; }
    // Gives an empty name while there is no screen, so a failed comparison does not end in a null
    // access.
    std::string screenName() { return screen() ? screen()->m_strViewType : ""; }
    // Sends the key through the event dispatcher, so the root layer's own handling decides who
    // gets it.
    void back() { engine::Director::instance().getEventDispatcher().keyReleased(engine::KeyCode::Back); }
};

} // namespace

TEST_F(GameLayerTest, OfSwitchesDueInOneFrameTheOldestStays)
{
    app().jumpView("TestView_Map", "", 0);
    app().jumpView("TestView_Play", "", 0);
    // jumpView has not changed the screen yet; both switches wait for the next frame.
    EXPECT_EQ(screenName(), "TestView_Screen");
    advance(1.f / 60);
    EXPECT_EQ(screenName(), "TestView_Map");
    // Only one child remains, so the later request has not left a second screen behind.
    EXPECT_EQ(root().m_pContentLayer->getChildrenCount(), 1u);
}

TEST_F(GameLayerTest, DelayedSwitchesFallDueInTurn)
{
    // Asked for in the reverse order of their due times, to show that the delay decides: Map comes
    // between 0.45 and 0.55 s, Play by 1.05 s.
    app().jumpView("TestView_Play", "", 1.0f);
    app().jumpView("TestView_Map", "", 0.5f);
    advance(0.45f);
    EXPECT_EQ(screenName(), "TestView_Screen");
    advance(0.1f);
    EXPECT_EQ(screenName(), "TestView_Map");
    advance(0.5f);
    EXPECT_EQ(screenName(), "TestView_Play");
}

TEST_F(GameLayerTest, OverlaysGoOnTopUnlessASwitchIsPending)
{
    root().addContentView("TestView_Dialog", "", 0.2f);
    advance(0.25f);
    // The screen and the overlay make two; an overlay does not replace what is below it.
    EXPECT_EQ(root().m_pContentLayer->getChildrenCount(), 2u);

    root().addContentView("TestView_Dialog", "", 0.1f);
    app().jumpView("TestView_Map", "", 0.3f);
    advance(0.5f);
    // The second overlay was due at 0.1 s while the switch was pending until 0.3 s, so it is not
    // shown afterwards. The first overlay went with the old screen.
    EXPECT_EQ(root().m_pContentLayer->getChildrenCount(), 1u);
    EXPECT_EQ(screenName(), "TestView_Map");
}

TEST_F(GameLayerTest, ReplacingTheScreenClosesDialogsButKeepsSystemDialogs)
{
    root().addDialogWithViewClass("TestView_Dialog", "", 0);
    root().addSystemDialog(GamePopupLayer::create(), 0, true);
    app().jumpView("TestView_Map", "", 0);
    advance(1.f / 60);
    EXPECT_EQ(root().m_pDialogLayer->getChildrenCount(), 0u);
    // The dialog layer is hidden once it is empty, not just cleared.
    EXPECT_FALSE(root().m_pDialogLayer->isVisible());
    EXPECT_EQ(root().m_pSystemDialogLayer->getChildrenCount(), 1u);
}

TEST_F(GameLayerTest, SystemDialogsTimeOutButNotWhileASwitchIsPending)
{
    root().addSystemDialog(GamePopupLayer::create(), 1.0f, true);
    app().jumpView("TestView_Map", "", 2.0f);
    advance(1.5f);
    // The dialog's one second is over, but the switch due at 2 s is still pending and keeps it
    // open.
    EXPECT_EQ(root().m_pSystemDialogLayer->getChildrenCount(), 1u);
    // Brings the time to 3.1 s, which is 1.1 s after the switch and so more than the dialog's full
    // second.
    advance(1.6f);
    EXPECT_EQ(root().m_pSystemDialogLayer->getChildrenCount(), 0u);
}

TEST_F(GameLayerTest, TheBackKeyClosesTheTopDialogOrReachesTheView)
{
    root().addSystemDialog(GamePopupLayer::create(), 0, true);
    back();
    // The back key leaves the system dialog open; it has to be removed by a call.
    EXPECT_EQ(root().m_pSystemDialogLayer->getChildrenCount(), 1u);
    root().removeSystemDialog();

    root().addDialogWithViewClass("TestView_Dialog", "one", 0);
    root().addDialogWithViewClass("TestView_Dialog", "two", 0);
    back();
    ASSERT_EQ(root().m_pDialogLayer->getChildrenCount(), 1u);
    // The dialog added last is closed first, leaving "one".
    EXPECT_EQ(static_cast<Abs_MGF_UI_View*>(root().m_pDialogLayer->getChildren()[0].get())->m_strViewParam, "one");
    back();
    EXPECT_FALSE(root().m_pDialogLayer->isVisible());
    back();
    // The count is 1 after three more keys, so the two that closed dialogs did not also reach the
    // screen.
    EXPECT_EQ(static_cast<test::TestView*>(screen())->backKeys, 1);
}

TEST_F(GameLayerTest, LiveViewsFollowTheScreenAndTheNewestOfAClassIsFound)
{
    auto* first = root().addDialogWithViewClass("TestView_Dialog", "one", 0);
    auto* second = root().addDialogWithViewClass("TestView_Dialog", "two", 0);
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("TestView_Dialog"), second);
    // An empty name matches no view, even though views are alive.
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType(""), nullptr);
    root().removeDialog(second);
    // The view may already be deleted here, so the check must compare the address without reading
    // the object.
    EXPECT_FALSE(MGF_Mgr_DynamicView::hasViewWithViewObject(second));
    EXPECT_EQ(MGF_Mgr_DynamicView::getViewWithViewType("TestView_Dialog"), first);
    EXPECT_EQ(MGF_Mgr_DynamicView::createView("NoSuchView", ""), nullptr);
}

TEST_F(GameLayerTest, APopupSwallowsTouchesButLetsTheAreasThrough)
{
    GamePopupLayer* popup = GamePopupLayer::createWithColor({0, 0, 0, 100});
    popup->setContentSize({400, 400});
    // A round area with its centre at (100, 100) and a radius of 50.
    popup->addTouchArea({100, 100}, 50);
    root().addDialog(popup, false);
    // Size and position are set again after adding, so that points in the dialog layer are also
    // points in the popup.
    popup->setContentSize({400, 400});
    popup->setPosition(0, 0);
    // The point (150, 100) is exactly 50 from the centre and still belongs to the area. The point
    // (500, 500) lies outside the 400 by 400 popup and is not swallowed either.
    const struct
    {
        engine::Vec2 at;
        bool swallowed;
    } cases[] = {{{300, 300}, true}, {{100, 100}, false}, {{150, 100}, false}, {{500, 500}, false}};
    for (const auto& c : cases) {
        engine::Touch touch;
        // The popup's parent is the dialog layer, which sits at the root's origin; convert from there.
        touch.location = root().m_pDialogLayer->convertToWorldSpace(c.at);
        EXPECT_EQ(popup->doTouchDown(&touch, nullptr), c.swallowed) << c.at.x << "," << c.at.y;
    }
}

TEST_F(GameLayerTest, PopupsTakeFallingPrioritiesAndMoveTheirChildrenWithTheirSize)
{
    // The counter is shared by all popups, so it is set to a known value before counting; each
    // creation lowers it by one.
    GamePopupLayer::m_nPriority = -128;
    GamePopupLayer::create();
    EXPECT_EQ(GamePopupLayer::m_nPriority, -129);
    GamePopupLayer* popup = GamePopupLayer::create();
    EXPECT_EQ(GamePopupLayer::m_nPriority, -130);
    popup->setContentSize({100, 100});
    engine::Node* child = engine::Node::create();
    child->setPosition(10, 20);
    popup->addChild(child);
    // Doubling the size doubles the child's position, from (10, 20) to (20, 40).
    popup->changeSize(200, 200);
    EXPECT_EQ(child->getPosition(), (engine::Vec2{20, 40}));
}

TEST_F(GameLayerTest, ALaterRegistrationOfANameWins)
{
    for (const char* type : {"first", "second"})
        MGF_Mgr_DynamicView::create("TestView_Again", [type](const std::string& parameter) {
            return MGF_Mgr_DynamicView::make<test::TestView>(parameter, type);
        });
    // The view has no parent to keep it, so the test holds it by reference.
    const engine::Ptr<Abs_MGF_UI_View> view = MGF_Mgr_DynamicView::createView("TestView_Again", "p");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_strViewType, "second");
    EXPECT_EQ(view->m_strViewParam, "p");
}

TEST_F(GameLayerTest, ADelayedDialogShowsOnlyAfterItsDelay)
{
    // Alone, it keeps the whole dialog layer hidden; beside another, only itself.
    Abs_MGF_UI_View* first = root().addDialogWithViewClass("TestView_Dialog", "one", 0.5f);
    // The delay is 0.5 s: still hidden after 0.3 s, shown after 0.6 s.
    advance(0.3f);
    EXPECT_FALSE(root().m_pDialogLayer->isVisible());
    advance(0.3f);
    EXPECT_TRUE(root().m_pDialogLayer->isVisible());
    EXPECT_TRUE(first->isVisible());

    Abs_MGF_UI_View* second = root().addDialogWithViewClass("TestView_Dialog", "two", 0.5f);
    advance(0.3f);
    // The layer stays visible for the first dialog, so only the second one's own flag can hide it.
    EXPECT_TRUE(root().m_pDialogLayer->isVisible());
    EXPECT_FALSE(second->isVisible());
    advance(0.3f);
    EXPECT_TRUE(second->isVisible());
}

TEST_F(GameLayerTest, AScreenIsBuiltOnlyOnceThePicturesItNamesAreDecoded)
{
    test::TempFolder folder;
    engine::Image picture{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)};
    const std::string file = (folder.path() / "backdrop_7.png").string();
    ASSERT_TRUE(picture.savePng(file));
    std::vector<std::string> asked;
    bool decodedWhenBuilt = false;
    MGF_Mgr_DynamicView::create("TestView_Pictured", [&](const std::string& parameter) {
        // Looks into the cache at the moment of building; a check after the frame could not tell
        // which came first.
        decodedWhenBuilt = engine::TextureCache::instance().getTextureForKey(file) != nullptr;
        return MGF_Mgr_DynamicView::make<test::TestView>(parameter, "TestView_Pictured");
    });
    MGF_Mgr_DynamicView::setPictures("TestView_Pictured", [&](const std::string& parameter) {
        asked.push_back(parameter);
        return std::vector<std::string>{file};
    });

    // The switch is due at once, yet it has to wait for the decoding that is started here.
    app().jumpView("TestView_Pictured", "7", 0);
    EXPECT_EQ(asked, std::vector<std::string>{"7"}) << "asked for as the switch is";
    EXPECT_EQ(engine::TextureCache::instance().getTextureForKey(file), nullptr) << "decoded in the background";
    advance(1.f / 60);
    EXPECT_EQ(screenName(), "TestView_Pictured");
    EXPECT_TRUE(decodedWhenBuilt);
    // A view without a picture function names no pictures, so its switch has nothing to wait for.
    EXPECT_TRUE(MGF_Mgr_DynamicView::picturesOf("TestView_Map", "").empty());
    // The picture function refers to local variables of this test, so it is taken out before they
    // go.
    MGF_Mgr_DynamicView::setPictures("TestView_Pictured", {});
    // Empties the cache, so that a picture decoded here is not found ready by another test.
    engine::TextureCache::instance().removeAllTextures();
}

TEST_F(GameLayerTest, APictureThatComesAfterItsScreenStoppedWaitingIsNotHeldOnceItsScreenIsBuilt)
{
    test::TempFolder folder;
    engine::Image picture{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 90)};
    const std::string file = (folder.path() / "late.png").string();
    ASSERT_TRUE(picture.savePng(file));
    engine::TextureCache& textures = engine::TextureCache::instance();
    MGF_Mgr_DynamicView::create("TestView_Late", [](const std::string& parameter) {
        return MGF_Mgr_DynamicView::make<test::TestView>(parameter, "TestView_Late");
    });
    MGF_Mgr_DynamicView::setPictures("TestView_Late", [&file](const std::string&) { return std::vector{file}; });

    app().jumpView("TestView_Late", "", 0);
    // A frame long enough that the switch stops waiting before the decode's answer has reached the main thread.
    root().update(1.5f);
    // The screen is built although its picture has not come; waiting has a limit, so a slow decode
    // cannot hold up the switch for good.
    ASSERT_EQ(screenName(), "TestView_Late");
    // The answer comes; the screen draws nothing of it, so the change of screen lets it go.
    advance(1.f / 60);
    // A missing entry shows that the late picture was released and does not take up memory with no
    // one using it.
    EXPECT_EQ(textures.getTextureForKey(file), nullptr);
    MGF_Mgr_DynamicView::setPictures("TestView_Late", {});
    textures.removeAllTextures();
}
