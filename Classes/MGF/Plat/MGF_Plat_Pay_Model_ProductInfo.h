#pragma once

#include <string>

/// A product of the store.
struct MGF_Plat_Pay_Model_ProductInfo
{
    std::string productId;
    std::string price;
    int amount = 0;
};
