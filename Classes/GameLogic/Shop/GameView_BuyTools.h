#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TopMenu;
namespace engine {
class Label;
}

/// One booster for sale, at the price of the moment it is bought in: before a level, during one or after. Its
/// parameter is the booster's id, the moment (1 before, the default; 2 during; 3 after) and the seconds until the
/// booster comes back by itself, joined by ",". While those run down the dialog counts them and goes when they are
/// over.
class GameView_BuyTools : public Abs_GameDialog
{
public:
    explicit GameView_BuyTools(const std::string& param);
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;
    void doQuitEvent() override { close(); }

    /// "updateTime" with the seconds: the screen that opened the dialog, which knows it only by name, sets the wait.
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override;
    void updateTime(int seconds);
    void scheduleTime(float dt);
    int getPropID() const { return m_nToolId; }
    int getSeconds() const { return m_nSeconds; }
    int getContext() const { return m_nContext; }
    /// Hours, minutes and seconds, two digits each at least: 3725 is "01:02:05".
    static std::string getTimeStr(int seconds);

protected:
    void resetPose() override;

private:
    void makeLabels();
    void configureButtons();
    void initData(int toolId, int context);
    void showAmount(int amount);
    void showTime();
    void fitBoard(const char* board, const engine::Node* label);
    void buy();
    /// The bar slides out as the panel leaves.
    void leave();
    /// The panel flies off; what follows the purchase happens when it is gone.
    void flyAway(std::function<void()> then);
    void landed();

    TopMenu* m_pTopMenu = nullptr;
    engine::ui::Widget* m_pDiamond = nullptr;
    engine::ui::Widget* m_pBean = nullptr;
    engine::ui::Widget* m_pTime = nullptr;
    engine::Label* m_pDescLabel = nullptr;
    engine::Label* m_pTimeLabel = nullptr;
    int m_nSeconds = 0;
    int m_nToolId = 0;
    std::int8_t m_nContext = 1;
    bool m_bCounting = false;
    std::function<void()> m_fnAfterFlight;
};
