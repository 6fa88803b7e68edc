#pragma once

#include "tools/content/Json.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A check of one value: empty when the value is fine, else what is wrong with it ("expected a colour").
using Check = std::function<std::string(const Json&)>;

namespace checks {

extern const Check anything;
extern const Check boolean;
extern const Check number;
extern const Check positiveNumber;
extern const Check nonNegativeNumber;
extern const Check integer;
extern const Check nonNegativeInt;
extern const Check string;
extern const Check name;  // a non-empty string
extern const Check names; // an array of non-empty strings
extern const Check point;
extern const Check size;
extern const Check rect;
extern const Check pixelSize; // [width, height], whole pixels, at least 1 each
extern const Check insets;
extern const Check colour;
extern const Check colour4;
extern const Check opacity;
extern const Check range;
extern const Check object;
extern const Check array;

Check oneOf(std::initializer_list<std::string_view> words);
Check intBetween(int low, int high);
Check numberBetween(double low, double high);

} // namespace checks
} // namespace content
