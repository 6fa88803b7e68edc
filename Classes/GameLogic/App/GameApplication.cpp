#include "GameLogic/App/GameApplication.h"

#include "GameLogic/App/GameAds.h"
#include "GameLogic/App/GameBoardHost.h"
#include "GameLogic/App/GameLogic.h"
#include "GameLogic/App/GameWaitingDialog.h"
#include "GameLogic/App/PlayerDataWiring.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Menu/RatePanel.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/scene/Director.h"
#include "engine/text/FontTable.h"
#include "engine/ui/LayoutReader.h"
#include "network/BaseDefine.h"
#include "network/CustomNet.h"
#include "network/NetManager.h"
#include "platform/SDKManager.h"
#include "platform/SDKRatePanel.h"

namespace tillerhaven {

namespace {

/// The host's request for a rating, answered with the game's own prompt.
class RatePrompt : public SDKRatePanel
{
public:
    void showRatePanel() override { RatePanel::showRatePanel(); }
};

/// The upward reaches of the lower layers, pointed at the objects that answer them.
void installHooks(GameModel& model)
{
    model.setHooks({
        .fontChosen =
            [](const std::string& font, const std::string& language) {
                GameUtils::m_s_strDefaultTTF = font;
                engine::ui::LayoutReader::setDefaultFontName(font);
                // Whatever font a label names, a language with faces of its own draws in them.
                engine::FontTable::instance().setLanguage(language);
            },
        .mapIdOfBoss =
            [](int boss) { return GameLogic::csp_instance ? GameLogic::csp_instance->getMapIDByBossID(boss) : 0; },
    });
    static RatePrompt ratePrompt;
    SDKManager::getInstance()->setRatePanel(&ratePrompt);
    static GameBoardHost boardHost;
    BoardHost::install(&boardHost);
    static GameWaitingDialog waitingDialog;
    WaitingDialog::install(&waitingDialog);
    GameUtils::setAdServices(std::make_unique<GameAds>());
}

} // namespace

GameApplication::GameApplication()
{
    // The framework reads the sound switches before anything else is made.
    MGF_App::getInstance();
}

GameApplication::~GameApplication()
{
    // The host may start the game again in this process: the next game begins with its own player data. The
    // screens go first, since they may still read this game's.
    MGF_App::releaseInstance();
    unwirePlayerData();
}

bool GameApplication::onLaunched(engine::Application&)
{
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize({g_fMaxDesignedDimension, g_fMaxDesignedDimension},
                                     engine::ResolutionPolicy::FixedWidth);
    // What the launch loads one picture after another decodes side by side in the background meanwhile.
    GameLogic::prefetchLaunchPictures();
    auto logic = std::make_unique<GameLogic>();
    engine::Ptr<GameModel> model = engine::make<GameModel>();
    installHooks(*model);
    const engine::Size frame = director.getFrameSize();
    model->loadGameCfg(static_cast<int>(frame.width), static_cast<int>(frame.height));
    model->prefetchLanguageSheets();
    model->onLoadGameRecord();
    MGF_App* app = MGF_App::getInstance();
    app->setModel(model.get());
    // The senders outlive a game; this one may have another channel and back-end than the last in this process.
    NetManager::getInstance()->useChannel(BaseDefine::getNetChannelID());
    CustomNet::getInstance()->useChannel(BaseDefine::getNetChannelID());
    // The player data reads the channel from the model when it is first made.
    wirePlayerData();
    if (!app->startWithLogic(logic.release()))
        return false;
    if (GameLogic::csp_instance)
        GameLogic::csp_instance->prefetchResources();
    SDKManager::getInstance()->removeLocalNofification();
    return true;
}

void GameApplication::onResized(engine::Size pixels)
{
    MGF_App::getInstance()->onChangeScreenSize(static_cast<int>(pixels.width), static_cast<int>(pixels.height), true,
                                               nullptr);
}

void GameApplication::onBackground()
{
    SDKManager::getInstance()->addLocalNotification();
    MGF_App::getInstance()->onPause();
}

void GameApplication::onForeground()
{
    SDKManager::getInstance()->removeLocalNofification();
    MGF_App::getInstance()->onResume();
}

} // namespace tillerhaven
