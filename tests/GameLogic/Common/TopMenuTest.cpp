#include "GameLogic/Common/TopMenu.h"

#include "GameLogic/Common/buttonAni.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/text/Label.h"
#include "tests/GameLogic/Common/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class TopMenuTest : public test::ScreenFixture
{
protected:
    // Writing through this reference changes the record the bar reads, but the labels follow only
    // at the bar's next refresh or notification.
    UserData& user() { return *GameData::getInstance()->GetUserData(); }
    // Whole seconds, the unit of lifeRecoverTime; the fixture's start of 1767225600 still fits a
    // 32-bit int.
    int now() const { return static_cast<int>(engine::clock::seconds()); }

    /// A bar on the screen, with the record as it is now.
    TopMenu* show()
    {
        TopMenu* bar = TopMenu::create();
        // EXPECT and not ASSERT, because a fatal check returns without a value and cannot stand in
        // a function that returns one.
        EXPECT_NE(bar, nullptr);
        screen()->addChild(bar, 3);
        // Only frames move here, so a wait set before the call keeps its full length: 65 seconds
        // ahead still reads 01:05.
        advance(0.6f);
        return bar;
    }
    /// Frames and the clock of the day move on together.
    void pass(float seconds)
    {
        engine::clock::advance(seconds);
        advance(seconds);
    }
    // No touch is involved, so even a hidden button can be clicked and the callback itself has to
    // refuse.
    void click(TopMenu* bar, TopMenu::ButtonTag tag) { bar->buttonCallback(bar->getButton(tag)); }
};

TEST_F(TopMenuTest, CountdownTextIsMinutesAndSeconds)
{
    // Minutes are not carried over into hours: 3725 is 62 * 60 + 5, hence 62:05.
    for (auto [seconds, text] : {std::pair{0, "00:00"}, {59, "00:59"}, {605, "10:05"}, {3725, "62:05"}})
        EXPECT_EQ(TopMenu::getTimeStr(seconds), text) << seconds;
}

TEST_F(TopMenuTest, FullLivesShowTheFullTextAndNoPlusForLives)
{
    user().lives = 5;
    app().m_pModel->addStringRes("dlg_top_info", "tips", "Full");
    TopMenu* bar = show();
    EXPECT_EQ(bar->getLifeLabel()->getString(), "5");
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "Full");
    EXPECT_FALSE(bar->getButton(TopMenu::kLifeTag)->isVisible());
    // Two seconds of frames give the countdown its chance to run, and it must not write a time
    // over the full text.
    advance(2);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "Full");
}

TEST_F(TopMenuTest, MissingLivesCountDownAndComeBackFull)
{
    user().lives = 3;
    user().lifeRecoverTime = now() + 65;
    TopMenu* bar = show();
    EXPECT_TRUE(bar->getButton(TopMenu::kLifeTag)->isVisible());
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:05");
    // Of the 65 seconds 60 are left, shown as 01:00.
    pass(5);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:00");

    // Past the time the player data has not yet added the life: the count is refreshed, the text kept.
    user().lifeRecoverTime = now() - 1;
    user().lives = 4;
    // A little over one second, so that a refresh made once a second falls within it.
    pass(1.1f);
    EXPECT_EQ(bar->getLifeLabel()->getString(), "4");
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:00");

    user().lives = 5;
    // No frame passes before the checks, so the bar must have taken in the fifth life when this
    // call returns.
    app().postNotify("notify_life_change", "5", true);
    EXPECT_FALSE(bar->getButton(TopMenu::kLifeTag)->isVisible());
    EXPECT_EQ(bar->getLifeTime(), 0);
}

TEST_F(TopMenuTest, MissingLivesNeverReadFull)
{
    // Gives the full text a value of its own, so that a bar wrongly showing it while lives are
    // missing fails the comparisons.
    app().m_pModel->addStringRes("dlg_top_info", "tips", "Full");
    // Lives missing before the player data has set the next life's time.
    user().lives = 4;
    // Zero lies long before now, so the time left would be negative; the label has to stop at
    // 00:00.
    user().lifeRecoverTime = 0;
    TopMenu* bar = show();
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "00:00");
    pass(2);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "00:00");

    // A life spent from full shows its wait at once, not a second later.
    user().lives = 5;
    app().postNotify("notify_life_change", "5", true);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "Full");
    user().lives = 4;
    user().lifeRecoverTime = now() + 90;
    app().postNotify("notify_life_change", "4", true);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:30");
}

TEST_F(TopMenuTest, AmountsComeFromTheRecordNotTheNotification)
{
    // The bar is made before the amounts change, so the new figures reach it through the
    // notifications, whose 999 differs from the record and tells the two sources apart.
    TopMenu* bar = show();
    user().money = 36;
    user().bean = 2475;
    app().postNotify("notify_money_change", "999", true);
    app().postNotify("notify_bean_change", "999", true);
    EXPECT_EQ(bar->getDiamondObj()->getString(), "36");
    EXPECT_EQ(bar->getBeanObj()->getString(), "2475");

    // Off the screen the bar listens to nothing.
    const engine::Ptr<TopMenu> kept = bar;
    // The reference held above keeps the bar alive without a parent, so its label can still be
    // read.
    bar->removeFromParent();
    user().money = 1;
    app().postNotify("notify_money_change", "1", true);
    EXPECT_EQ(bar->getDiamondObj()->getString(), "36");
}

TEST_F(TopMenuTest, PlusButtonsOpenTheShopsBesideTheBar)
{
    TopMenu* bar = show();
    // This flag decides what the diamond plus opens: the first-purchase dialog while it is false,
    // the market with parameter 1 once it is true.
    GameData::getInstance()->firstPurchaseDone = false;
    click(bar, TopMenu::kDiamondTag);
    GameData::getInstance()->firstPurchaseDone = true;
    click(bar, TopMenu::kDiamondTag);
    click(bar, TopMenu::kBeanTag);
    click(bar, TopMenu::kLifeTag);
    EXPECT_THAT(opened(), ElementsAre("GameView_FirstBuy_Velmora()", "GameView_Market(1)", "GameView_Market(0)",
                                      "GameView_BuyLifes()"));
    // Next to the bar, in the same parent: four dialogs and the bar.
    EXPECT_EQ(screen()->getChildrenCount(), 5u);
}

TEST_F(TopMenuTest, SwitchedOffTheButtonsHideAndDoNothing)
{
    // With lives missing the lives button would otherwise be visible, so finding it hidden below
    // is the work of the switch.
    user().lives = 2;
    user().lifeRecoverTime = now() + 100;
    TopMenu* bar = show();
    bar->setMenuTouchEnable(false);
    for (auto tag : {TopMenu::kLifeTag, TopMenu::kBeanTag, TopMenu::kDiamondTag}) {
        EXPECT_FALSE(bar->getButton(tag)->isVisible()) << tag;
        click(bar, tag);
    }
    EXPECT_TRUE(opened().empty());
    // Switched on again, the lives button waits for the countdown to show it.
    bar->setMenuTouchEnable(true);
    EXPECT_TRUE(bar->getButton(TopMenu::kBeanTag)->isVisible());
    EXPECT_FALSE(bar->getButton(TopMenu::kLifeTag)->isVisible());
}

TEST_F(TopMenuTest, FiguresAndButtonsStandWhereTheBarPutsThem)
{
    for (auto [frame, size] : {std::pair{"xin.png", engine::Size{80, 76}},
                               {"bean.png", {100, 100}},
                               {"diamond_1.png", {80, 70}},
                               {"btn_plus.png", {64, 68}}})
        addFrame(frame, size);
    // Missing lives bring out the countdown and the lives button; 754 seconds is 12 * 60 + 34,
    // read below as 12:34.
    user().lives = 3;
    user().lifeRecoverTime = now() + 754;
    user().bean = 99999;
    user().money = 99999;
    for (const char* language : {"en", "ko"}) {
        SCOPED_TRACE(language);
        app().m_pModel->setLocalLang(language);
        const bool ko = std::string(language) == "ko";
        TopMenu* bar = show();
        const float w = bar->getContentSize().width, h = bar->getContentSize().height;
        struct Placed
        {
            const engine::Node* node;
            float x, y, scale;
        };
        // Korean shrinks the labels further, the stocks to 1.3 * 0.8 = 1.04 and the lives to 0.8 *
        // 0.6 = 0.48, and moves the countdown 20 to the right. The buttons are the same in both
        // languages.
        const Placed placed[] = {
            {bar->getLifeLabel(), 145, h / 2 + 15, ko ? 0.8f * 0.6f : 0.8f},
            {bar->getLifeTimeLabel(), ko ? 258.f : 238.f, h / 2 + 12, ko ? 1.2f * 0.8f : 1.2f},
            {bar->getBeanObj(), 514, h / 2 + 12, ko ? 1.3f * 0.8f : 1.3f},
            {bar->getDiamondObj(), 785, h / 2 + 12, ko ? 1.3f * 0.8f : 1.3f},
            {bar->getButton(TopMenu::kLifeTag), 338, h / 2 + 12, 0.5f},
            {bar->getButton(TopMenu::kBeanTag), w / 2 + 106, h / 2 + 12, 0.8f},
            {bar->getButton(TopMenu::kDiamondTag), w - 160, h / 2 + 12, 0.8f},
        };
        for (const Placed& p : placed) {
            EXPECT_EQ(p.node->getPosition(), engine::Vec2(p.x, p.y)) << p.x;
            // A plus button breathes about its own scale.
            const auto* button = dynamic_cast<const buttonAni*>(p.node);
            EXPECT_FLOAT_EQ(button ? button->getBaseScale() : p.node->getScaleX(), p.scale) << p.x;
        }
        EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "12:34");
        // A large stock keeps its size: the bar is drawn so that the plus stands past it.
        const engine::Rect beans = bar->getBeanObj()->getBoundingBox(),
                           diamonds = bar->getDiamondObj()->getBoundingBox();
        EXPECT_LT(beans.maxX(), bar->getButton(TopMenu::kBeanTag)->getBoundingBox().minX());
        EXPECT_LT(diamonds.maxX(), bar->getButton(TopMenu::kDiamondTag)->getBoundingBox().minX());
        bar->removeFromParent();
    }
    // The loop ends in Korean, so the model is put back to English.
    app().m_pModel->setLocalLang("en");
}

} // namespace
