#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The code points of UTF-8 text. A byte that does not begin a well-formed sequence becomes U+FFFD, so that damaged
/// text still shows where it is damaged and never reads past its end.
std::u32string decode(std::string_view text);

std::string encode(std::u32string_view text);

} // namespace engine::utf8
