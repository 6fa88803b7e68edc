// The loading screen's tips, measured as the pictures' check measures them. The tip is drawn at random, so the
// pictures see one of each language's tips at best: here every tip of every language is shown in turn.

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/shots/TextFit.h"
#include "tests/support/GameHarness.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// The tip hangs 80 below the bar, which stands only 160 above the foot of a landscape screen: a tip that wraps
// onto a second line runs off the screen, so every tip must read on one line in both orientations.
TEST(LoadingTipsTest, EveryTipOfEveryLanguageStaysOnTheScreenInBothOrientations)
{
    for (const char* locale :
         {"en_US", "de_DE", "es_ES", "pt_BR", "vi_VN", "th_TH", "ja_JP", "ko_KR", "zh_CN", "zh_TW"})
        for (const engine::Size frame : {engine::Size{960, 540}, engine::Size{540, 960}}) {
            SCOPED_TRACE(testing::Message() << locale << ", " << frame.width << "x" << frame.height);
            test::GameHarness game({.frameSize = frame, .locale = locale});
            ASSERT_TRUE(game.isRunning());
            game.step();
            auto* tip = dynamic_cast<engine::Label*>(game.find("TipLabel"));
            ASSERT_NE(tip, nullptr);
            const std::vector<std::string>& tips =
                MGF_App::getInstance()->m_pModel->m_mapStringRes.at("view_mainmenutips_loading");
            ASSERT_GT(tips.size(), 1u) << "a tip of its own for each moment of the start";
            const engine::Director& director = engine::Director::instance();
            const engine::Rect screen{director.getVisibleOrigin(), director.getVisibleSize()};
            for (const std::string& text : tips) {
                tip->setString(text);
                EXPECT_THAT(shots::misfits(tip->getParent(), screen), testing::IsEmpty()) << text;
            }
        }
}

} // namespace
