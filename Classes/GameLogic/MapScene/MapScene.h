#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class GameWidget_Avatar;
class ImageSprite;
class TopMenu;
class buttonSprite;
namespace engine {
class Sprite;
struct Touch;
class Event;
class Label;
namespace ui {
class Button;
class ScrollView;
} // namespace ui
} // namespace engine

/// The level map, the home screen between levels: a tall farm country that scrolls vertically, one point per level,
/// boss level and road block, and the player's marker on the furthest point reached. Where the player left it,
/// and whether a newly reached point still has to be played in, live in the player data.
class MapScene : public Abs_MGF_UI_View, public engine::ui::ScrollViewDelegate
{
public:
    explicit MapScene(const std::string& parameter);
    ~MapScene() override;
    static Abs_MGF_UI_View* createMe(const std::string& parameter);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    /// The map on screen, or null.
    static MapScene* getInstace();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    engine::Rect getGuideRect(const std::string& key) override;
    /// "setUnlockPos": the tutorial's continue button; the map moves on to the newly unlocked level.
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override;

    void scrollViewDidScroll(engine::ui::ScrollView* view) override;
    void scrollViewDidZoom(engine::ui::ScrollView*) override {}
    virtual void scrollViewMoveOver(engine::ui::ScrollView*) {}

    void update(float dt) override;
    void playAni_rndScale();
    void resetPose(int width, int height);

    // Touch
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    /// The id of the point under a screen location; -1 for none.
    int getChoiceIndex(engine::Vec2 location) const;
    void choiceLevel(engine::Node* sender, int pointId);
    static std::string inttostr(int value);

    // Progress
    void setAniVibsible(bool show);
    void setAniPos(engine::Vec2 at);
    engine::Node* getSelectAni(bool boss) const { return boss ? m_pSelectAni2 : m_pSelectAni; }
    engine::Node* getBlockParticle() const { return m_pBlockParticle; }
    void setUnlockPos();
    void resetUnlockPos();
    void moveSprite(float dt);
    void unLockTrue();
    void clickContinue();
    /// The guide to the farm, when it is due; true when it started.
    bool showFarmGuide();
    /// Whether the farm's tutorial waits unfinished, with neither the farm nor the way there shown in this run.
    bool farmTutorialLeft() const;
    /// Whether the guide to the farm may still come on this map.
    bool farmGuideDue() const;

    // Buttons and what the map hears while it is on the screen
    void buttonCallback(engine::Node* sender);
    void updateFarm(bool ok, bool ripe);
    void showFirstBuy();
    void showAd();
    void messageCallBack(const std::string& payload);
    void messageBlockCallBack(const std::string& payload);
    void messageFarmDataCallBack(const std::string& payload);
    void messageFarmStateCallBack(const std::string& payload);
    void messageAdsCallBack(const std::string& payload);
    void messageHideAdsCallBack(const std::string& payload);
    void showBar(const std::string& payload = "");
    void hideBar(const std::string& payload = "");
    void firstRecharge(const std::string& payload);
    void buyBean(const std::string& payload);
    void overWriteData(const std::string& payload);
    void getAdGift(const std::string& payload);

    /// Bottom-bar button tags.
    enum BottomTag
    {
        kFriendsTag = 1,
        kMailTag = 2,
        kSendLivesTag = 4,
    };
    engine::Node* getBottomBar() const { return m_pBottomBar; }
    engine::Node* getSideButton(const std::string& name) const;
    engine::Node* getMailBadge() const { return m_pMailBadge; }
    engine::Node* getFarmBadge() const { return m_pFarmBadge; }
    engine::Node* getFarmGlow() const { return m_pFarmGlow; }

    // Friends' pictures
    void addImageSprite();
    void selImageSprite(engine::Vec2 location);
    void fbConnectCallBack(const std::string& payload);
    void getFriendCallBack(const std::string& payload);
    const std::vector<ImageSprite*>& getImages() const { return m_vImages; }

    // Gift box
    void addGiftBox(const std::string& reward, const int& count, const std::function<void()>& onContinue, bool unused);
    void boxAniCallBack(engine::Node* box, int eventType, const std::string& movement);
    void resetBoxPos();
    /// The box's scale for the screen: two thirds, or less where the continue button would leave the screen.
    void fitGiftHolder();
    engine::Node* getGiftLayer() const { return m_pGiftLayer; }
    engine::Sprite* getGiftIcon() const { return m_pGiftIcon; }
    /// The picture that shows a reward ("jewel", "pea" or "item_" and a tool id); empty when there is none.
    static std::string giftPicture(const std::string& reward);

    int getCurPointId() const { return m_nCurPointId; }
    bool isMapTouchEnabled() const { return m_bTouchEnable; }
    bool isUnlocking() const { return m_bUnlocking; }
    /// The point with this id, or null.
    buttonSprite* getPoint(int id) const;
    const std::vector<buttonSprite*>& getPoints() const { return m_vButtons; }
    engine::ui::ScrollView* getScrollView() const { return m_pScrollView; }
    engine::Node* getMapLayer() const { return m_pMapLayer; }
    engine::Sprite* getMarker() const { return m_pLevelHead; }
    TopMenu* getTopMenu() const { return m_pTopMenu; }

    /// The marker floats this far above its point.
    static constexpr float kMarkerLift = 100;
    /// How far the map scrolls beyond the last point shown.
    static constexpr float kRoomAboveTop = 600;

private:
    void readPlayer();
    float addBackground(float height);
    static std::vector<engine::Node*> loadPieces();
    void placePiece(engine::Node* piece, float& y, float& width);
    /// The id of the last point the map opens.
    static int lastPointId();
    void addCloud(float top);
    /// The animations standing on the country, from "map_ani.xml": 0 done, 1 when the file does not parse.
    int initBgAni();
    void addBgAni(const std::string& name, engine::Vec2 position);
    void addDecorations();
    float shownTop(float backgroundHeight) const;
    void addMarker();
    void addSelection();
    void addScrollView(float width, float top);
    void addTopMenu();
    void addPoints();
    void addBottomBar();
    engine::Node* addBarButton(const char* frame, int tag, float& x, float rowHeight);
    void addMailBadge(engine::Node* mail);
    void addSideButtons();
    engine::ui::Button* addSideButton(const char* frame, const char* name, std::function<void()> action);
    void addFarmBadge();
    static int freePlots();
    void placeSideButtons();
    void listen();
    void openSettings();
    void pressFarm();
    void openOffer();
    void revealGift();
    void closeGift();
    bool farmAnswer(const std::string& payload, bool& ok, bool& ripe) const;
    void slideBarsIn();
    void afterBarsIn();
    void scrollTo(float offsetY);
    void openDialog(const std::string& name, const std::string& parameter);
    void chooseRoadBlock(int id);
    void askForReview();
    bool guideRunning() const;
    engine::Vec2 pointPosition(int id) const;
    /// The offset that keeps at the middle of the view what stood at the middle of one `shownBefore` high, in the
    /// map's units.
    float offsetKeepingMiddle(float offset, float shownBefore) const;
    /// The offset the map was left at, for the view as it is now.
    float keptOffset() const;

    std::vector<engine::Node*> m_vBgSprites;
    std::vector<buttonSprite*> m_vButtons;
    /// From the last point to the first.
    std::vector<ImageSprite*> m_vImages;
    engine::Node* m_pSelectAni = nullptr;
    engine::Node* m_pSelectAni2 = nullptr;
    /// The sparkle over an opened road block.
    engine::Node* m_pBlockParticle = nullptr;
    engine::Size m_sWinSize;
    engine::Size m_sVisibleSize;
    engine::ui::ScrollView* m_pScrollView = nullptr;
    engine::Node* m_pMapLayer = nullptr;
    engine::Sprite* m_pLevelHead = nullptr;
    GameWidget_Avatar* m_pHeadIcon = nullptr;
    float m_fOffsetY = 0;
    /// The view's height when the map was left at that offset: the screen may have turned since.
    float m_fOffsetShown = 0;
    float m_fTouchBeginY = 0;
    bool m_bMoved = false;
    bool m_bTouchEnable = true;
    int m_nCurPointId = 0;
    bool m_bUnlocking = false;
    /// Until the map's first move after it opened.
    bool m_bOpening = true;
    TopMenu* m_pTopMenu = nullptr;
    int m_nFrameCount = 0;
    float m_fWiggleTime = 0;
    engine::Node* m_pBottomBar = nullptr;
    engine::Node* m_pMailBadge = nullptr;
    engine::Label* m_pMailNum = nullptr;
    engine::ui::Button* m_pFarmBtn = nullptr;
    engine::ui::Button* m_pLotteryBtn = nullptr;
    engine::ui::Button* m_pFirstBuyBtn = nullptr;
    engine::ui::Button* m_pDiscountBtn = nullptr;
    engine::ui::Button* m_pVideoBtn = nullptr;
    engine::Node* m_pFarmBadge = nullptr;
    engine::Node* m_pFarmGlow = nullptr;
    engine::Label* m_pFarmNum = nullptr;
    engine::Node* m_pGiftLayer = nullptr;
    engine::Node* m_pGiftShader = nullptr;
    engine::Node* m_pGiftHolder = nullptr;
    engine::Node* m_pGiftBox = nullptr;
    engine::ui::Button* m_pGiftButton = nullptr;
    engine::Sprite* m_pGiftIcon = nullptr;
    engine::Label* m_pGiftNum = nullptr;
    std::function<void()> m_fnGiftContinue;
    struct PendingGift
    {
        std::string reward;
        int count = 0;
        std::function<void()> onContinue;
    };
    /// Boxes asked for while one shows; each waits for the one before.
    std::vector<PendingGift> m_vPendingGifts;
};
