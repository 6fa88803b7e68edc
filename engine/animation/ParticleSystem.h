#pragma once

#include "engine/animation/ParticleData.h"
#include "engine/core/Ptr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace engine {

/// A node that sends out particles, as an emitter file describes them, while it is in the running scene.
///
/// Each system draws from a random generator of its own, so that what it does depends only on its seed. New systems
/// take their seeds one after another from a sequence that `setSeedSequence` starts; a test fixes it, and then
/// every system does the same thing on every run.
class ParticleSystem : public Node
{
public:
    /// From an emitter file through the search paths; null, with a reported miss or one log line, when missing or
    /// malformed.
    static ParticleSystem* create(const std::string& file);
    static ParticleSystem* createWithData(const ParticleData& data);
    bool initWithData(const ParticleData& data);
    ~ParticleSystem() override;

    static void setSeedSequence(std::uint32_t seed);
    void setSeed(std::uint32_t seed) { m_random.seed(seed); }

    const ParticleData& getData() const { return m_data; }
    float getDuration() const { return m_data.duration; }
    void setDuration(float seconds) { m_data.duration = seconds; }
    void setBlendMode(BlendMode blend) { m_data.blend = blend; }
    void setBlendAdditive(bool additive) { setBlendMode(additive ? BlendMode::Additive : BlendMode::Normal); }
    bool isBlendAdditive() const { return m_data.blend == BlendMode::Additive; }
    void setFollow(ParticleFollow follow) { m_data.follow = follow; }
    ParticleFollow getFollow() const { return m_data.follow; }
    /// Where particles are born, in the node's space; the origin unless set.
    void setSourcePosition(Vec2 position) { m_source = position; }
    Vec2 getSourcePosition() const { return m_source; }
    /// Particles are born at the source ± a uniform offset within this.
    void setSpread(Vec2 spread) { m_data.spread = spread; }
    Vec2 getSpread() const { return m_data.spread; }
    void setEmissionRate(float perSecond) { m_data.rate = perSecond; }
    float getEmissionRate() const { return m_data.rate; }

    /// Takes the node out of its parent once it has stopped emitting and its last particle has gone.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    /// Starts emitting again from the beginning, with no particles.
    void resetSystem();
    /// Stops emitting; the particles alive live out their lives.
    void stopSystem();
    bool isActive() const { return m_active; }
    std::size_t getParticleCount() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    struct Particle;

    float pick(const ParticleRange& range);
    Color4F pickColour(Color4B colour, Color4B spread);
    void emit();
    void move(Particle& particle, float dt) const;
    /// Where the node's origin is now, in the space the particles follow.
    Vec2 followedOrigin() const;
    /// From the space the particles follow to the node's.
    Transform fromFollowedSpace() const;

    ParticleData m_data;
    Ptr<SpriteFrame> m_picture;
    Vec2 m_source;
    std::mt19937 m_random;
    std::vector<Particle> m_particles;
    /// The quads of the last draw, kept so that the next one reuses the room.
    std::vector<Vertex> m_vertices;
    float m_elapsed = 0;
    float m_toEmit = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

} // namespace engine
