#pragma once

/// When a booster is bought, which decides its price.
enum class ToolPhase
{
    BeforeLevel = 1,
    DuringLevel = 2,
    AfterLevel = 3,
};
