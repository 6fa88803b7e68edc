/*
 * Drives the menu's dialogs as a player would: opens one over the main menu, taps its buttons by
 * name, lets game time pass and then checks what is visible, what was notified and what was paid.
 * The fixture starts a game, waits for the menu view and offers helpers that open dialogs, look up
 * widgets and record notifications; the language case instead starts a game for each locale.
 * Layout cases compare bounding boxes, or positions against a freshly loaded copy of the layout.
 * The waits between steps matter, since dialogs come and go over game time and a lookup made too
 * early would find the previous state.
 */
#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameHelper.h"
#include "GameLogic/Common/GameSettingLayer.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Menu/GameView_ConnectFB.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Menu/RatePanel.h"
#include "GameLogic/Menu/TextPanel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Three more than the main menu's start timeout, so that the wait outlasts it before the menu view
// is looked up.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

// True when inner lies within outer on all four sides. World boxes come out of float arithmetic,
// so edges that should touch may differ by a fraction: with an outer minX of 100, an inner minX of
// 99.5 still passes and 99.4 fails.
bool holds(const engine::Rect& outer, const engine::Rect& inner)
{
    constexpr float kSlack = 0.5f;
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

/// The first label made in code on a panel.
engine::Label* labelOn(engine::Node* panel)
{
    // Looks at direct children alone, in child order, so a label nested inside another widget is
    // not found, and a second label on the same panel is never reached.
    for (const auto& child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            return label;
    // The cases assert on this null before they use the label.
    return nullptr;
}

/// The game at its menu, with a record of one notification.
class MenuDialogsTest : public testing::Test
{
protected:
    // The view is looked up after the wait because the menu has to be up before dialogs can be
    // hung on it. The pointer is borrowed from the running game and not freed here.
    MenuDialogsTest()
    {
        game.wait(kUntilMenu);
        screen = MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu");
    }

    // Builds a dialog through its own createMe, hangs it on the menu and lets time pass so that it
    // has settled before a case taps it. The returned pointer is not owned and must not be used
    // once the dialog has closed.
    template <typename Dialog>
    Dialog* open(const std::string& param)
    {
        // The cast is unchecked, so createMe has to return the very type named in the template
        // argument.
        auto* dialog = static_cast<Dialog*>(Dialog::createMe(param));
        screen->addChild(dialog, 1);
        game.wait(1);
        return dialog;
    }

    // Records a notification as its name, a space and its parameter, which is the form the cases
    // compare with. The listener captures this, so it must not fire after the fixture is gone.
    void listen(const std::string& name)
    {
        MGF_App::getInstance()->addNotifyListener(
            name, screen, [this, name](engine::Object*, const std::string& p) { heard.push_back(name + " " + p); });
    }

    // Searches the whole running game. A missing node counts as not shown, so a false result does
    // not tell a hidden widget from an absent one; cases that care about absence compare game.find
    // with null.
    bool shows(std::string_view name)
    {
        const engine::Node* node = game.find(name);
        return node && node->isVisible();
    }

    // Searches below one root, which keeps a dialog's widgets apart from others of the same name
    // elsewhere in the game.
    static bool shows(engine::Node* root, const std::string& name)
    {
        const engine::Node* node = engine::ui::Widget::find(root, name);
        return node && node->isVisible();
    }

    // Finds a dialog the case did not create through open and so holds no pointer to. Direct
    // children of the screen are tried in child order, and null means that none is up.
    template <typename Dialog>
    Dialog* first()
    {
        for (const auto& child : screen->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child.get()))
                return dialog;
        return nullptr;
    }

    // The text "(none)" keeps a missing or differently typed widget apart from a text widget that
    // is empty.
    std::string textOf(std::string_view name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(game.find(name));
        return text ? text->getString() : "(none)";
    }

    test::GameHarness game;
    Abs_MGF_UI_View* screen = nullptr;
    // Entries stay in order of arrival, so a comparison with a whole vector also checks that
    // nothing was sent twice.
    std::vector<std::string> heard;
};

// The alert gets its parameter and no configuration, which leaves it with one button. The
// parameter 12_1 comes back as the parameter of the notification.
TEST_F(MenuDialogsTest, AnAlertLeftAsItIsRestartsItsLevelOnceItHasGone)
{
    listen("notify_chessboard_end_play_continue");
    open<CustomAlert>("12_1");
    EXPECT_FALSE(shows("ActionButton_2"));
    ASSERT_TRUE(game.tap("ActionButton_1"));
    // No time passes between the taps, so the button is still there to take the second one; the
    // single entry in heard shows that it has no further effect.
    ASSERT_TRUE(game.tap("ActionButton_1"));
    game.wait(1);
    EXPECT_EQ(heard, std::vector<std::string>{"notify_chessboard_end_play_continue 12_1"});
    EXPECT_EQ(game.find("ActionButton_1"), nullptr);
}

// An alert with its own action does not send the default notification, and with closing switched
// off it can be tapped again, so two taps run the action twice.
TEST_F(MenuDialogsTest, AConfiguredAlertRunsItsOwnActionsAndCanStay)
{
    listen("notify_chessboard_end_play_continue");
    auto* alert = open<CustomAlert>("3");
    int runs = 0;
    // Has to be set before the first tap, since otherwise the alert would leave after its action
    // and the last visibility check would fail.
    alert->m_bCloseOnAction = false;
    alert->updateAlertView(
        "Sure?", "Yes", [&runs](engine::Object*) { ++runs; }, "No", nullptr);
    EXPECT_TRUE(shows("ActionButton_2"));
    const float gap = game.find("ActionButton_2")->getPositionX() - game.find("ActionButton_1")->getPositionX();
    // The distance between the buttons grows with the second button's word: a word 60 wide puts
    // them 214 apart, one 200 wide puts them 354 apart.
    EXPECT_FLOAT_EQ(gap, game.find("ActionLabel_2")->getContentSize().width + 154);
    game.tap("ActionButton_1");
    game.tap("ActionButton_1");
    game.wait(1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(shows("ActionButton_1"));
    EXPECT_TRUE(heard.empty());
}

TEST_F(MenuDialogsTest, AnAlertsButtonsAndTheirWordsStayOnItsPaper)
{
    // The wooden frame round the paper, in the panel's own units.
    constexpr float kFrame = 74, kLowerFrame = 120;
    // Hides the namespace function of the same name for the rest of this case; comparison and
    // slack are the same.
    auto holds = [](const engine::Rect& outer, const engine::Rect& inner) {
        constexpr float kSlack = 0.5f;
        return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
               inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
    };
    for (const char* second : {"No", "Cancel", "Abbrechen, bitte"}) {
        SCOPED_TRACE(second);
        auto* alert = open<CustomAlert>("3");
        alert->updateAlertView("Spiel beenden?", "OK", nullptr, second, nullptr);
        const engine::Node* panel = game.find("MainPanel");
        const engine::Rect box = panel->getWorldBoundingBox();
        // World units per panel unit, needed because the frame is given in the panel's units and
        // the boxes are in world units. A panel 1000 wide that is drawn 500 wide gives 0.5, so the
        // side frame of 74 takes up 37. The factor comes from the width and serves the heights
        // too, so it presumes an evenly scaled panel.
        const float unit = box.size.width / panel->getContentSize().width;
        // The frame is taken off both sides and the bottom but not the top, hence twice kFrame
        // from the width and kLowerFrame once from the height.
        const engine::Rect paper{box.minX() + kFrame * unit, box.minY() + kLowerFrame * unit,
                                 box.size.width - 2 * kFrame * unit, box.size.height - kLowerFrame * unit};
        for (const char* name : {"ActionButton_1", "ActionButton_2"}) {
            const engine::Rect button = game.find(name)->getWorldBoundingBox();
            EXPECT_TRUE(holds(paper, button)) << name;
        }
        // The second word is the one whose length varies between the rounds, so it is the one
        // measured against its button.
        const engine::Rect label = game.find("ActionLabel_2")->getWorldBoundingBox();
        const engine::Rect button = game.find("ActionButton_2")->getWorldBoundingBox();
        EXPECT_TRUE(holds(button, label));
        // Taken away before the next round, whose lookups by name could otherwise find this
        // alert's widgets.
        alert->removeFromParent();
    }
}

// The board is held from both sides: it has to enclose the message and must itself stay inside the
// panel, for one line as well as for wrapped text. An alert without a message shows no board.
TEST_F(MenuDialogsTest, AnAlertsMessageStandsOnABoardSizedToItWithinThePanel)
{
    // A short question, and a message wrapped to the whole width the alert gives it.
    for (const char* message : {"Quit the game?", "The farm cannot be reached. Please check your network and then "
                                                  "try again in a little while, once the farm is back."}) {
        SCOPED_TRACE(message);
        auto* alert = open<CustomAlert>("3");
        alert->updateAlertView(message, "OK", nullptr, "", nullptr);
        engine::Node* panel = game.find("MainPanel");
        const engine::Label* label = labelOn(panel);
        const engine::Node* board = game.find("MessageBoard");
        ASSERT_TRUE(label && board);
        EXPECT_TRUE(board->isVisible());
        EXPECT_TRUE(holds(board->getWorldBoundingBox(), label->getWorldBoundingBox()));
        EXPECT_TRUE(holds(panel->getWorldBoundingBox(), board->getWorldBoundingBox()));
        alert->updateAlertView("", "OK", nullptr, "", nullptr);
        // The board was looked up before the second update, so this check also relies on the
        // update keeping that node and merely hiding it.
        EXPECT_FALSE(board->isVisible());
        alert->removeFromParent();
    }
}

TEST_F(MenuDialogsTest, TheRatingPromptsTitleStandsOnABoardFittedToIt)
{
    // The panel is put up by a static call and no pointer is kept, so its parts are reached by
    // name through the game.
    RatePanel::showRatePanel();
    game.wait(1);
    engine::Node* panel = game.find("MainPanel");
    const engine::Label* title = labelOn(panel);
    const engine::Node* board = game.find("TitleBoard");
    ASSERT_TRUE(title && board);
    EXPECT_EQ(title->getString(), GameUtils::localText("dlg_rate", "title"));
    const engine::Rect around = board->getWorldBoundingBox(), text = title->getWorldBoundingBox();
    EXPECT_TRUE(holds(around, text));
    EXPECT_TRUE(holds(panel->getWorldBoundingBox(), around));
    // No wider or taller than the margins of a notice board around its lettering.
    EXPECT_LT(around.size.width, text.size.width * 1.6f);
    // For a title box of 300 by 40 these two limits ask for a board less than 480 wide and less
    // than 140 high.
    EXPECT_LT(around.size.height, text.size.height * 3.5f);
    // The stars of the rating it asks for stand on the ribbon that crowns the panel, the ribbon on its top edge.
    const engine::Node* ribbon = engine::ui::Widget::findIfPresent(panel, "TitleBar");
    const engine::Node* stars = engine::ui::Widget::findIfPresent(panel, "RatingStars");
    ASSERT_TRUE(ribbon && stars);
    const engine::Rect crown = ribbon->getWorldBoundingBox(), top = panel->getWorldBoundingBox();
    EXPECT_TRUE(holds(crown, stars->getWorldBoundingBox()));
    // With y growing upwards, the ribbon's lower edge lies under the panel's top edge and its
    // upper edge above it, so the ribbon straddles that edge and neither floats over the panel nor
    // sits wholly inside it.
    EXPECT_LT(crown.minY(), top.maxY());
    EXPECT_GT(crown.maxY(), top.maxY());
}

// The board is fitted to the title as this language draws it, and the title stands where it stands in every
// language: the board must still keep to the paper, inside the panel's wooden frame (a tenth of its width). A short
// title (Japanese asks in four letters) keeps margins in proportion, as the long ones have them, so that it does not
// look lost on a wide board.
TEST(RatePromptTest, TheTitlesBoardKeepsToThePaperInEveryLanguage)
{
    for (const char* locale :
         {"en_US", "de_DE", "es_ES", "pt_BR", "vi_VN", "th_TH", "ja_JP", "ko_KR", "zh_CN", "zh_TW"}) {
        SCOPED_TRACE(locale);
        // The locale is handed over when the harness is built, so a round needs a game of its own.
        // It is destroyed at the end of the round, before the next one is built.
        test::GameHarness game({.locale = locale});
        game.wait(kUntilMenu);
        RatePanel::showRatePanel();
        game.wait(1);
        engine::Node* panel = game.find("MainPanel");
        const engine::Node* board = game.find("TitleBoard");
        ASSERT_TRUE(panel && board);
        ASSERT_TRUE(board->isVisible());
        const engine::Label* title = labelOn(panel);
        ASSERT_NE(title, nullptr);
        // A scale of 1 rules out making a long title fit by shrinking it; the board has to adapt
        // instead.
        EXPECT_FLOAT_EQ(title->getScale(), 1) << "the title keeps its size";
        const engine::Rect paper = panel->getWorldBoundingBox(), around = board->getWorldBoundingBox();
        // On a panel reaching from 0 to 900 the board must lie between 90 and 810.
        EXPECT_GE(around.minX(), paper.minX() + paper.size.width / 10);
        EXPECT_LE(around.maxX(), paper.maxX() - paper.size.width / 10);
        const engine::Rect text = title->getWorldBoundingBox();
        EXPECT_TRUE(holds(around, text));
        // The limit follows the text, so short titles get a tight board: a text 100 wide allows
        // 145, one 400 wide allows 580.
        EXPECT_LE(around.size.width, text.size.width * 1.45f);
        // The reward beside the question keeps clear of its board, however long the question runs.
        const engine::Node* reward = engine::ui::Widget::findIfPresent(panel, "Reward");
        ASSERT_NE(reward, nullptr);
        // The reward stands to the left, so its right edge may at most touch the board's left
        // edge. A longer title widens the board towards it.
        EXPECT_LE(reward->getWorldBoundingBox().maxX(), around.minX());
    }
}

TEST_F(MenuDialogsTest, SettingsShowWhatTheirScreenOffers)
{
    // A row gives the parameter the settings are opened with, whether the Facebook button and the
    // privacy link are visible, and the titles expected on the two custom buttons.
    struct Case
    {
        const char* mode;
        bool social;
        bool links;
        const char* first;
        const char* second;
    };
    // The layout as drawn, before any screen has moved a thing.
    const engine::Ptr<engine::ui::Widget> drawn = GameUtils::getWidgetFromJsonFile("SettingLayer.json", false, false);
    ASSERT_NE(drawn, nullptr);
    const engine::Node* drawnButtons = engine::ui::Widget::find(drawn.get(), "ButtonPanel");
    const engine::Node* drawnBanner = engine::ui::Widget::find(drawn.get(), "TitleBG_1");
    for (const Case& c :
         {Case{"0", true, true, "Support", "Main Menu"}, Case{"1", true, false, "Main Menu", "Back to Map"},
          Case{"2", false, false, "Leave Level", "Resume"}, Case{"3", false, false, "", ""},
          Case{"4", false, false, "", ""}}) {
        SCOPED_TRACE(c.mode);
        const int mode = std::stoi(c.mode);
        auto* settings = open<GameSettingLayer>(c.mode);
        EXPECT_EQ(shows(settings, "FacebookButton"), c.social);
        EXPECT_EQ(shows(settings, "PrivacyButton"), c.links);
        EXPECT_EQ(shows(settings, "SeparatorLine_1"), mode == 0);
        // This lookup runs over the whole game rather than below settings. It finds the right
        // dialog because a round removes its own before the next one opens.
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(game.find("CustomButton_1"), "Title"))
                      ->getString(),
                  c.first);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(game.find("CustomButton_2"), "Title"))
                      ->getString(),
                  c.second);
        EXPECT_EQ(shows(settings, "TitleBG"), mode < 2);
        // The two banners exclude each other: modes 0 and 1 show TitleBG, modes 2 to 4 show
        // TitleBG_1.
        EXPECT_EQ(shows(settings, "TitleBG_1"), mode >= 2);

        // The menu hangs the buttons 182 below the panel's top, the map 260; the other screens lower them by the
        // height of their banner, and there the panel gives up the paper above them that the hidden rows leave
        // empty: its top, with the banner and the close button, comes down to 230 above the buttons. Nothing else on
        // the panel moves.
        const engine::Node* panel = engine::ui::Widget::find(settings, "MainPanel");
        const engine::Node* buttons = engine::ui::Widget::find(settings, "ButtonPanel");
        const float top = buttons->getBoundingBox().maxY();
        // On a panel 1000 high the buttons' top edge is at 818 in mode 0 and at 740 in mode 1. In
        // the other modes the position is measured from the drawn one, less the banner's height as
        // scaled.
        if (mode == 0)
            EXPECT_FLOAT_EQ(top, panel->getContentSize().height - 182);
        else if (mode == 1)
            EXPECT_FLOAT_EQ(top, panel->getContentSize().height - 260);
        else
            EXPECT_FLOAT_EQ(buttons->getPositionY(),
                            drawnButtons->getPositionY() -
                                drawnBanner->getContentSize().height * drawnBanner->getScaleY());
        if (mode < 2)
            EXPECT_FLOAT_EQ(buttons->getBoundingBox().midX(), panel->getContentSize().width / 2);
        for (const char* name : {"FacebookButton", "PrivacyButton", "SeparatorLine_1", "VersionLabel"})
            EXPECT_EQ(engine::ui::Widget::find(settings, name)->getPosition(),
                      engine::ui::Widget::find(drawn.get(), name)->getPosition())
                << name;
        const engine::Node* drawnPanel = engine::ui::Widget::find(drawn.get(), "MainPanel");
        // How far the panel's top comes down. With a drawn height of 1000 and the buttons' top at
        // 500, 1000 - 230 - 500 gives 270, which leaves a panel 730 high whose top is 230 above
        // the buttons.
        const float givenUp = mode < 2 ? 0 : drawnPanel->getContentSize().height - 230 - top;
        // In modes 0 and 1 the value is exactly 0 and passes against -1; in the others it must be
        // above 0, or the panel would not have been cut at all.
        EXPECT_GT(givenUp, mode < 2 ? -1 : 0);
        EXPECT_EQ(panel->getContentSize(),
                  (engine::Size{drawnPanel->getContentSize().width, drawnPanel->getContentSize().height - givenUp}));
        // These two hang from the top edge, so they move down by the same amount as the edge and
        // keep their x.
        for (const char* name : {"CloseButton", "TitleBG_1"})
            EXPECT_EQ(engine::ui::Widget::find(settings, name)->getPosition(),
                      engine::ui::Widget::find(drawn.get(), name)->getPosition() - engine::Vec2(0, givenUp))
                << name;
        settings->removeFromParent();
        // One step after the removal lets the game go on without the old dialog before the next
        // mode is opened.
        game.step();
    }
}

// On the publisher's channels the links give way to its login button, drawn with a picture the game has.
TEST_F(MenuDialogsTest, OnThePublishersChannelTheSettingsOfferItsLogin)
{
    Abs_MGF_GameModel* model = MGF_App::getInstance()->m_pModel.get();
    const int channel = model->m_nNetChannelID;
    model->m_nNetChannelID = GameSettingLayer::kFirstPublisherChannel;
    auto* settings = open<GameSettingLayer>("0");
    // Put back before the first check, so the later steps run on the usual channel. That the
    // publisher's button still shows means the layer made its choice while it was being opened.
    model->m_nNetChannelID = channel;
    EXPECT_TRUE(shows(settings, "PublisherButton"));
    // Its own green picture, hanging under the middle of the separator.
    const engine::Node* button = engine::ui::Widget::find(settings, "PublisherButton");
    const engine::Node* separator = engine::ui::Widget::find(settings, "SeparatorLine_1");
    EXPECT_EQ(button->getParent(), separator);
    EXPECT_EQ(button->getContentSize(), engine::Size(440, 128)) << "btn_green_3.png";
    // The position is in the separator's space, as the button is its child. At a height of 128 the
    // y value is -64.
    EXPECT_EQ(button->getPosition(),
              engine::Vec2(separator->getContentSize().width / 2, -button->getContentSize().height / 2));
    EXPECT_FALSE(shows(settings, "PrivacyButton"));
    EXPECT_FALSE(shows(settings, "TermsButton"));
}

// The two buttons of mode 2 act differently. The second one sends the notification with false and
// leaves the callback alone; the first one runs the callback and sends no such notification.
TEST_F(MenuDialogsTest, InPlayBothWaysOutFreeTheBoardAndTheFirstButtonAsksTheOpener)
{
    listen("notify_chessboard_enable_play");
    auto* settings = open<GameSettingLayer>("2");
    int asked = 0;
    settings->m_fnCallback = [&asked](engine::Object*) { ++asked; };
    game.tap("CustomButton_2");
    game.wait(1);
    EXPECT_EQ(heard, std::vector<std::string>{"notify_chessboard_enable_play false"});
    EXPECT_EQ(asked, 0);

    // Emptied so that the second half records what the first button causes and nothing from the
    // half before.
    heard.clear();
    settings = open<GameSettingLayer>("2");
    // The callback belongs to one dialog, so the newly opened one has to be given it again.
    settings->m_fnCallback = [&asked](engine::Object*) { ++asked; };
    game.tap("CustomButton_1");
    game.wait(1);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(MenuDialogsTest, TheSwitchesFlipTheStoredSettings)
{
    open<GameSettingLayer>("0");
    const bool effects = MGF_App::getInstance()->effect_isOn();
    game.tap("SoundButton");
    EXPECT_NE(MGF_App::getInstance()->effect_isOn(), effects);
    // The red line marks a setting that is off. The tap has just flipped the setting, so the line
    // shows exactly when effects were on before.
    EXPECT_EQ(shows("SoundRedLine"), effects);
    game.tap("MusicButton");
    // Unlike the effects check, this one presumes that music is on at the start, since a single
    // tap has to leave it off.
    EXPECT_FALSE(MGF_App::getInstance()->sound_isOn());
    EXPECT_TRUE(shows("MusicRedLine"));
}

TEST_F(MenuDialogsTest, PrivacyOpensTheTextPanelOnceTheSettingsHaveGone)
{
    open<GameSettingLayer>("0");
    game.tap("PrivacyButton");
    game.wait(1);
    // The settings must be gone by now, and the text panel must already be up in their place.
    EXPECT_EQ(game.find("SoundButton"), nullptr);
    EXPECT_EQ(textOf("TitleLabel"), "Privacy Policy");
    game.tap("CloseButton");
    game.wait(1);
    EXPECT_EQ(game.find("TitleLabel"), nullptr);

    open<TextPanel>("abc");
    // An unusable parameter still opens the panel, with an empty title; a missing label would have
    // read "(none)".
    EXPECT_EQ(textOf("TitleLabel"), "");
}

TEST_F(MenuDialogsTest, OneSocialNoticeAtATimeAndNoneKeptAwayByOneThatLeftWithItsScreen)
{
    AlertPanel::showAlertPanel(AlertType::Connected, screen, 1, nullptr);
    // Asked for while the first notice is up, so it is dropped and not queued: after the wait the
    // connected layers show and the network error's icon does not.
    AlertPanel::showAlertPanel(AlertType::NetworkError, screen, 1, nullptr);
    game.wait(1);
    EXPECT_FALSE(shows("IconLayer"));
    EXPECT_TRUE(shows("FBConnectLayers"));
    // The message: the connected text, at half its size on lines of 537.
    const engine::Label* message = first<AlertPanel>()->getMessage();
    ASSERT_NE(message, nullptr);
    EXPECT_FLOAT_EQ(message->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(message->getMaxLineWidth(), 537);
    EXPECT_EQ(message->getString(), GameUtils::localText("dlg_fb_connected", "tips"));

    // Removed without its close button being tapped, as happens when a screen leaves with the
    // notice on it.
    first<AlertPanel>()->removeFromParent();
    auto* holder = engine::Layer::create();
    screen->addChild(holder);
    AlertPanel::showAlertPanel(AlertType::NetworkError, holder, 1, nullptr);
    holder->removeFromParent();
    // The flag has to be down as soon as the parent goes, with no time passing, since the next
    // notice is asked for straight away.
    EXPECT_FALSE(GameHelper::getInstance()->m_bAlertPanelShown);
    int closed = 0;
    AlertPanel::showAlertPanel(AlertType::NetworkError, screen, 1, [&closed](engine::Object*) { ++closed; });
    game.wait(1);
    EXPECT_TRUE(shows("IconLayer"));
    game.tap("CloseButton");
    game.wait(1);
    // The callback runs once, on closing.
    EXPECT_EQ(closed, 1);
}

TEST_F(MenuDialogsTest, TheConnectPromptsPanelIsFBWithItsTipCentredInItsArea)
{
    auto* prompt = open<GameView_ConnectFB>("");
    ASSERT_NE(prompt->getPanel(), nullptr);
    EXPECT_EQ(prompt->getPanel()->getName(), "FB");
    const engine::Size view = prompt->getContentSize();
    // The panel's position is the middle of the prompt's own area: a prompt of 640 by 960 would
    // put it at 320, 480.
    EXPECT_EQ(prompt->getPanel()->getPosition(), (engine::Vec2{view.width / 2, view.height / 2}));
    auto* tip = dynamic_cast<engine::ui::Text*>(engine::ui::Widget::find(prompt, "txt_1"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getContentSize(), (engine::Size{620, 400}));
    // The area of 620 by 400 is the size before scaling; at 0.9 the tip covers 558 by 360.
    EXPECT_FLOAT_EQ(tip->getScale(), 0.9f);
    EXPECT_EQ(tip->getString(), GameUtils::localText("dlg_fb_tips", "tips_1"));
}

TEST_F(MenuDialogsTest, TheReviewRewardIsPaidOnce)
{
    GameData* data = GameData::getInstance();
    // Cleared so that the reward is still to be had, whatever the stored data says.
    data->commentRewardGot = false;
    const int before = data->GetUserData()->money;
    for (int i = 0; i < 2; ++i) {
        RatePanel::showRatePanel();
        // The repeated call must not put up a second panel: one tap on the button later leaves no
        // RateButton to be found.
        RatePanel::showRatePanel();
        game.wait(1);
        ASSERT_TRUE(game.tap("RateButton"));
        game.wait(1);
        EXPECT_EQ(game.find("RateButton"), nullptr);
    }
    // Payment on both rounds would have added 20.
    EXPECT_EQ(data->GetUserData()->money, before + 10) << "ten diamonds, once";
}

} // namespace
