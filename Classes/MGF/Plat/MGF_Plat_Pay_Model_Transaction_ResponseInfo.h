#pragma once

#include <string>

/// The store's result of a purchase.
class MGF_Plat_Pay_Model_Transaction_ResponseInfo
{
public:
    /// False, leaving the result as it was, for text that is no JSON object.
    bool parseFromJsonString(const std::string& text);

    int purchaseTime = 0;
    int purchaseStatus = 0;
    std::string orderID;
    std::string purchaseChannel;
    std::string purchaseCurrency;
    float purchaseAmount = 0;
    std::string productId;
    int productCount = 0;
    std::string purchaseInfoEx;
};
