#pragma once

/// A row of "buyBean.txt": a pack of beans sold for diamonds.
struct BuyBeanConfig
{
    int type = 0;
    int beans = 0;
    int listPrice = 0;
    int salePrice = 0;
    /// 0 hides the discount mark.
    int discountFlag = 0;
};
