// The first-purchase offer's paper, measured as the pictures' check measures it, in each edition that draws its
// prices at sizes of their own.

#include "GameLogic/Menu/GameView_MainMenu.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/shots/TextFit.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

namespace {

// Thai outside the baht edition shows the dollar prices at twice the compact languages' sizes and the old one larger
// still; the baht edition keeps the layout's sizes with a coin before each price. One paper holds every one of them:
// each text on it, none over another, the stroke across the old price.
TEST(FirstPurchaseOfferTest, ThePaperHoldsThePricesOfEveryEdition)
{
    struct Case
    {
        int channel;
        const char* locale;
    };
    for (const Case& c : {Case{0, "th_TH"}, Case{100, "th_TH"}, Case{0, "vi_VN"}, Case{0, "en_US"}, Case{100, "de_DE"}})
        for (const engine::Size frame : {engine::Size{540, 960}, engine::Size{960, 540}}) {
            SCOPED_TRACE(testing::Message()
                         << c.locale << " on channel " << c.channel << ", " << frame.width << "x" << frame.height);
            test::GameHarness game({.frameSize = frame, .locale = c.locale});
            ASSERT_TRUE(game.isRunning());
            game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
            engine::SpriteFrameCache::instance().addSpriteFramesWithFile("shop.plist");
            MGF_App::getInstance()->m_pModel->m_nNetChannelID = c.channel;
            Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::createView("GameView_FirstBuy_Velmora", "");
            ASSERT_NE(offer, nullptr);
            engine::Director::instance().getRunningScene()->addChild(offer, 1);
            game.wait(1);
            const engine::Director& director = engine::Director::instance();
            EXPECT_THAT(shots::misfits(offer, {director.getVisibleOrigin(), director.getVisibleSize()}),
                        testing::IsEmpty());
        }
}

} // namespace
