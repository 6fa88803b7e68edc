#pragma once

#include <string>

/// Levels and purchases, reported to the host's analytics plug-in.
class MGF_Plat_Analytics
{
public:
    static void onLevel_begin(int level);
    static void onLevel_finish(int level);
    /// The reason stays here: the analytics know only that the level was lost.
    static void onLevel_fail(int level, const std::string& reason);
    static void onPay(double gameCoins, double money, int channel);
};
