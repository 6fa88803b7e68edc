#pragma once

#include <string>
#include <variant>
#include <vector>

/// Fills the conversions of a translated text with values. A translator's text is never handed to printf: a stray or
/// mistyped marker would read memory that no argument holds. This filler knows the conversions that the game's texts
/// use and nothing more: "%d" and "%s", a width ("%2d", "%5s") and zero padding ("%02d"), and "%%" for a percent sign.
/// Each conversion takes the next value; one whose value is missing or of the other kind, and anything else after a
/// "%" ("%name%", "%x"), stays in the text as it stands.
class MGF_TextFormat
{
public:
    using Value = std::variant<int, std::string>;

    /// The widest field a conversion may ask for; a longer width stands as written.
    static constexpr int kMaxWidth = 64;

    static std::string fill(const std::string& format, const std::vector<Value>& values);
};
