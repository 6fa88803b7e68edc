/*
 * Checks the keys of a particle file, asking for each through the shared `Fields` object so that
 * it counts as read. The mode decides which further keys are asked for. Keys that belong only to
 * the other mode stay unread, and the caller's `finish` then rejects them: "spin" without "mode":
 * "radial" is an error.
 */
#include "tools/content/Fields.h"
#include "tools/content/Formats.h"

namespace content {

namespace {

const Check kBlend = checks::oneOf({"normal", "additive"});

void checkGravityMode(Fields& top)
{
    top.optional("direction", checks::range);
    top.optional("speed", checks::range);
    top.optional("gravity", checks::point);
    top.optional("radialAccel", checks::range);
    top.optional("tangentialAccel", checks::range);
}

void checkRadialMode(Fields& top)
{
    top.optional("direction", checks::range);
    top.optional("startRadius", checks::range);
    top.optional("endRadius", checks::range);
    top.optional("spin", checks::range);
}

} // namespace

void checkParticles(Fields& top)
{
    top.required("picture", checks::name);
    top.required("maxParticles", checks::intBetween(1, 1 << 20));
    // Zero and above pass, and so does exactly -1. A value such as -0.5 is refused only here,
    // because `checks::number` admits it.
    if (const Json* duration = top.optional("duration", checks::number))
        if (duration->number < 0 && duration->number != -1)
            top.fail(*duration, "\"duration\": expected seconds, or -1 for ever");
    top.optional("rate", checks::nonNegativeNumber);
    top.required("life", checks::range);
    top.optional("blend", kBlend);
    top.optional("follow", checks::oneOf({"free", "relative", "grouped"}));
    top.optional("spread", checks::point);
    for (const char* key : {"startSize", "endSize", "startSpin", "endSpin"})
        top.optional(key, checks::range);
    for (const char* key : {"startColour", "endColour", "startColourSpread", "endColourSpread"})
        top.optional(key, checks::colour4);
    const Json* mode = top.optional("mode", checks::oneOf({"gravity", "radial"}));
    // An absent mode counts as gravity.
    if (mode && mode->text == "radial")
        checkRadialMode(top);
    else
        checkGravityMode(top);
}

} // namespace content
