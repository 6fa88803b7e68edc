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
    UserData& user() { return *GameData::getInstance()->GetUserData(); }
    int now() const { return static_cast<int>(engine::clock::seconds()); }

    /// A bar on the screen, with the record as it is now.
    TopMenu* show()
    {
        TopMenu* bar = TopMenu::create();
        EXPECT_NE(bar, nullptr);
        screen()->addChild(bar, 3);
        advance(0.6f);
        return bar;
    }
    /// Frames and the clock of the day move on together.
    void pass(float seconds)
    {
        engine::clock::advance(seconds);
        advance(seconds);
    }
    void click(TopMenu* bar, TopMenu::ButtonTag tag) { bar->buttonCallback(bar->getButton(tag)); }
};

TEST_F(TopMenuTest, CountdownTextIsMinutesAndSeconds)
{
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
    pass(5);
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:00");

    // Past the time the player data has not yet added the life: the count is refreshed, the text kept.
    user().lifeRecoverTime = now() - 1;
    user().lives = 4;
    pass(1.1f);
    EXPECT_EQ(bar->getLifeLabel()->getString(), "4");
    EXPECT_EQ(bar->getLifeTimeLabel()->getString(), "01:00");

    user().lives = 5;
    app().postNotify("notify_life_change", "5", true);
    EXPECT_FALSE(bar->getButton(TopMenu::kLifeTag)->isVisible());
    EXPECT_EQ(bar->getLifeTime(), 0);
}

TEST_F(TopMenuTest, MissingLivesNeverReadFull)
{
    app().m_pModel->addStringRes("dlg_top_info", "tips", "Full");
    // Lives missing before the player data has set the next life's time.
    user().lives = 4;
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
    TopMenu* bar = show();
    user().money = 36;
    user().bean = 2475;
    app().postNotify("notify_money_change", "999", true);
    app().postNotify("notify_bean_change", "999", true);
    EXPECT_EQ(bar->getDiamondObj()->getString(), "36");
    EXPECT_EQ(bar->getBeanObj()->getString(), "2475");

    // Off the screen the bar listens to nothing.
    const engine::Ptr<TopMenu> kept = bar;
    bar->removeFromParent();
    user().money = 1;
    app().postNotify("notify_money_change", "1", true);
    EXPECT_EQ(bar->getDiamondObj()->getString(), "36");
}

TEST_F(TopMenuTest, PlusButtonsOpenTheShopsBesideTheBar)
{
    TopMenu* bar = show();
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

TEST_F(TopMenuTest, FiguresAndButtonsEachKeepTheirOwnRoom)
{
    // The pictures at the sizes they ship at.
    for (auto [frame, size] : {std::pair{"xin.png", engine::Size{80, 76}},
                               {"bean.png", {100, 100}},
                               {"diamond_1.png", {80, 70}},
                               {"btn_plus.png", {64, 68}}})
        addFrame(frame, size);
    struct Case
    {
        const char* language;
        int beans, diamonds;
        const char* full;
    };
    for (const Case& c : {Case{"en", 2475, 36, ""}, Case{"en", 99999999, 9999999, ""},
                          Case{"ko", 123456789, 1234567, ""}, Case{"en", 10, 10, "Lives are full again"}}) {
        app().m_pModel->setLocalLang(c.language);
        app().m_pModel->addStringRes("dlg_top_info", "tips", c.full);
        const bool counting = *c.full == 0;
        user().lives = counting ? 3 : 5;
        user().lifeRecoverTime = now() + 3599;
        user().bean = c.beans;
        user().money = c.diamonds;
        TopMenu* bar = show();
        if (counting)
            EXPECT_TRUE(bar->getButton(TopMenu::kLifeTag)->isVisible());

        // Everything but the plank and the lives count, which is drawn over its heart on purpose.
        std::vector<engine::Rect> boxes;
        for (const auto& child : bar->getChildren())
            if (child->getLocalZOrder() >= 0 && child.get() != bar->getLifeLabel() && child->isVisible() &&
                child->getContentSize().width < bar->getContentSize().width)
                boxes.push_back(child->getBoundingBox());
        ASSERT_EQ(boxes.size(), counting ? 9u : 8u) << c.beans;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].minX(), 0) << c.beans << " " << i;
            EXPECT_LE(boxes[i].maxX(), bar->getContentSize().width) << c.beans << " " << i;
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << c.beans << " " << c.language << ": " << i << "/" << j;
        }
        bar->removeFromParent();
    }
}

} // namespace
