#pragma once

#include <string>

/// A row of one level's ranking among friends.
struct CheckpointResult
{
    std::string name;
    std::string picture;
    int checkpointId = 0;
    int score = 0;
    /// The social id, under which the row keeps the picture.
    std::string id;
};
