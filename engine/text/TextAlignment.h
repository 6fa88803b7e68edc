#pragma once

namespace engine {

/// Where each line of a label sits across the label's width.
enum class TextAlign
{
    Left,
    Centre,
    Right
};

/// Where the block of lines sits within a label's height, when the label is given one taller than its text.
enum class TextVerticalAlign
{
    Top,
    Middle,
    Bottom
};

} // namespace engine
