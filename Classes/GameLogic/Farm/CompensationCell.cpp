/*
 * Supplies the two hooks in which this row differs from the harvest row, its count label and how
 * far that label drops; the rest is inherited.
 */
#include "GameLogic/Farm/CompensationCell.h"

#include "GameLogic/Common/GameUtils.h"
#include "engine/text/Label.h"

namespace {

constexpr float kCountDrop = 15;

} // namespace

CompensationCell* CompensationCell::create()
{
    return engine::createAutoreleased<CompensationCell>();
}

engine::Label* CompensationCell::makeCountLabel() const
{
    return GameUtils::createGameLabel("x10000", GameLabelStyle::RedShadow, GameLabelSize::Large,
                                      engine::TextAlign::Left, 0);
}

float CompensationCell::countDrop() const
{
    return kCountDrop;
}
