/*
 * Checks a sprite sheet: the keys of the sheet itself first, then each frame against the size of
 * the texture. A frame gets its own `Fields`, which is finished before its geometry is compared,
 * so a misspelt key is reported ahead of a rectangle that does not fit.
 */
#include "tools/content/Fields.h"
#include "tools/content/Formats.h"

namespace content {

namespace {

struct Box
{
    double width = 0;
    double height = 0;
};

Box boxOf(const Json& pair)
{
    return {pair.items[0].number, pair.items[1].number};
}

void checkFrame(const std::string& name, const Json& json, const std::string& file, Box texture)
{
    Fields frame(json, file, "frame \"" + name + "\"");
    const Json& rect = frame.required("rect", checks::rect);
    const Json* rotated = frame.optional("rotated", checks::boolean);
    const Json* offset = frame.optional("offset", checks::point);
    const Json* size = frame.optional("size", checks::size);
    frame.finish();

    const double x = rect.items[0].number, y = rect.items[1].number;
    const double width = rect.items[2].number, height = rect.items[3].number;
    // `checks::rect` has ruled out negative values, so only the right and bottom edges need a
    // test. Touching an edge is allowed.
    if (x + width > texture.width || y + height > texture.height)
        frame.fail(rect, "\"rect\": reaches outside the texture");
    Box upright{width, height};
    // The rectangle is measured in the texture, so a rotated frame of 30 by 40 is a picture of 40
    // by 30. With the offset [3, 2] it needs an original of at least 43 by 32.
    if (rotated && rotated->boolean)
        upright = {height, width};
    // Without a size the picture is its own original, so an offset of [1, 0] then fails below.
    const Box original = size ? boxOf(*size) : upright;
    const Box corner = offset ? boxOf(*offset) : Box{};
    if (corner.width < 0 || corner.height < 0 || corner.width + upright.width > original.width ||
        corner.height + upright.height > original.height)
        frame.fail(offset ? *offset : rect, "the trimmed picture does not fit its original size");
}

} // namespace

void checkSheet(Fields& top)
{
    top.required("texture", checks::name);
    const Json& size = top.required("size", checks::pixelSize);
    top.optional("scale", checks::positiveNumber);
    top.optional("mipmap", checks::boolean);
    const Json& frames = top.required("frames", checks::object);
    for (const auto& [name, frame] : frames.members)
        checkFrame(name, frame, top.file(), boxOf(size));
}

} // namespace content
