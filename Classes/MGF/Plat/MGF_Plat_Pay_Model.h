/*
 * Gathers the purchase state that callers share through instance(): the product list and its
 * state, the requests, and the one callback that takes a result code with its request and
 * response.
 */
#pragma once

#include "MGF/Plat/MGF_Plat_Pay_Model_ProductInfo.h"
#include "MGF/Plat/MGF_Plat_Pay_Model_Transaction_RequestInfo.h"
#include "MGF/Plat/MGF_Plat_Pay_Model_Transaction_ResponseInfo.h"

#include <functional>
#include <string>
#include <vector>

using MGF_Plat_Pay_Callback = std::function<void(int result, const MGF_Plat_Pay_Model_Transaction_RequestInfo&,
                                                 const MGF_Plat_Pay_Model_Transaction_ResponseInfo&)>;

/// What the purchase API keeps for the life of the process.
struct MGF_Plat_Pay_Model
{
    static constexpr int kNoProductList = -1;

    static MGF_Plat_Pay_Model& instance();

    std::vector<MGF_Plat_Pay_Model_ProductInfo> products;
    std::vector<std::string> productIds;
    int productListState = kNoProductList;
    std::vector<MGF_Plat_Pay_Model_Transaction_RequestInfo> requests;
    // Empty until set; calling an empty std::function throws, so test it before the call.
    MGF_Plat_Pay_Callback callback;
};
