#pragma once

#include <string>
#include <vector>

/// Asks the host to show or hide ads and keeps which ad networks have one ready. All static; main thread.
class MGF_Plat_Ad
{
public:
    enum Kind : int
    {
        Any = 0,
        Banner = 1,
        FullScreen = 2,
    };

    /// `plat` may name several networks joined by ","; the host picks among them.
    static void showAd(int type, const std::string& plat);
    static void hideAd();
    static void postAdReadyStatus(int type, const std::vector<std::string>& plats);
    static void setAdReadyStatus(int type, const std::string& plat, bool ready);
    /// Whether any of the networks, asked in order, has an ad ready. Networks never reported are not.
    static bool getAdReadyStatus(int type, const std::vector<std::string>& plats);
};
