#pragma once

#include <string>

/// A row of "boss.txt": what the boss levels charge for the gentler difficulties. Hard is free.
struct BossConfigData
{
    int id = 0;
    std::string name;
    int normalBeans = 0;
    int easyBeans = 0;
};
