#pragma once

#include "MGF/Plat/MGF_Plat_Pay_Model.h"

#include <string>
#include <vector>

/// The framework's purchase API. The game buys through the store channel of SDKManager; of this it uses only the
/// host's verification of a booked purchase, which the host answers as valid or invalid. Main thread.
class MGF_Plat_Pay
{
public:
    static void verifyPay(const std::string& payload);
    static void setPayCallback(MGF_Plat_Pay_Callback callback);
    static void setProductId(const std::vector<std::string>& ids);
    /// Fills `products` with the known products; gives the product list's state.
    static int getProductInfo(std::vector<MGF_Plat_Pay_Model_ProductInfo>& products);
    /// Queues the request, stamped with its time.
    static bool pay(MGF_Plat_Pay_Model_Transaction_RequestInfo& request);
    static void callback_pay(const std::string& text);
};
