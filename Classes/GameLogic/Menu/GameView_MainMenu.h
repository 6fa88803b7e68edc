#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/net/PackageUpdater.h"

#include <string>
#include <vector>

class GameAssetsManager;

namespace engine {
class Armature;
class Label;
class Sprite;
namespace ui {
class LoadingBar;
class Widget;
} // namespace ui
} // namespace engine

/// The first screen. Opened with a parameter it is the loading screen: it tests the back-end's host, reads the
/// remote configuration, may stop for a forced update or an account transfer, applies a waiting resource package
/// and hands over to the logic's loading, its bar moving all the while; once loading is over it turns into the
/// menu. Opened without one, it is the menu at once: Play, the social button, the settings and the exit question.
class GameView_MainMenu : public Abs_MGF_UI_View, public engine::PackageUpdaterDelegate
{
public:
    /// How long the host and the back-end may keep the start waiting before it goes on without them.
    static constexpr float kStartAnswerTimeout = 6.0f;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    /// The process's one package updater, made on first use with the addresses known then.
    static GameAssetsManager* getAssetsManager(GameView_MainMenu* delegate);

    explicit GameView_MainMenu(const std::string& param);
    ~GameView_MainMenu() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    void doCommand(const std::string& command, const std::vector<std::string>& args) override;

    void onError(int code) override;
    void onProgress(int percent) override;
    void onSuccess() override;

    // The start-up chain.
    void doUpdateRes();
    void reset();
    void testHostName(const std::string& func, const std::string& reply);
    void onRet_getRemoteURL(bool ok, const std::string& body);
    void doNextLogic(int result);

    void updateLoadingBarProgress(float percent, bool smooth);
    float getLoadingPercent() const { return m_fBarPercent; }
    bool isLoading() const { return m_bLoading; }
    engine::Armature* getCharacter() const { return m_pCharacter; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::Sprite* getTitle() const { return m_pTitle; }
    void refreshSocialServieState(bool connected);

private:
    void buildScenery();
    void playCharacter();
    void buildLoadingBar();
    void updateTips(float dt);
    void refreshLoadingState();
    void initButtonLayer();
    void configurePanel();
    void addSettingsButton();
    void fbConnectCallBack(const std::string& payload);
    void fbDisconnectCallBack(const std::string& payload);
    void resetSpritePosition(bool portrait);
    /// Reads the switches of the reply into the player data; false when an account transfer takes over.
    bool readRemoteConfig(const std::string& body);
    void showExitQuestion();
    static void forgetDelegate(GameView_MainMenu* menu);

    bool m_bLoading = false;
    float m_fBarTarget = 0;
    float m_fBarStep = 0.1f;
    float m_fBarPercent = 0;
    /// The chain takes one answer from the host and one reply from the back-end, and then no more.
    bool m_bWaitingHost = false;
    bool m_bWaitingReply = false;
    bool m_bReplyTaken = false;
    std::string m_strZipUrl;
    std::string m_strConfigUrl;

    engine::Sprite* m_pBackground = nullptr;
    engine::Sprite* m_pTitle = nullptr;
    engine::Sprite* m_pPicture1 = nullptr;
    engine::Sprite* m_pPicture2 = nullptr;
    /// The hen by the windmill: still while loading, busy once the menu is up.
    engine::Armature* m_pCharacter = nullptr;
    engine::ui::Widget* m_pBarContainer = nullptr;
    engine::ui::LoadingBar* m_pLoadingBar = nullptr;
    engine::Label* m_pTipLabel = nullptr;
    engine::ui::Widget* m_pButtonLayer = nullptr;
    engine::ui::Widget* m_pSettingsButton = nullptr;
    float m_fPlayScale = 1.0f;
};
