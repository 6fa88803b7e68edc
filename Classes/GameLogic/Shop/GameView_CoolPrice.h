#pragma once

#include "GameLogic/Common/Abs_GameDialog.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <string>

namespace engine {
class Label;
}

/// The day's discount shop on the map: up to three offers, each to be bought once. The list is the player data's;
/// the dialog shows it afresh after every purchase and confirms what was bought.
class GameView_CoolPrice : public Abs_GameDialog
{
public:
    /// Rows stand this far apart, from the top of their container down.
    static constexpr float kRowHeight = 120;

    explicit GameView_CoolPrice(const std::string&) {}
    static Abs_MGF_UI_View* createMe(const std::string& param);
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;

    bool init() override;
    void onEnter() override;
    /// Back is the map's to pass on, through `doQuitEvent`.
    void onKeyBack() override {}

    void buyCallBack(const std::string& param);
    void alertCallBack(const std::string& param);
    void initData();

    engine::ui::Widget* getGoodsContainer() const { return m_pGoods; }
    engine::Label* getEmptyLabel() const { return m_pEmptyLabel; }

private:
    engine::ui::Widget* m_pGoods = nullptr;
    engine::Label* m_pEmptyLabel = nullptr;
};
