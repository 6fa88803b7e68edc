/*
 * Simulates and draws a cloud of particles from an emitter's data. Each update first ages and
 * moves the living particles, then adds the births that the rate owes, and last takes the node
 * from its parent if it has finished and auto-removal is on. A birth fixes the random start values
 * and the changes per second, so moving a particle draws no more random numbers. Each particle
 * also keeps where the node's origin was at its birth; drawing maps that point back into the
 * node's space, which lets particles stay behind or come along.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/animation/PictureLookup.h"
#include "engine/core/Log.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// The seeds that new systems take, one after another.
std::mt19937& seedSequence()
{
    // Seeded from `std::random_device` on first use, so runs differ unless `setSeedSequence`
    // reseeds it.
    static std::mt19937 sequence{std::random_device{}()};
    return sequence;
}

/// A bearing (degrees clockwise from up) as a unit vector, y up.
Vec2 bearing(float degrees)
{
    // Sine gives x and cosine y, so 0 is (0, 1), straight up, and 90 is (1, 0), to the right.
    return {std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
}

} // namespace

struct ParticleSystem::Particle
{
    Vec2 position; // from the source, in the node's space, as if the node had not moved since the birth
    Vec2 origin;   // where the node's origin was at the birth, in the followed space
    Vec2 offset;   // radial mode: where within the spread the circle's centre lies
    Vec2 velocity;
    float radialAccel = 0;
    float tangentialAccel = 0;
    float angle = 0; // radial mode: bearing from the source
    float angleSpeed = 0;
    float radius = 0;
    float radiusSpeed = 0;
    float life = 0;
    float size = 0;
    float sizeSpeed = 0;
    float spin = 0;
    float spinSpeed = 0;
    Color4F colour;
    Color4F colourSpeed;
};

// Defined here because the vector of particles can be destroyed only where `Particle` is a
// complete type.
ParticleSystem::~ParticleSystem() = default;

std::size_t ParticleSystem::getParticleCount() const
{
    return m_particles.size();
}

void ParticleSystem::setSeedSequence(std::uint32_t seed)
{
    // Systems already made keep their own generators; the next one made takes the first number of
    // the new sequence.
    seedSequence().seed(seed);
}

ParticleSystem* ParticleSystem::create(const std::string& file)
{
    const std::optional<std::string> text = files::readBytes(file);
    if (!text) {
        reportMissing(MissingKind::File, file);
        return nullptr;
    }
    const auto data = readParticleFile(*text, file);
    return data ? createWithData(*data) : nullptr;
}

ParticleSystem* ParticleSystem::createWithData(const ParticleData& data)
{
    engine::Ptr<ParticleSystem> system = engine::make<ParticleSystem>();
    if (!system->initWithData(data))
        return nullptr;
    return engine::autoreleased(std::move(system));
}

bool ParticleSystem::initWithData(const ParticleData& data)
{
    if (!Node::init())
        return false;
    m_data = data;
    m_data.maxParticles = std::max(1, m_data.maxParticles);
    // A missing picture does not fail the creation: the system still emits and ages particles, but
    // `draw` returns at once.
    m_picture = findPicture(m_data.picture, m_data.folder);
    m_random.seed(seedSequence()());
    // `update` never lets the count pass this, so births do not move the vector's storage.
    m_particles.reserve(static_cast<std::size_t>(m_data.maxParticles));
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void ParticleSystem::resetSystem()
{
    // The random generator is not reseeded, so the new run goes on with the numbers after those
    // already used.
    m_particles.clear();
    m_elapsed = 0;
    m_toEmit = 0;
    m_active = true;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    m_toEmit = 0;
}

void ParticleSystem::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::pick(const ParticleRange& range)
{
    std::uniform_real_distribution<float> uniform(-1, 1);
    // A mean of 90 with a spread of 10 gives 80 to 100. A number is taken from the generator even
    // when the spread is 0.
    return range.mean + range.spread * uniform(m_random);
}

Color4F ParticleSystem::pickColour(Color4B colour, Color4B spread)
{
    const auto channel = [this](std::uint8_t value, std::uint8_t by) {
        // Clamping piles picks up at the ends: 255 with a spread of 255 ranges over 0 to 2, so
        // about half of them come out as 1.
        return std::clamp(pick({value / 255.f, by / 255.f}), 0.f, 1.f);
    };
    const float r = channel(colour.r, spread.r), g = channel(colour.g, spread.g);
    const float b = channel(colour.b, spread.b), a = channel(colour.a, spread.a);
    return {r, g, b, a};
}

Vec2 ParticleSystem::followedOrigin() const
{
    // Each case must use the space that `fromFollowedSpace` maps back from, or particles jump away
    // from their birthplace.
    switch (m_data.follow) {
    case ParticleFollow::Free: return convertToWorldSpace({});
    case ParticleFollow::Relative: return nodeToParentTransform().apply({});
    case ParticleFollow::Grouped: break;
    }
    return {};
}

// The order of the picks decides what a seed produces: adding, dropping or moving one changes the
// values picked after it. An absent end value skips its pick.
void ParticleSystem::emit()
{
    Particle particle;
    particle.life = std::max(0.f, pick(m_data.life));
    // Keeps the divisions below finite for a life of 0. `particle.life` itself stays 0, so the
    // next update removes the particle.
    const float life = std::max(particle.life, 1e-6f);
    particle.position = {m_data.spread.x * pick({0, 1}), m_data.spread.y * pick({0, 1})};
    particle.origin = followedOrigin();

    particle.size = std::max(0.f, pick(m_data.startSize));
    const float endSize = m_data.endSize ? std::max(0.f, pick(*m_data.endSize)) : particle.size;
    // From 32 to 8 over a life of 2 seconds, this is -12 a second.
    particle.sizeSpeed = (endSize - particle.size) / life;
    particle.spin = pick(m_data.startSpin);
    particle.spinSpeed = m_data.endSpin ? (pick(*m_data.endSpin) - particle.spin) / life : 0;
    particle.colour = pickColour(m_data.startColour, m_data.startColourSpread);
    const Color4F end = m_data.endColour ? pickColour(*m_data.endColour, m_data.endColourSpread) : particle.colour;
    particle.colourSpeed = {(end.r - particle.colour.r) / life, (end.g - particle.colour.g) / life,
                            (end.b - particle.colour.b) / life, (end.a - particle.colour.a) / life};

    const float direction = pick(m_data.direction);
    if (m_data.mode == ParticleMode::Gravity) {
        particle.velocity = bearing(direction) * pick(m_data.speed);
        particle.radialAccel = pick(m_data.radialAccel);
        particle.tangentialAccel = pick(m_data.tangentialAccel);
    } else {
        particle.angle = direction;
        particle.radius = pick(m_data.startRadius);
        particle.radiusSpeed = m_data.endRadius ? (pick(*m_data.endRadius) - particle.radius) / life : 0;
        particle.angleSpeed = pick(m_data.spin);
        // In radial mode the spread shifts the circle's centre, and `move` rebuilds the position
        // from that centre each time instead of adding to the old position.
        particle.offset = particle.position;
        particle.position = particle.offset + bearing(particle.angle) * particle.radius;
    }
    m_particles.push_back(particle);
}

void ParticleSystem::move(Particle& particle, float dt) const
{
    if (m_data.mode == ParticleMode::Gravity) {
        const float length = particle.position.length();
        // Exactly at the source there is no outward direction, so only gravity acts. Straight
        // above it, outward is (0, 1) and clockwise is (1, 0).
        const Vec2 outward = length > 0 ? particle.position / length : Vec2{};
        // Clockwise about the source, y up.
        const Vec2 clockwise{outward.y, -outward.x};
        const Vec2 acceleration =
            m_data.gravity + outward * particle.radialAccel + clockwise * particle.tangentialAccel;
        particle.velocity += acceleration * dt;
        // Uses the velocity just changed, so acceleration already shows in a particle's first
        // step.
        particle.position += particle.velocity * dt;
    } else {
        particle.angle += particle.angleSpeed * dt;
        particle.radius += particle.radiusSpeed * dt;
        particle.position = particle.offset + bearing(particle.angle) * particle.radius;
    }
    particle.size = std::max(0.f, particle.size + particle.sizeSpeed * dt);
    particle.spin += particle.spinSpeed * dt;
    const auto fade = [dt](float& value, float speed) { value = std::clamp(value + speed * dt, 0.f, 1.f); };
    fade(particle.colour.r, particle.colourSpeed.r);
    fade(particle.colour.g, particle.colourSpeed.g);
    fade(particle.colour.b, particle.colourSpeed.b);
    fade(particle.colour.a, particle.colourSpeed.a);
}

void ParticleSystem::update(float dt)
{
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& particle = m_particles[i];
        particle.life -= dt;
        if (particle.life > 0) {
            move(particle, dt);
            ++i;
        } else {
            // The last particle fills the gap and `i` stays, so the moved one is still aged in
            // this update. The vector, and with it the drawing order, therefore does not keep the
            // order of birth.
            particle = m_particles.back();
            m_particles.pop_back();
        }
    }
    if (m_active) {
        m_elapsed += dt;
        // Fractions carry over: at 30 a second with steps of 0.05, the first step owes 1.5 and
        // bears one, the second owes 2 and bears two, if there is room.
        m_toEmit += m_data.rate * dt;
        const auto most = static_cast<std::size_t>(m_data.maxParticles);
        for (; m_toEmit >= 1 && m_particles.size() < most; m_toEmit -= 1)
            emit();
        // A full system does not save up births for later.
        m_toEmit = std::min(m_toEmit, 1.f);
        // Checked after the births, so a duration of 0 still emits for one step.
        if (m_data.duration >= 0 && m_elapsed >= m_data.duration)
            stopSystem();
    }
    if (!m_active && m_particles.empty() && m_autoRemove) {
        // The parent may hold the last reference to this node; `keep` holds another until the
        // removal has returned.
        const Ptr<Node> keep = this;
        removeFromParent();
    }
}

Transform ParticleSystem::fromFollowedSpace() const
{
    switch (m_data.follow) {
    case ParticleFollow::Free: return worldToNodeTransform();
    case ParticleFollow::Relative: return parentToNodeTransform();
    case ParticleFollow::Grouped: break;
    }
    return Transform::identity();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform)
{
    if (!m_picture || m_particles.empty() || getDisplayedOpacity() == 0)
        return;
    const SpriteFrame& frame = *m_picture;
    const Size texels = frame.getTexture()->getContentSize();
    const Rect rect = frame.getRect();
    // The picture's corners in the sheet (lower left, lower right, upper left, upper right), rows from the top.
    const float u0 = rect.minX() / texels.width, v0 = rect.minY() / texels.height;
    Vec2 uv[4];
    if (frame.isRotated()) {
        // A rotated frame lies in the sheet a quarter turn clockwise while its rect keeps the
        // upright size: a 40×20 picture takes 20 across and 40 down, and its upper left corner is
        // at the region's upper right.
        const float u1 = (rect.minX() + rect.size.height) / texels.width;
        const float v1 = (rect.minY() + rect.size.width) / texels.height;
        uv[0] = {u0, v0}, uv[1] = {u0, v1}, uv[2] = {u1, v0}, uv[3] = {u1, v1};
    } else {
        const float u1 = rect.maxX() / texels.width, v1 = rect.maxY() / texels.height;
        uv[0] = {u0, v1}, uv[1] = {u1, v1}, uv[2] = {u0, v0}, uv[3] = {u1, v0};
    }
    const float opacity = getDisplayedOpacity() / 255.f;
    const bool additive = m_data.blend == BlendMode::Additive;
    // A particle born with the node's origin at `origin` in the followed space is drawn as far from where that
    // point lies now in the node's space as it has moved from its birth.
    const Transform followed = fromFollowedSpace();
    std::vector<Vertex>& vertices = m_vertices;
    vertices.clear();
    vertices.reserve(m_particles.size() * 4);
    for (const Particle& particle : m_particles) {
        // For a free particle born with an unturned, unscaled node at (100, 0), a node now at
        // (130, 0) gives (-30, 0), which cancels the node's move. The source and the particle's
        // own offset are in the node's present space, so moving the source or turning the node
        // carries living particles too.
        const Vec2 centre = m_source + particle.position + followed.apply(particle.origin);
        const float half = particle.size / 2;
        const float turn = particle.spin * kRadiansPerDegree;
        // Turned clockwise, y up.
        const Vec2 across = Vec2{std::cos(turn), -std::sin(turn)} * half;
        // At a spin of 90, `up` points right and `across` points down.
        const Vec2 up = Vec2{std::sin(turn), std::cos(turn)} * half;
        const float alpha = particle.colour.a * opacity;
        const auto premultiplied = [alpha](float value) {
            return static_cast<std::uint8_t>(std::lround(value * alpha * 255));
        };
        // Additive light is colour with no alpha: it covers nothing.
        const Color4B colour{premultiplied(particle.colour.r), premultiplied(particle.colour.g),
                             premultiplied(particle.colour.b),
                             additive ? std::uint8_t(0) : static_cast<std::uint8_t>(std::lround(alpha * 255))};
        // In the same order as `uv`, so that one index picks a corner and its place in the sheet.
        const Vec2 corners[4] = {centre - across - up, centre + across - up, centre - across + up,
                                 centre + across + up};
        for (int i = 0; i < 4; ++i)
            vertices.push_back({transform.apply(corners[i]), uv[i], colour});
    }
    renderer.drawQuads(frame.getTexture(), vertices, m_data.blend);
}

} // namespace engine
