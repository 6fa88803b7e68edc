#pragma once

#include <string>

/// A user of the social network as the host reports them.
struct SocialUser
{
    std::string id;
    std::string name;
    std::string picture;
};
