#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>
#include <string>
#include <vector>

class TopMenu;

/// Out of lives: the time to the next one, a full set of five for 12 diamonds, a request to friends, and the switch
/// for the reminder when the lives are full again. It goes by itself once the player has five lives. Over a level it
/// brings a top bar of its own, since the play screen shows none.
class GameView_BuyLifes : public Abs_GameDialog
{
public:
    static constexpr int kPrice = 12;
    /// `doCommand` with this and a view name (and parameter) makes Ask friends open that view beside the dialog.
    static constexpr const char* kAskFriendsCommand = "ask_friends";

    explicit GameView_BuyLifes(const std::string&) {}
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void doQuitEvent() override { leave(); }
    void doCommand(const std::string& command, const std::vector<std::string>& arguments) override;

    void updateTimeLabel(float dt);

    std::function<void(engine::Object*)> m_fnAskFriends;
    /// Runs after a purchase in place of the success dialog.
    std::function<void(engine::Object*)> m_fnAfterBuy;

    TopMenu* getTopMenu() const { return m_pTopMenu; }

protected:
    void resetPose() override;
    float panelScale(float width, float height) const override;
    void onClosed() override;

private:
    void configurePanel();
    void translateTexts();
    void showCountdown();
    /// The bar and the panel go out, then the dialog.
    void leave();
    void buyNow();
    void switchNotify();
    /// Puts the view beside the dialog, at its place among its parent's children.
    void openBeside(Abs_MGF_UI_View* view);

    bool m_bInLevel = false;
    bool m_bAskOnClose = false;
    TopMenu* m_pTopMenu = nullptr;
};
