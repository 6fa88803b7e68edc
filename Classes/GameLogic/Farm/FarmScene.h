#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>
#include <string>
#include <vector>

class FarmPlant;
struct Plant;
class GameView_Cloud;
class GameView_Harvest;
class GameWidget_Avatar;
namespace engine {
class Label;
class LayerColor;
class NineSliceSprite;
class Sprite;
namespace ui {
class Button;
class ImageView;
class Widget;
} // namespace ui
} // namespace engine

/// The farm: eight plots on which the player sows, speeds plants up with water and sun, and harvests; and the
/// friends' farms, visited behind a curtain of clouds, from which ripe fruit can be taken.
///
/// The screen keeps no farm of its own. The player data holds the farm on show and sends every request; the screen
/// asks, and draws again when the player data tells of the reply.
class FarmScene : public Abs_MGF_UI_View
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit FarmScene(const std::string& param);
    ~FarmScene() override;
    bool init() override;
    void onEnter() override;
    void update(float) override {}
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    engine::Rect getGuideRect(const std::string& key) override;

    /// Draws every plot of the farm on show again.
    void loadFarmData();
    void clearCacheData();
    FarmPlant* createNewPlant(const Plant* plot);
    void selectPlant(FarmPlant* plant);
    void clearSelect();
    void showBottomPanel(bool show);
    void sowButtonPressed();
    void speedUpButtonPressed();
    FarmPlant* getFarmPlantByPlantId(int plantId) const;
    /// Closes the clouds and asks for that player's farm; an empty name asks for nothing and brings no clouds.
    void visitFriendFarm(const std::string& userName);
    void buyDiamonCallBack(engine::Node* sender);
    void showSettingPanel();
    /// The one-second tick of every plant.
    void tickPlants(float dt);

    void farmDataCallBack(const std::string& param);
    void startPlantCallBack(const std::string& param);
    void useNurimentCallBack(const std::string& param);
    void harvestCallBack(const std::string& param);
    void stealCallBack(const std::string& param);
    void farmErrorCallBack(const std::string& param);
    void refreshResourceData(const std::string& param);
    void overWriteData(const std::string& param);
    void gameResume(const std::string& param);

    int getSelectedPlantId() const { return m_nSelectedPlantId; }
    bool isMyFarm() const { return m_bFarmIsMine; }
    const std::string& getOwnerUserName() const { return m_strOwnerUserName; }
    const std::vector<engine::ui::Button*>& getLandButtons() const { return m_vLandButtons; }
    const std::vector<FarmPlant*>& getPlants() const { return m_vPlants; }
    GameView_Cloud* getCloud() const { return m_pCloud; }
    engine::ui::Widget* getTopBar() const { return m_pTopBar; }
    engine::ui::Widget* getBottomPanel() const { return m_pBottomPanel; }
    engine::ui::Widget* getLandContainer() const { return m_pLandContainer; }
    engine::ui::Button* getFriendsButton() const { return m_pFriendsButton; }
    engine::ui::Button* getHomeButton() const { return m_pHomeButton; }
    engine::ui::Button* getQuitButton() const { return m_pQuitButton; }
    engine::ui::ImageView* getBackground() const { return m_pBackground; }
    engine::LayerColor* getFriendInfo() const { return m_pFriendInfo; }
    engine::Label* getFriendName() const { return m_pFriendName; }
    GameWidget_Avatar* getFriendPicture() const { return m_pFriendPicture; }

    static constexpr engine::Size kPlantSize{217, 152};
    static constexpr const char* kSheet = "ui_farm.plist";
    static constexpr const char* kSheetTexture = "ui_farm.png";

private:
    // Building (FarmScene_Layout.cpp)
    void addBackground();
    void addGrass();
    void addPanels();
    void addTopBar(engine::ui::Widget* root);
    void addBottomPanel(engine::ui::Widget* root);
    void addScreenButtons();
    engine::ui::Button* addScreenButton(const char* frame, void (FarmScene::*action)());
    void translateButton(const char* button, const char* title, const char* key);
    void addFriendInfo();
    void placePanels(float width, float height);
    void placeButtons(float width, float height);
    engine::ui::Widget* inTopBar(const char* name) const;
    engine::ui::Widget* inBottomPanel(const char* name) const;

    // Plots (FarmScene_Plots.cpp)
    void showOwner();
    void addPlot(const Plant* plot, int index);
    /// True when the guide started.
    bool startGuide(int guideId);
    /// The farm's tutorial from the guide that the first plot, as it stands, calls for.
    void goOnWithGuides(const Plant& first);
    void onPlantTapped(FarmPlant* plant);
    void stealSelected();
    /// The selected plant's water and sun needs, in the bottom panel.
    void showNeeds();
    void openFriends();
    void goHome();
    void quit();
    void openShortfall(int plantId, int water, int sun);
    /// A harvest list of what a harvest or a theft gave.
    GameView_Harvest* makeHarvestList(int beans, int diamonds, int tool);
    void closeCloud();
    void later(float seconds, std::function<void()> step);

    bool m_bFarmIsMine = true;
    int m_nSelectedPlantId = -1;
    std::string m_strOwnerUserName;
    std::vector<engine::ui::Button*> m_vLandButtons;
    std::vector<FarmPlant*> m_vPlants;
    GameView_Cloud* m_pCloud = nullptr;
    engine::ui::ImageView* m_pBackground = nullptr;
    engine::ui::Widget* m_pTopBar = nullptr;
    engine::ui::Widget* m_pBottomPanel = nullptr;
    engine::ui::Widget* m_pLandContainer = nullptr;
    engine::ui::Button* m_pFriendsButton = nullptr;
    engine::ui::Button* m_pHomeButton = nullptr;
    engine::ui::Button* m_pQuitButton = nullptr;
    engine::LayerColor* m_pFriendInfo = nullptr;
    GameWidget_Avatar* m_pFriendPicture = nullptr;
    engine::Label* m_pFriendName = nullptr;
    engine::NineSliceSprite* m_pFriendNameBack = nullptr;
};
