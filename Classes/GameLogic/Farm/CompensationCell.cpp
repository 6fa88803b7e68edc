#include "GameLogic/Farm/CompensationCell.h"

#include "GameLogic/Common/GameUtils.h"
#include "engine/text/Label.h"

namespace {

constexpr float kCountDrop = 15;
constexpr engine::Color4B kCountColour{240, 114, 12, 255};

} // namespace

CompensationCell* CompensationCell::create()
{
    return engine::createAutoreleased<CompensationCell>();
}

engine::Label* CompensationCell::makeCountLabel() const
{
    engine::Label* label = GameUtils::createGameLabel("x10000", GameLabelStyle::RedShadow, GameLabelSize::Large,
                                                      engine::TextAlign::Left, 0);
    // On the paper of the panel, letters of orange over their red shadow still read.
    if (label)
        label->setTextColor(kCountColour);
    return label;
}

float CompensationCell::countDrop() const
{
    return kCountDrop;
}
