#pragma once

#include "GameLogic/Farm/GameView_Harvest.h"

/// A gains list of one fixed row, 100 diamonds, shown as a harvest list shows its rows. Nothing opens it but its
/// name, and it grants nothing.
class GameView_Compensation : public GameView_Harvest
{
public:
    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_Compensation(const std::string& param) : GameView_Harvest(param) {}
    bool init() override;

    /// Adds the one row.
    void addHarvest();
};
