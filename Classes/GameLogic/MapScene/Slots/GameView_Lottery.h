#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Armature;
}
namespace engine::ui {
class Widget;
enum class TouchEventType;
} // namespace engine::ui
class GameWidget_Slot;
class Shader;
class TopMenu;
struct GameModel_LotteryItem;
struct GameModel_LotteryLevelInfo;

/// The slot machine, laid over the map: three reels of eight symbols, a lever, the price of the next spin, and a
/// bar that counts the spins towards the big reward.
///
/// The screen decides nothing about a spin. The lever asks the slots model for one, which has taken the price, drawn
/// the result and granted the win by the time it answers; the screen then turns the reels to a pattern that shows
/// that result, and opens a prize layer for what was won.
class GameView_Lottery : public Abs_MGF_UI_View
{
public:
    explicit GameView_Lottery(const std::string&) {}
    ~GameView_Lottery() override;
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    void onEnter() override;
    void onExit() override;
    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void onKeyBack() override;
    void doQuitEvent() override { onKeyBack(); }

    /// What the last spin shows.
    enum AwardType
    {
        NoWin = 0,
        FruitWin = 1,
        BoxWin = 2,
        BigReward = 3,
    };
    /// How the reels stop: three different symbols, all three alike, or two alike and one other.
    enum AwardEnum
    {
        None = 0,
        AllSame = 1,
        TwoSame = 2,
    };
    static constexpr int kSymbolCount = 8;
    static constexpr int kBoxSymbol = 8;
    static constexpr int kGiftLayerTag = 999;
    /// The prize layer's holder within it.
    static constexpr int kGiftHolderTag = 1;

    /// How a kind of prize is celebrated.
    struct PrizeLook
    {
        const char* file;
        const char* armature;
        /// The movement that ends with the prize revealed.
        const char* awaited;
        const char* sound;
        float scale;
    };

    GameWidget_Slot* getReel(int index) const { return m_pSlotWidgets[static_cast<std::size_t>(index)]; }
    const std::vector<int>& getSymbolOrder() const { return m_vecFruitItems; }
    int getAwardType() const { return awardType; }
    engine::Node* getGiftLayer() const { return m_pGiftLayer; }
    engine::Armature* getSlotsArmature() const { return m_pSlotsArmature; }

private:
    /// Loads the machine's sheets in the background, then builds the layout.
    void loadSheets();
    // Building the screen
    void initUI(float dt);
    void bindButtons();
    void placeArmature();
    void refresh_info();
    void refresh_slotLayer(GameModel_LotteryLevelInfo* levelInfo) { fruitSlotCreate(levelInfo); }
    void setPercent(int count, int total);
    int getLevel() const;
    engine::ui::Widget* findUp(const std::string& name) const;

    // Reels and lever
    void fruitItemInit();
    void fruitSlotCreate(GameModel_LotteryLevelInfo* levelInfo);
    void fruitItemPush(GameWidget_Slot* reel, int index);
    engine::Node* getFruitItemNode(int id);
    void setHuItemVisible(bool show, int reel);
    void spinButtonCallback(engine::Object* sender, engine::ui::TouchEventType type);
    void requestSpin();
    void spinButtonSetY(float dt);
    void slotBeforeEnd(engine::Node* node);
    void playAni_slot(int index) { fruitPlayAniSlots(index); }

    // What the reels stop on, and the prize
    void fruitPlayAniSlots(int index);
    void fruitPlayAniSlotsAward(int symbol, int pattern);
    void fruitNoneAward(int symbol);
    void fruitAllSameAward(int symbol);
    void fruitTwoSameAward(int symbol);
    void startReels(const std::array<int, 3>& positions, bool lastOpensPrize);
    int positionOf(int symbol) const;
    void slotsRunAciton(GameWidget_Slot* reel, bool last, float delay, int reelIndex);
    void slotActionEnd(int reelIndex);
    void playGiftLayer(bool big);
    void playAni_gainGift(bool big) { playGiftLayer(big); }
    void playAni_gainBigGift() { playGiftLayer(true); }
    engine::Node* getRewardNode(const GameModel_LotteryItem& item);
    engine::Armature* addPrizeArmature(engine::Node* holder, engine::Node* reward, const PrizeLook& look);
    void addContinueButton(engine::Node* holder, engine::Node* mask, engine::Armature* prize, bool big, bool full);
    void onContinue(engine::Node* mask, engine::Armature* prize, bool big, bool full);
    bool isBonusFull() const;
    void coverPriceUnderPrize();
    void settleBeforeLeaving();

    engine::ui::Widget* m_pUpPanel = nullptr;
    GameModel_LotteryLevelInfo* m_pLevelInfo = nullptr;
    engine::ui::Widget* m_pLayout = nullptr;
    std::array<GameWidget_Slot*, 3> m_pSlotWidgets{};
    std::vector<int> m_vecFruitItems;
    int awardType = NoWin;
    Shader* m_pMaskLayer = nullptr;
    engine::Node* m_pGiftLayer = nullptr;
    TopMenu* m_pTopMenu = nullptr;
    engine::Armature* m_pSlotsArmature = nullptr;
    bool m_bLeaving = false;

    /// A lever touch is being followed.
    static inline bool s_bIsSpinMove = false;
    /// This lever touch has already asked for a spin.
    static inline bool s_bIsSpin = false;
    /// The reel that the next reel stop belongs to.
    static inline int s_nStopReel = 0;
};
