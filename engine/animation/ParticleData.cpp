#include "engine/animation/ParticleData.h"

#include "engine/animation/JsonFields.h"
#include "engine/core/Log.h"

namespace engine {

using animation::JsonFields;
using animation::parseContentFile;

namespace {

ParticleRange readRange(JsonFields& fields, std::string_view key, ParticleRange fallback)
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

void readGravityMode(JsonFields& fields, ParticleData& data)
{
    data.speed = readRange(fields, "speed", {});
    data.gravity = fields.point("gravity", {});
    data.radialAccel = readRange(fields, "radialAccel", {});
    data.tangentialAccel = readRange(fields, "tangentialAccel", {});
}

void readRadialMode(JsonFields& fields, ParticleData& data)
{
    data.startRadius = readRange(fields, "startRadius", {});
    data.endRadius = readRange(fields, "endRadius", data.startRadius);
    data.spin = readRange(fields, "spin", {});
}

void readLooks(JsonFields& fields, ParticleData& data)
{
    data.startSize = readRange(fields, "startSize", data.startSize);
    data.endSize = readRange(fields, "endSize", data.startSize);
    data.startSpin = readRange(fields, "startSpin", {});
    data.endSpin = readRange(fields, "endSpin", data.startSpin);
    data.startColour = fields.colour("startColour", data.startColour, true);
    data.endColour = fields.colour("endColour", data.startColour, true);
    data.startColourSpread = fields.colour("startColourSpread", data.startColourSpread, true);
    data.endColourSpread = fields.colour("endColourSpread", data.endColourSpread, true);
}

} // namespace

std::unique_ptr<ParticleData> readParticleFile(std::string_view text, const std::string& file)
{
    std::string error;
    rapidjson::Document document;
    auto data = std::make_unique<ParticleData>();
    if (const rapidjson::Value* root = parseContentFile(document, text, "particles", error)) {
        JsonFields fields(*root, {}, error);
        fields.string("format");
        fields.string("version");
        data->picture = fields.requiredString("picture");
        data->maxParticles = fields.requiredInteger("maxParticles", 1);
        data->duration = fields.number("duration", -1);
        data->life = readRange(fields, "life", {});
        if (!fields.has("life"))
            fields.fail("\"life\" must be given");
        data->life.mean = std::max(0.f, data->life.mean);
        const float meanLife = data->life.mean > 0 ? data->life.mean : 1;
        data->rate = fields.number("rate", static_cast<float>(data->maxParticles) / meanLife, 0);
        data->blend = fields.choice("blend", {"normal", "additive"}, 0) ? BlendMode::Additive : BlendMode::Normal;
        data->follow = static_cast<ParticleFollow>(fields.choice("follow", {"free", "relative", "grouped"}, 0));
        data->spread = fields.point("spread", {});
        readLooks(fields, *data);
        data->mode = static_cast<ParticleMode>(fields.choice("mode", {"gravity", "radial"}, 0));
        data->direction = readRange(fields, "direction", {});
        if (data->mode == ParticleMode::Gravity)
            readGravityMode(fields, *data);
        else
            readRadialMode(fields, *data);
        fields.finish();
    }
    if (!error.empty()) {
        logError("%s: %s", file.c_str(), error.c_str());
        return nullptr;
    }
    const std::size_t slash = file.rfind('/');
    data->folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    return data;
}

} // namespace engine
