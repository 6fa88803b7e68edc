/*
 * Drives a small dialog class through a running app and checks what a player would notice: touches
 * beneath it are held back, it opens centred with its texts filled in, it closes and pays once,
 * and it scales to the view. The fixture writes styles, pictures and two layouts into its folder
 * before a dialog is opened, because the dialog picks its layout file by name. Tests open dialogs
 * through the root layer, touch them through the event dispatcher and move time on with advance,
 * since closing is not immediate. Payments are counted in a file-wide counter that starts at zero
 * for each test.
 */
#include "GameLogic/Common/Abs_GameDialog.h"

#include "GameLogic/Common/GameUiDesign.h"
#include "MGF/View/MGF_GameLayer.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "tests/MGF/App/AppFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// The panel fills most of the screen; the corners stay free, so that a touch there would reach the screen.
constexpr const char* kLayout = R"({
  "format": "layout",
  "root": { "type": "panel", "name": "Root", "size": ["100%", "100%"], "children": [
    %DIMMER%
    { "type": "image", "name": "MainPanel", "style": "woodPanel", "size": [674, 834], "children": [
      { "type": "text", "name": "CostLabel", "font": "game.ttf", "text": "<?lng cost ?>", "position": ["50%", 600] },
      { "style": "greenButton", "name": "FeedButton", "text": "Feed", "size": [300, 112], "position": ["50%", 150] },
      { "style": "closeButton", "name": "CloseButton", "size": [80, 80], "position": [640, 800] }
    ] }
  ] }
})";

// Lives outside the fixture because the dialog is made from a class name and a string, which
// leaves no way to hand it a test's own counter. The fixture's constructor sets it back to zero.
int g_feedings = 0;

// The view parameter chooses the layout: an empty one loads FeedHens.json, while "FeedHensPlain"
// loads FeedHensPlain.json.
class TestDialog_FeedHens : public Abs_GameDialog
{
public:
    explicit TestDialog_FeedHens(const std::string& parameter) : m_layout(parameter) {}
    static Abs_MGF_UI_View* createMe(const std::string& parameter)
    {
        return MGF_Mgr_DynamicView::make<TestDialog_FeedHens>(parameter, "TestDialog_FeedHens");
    }
    bool init() override
    {
        // A layout that cannot be loaded must end in no dialog at all: createMe("NoSuchLayout")
        // asks for NoSuchLayout.json and is expected to return null. Returning here also keeps the
        // calls below from looking for widgets that were not built.
        if (!initDialog(m_layout.empty() ? "FeedHens.json" : m_layout + ".json"))
            return false;
        // The layout gives this label the text <?lng cost ?> and the fixture sets the model's
        // "cost" to "Thirty". The label is expected to read "30", so this call must have the last
        // word.
        setText("CostLabel", 30);
        onTap("CloseButton", [this] { close(); });
        // Pay only once the dialog has gone, so that a double tap cannot pay twice.
        onTap("FeedButton", [this] { close([] { ++g_feedings; }); });
        return true;
    }
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

private:
    std::string m_layout;
};
MGF_REGISTER_VIEW(TestDialog_FeedHens)

/// Hears a dialog close.
class Opener : public engine::Node
{
public:
    // Notes at the moment of the call whether the dialog still has a parent, because a test that
    // looked later would find it already removed. Each call adds an entry, so a second notice for
    // the same dialog would show in the list.
    void onDialogClosed(engine::Node* dialog)
    {
        closed.push_back(dialog);
        stillOnScreen = dialog->getParent() != nullptr;
    }
    std::vector<engine::Node*> closed;
    bool stillOnScreen = false;
};

// Fills four bytes a pixel with the one value 160, so a 300 by 300 picture takes 360,000 bytes.
// The tests look at places, sizes and touches, so a plain picture will do.
void writePicture(const std::filesystem::path& file, int width, int height)
{
    engine::Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 160)};
    image.savePng(file.string());
}

class Abs_GameDialogTest : public test::AppFixture
{
protected:
    Abs_GameDialogTest()
    {
        g_feedings = 0;
        const auto& dir = folder.path();
        engine::files::addSearchPath(dir.string(), true);
        std::filesystem::copy_file(test::sourceFolder() / "resources/game/styles.json", dir / "styles.json");
        // Comes after the copy, so that the reload can find styles.json on the search path. The
        // layouts below rely on its woodPanel, greenButton, closeButton and dimmer styles.
        engine::ui::LayoutReader::reloadStyles();
        for (const char* picture : {"panel_wood.png", "button_green.png", "button_close.png"})
            writePicture(dir / picture, 300, 300);
        const std::string layout = kLayout;
        // Works on a copy, so that both layouts start from the same template. The 8 is the length
        // of %DIMMER%; if the mark were missing from the template, find would give npos and
        // replace would throw.
        const auto withDimmer = [&layout](const std::string& dimmer) {
            std::string text = layout;
            text.replace(text.find("%DIMMER%"), 8, dimmer);
            return text;
        };
        // The inserted panel brings its own trailing comma, which keeps the list of children valid
        // JSON. With the empty replacement used for the plain layout, MainPanel simply becomes the
        // first child.
        std::ofstream(dir / "FeedHens.json")
            << withDimmer(R"({ "type": "panel", "name": "Dimmer", "style": "dimmer", "size": ["100%", "100%"] },)");
        std::ofstream(dir / "FeedHensPlain.json") << withDimmer("");
        app().m_pModel->setValue("cost", engine::Value("Thirty"));
        screenButton = placeScreenButton();
    }

    /// Kept alive by the test, so that it can still be asked where it is once it has gone.
    TestDialog_FeedHens* open(const std::string& parameter = "")
    {
        // The cast is unchecked and holds only because the class name asked for is that of the
        // type cast to. Change the two together.
        auto* dialog = static_cast<TestDialog_FeedHens*>(
            app().m_pRootLayer->addDialogWithViewClass("TestDialog_FeedHens", parameter, 0));
        opened.emplace_back(dialog);
        // The dialog is handed over half a second into its life, because callers read its position
        // and scale, or tap its buttons, straight away.
        advance(0.5f);
        return dialog;
    }
    bool onScreen(Abs_MGF_UI_View* dialog)
    {
        // Being on screen means being a direct child of the dialog layer. A null dialog counts as
        // not on screen.
        return dialog && dialog->getParent() == app().m_pRootLayer->m_pDialogLayer;
    }

    engine::EventDispatcher& events() { return engine::Director::instance().getEventDispatcher(); }
    // Touches the node's anchor point, given in world space, and goes through the dispatcher
    // rather than calling the button. Whatever lies on top can therefore take the touch first,
    // which is what the test of the screen beneath depends on.
    void tap(engine::Node* node)
    {
        const engine::Vec2 at = node->convertToWorldSpaceAR({});
        events().touchBegan(0, at);
        events().touchEnded(0, at);
    }
    void tap(Abs_GameDialog* dialog, const std::string& button)
    {
        tap(engine::ui::Widget::find(dialog->getLayout(), button));
    }

    /// A button of the screen in its lower left corner, clear of any dialog's panel.
    engine::ui::Button* placeScreenButton()
    {
        auto* texture = engine::Texture::createWithPixels(std::vector<std::uint8_t>(40 * 40 * 4, 255), 40, 40);
        engine::ui::Button* button = engine::ui::Button::create();
        button->setFrames(engine::SpriteFrame::create(texture, {0, 0, 40, 40}), nullptr, nullptr);
        button->setPosition({30, 30});
        button->addClickEventListener([this](engine::Object*) { ++screenClicks; });
        screen()->addChild(button);
        return button;
    }

    engine::ui::Button* screenButton = nullptr;
    int screenClicks = 0;
    std::vector<engine::Ptr<Abs_MGF_UI_View>> opened;
};

TEST_F(Abs_GameDialogTest, TheScreenBeneathTakesNoTouchesWithOrWithoutADimmer)
{
    // This tap with no dialog open shows that the button can be hit at all. Without it, an
    // unchanged count later on could just as well mean that the touch had missed.
    tap(screenButton);
    ASSERT_EQ(screenClicks, 1);
    // The empty name opens the layout with the dimmer and the other the one without, so the
    // blocking cannot come from the dimmer alone.
    for (const std::string kind : {"", "FeedHensPlain"}) {
        TestDialog_FeedHens* dialog = open(kind);
        ASSERT_NE(dialog, nullptr) << kind;
        tap(screenButton);
        EXPECT_EQ(screenClicks, 1) << kind;
        dialog->close();
        // Gives the closing time to finish, so that neither the next round nor the last tap meets
        // a dialog that is still on its way out.
        advance(0.5f);
    }
    tap(screenButton);
    EXPECT_EQ(screenClicks, 2);
}

TEST_F(Abs_GameDialogTest, ItOpensCentredWithItsTextsFilledIn)
{
    TestDialog_FeedHens* dialog = open();
    const engine::Size view = dialog->getContentSize();
    EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(view.width / 2, view.height / 2));
    // Upright, at full size where the view is as wide as the panel with its close button; on a narrower one, as
    // wide as the view.
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), std::min(1.0f, view.width / 686));
    auto* cost = static_cast<engine::ui::Text*>(engine::ui::Widget::find(dialog->getLayout(), "CostLabel"));
    EXPECT_EQ(cost->getString(), "30");
    EXPECT_EQ(TestDialog_FeedHens::createMe("NoSuchLayout"), nullptr);
}

TEST_F(Abs_GameDialogTest, ClosingRunsOnceTellsTheOpenerAndPaysAfterTheDialogHasGone)
{
    TestDialog_FeedHens* dialog = open();
    auto opener = engine::make<Opener>();
    dialog->setCallbackFunc(opener.get(), &Opener::onDialogClosed);
    // All three taps come before any time passes, so the second and third reach a dialog that is
    // already closing. They must neither pay again nor tell the opener again.
    tap(dialog, "FeedButton");
    tap(dialog, "FeedButton");
    tap(dialog, "CloseButton");
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_EQ(g_feedings, 0);
    advance(0.5f);
    EXPECT_EQ(g_feedings, 1);
    EXPECT_THAT(opener->closed, testing::ElementsAre(dialog));
    // The opener is told while the dialog still has its parent, and only then is the dialog taken
    // off the layer, which is empty at the end.
    EXPECT_TRUE(opener->stillOnScreen);
    EXPECT_EQ(app().m_pRootLayer->m_pDialogLayer->getChildrenCount(), 0u);
}

TEST_F(Abs_GameDialogTest, ClosingCompletesThoughTheWindowChangesSizeOrTheScreenChanges)
{
    TestDialog_FeedHens* resized = open();
    tap(resized, "FeedButton");
    advance(0.1f);
    // The size changes 0.1 seconds after the tap that began the closing. The new layout must not
    // lose the rest of it: the dialog still goes and the payment is still made, once.
    app().onChangeScreenSize(1280, 720, true, nullptr);
    advance(0.5f);
    EXPECT_FALSE(onScreen(resized));
    EXPECT_EQ(g_feedings, 1);

    TestDialog_FeedHens* switched = open();
    tap(switched, "FeedButton");
    // Here the screen is replaced in the same moment as the tap. The payment waiting for the close
    // must still be made, which takes the count from 1 to 2.
    app().jumpView("TestView_Map", "", 0);
    advance(0.1f);
    EXPECT_FALSE(onScreen(switched));
    EXPECT_EQ(g_feedings, 2);
}

TEST_F(Abs_GameDialogTest, AnOpenerThatHasGoneIsNotTold)
{
    TestDialog_FeedHens* dialog = open();
    {
        // The test's only reference to the opener ends with this block, before the dialog quits.
        // Closing must therefore complete without the object it was told to call.
        auto opener = engine::make<Opener>();
        dialog->setCallbackFunc(opener.get(), &Opener::onDialogClosed);
    }
    dialog->doQuitEvent();
    advance(0.5f);
    EXPECT_FALSE(onScreen(dialog));
}

TEST_F(Abs_GameDialogTest, InLandscapeThePanelFitsTheHeightWithItsBanner)
{
    TestDialog_FeedHens* dialog = open();
    dialog->changeSize(1600, 900, true, 1);
    // In landscape the height decides: the panel's and the banner's heights together are scaled to
    // fill the 900. The centre of 1600 by 900 is (800, 450).
    EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), 900 / (g_uiBgHeight + g_uiTitleBgHeight));
    EXPECT_EQ(dialog->getPanel()->getPosition(), engine::Vec2(800, 450));
    // A resize in the middle of the way in stops it where it belongs.
    dialog->changeSize(900, 1600, false, 1);
    // Upright again, a view 900 wide has room for the 686 that the panel needs, so the scale
    // returns to exactly 1 and does not keep the landscape value.
    EXPECT_EQ(dialog->getPanel()->getScale(), 1);
    EXPECT_EQ(dialog->getPanel()->getNumberOfRunningActions(), 0u);
}

// The close button stands 6 past the panel's right edge: 686 across with the panel. Where that fits the dialog keeps
// its own scale; on a narrower phone it is drawn just small enough to bring the close button onto the screen.
TEST_F(Abs_GameDialogTest, OnANarrowPhoneThePanelShrinksUntilItsCloseButtonIsOnTheScreen)
{
    TestDialog_FeedHens* dialog = open();
    struct Case
    {
        engine::Size view;
        float scale;
    };
    // The panel is centred, so the 6 counts on both sides: 674 + 2 * 6 = 686. At 630 wide the
    // scale is 630 / 686, and the button's right edge, 343 from the panel's middle, comes to 315
    // from it, which is exactly the view's edge. The view 686 wide is the limit at which the scale
    // is still 1.
    for (const auto& [view, scale] :
         {Case{{768, 1366}, 1}, Case{{720, 1280}, 1}, Case{{686, 1366}, 1}, Case{{630, 1366}, 630.f / 686},
          Case{{585, 1266}, 585.f / 686}, Case{{1366, 768}, 768 / (g_uiBgHeight + g_uiTitleBgHeight)},
          Case{{1366, 585}, 585 / (g_uiBgHeight + g_uiTitleBgHeight)}}) {
        SCOPED_TRACE(testing::Message() << view.width << "x" << view.height);
        dialog->changeSize(view.width, view.height, view.width > view.height, 1);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getScale(), scale);
        EXPECT_FLOAT_EQ(dialog->getPanel()->getPositionX(), view.width / 2);
        const engine::Node* close = engine::ui::Widget::find(dialog->getLayout(), "CloseButton");
        // Goes through world space into the dialog's own, so that the panel's scale is included
        // and the result can be compared with the view's width. The 0.01 allows for rounding.
        const engine::Vec2 right =
            dialog->convertToNodeSpace(close->convertToWorldSpace({close->getContentSize().width, 0}));
        EXPECT_LE(right.x, view.width + 0.01f);
    }
}

} // namespace
