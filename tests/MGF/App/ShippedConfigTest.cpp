#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Ptr.h"
#include "engine/io/FileUtils.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

// The configuration and strings the game ships with, read as the game reads them at launch.
TEST(ShippedConfigTest, TheFrameworkConfigurationAndTheEnglishStringsLoad)
{
    test::WritableFolder folder;
    engine::files::setSearchPaths({(test::sourceFolder() / "resources/game").string()});
    auto model = engine::make<Abs_MGF_GameModel>();
    ASSERT_TRUE(model->onMgfCfg("mgf.cfg"));
    // A square that holds a whole dialog in portrait, and shrinks it only a little in landscape.
    EXPECT_EQ(model->m_nDesignWidth, 1366);
    EXPECT_EQ(model->m_nDesignHeight, 1366);
    EXPECT_FALSE(model->m_bDebug);
    EXPECT_EQ(model->m_strSoundExt, ".ogg");
    EXPECT_EQ(model->m_strEffectExt, ".ogg");
    EXPECT_EQ(model->m_nNetChannelID, 0);

    model->loadGameCfg(720, 1280);
    EXPECT_EQ(model->getLocalLang(), "en");
    EXPECT_EQ(model->getStringRes("alert", "title", ""), "Notice");
    EXPECT_EQ(model->getStringRes("dlg_quitlevel", "btn_yes", ""), "OK");
}
