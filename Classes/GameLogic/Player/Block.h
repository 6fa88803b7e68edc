#pragma once

#include <string>

/// A road block on the level map: it opens by itself at `unlockTime`, or once three friends have helped.
struct Block
{
    int unlockTime = 0;
    std::string helpFriend1;
    std::string helpFriend2;
    std::string helpFriend3;
};
