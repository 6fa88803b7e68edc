#include "MGF/Util/MGF_TextFormat.h"

#include <cstddef>
#include <optional>

namespace {

/// One conversion as written: where it ends in the text, its width and padding, and its kind.
struct Conversion
{
    std::size_t end = 0;
    int width = 0;
    bool zeros = false;
    char kind = 0;
};

/// Reads the conversion whose "%" stands at `at`, or nothing when the text there is no conversion of ours.
std::optional<Conversion> readConversion(const std::string& text, std::size_t at)
{
    Conversion conversion;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '0') {
        conversion.zeros = true;
        ++i;
    }
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        conversion.width = conversion.width * 10 + (text[i] - '0');
        if (conversion.width > MGF_TextFormat::kMaxWidth)
            return std::nullopt;
        ++i;
    }
    if (i >= text.size() || (text[i] != 'd' && text[i] != 's'))
        return std::nullopt;
    conversion.kind = text[i];
    conversion.end = i + 1;
    return conversion;
}

std::string padded(std::string text, const Conversion& conversion)
{
    const auto width = static_cast<std::size_t>(conversion.width);
    if (text.size() >= width)
        return text;
    const std::size_t missing = width - text.size();
    if (!conversion.zeros || conversion.kind != 'd')
        return std::string(missing, ' ') + text;
    // Zeros go between the sign and the digits, as in "-007".
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.insert(digits, missing, '0');
}

/// The value written by the conversion, or nothing when the value is of the other kind.
std::optional<std::string> written(const Conversion& conversion, const MGF_TextFormat::Value& value)
{
    if (conversion.kind == 'd') {
        if (const int* number = std::get_if<int>(&value))
            return padded(std::to_string(*number), conversion);
        return std::nullopt;
    }
    if (const std::string* text = std::get_if<std::string>(&value))
        return padded(*text, conversion);
    return std::nullopt;
}

} // namespace

std::string MGF_TextFormat::fill(const std::string& format, const std::vector<Value>& values)
{
    std::string out;
    out.reserve(format.size());
    auto next = values.begin();
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t mark = format.find('%', i);
        if (mark == std::string::npos) {
            out.append(format, i, std::string::npos);
            break;
        }
        out.append(format, i, mark - i);
        if (mark + 1 < format.size() && format[mark + 1] == '%') {
            out += '%';
            i = mark + 2;
            continue;
        }
        const std::optional<Conversion> conversion = readConversion(format, mark);
        if (!conversion) {
            out += '%';
            i = mark + 1;
            continue;
        }
        std::optional<std::string> text;
        if (next != values.end())
            text = written(*conversion, *next++);
        out += text ? *text : format.substr(mark, conversion->end - mark);
        i = conversion->end;
    }
    return out;
}
