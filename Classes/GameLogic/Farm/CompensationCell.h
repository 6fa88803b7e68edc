#pragma once

#include "GameLogic/Farm/FarmView_HarvestCell.h"

/// The row of the compensation list: a harvest row whose count stands a little lower, in red-shadowed letters.
class CompensationCell : public FarmView_HarvestCell
{
public:
    static CompensationCell* create();

protected:
    engine::Label* makeCountLabel() const override;
    float countDrop() const override;
};
