/*
 * Reads the text of a particle file into a ParticleData, or logs one error and gives null.
 * readParticleFile checks the root, then passes one FieldReader through the helpers, each of which
 * reads its group of keys. They go on after an error with fallback values, and the error string is
 * tested once at the end, so a half-read result is never returned.
 */
#include "engine/animation/ParticleData.h"

#include "engine/animation/FieldReader.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {

// A plain number has no spread: 5 gives {5, 0}, while [5, 2] gives {5, 2}.
ParticleRange readRange(FieldReader& fields, std::string_view key, ParticleRange fallback)
{
    const rapidjson::Value* value = fields.member(key);
    if (!value)
        return fallback;
    if (value->IsNumber())
        return {static_cast<float>(value->GetDouble()), 0};
    if (value->IsArray() && value->Size() == 2 && (*value)[0].IsNumber() && (*value)[1].IsNumber())
        return {static_cast<float>((*value)[0].GetDouble()), static_cast<float>((*value)[1].GetDouble())};
    fields.fail("\"" + std::string(key) + "\" must be a number or [mean, spread]");
    return fallback;
}

/// An end value, absent where the particles keep their start value.
std::optional<ParticleRange> readEnd(FieldReader& fields, std::string_view key)
{
    if (!fields.has(key))
        return std::nullopt;
    return readRange(fields, key, {});
}

// Asks only for the keys of its own mode, so a radial key such as "spin" in a gravity file makes
// finish report an unknown key.
void readGravityMode(FieldReader& fields, ParticleData& data)
{
    data.speed = readRange(fields, "speed", {});
    data.gravity = fields.point("gravity", {});
    data.radialAccel = readRange(fields, "radialAccel", {});
    data.tangentialAccel = readRange(fields, "tangentialAccel", {});
}

void readRadialMode(FieldReader& fields, ParticleData& data)
{
    data.startRadius = readRange(fields, "startRadius", {});
    data.endRadius = readEnd(fields, "endRadius");
    data.spin = readRange(fields, "spin", {});
}

void readLooks(FieldReader& fields, ParticleData& data)
{
    data.startSize = readRange(fields, "startSize", data.startSize);
    data.endSize = readEnd(fields, "endSize");
    // This mean counts as leaving the key out, whatever spread comes with it.
    if (data.endSize && data.endSize->mean == ParticleData::kKeepStartSize)
        data.endSize.reset();
    data.startSpin = readRange(fields, "startSpin", {});
    data.endSpin = readEnd(fields, "endSpin");
    data.startColour = fields.colour("startColour", data.startColour, true);
    // An absent key leaves data.endColour as it was, instead of filling it with the start colour.
    if (fields.has("endColour"))
        data.endColour = fields.colour("endColour", data.startColour, true);
    data.startColourSpread = fields.colour("startColourSpread", data.startColourSpread, true);
    data.endColourSpread = fields.colour("endColourSpread", data.endColourSpread, true);
}

void readEmission(FieldReader& fields, ParticleData& data)
{
    data.picture = fields.requiredString("picture");
    data.maxParticles = fields.requiredInteger("maxParticles", 1);
    data.duration = fields.number("duration", -1);
    // readRange takes an absent key without complaint, so the required one is checked here.
    if (!fields.has("life"))
        fields.fail("\"life\" must be given");
    data.life = readRange(fields, "life", {});
    data.life.mean = std::max(0.f, data.life.mean);
    // By default as many are born in a life as may live at once.
    const float meanLife = data.life.mean > 0 ? data.life.mean : 1;
    // With 100 particles at most and a mean life of 2, the default is 50 a second. A mean of 0 is
    // replaced by 1 to avoid dividing by zero.
    data.rate = fields.number("rate", static_cast<float>(data.maxParticles) / meanLife, 0);
    data.blend = fields.choice("blend", {"normal", "additive"}, 0) ? BlendMode::Additive : BlendMode::Normal;
    // The index is cast straight to the enum, so the names must stay in the order of its values.
    data.follow = static_cast<ParticleFollow>(fields.choice("follow", {"free", "relative", "grouped"}, 0));
    data.spread = fields.point("spread", {});
}

} // namespace

std::unique_ptr<ParticleData> readParticleFile(std::string_view text, const std::string& file)
{
    std::string error;
    rapidjson::Document document;
    auto data = std::make_unique<ParticleData>();
    if (const rapidjson::Value* root = readContentRoot(document, text, "particles", error)) {
        FieldReader fields(*root, {}, error);
        // Already checked by readContentRoot; asked for here so that finish does not report them
        // as unknown.
        fields.string("format");
        fields.string("version");
        readEmission(fields, *data);
        readLooks(fields, *data);
        data->mode = static_cast<ParticleMode>(fields.choice("mode", {"gravity", "radial"}, 0));
        data->direction = readRange(fields, "direction", {});
        if (data->mode == ParticleMode::Gravity)
            readGravityMode(fields, *data);
        else
            readRadialMode(fields, *data);
        fields.finish();
    }
    // Covers both a refused root and errors from the fields.
    if (!error.empty()) {
        logError("%s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    const std::size_t slash = file.rfind('/');
    // Keeps the slash: "fx/smoke.json" gives "fx/", and a name without a slash gives an empty
    // folder.
    data->folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    return data;
}

} // namespace engine
