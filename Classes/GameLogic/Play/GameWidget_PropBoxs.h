#pragma once

#include "engine/ui/Menu.h"

#include <string>
#include <vector>

class GameModel_Chessboard;
class GameWidget_PropButton;
namespace engine {
class Object;
}

/// The row of boosters under the board (a column beside it in landscape): one button per booster the level allows,
/// padded with locked ones to five. A tap hands the booster to the board, or offers it for sale when none is left.
class GameWidget_PropBoxs : public engine::ui::Menu
{
public:
    /// The box is never shorter than this, so that the player sees what more there is to unlock.
    static constexpr int kLeastButtons = 5;
    /// The purchase context of a booster bought in a level.
    static constexpr int kInLevelPurchase = 2;

    static GameWidget_PropBoxs* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool setModel(GameModel_Chessboard* model);
    void setMaxWidth(float width) { m_fMaxWidth = width; }
    /// Builds the buttons from (booster id, count) pairs.
    void changePropBoxStatus(const std::vector<int>& pairs);
    void changeSize(float width, float height);
    /// Wiggles the booster the player is most likely to want.
    virtual void setTipsAni(float seconds);
    void cb_chose(engine::Object* sender);
    /// "notify_chessboard_player_op_enable": the box takes touches only while the board does.
    void fun_game_player_op_enable(const std::string& payload);
    /// "notify_resume": the refills ran on while the game was away.
    void fun_game_resume(const std::string& payload);

    std::vector<GameWidget_PropButton*> getButtons() const;

private:
    void addButton(int id, int count, float& x, float& rowHeight);
    void layoutPortrait();
    void layoutLandscape();

    GameModel_Chessboard* m_pModel = nullptr;
    float m_fMaxWidth = 0;
};
