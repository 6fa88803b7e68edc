/*
 * Checks the dialog that sells a booster and the one that confirms a purchase, from their
 * parameters and layout to the order of events when they close. The tests open a dialog through
 * ShopFixture, tap its buttons and advance time, then look at the wallet, the watcher and the
 * dialogs on screen. A purchase runs from the tap through the closing movement to the opener's
 * callback and then to the success dialog, while a shortage leads to a shop without that callback.
 * Layout is compared in world boxes, so nodes with different parents and scales can be measured
 * against each other.
 */
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Tool.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "GameLogic/Shop/GameView_BuySuccess.h"
#include "GameLogic/Shop/GameView_BuyTools.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rapidjson/document.h"
#include "tests/GameLogic/Shop/ShopFixture.h"

namespace test {
namespace {

// Holds the dialog under test and a watcher that stands in for its opener, so the tests can tell
// whether and when the callback came.
class BoosterDialogTest : public ShopFixture
{
protected:
    GameView_BuyTools* openTools(const std::string& parameter)
    {
        // The pointer is kept in a member so that the dialog outlives its removal from the screen;
        // the tests can then still ask for its parent. The raw pointer returned is good until the
        // next call.
        m_tools = open<GameView_BuyTools>("GameView_BuyTools", parameter);
        if (m_tools)
            m_tools->setCallbackFunc(m_watcher.get(), &CloseWatcher::closed);
        return m_tools.get();
    }
    int owned(int id) const
    {
        const Tool* tool = data().getToolFromUserData(id);
        // A booster without an entry counts as none owned.
        return tool ? tool->num : 0;
    }

    engine::Ptr<CloseWatcher> m_watcher = engine::make<CloseWatcher>();
    engine::Ptr<GameView_BuyTools> m_tools;
};

// The parameter is the booster, the moment and the wait in seconds, separated by commas. What is
// left out becomes moment 1 and no wait, and an empty text gives booster 0. Of the moment only the
// low byte counts: 258 is 256 + 2 and reads as 2.
TEST_F(BoosterDialogTest, TheParameterNamesTheBoosterTheMomentAndTheWait)
{
    struct Case
    {
        const char* parameter;
        int tool, context, seconds;
    };
    for (const Case& c : {Case{"5", 5, 1, 0}, Case{"5,2", 5, 2, 0}, Case{"5,2,90", 5, 2, 90}, Case{"5,258", 5, 2, 0},
                          Case{"", 0, 1, 0}}) {
        SCOPED_TRACE(c.parameter);
        GameView_BuyTools* tools = openTools(c.parameter);
        EXPECT_EQ(tools->getPropID(), c.tool);
        EXPECT_EQ(tools->getContext(), c.context);
        // The timer is shown only when there is a wait.
        EXPECT_EQ(shown(tools, "time"), c.seconds > 0);
        tools->closeAtOnce({}, false);
    }
}

TEST_F(BoosterDialogTest, ThePriceOfTheMomentShowsWithItsCurrency)
{
    struct Case
    {
        const char* parameter;
        const char* price;
        bool diamonds;
        const char* badge;
    };
    // Fruit Parachute: 12 diamonds before a level, three at a time; the shovel 300 beans during one; Harvest Hourglass
    // 9 diamonds after one; nothing is sold at a moment that does not exist.
    for (const Case& c : {Case{"5", "12", true, "3"}, Case{"1,2", "300", false, ""}, Case{"11,3", "9", true, ""},
                          Case{"5,7", "0", false, "3"}}) {
        SCOPED_TRACE(c.parameter);
        GameView_BuyTools* tools = openTools(c.parameter);
        engine::Node* button = engine::ui::Widget::find(tools, "btnBuy");
        EXPECT_EQ(textOf(button, "price"), c.price);
        // Exactly one of the two currency icons is visible. A price of 0 counts as beans, which
        // the last case shows.
        EXPECT_EQ(shown(button, "diamond"), c.diamonds);
        EXPECT_EQ(shown(button, "bean"), !c.diamonds);
        // An empty badge text in the table means that the badge is hidden, as for boosters sold
        // one at a time.
        EXPECT_EQ(shown(tools, "countBg"), *c.badge != 0);
        tools->closeAtOnce({}, false);
    }
}

TEST_F(BoosterDialogTest, ABoughtBoosterIsConfirmedAfterTheOpenerHearsOfIt)
{
    // Enough for two purchases at 12, so a second one would go through and show: the wallet would
    // hold 6, not 18.
    user().money = 30;
    const int before = owned(5);
    GameView_BuyTools* tools = openTools("5,1");
    // Taken now, because the dialog has no parent any more once it has closed, and the success
    // dialog must appear under the same one.
    engine::Node* parent = tools->getParent();
    ASSERT_TRUE(tap(tools, "btnBuy"));
    // A second tap while the dialog is already closing. Its result does not matter, only that it
    // buys nothing.
    tap(*engine::ui::Widget::find(tools, "btnBuy"));
    advance(1.0f);
    EXPECT_EQ(user().money, 18) << "bought once";
    EXPECT_EQ(owned(5), before + 3);
    EXPECT_EQ(m_watcher->calls, 1);
    // The watcher notes during its callback whether the success dialog is already there, which
    // fixes the order of the two.
    EXPECT_FALSE(m_watcher->successShown) << "the opener first";
    Abs_MGF_UI_View* success = onScreen("GameView_BuySuccess");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->m_strViewParam, "5");
    EXPECT_EQ(success->getParent(), parent);
    EXPECT_EQ(m_tools->getParent(), nullptr);
}

// Someone who has not paid yet is sent to the first-purchase offer, others to the market, with
// parameter 1 for diamonds and 0 for beans. Moment 7 has no price, so nothing can be bought there
// even for 0; it ends at the beans page like a shortage.
TEST_F(BoosterDialogTest, ShortOfThePriceTheShopOpensInstead)
{
    struct Case
    {
        const char* parameter;
        bool paid;
        const char* shop;
        const char* shopParameter;
    };
    for (const Case& c : {Case{"5", false, "GameView_FirstBuy_Velmora", ""}, Case{"5", true, "GameView_Market", "1"},
                          Case{"1,2", true, "GameView_Market", "0"}, Case{"5,7", true, "GameView_Market", "0"}}) {
        SCOPED_TRACE(c.parameter);
        user().money = 0;
        user().bean = 0;
        data().firstPurchaseDone = c.paid;
        data().firstBuyShown = true;
        // The watcher is shared by the cases, so its count starts again for each.
        m_watcher->calls = 0;
        GameView_BuyTools* tools = openTools(c.parameter);
        ASSERT_TRUE(tap(tools, "btnBuy"));
        advance(1.0f);
        Abs_MGF_UI_View* shop = onScreen(c.shop);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->m_strViewParam, c.shopParameter);
        EXPECT_EQ(m_watcher->calls, 0) << "a shortage is no close";
        EXPECT_EQ(m_tools->getParent(), nullptr);
        // The shop is closed before the next case, or onScreen() could find this one again.
        static_cast<Abs_GameDialog*>(shop)->closeAtOnce();
    }
}

// The tap has already paid when the screen changes size 0.2 seconds into the closing movement. The
// resize must not swallow the rest: callback, confirmation and removal are expected right after
// it, with no more time advanced.
TEST_F(BoosterDialogTest, AResizeInMidFlightStillConfirmsThePurchase)
{
    user().money = 30;
    GameView_BuyTools* tools = openTools("5");
    ASSERT_TRUE(tap(tools, "btnBuy"));
    advance(0.2f);
    MGF_Mgr_DynamicView::autoChangeSize(1280, 720, true, 1);
    EXPECT_NE(onScreen("GameView_BuySuccess"), nullptr);
    EXPECT_EQ(m_watcher->calls, 1);
    EXPECT_EQ(m_tools->getParent(), nullptr);
}

TEST_F(BoosterDialogTest, TheWaitRunsDownOnceASecondAndEndsTheDialog)
{
    GameView_BuyTools* tools = openTools("5,2,90");
    EXPECT_EQ(tools->getSeconds(), 90) << "the first step comes after a second";
    // 0.6 seconds are enough for the first step because the rest of that second went by while the
    // dialog opened.
    advance(0.6f);
    EXPECT_EQ(tools->getSeconds(), 89);
    EXPECT_EQ(textOf(tools, "time"), "<none>");
    // The play screen sets the wait by command.
    tools->doCommand("updateTime", {"20"});
    advance(1.0f);
    EXPECT_EQ(tools->getSeconds(), 19) << "one pace, not two";

    // From 1 the next step gives 0, which is shown for a full second; only the step after that
    // starts the closing.
    tools->updateTime(1);
    advance(1.0f);
    EXPECT_EQ(tools->getSeconds(), 0);
    EXPECT_FALSE(tools->isClosing()) << "00:00:00 for a second";
    advance(1.0f);
    EXPECT_TRUE(tools->isClosing());
    // Time for the closing movement, after which the opener has been called once and the dialog is
    // off the screen.
    advance(0.6f);
    EXPECT_EQ(m_watcher->calls, 1);
    EXPECT_EQ(m_tools->getParent(), nullptr);
}

TEST_F(BoosterDialogTest, TheWaitAndTheDescriptionAreOutlinedBesideTheDarkGreenCaption)
{
    GameView_BuyTools* tools = openTools("5,2,90");
    // Each label is laid over the board its layout puts under it.
    const engine::Node* time = engine::ui::Widget::find(tools, "time");
    // Two children, the board first and the label last. Later children are drawn over earlier
    // ones, so this order keeps the letters in front.
    ASSERT_EQ(time->getChildrenCount(), 2u);
    const auto* wait = dynamic_cast<const engine::Label*>(time->getChildren().back().get());
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->getFontSize(), 24);
    EXPECT_FLOAT_EQ(wait->getScaleX(), 1);
    EXPECT_FLOAT_EQ(wait->getMaxLineWidth(), 550);
    const engine::Node* des = engine::ui::Widget::find(tools, "des");
    ASSERT_EQ(des->getChildrenCount(), 2u);
    const auto* description = dynamic_cast<const engine::Label*>(des->getChildren().back().get());
    ASSERT_NE(description, nullptr);
    EXPECT_FLOAT_EQ(description->getFontSize(), 53);
    // The description is set at 53 and shrunk to 0.7, about 37 on the panel. The line width is
    // measured before that, so lines of 550 take up 385.
    EXPECT_FLOAT_EQ(description->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(description->getMaxLineWidth(), 550);
    // Both in white letters with the black outline of the game's outlined labels.
    for (const engine::Label* label : {wait, description}) {
        EXPECT_EQ(label->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
        EXPECT_EQ(label->getOutlineColor(), (engine::Color4B{0, 0, 0, 180}));
        EXPECT_GT(label->getOutlineWidth(), 0);
    }
    // A step of the countdown has replaced the text by now. The label must be centred again for
    // its new width, and not stay where the first text put it.
    advance(1.0f);
    EXPECT_FLOAT_EQ(wait->getPositionX(), (time->getContentSize().width - wait->getContentSize().width) / 2);
    // White letters must stand on the teal boards, never on the cream paper around them; the boards are made to
    // the lines and stay on the paper, inside the panel's wooden frame (a tenth of its width on either side), and
    // apart from each other.
    const engine::Rect panel = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(tools, "BuyPanel"));
    std::vector<engine::Rect> boards;
    for (const engine::Node* holder : {time, des}) {
        const engine::Rect board = MGF_UI_Helper::getNodeToWorldBox(holder->getChildren().front().get());
        const engine::Rect text = MGF_UI_Helper::getNodeToWorldBox(holder->getChildren().back().get());
        EXPECT_GE(text.minX(), board.minX());
        EXPECT_LE(text.maxX(), board.maxX());
        EXPECT_GE(text.minY(), board.minY());
        EXPECT_LE(text.maxY(), board.maxY());
        EXPECT_GE(board.minX(), panel.minX() + panel.size.width / 10);
        EXPECT_LE(board.maxX(), panel.maxX() - panel.size.width / 10);
        boards.push_back(board);
    }
    EXPECT_LE(boards[0].maxY(), boards[1].minY()) << "the wait's board stands below the description's";
    // The caption is looked up below the button, so that a node of the same name elsewhere in the
    // dialog is not taken for it.
    const auto* caption = dynamic_cast<const engine::ui::Text*>(
        engine::ui::Widget::find(engine::ui::Widget::find(tools, "btnBuy"), "txt"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getLabel()->getTextColor(), (engine::Color4B{41, 94, 63, 255}));
    tools->closeAtOnce({}, false);
}

// The description is white, so every booster's, in every language, must stand inside its notice board.
TEST_F(BoosterDialogTest, EveryDescriptionKeepsToItsBoardInEveryLanguage)
{
    std::vector<const ToolConfigData*> tools;
    ConfigData::getInstance()->getToolList(tools);
    // With an empty table the loops below would pass without having checked anything.
    ASSERT_FALSE(tools.empty());
    auto& texts = app().m_pModel->m_mapStringRes;
    // A full copy of the strings, as the loop writes each language over the one before. It is put
    // back at the end, with the language.
    const auto kept = texts;
    for (const char* language : {"en", "de", "es", "pt", "vi", "th", "ja", "ko", "zh-Hans", "zh-Hant"}) {
        // The language has to be chosen before the file is loaded, since the load is given only
        // the file's name.
        app().m_pModel->setLocalLang(language);
        rapidjson::Document file;
        ASSERT_TRUE(app().m_pModel->loadLanguageRes("str.json", file, true)) << language;
        const rapidjson::Value& section = file["dlg_buy_prop"];
        // Only the section of this dialog is replaced. The key is the section's name followed
        // directly by the entry's, the form in which the strings are looked up.
        for (auto entry = section.MemberBegin(); entry != section.MemberEnd(); ++entry)
            texts[std::string("dlg_buy_prop") + entry->name.GetString()] = {entry->value.GetString()};
        for (const ToolConfigData* tool : tools) {
            SCOPED_TRACE(testing::Message() << language << " " << tool->id);
            // The dialog is opened after the strings are changed and closed after each booster, so
            // each one is laid out with the texts of its own language.
            GameView_BuyTools* dialog = openTools(std::to_string(tool->id));
            const engine::Node* holder = engine::ui::Widget::find(dialog, "des");
            const engine::Rect frame = MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(holder, "desBoard"));
            // Clear of the board's rim, not only inside its box.
            const float rim = frame.size.height * 0.03f;
            // The rim is 3 percent of the height and is taken off all four sides: a board 200 high
            // leaves 6 free on each.
            const engine::Rect board{frame.minX() + rim, frame.minY() + rim, frame.size.width - 2 * rim,
                                     frame.size.height - 2 * rim};
            // The board is a child of the same node, so only the labels among the children are
            // measured.
            for (const auto& child : holder->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(child.get())) {
                    const engine::Rect text = MGF_UI_Helper::getNodeToWorldBox(label);
                    EXPECT_TRUE(board.minX() <= text.minX() && text.maxX() <= board.maxX() &&
                                board.minY() <= text.minY() && text.maxY() <= board.maxY())
                        << label->getString();
                }
            dialog->closeAtOnce({}, false);
        }
    }
    texts = kept;
    app().m_pModel->setLocalLang("en");
}

// 3725 is one hour, two minutes and five seconds. Hours do not roll over into days and may take
// three digits, as 360000 seconds do.
TEST_F(BoosterDialogTest, TimesReadAsHoursMinutesAndSeconds)
{
    for (const auto& [seconds, text] : {std::pair{3725, "01:02:05"}, std::pair{0, "00:00:00"},
                                        std::pair{5399, "01:29:59"}, std::pair{360000, "100:00:00"}})
        EXPECT_EQ(GameView_BuyTools::getTimeStr(seconds), text);
}

// The parameter says what was bought: -1 a life, -2 beans, -3 diamonds, and a positive number the
// booster of that id. Anything else, such as -4 or an empty text, gets a star and no title.
TEST_F(BoosterDialogTest, TheSuccessDialogShowsWhatWasBought)
{
    struct Case
    {
        const char* parameter;
        const char* picture;
        bool titled;
        bool badge;
    };
    for (const Case& c : {Case{"-1", "life_icon_big.png", true, false}, Case{"-2", "bean.png", true, false},
                          Case{"-3", "diamond_1.png", true, false}, Case{"5", "tool_5.png", true, true},
                          Case{"1", "tool_1.png", true, false}, Case{"-4", "success_star.png", false, false},
                          Case{"", "success_star.png", false, false}}) {
        SCOPED_TRACE(c.parameter);
        user().money = 7;
        const engine::Ptr<GameView_BuySuccess> success = open<GameView_BuySuccess>("GameView_BuySuccess", c.parameter);
        auto* icon = dynamic_cast<engine::ui::ImageView*>(engine::ui::Widget::find(success.get(), "icon"));
        // Both sides come from the same cache, so comparing the frames themselves is enough to
        // tell the pictures apart.
        EXPECT_EQ(icon->getSpriteFrame(), engine::SpriteFrameCache::instance().getSpriteFrameByName(c.picture));
        EXPECT_EQ(engine::ui::Widget::find(success.get(), "titleBg")->getChildrenCount() > 0, c.titled);
        // Only a booster that is sold several at a time has a badge: number 5 has one and number 1
        // does not.
        EXPECT_EQ(shown(success.get(), "countBg"), c.badge);
        // The success text fills an area 500 wide and 200 high on the panel.
        const engine::Node* text = engine::ui::Widget::find(engine::ui::Widget::find(success.get(), "des"), "txt");
        // The width is compared after the text's own horizontal scale, since that is the width it
        // takes up on the panel.
        EXPECT_FLOAT_EQ(text->getContentSize().width * text->getScaleX(), 500);
        EXPECT_FLOAT_EQ(text->getContentSize().height, 200);
        // Shifted 15 to the right, that area still lies on the paper, inside the wooden frame (a tenth of the
        // panel's width on either side), so that a line wrapped to its full width keeps off the stitching.
        const engine::Rect panel =
            MGF_UI_Helper::getNodeToWorldBox(engine::ui::Widget::find(success.get(), "BuyPanel"));
        const engine::Rect area = MGF_UI_Helper::getNodeToWorldBox(text);
        EXPECT_GE(area.minX(), panel.minX() + panel.size.width / 10);
        EXPECT_LE(area.maxX(), panel.maxX() - panel.size.width / 10);
        // The stitching itself runs 102 in from each side of the panel, whatever its width.
        const engine::Node* panelNode = engine::ui::Widget::find(success.get(), "BuyPanel");
        // Measured in the panel's own units, so the 102 holds whatever the scale on screen. Only x
        // is read, so the 0 for y has no effect.
        EXPECT_GE(panelNode->convertToNodeSpace({area.minX(), 0}).x, 102);
        EXPECT_LE(panelNode->convertToNodeSpace({area.maxX(), 0}).x, panelNode->getContentSize().width - 102);
        // With a title the dialog is left by the continue button, without one by the close button.
        ASSERT_TRUE(tap(success.get(), c.titled ? "btnContinue" : "btnClose"));
        advance(0.5f);
        EXPECT_EQ(success->getParent(), nullptr);
        // The dialog only reports a purchase that has already been made, so closing it must leave
        // the wallet as it was, even after diamonds.
        EXPECT_EQ(user().money, 7);
    }
}

} // namespace
} // namespace test
