#pragma once

#include "GameLogic/Player/WaitingDialog.h"

namespace tillerhaven {

/// The waiting dialog on screen: a turning spinner over a shade, in the root layer's system dialog.
class GameWaitingDialog final : public WaitingDialog
{
public:
    void show(float seconds) override;
    void remove() override;
};

} // namespace tillerhaven
