/*
 * Runs particle emitters from small files written on the spot and judges them by their particle
 * counts and by what they draw. In the usual course make() merges a test's members with defaults
 * and starts the system, step() lets time pass, and drawn() captures a frame through a recording
 * renderer. The expected numbers rest on the defaults of ten particles a second, each living one
 * second, unless a test gives others. The sprite frame cache is made anew for each test, with a
 * single 4 by 4 white picture in it.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/actions/MoveBy.h"
#include "engine/core/Missing.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace engine;

namespace {

/// Keeps the centre and the colour of every quad drawn.
class QuadCentres : public Renderer
{
public:
    void drawQuads(const Texture*, std::span<const Vertex> vertices, BlendMode blend) override
    {
        blends.push_back(blend);
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            // Vertices 0 and 3 are opposite corners, so their mean is the centre. Vertices 0 and 1
            // share an edge along x, so their difference is the width of a quad that is not
            // turned.
            centres.push_back((vertices[i].position + vertices[i + 3].position) / 2);
            colours.push_back(vertices[i].color);
            sizes.push_back(vertices[i + 1].position.x - vertices[i].position.x);
        }
    }
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const std::uint16_t>, BlendMode) override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}

    std::vector<Vec2> centres;
    std::vector<Color4B> colours;
    std::vector<float> sizes;
    std::vector<BlendMode> blends;
};

class ParticleSystemTest : public test::SceneFixture
{
protected:
    ParticleSystemTest()
    {
        SpriteFrameCache::destroyInstance();
        auto* texture = Texture::createWithPixels(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
        SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(texture, {0, 0, 4, 4}, false, {}, {4, 4}),
                                                    "spark.png");
    }

    /// Writes an emitter file of a spark every tenth of a second, each living one second, with other members
    /// given as JSON, and starts it.
    ParticleSystem* make(std::map<std::string, std::string> members, const char* name = "fx/spark.plist")
    {
        // insert() leaves keys that are already present, so what a test passes in wins over these
        // defaults.
        members.insert({{"format", "\"particles\""},
                        {"picture", "\"spark.png\""},
                        {"maxParticles", "20"},
                        {"life", "1"},
                        {"rate", "10"},
                        {"startSize", "2"}});
        std::string text = "{";
        // A text longer than the opening brace already has a member, so a comma is due. Values are
        // written as they stand, which is why strings have to bring their own quotes.
        for (const auto& [key, value] : members)
            text.append(text.size() > 1 ? ", \"" : "\"").append(key).append("\": ").append(value);
        folder.write(name, text + "}");
        ParticleSystem* system = ParticleSystem::create(name);
        // create() gives null for a file it refuses. The test of bad files relies on that being
        // passed on.
        if (system)
            scene().addChild(system);
        return system;
    }

    /// Draws one frame and returns what was drawn.
    QuadCentres drawn()
    {
        QuadCentres renderer;
        director().setRenderer(&renderer);
        // A step of 0 s draws without ageing the particles, so a test can look again after moving
        // a node.
        step(0);
        director().setRenderer(nullptr);
        return renderer;
    }

    test::WritableFolder folder;
};

TEST_F(ParticleSystemTest, CountsFollowTheRateTheLifeAndTheDuration)
{
    ParticleSystem* system = make({{"duration", "1.5"}, {"speed", "[40, 20]"}, {"direction", "[0, 180]"}});
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    // The system takes itself out of the scene when it is done; this hold keeps it readable
    // afterwards.
    const Ptr<ParticleSystem> kept = system;
    std::vector<std::size_t> counts;
    for (int i = 0; i < 10; ++i) {
        step(0.25f);
        counts.push_back(kept->getParticleCount());
    }
    // In 1.5 s 15 particles are born. After 0.25 s there are 2, as 2.5 is cut down; after 1.25 s
    // 12 born less 2 dead leaves 10; after 1.75 s the 15 less the 7 born by 0.75 s leaves 8.
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 5, 7, 10, 10, 10, 8, 5, 3, 0}));
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParent(), nullptr) << "removed once the last particle went";
}

TEST_F(ParticleSystemTest, NoMoreThanTheMostAliveAtOnce)
{
    ParticleSystem* system = make({{"rate", "1000"}});
    step(0.5f);
    // Half a second at this rate would make 500; maxParticles holds the count at 20.
    EXPECT_EQ(system->getParticleCount(), 20u);
}

TEST_F(ParticleSystemTest, TheSameSeedDoesTheSameThingAnotherSeedAnother)
{
    const std::map<std::string, std::string> spray = {
        {"spread", "[30, 30]"}, {"speed", "[40, 20]"}, {"direction", "[0, 180]"}};
    const auto run = [&](std::uint32_t seed) {
        // Set before the system is made, so that each run starts from the same point of the
        // sequence.
        ParticleSystem::setSeedSequence(seed);
        ParticleSystem* system = make(spray);
        step(0.25f, 3);
        std::vector<Vec2> centres = drawn().centres;
        // Taken out so that the next run's frame shows its own particles alone.
        system->removeFromParent();
        return centres;
    };
    const std::vector<Vec2> first = run(7);
    // Three steps make 0.75 s, and ten a second gives 7 whole particles.
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, ParticlesStayInTheWorldMoveWithTheParentOrWithTheEmitter)
{
    // The single particle appears at (0, 0) and has no speed of its own, so a change of its centre
    // comes from moving the emitter or the parent. The second expectation includes both moves.
    struct Case
    {
        const char* follow;
        Vec2 afterEmitterMoves;
        Vec2 afterParentMoves;
    };
    const Case cases[] = {
        {"free", {0, 0}, {0, 0}},
        {"relative", {0, 0}, {0, 50}},
        {"grouped", {100, 0}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.follow);
        auto* parent = Node::create();
        scene().addChild(parent);
        folder.write("one.plist", std::string(R"({ "format": "particles", "picture": "spark.png", "maxParticles": 1,
                                                   "life": 10, "rate": 100, "follow": ")") +
                                      c.follow + "\" }");
        ParticleSystem* system = ParticleSystem::create("one.plist");
        parent->addChild(system);
        step(0.25f);
        ASSERT_EQ(drawn().centres, std::vector<Vec2>{Vec2(0, 0)});
        // The emitter goes 100 to the right, and then the parent 50 up. A free particle follows
        // neither, a relative one the parent alone, and a grouped one both, ending at (100, 50).
        system->setPosition(100, 0);
        EXPECT_EQ(drawn().centres, std::vector<Vec2>{c.afterEmitterMoves});
        parent->setPosition(0, 50);
        EXPECT_EQ(drawn().centres, std::vector<Vec2>{c.afterParentMoves});
        // Clears the scene, so that the next case draws one particle and not two.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RadialParticlesCircleTheSourceClockwise)
{
    ParticleSystem* system = make({{"maxParticles", "1"},
                                   {"life", "10"},
                                   {"rate", "100"},
                                   {"mode", "\"radial\""},
                                   {"startRadius", "10"},
                                   {"spin", "90"}});
    system->setPosition(50, 50);
    step(0.25f);
    // At 90 degrees a second this step turns the particle by a quarter of the circle, which brings
    // it 10 to the right of the source at (50, 50). The step before brings it into being.
    step(1);
    const std::vector<Vec2> centres = drawn().centres;
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].x, 60, 1e-3f);
    EXPECT_NEAR(centres[0].y, 50, 1e-3f);
}

TEST_F(ParticleSystemTest, EndsNotGivenKeepEachParticlesOwnStart)
{
    make({{"startSize", "[10, 5]"}, {"startColour", "\"#808080\""}, {"startColourSpread", "\"#40404000\""}});
    step(0.25f);
    const QuadCentres born = drawn();
    step(0.25f);
    const QuadCentres later = drawn();
    // Two are born by 0.25 s and five by 0.5 s. None has reached its life of 1 s yet, so the first
    // two can be compared between the frames.
    ASSERT_EQ(born.sizes.size(), 2u);
    ASSERT_EQ(later.sizes.size(), 5u);
    EXPECT_NE(born.sizes[0], born.sizes[1]) << "sizes are drawn per particle";
    // The first two are still the first two: the newer ones were added behind them.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(later.sizes[i], born.sizes[i], 1e-4f);
        EXPECT_EQ(later.colours[i], born.colours[i]);
    }
}

TEST_F(ParticleSystemTest, AdditiveParticlesAddLightAndFadeWithTheirNode)
{
    // Start and end colours are equal, so the age of a particle has no part in the result.
    ParticleSystem* system = make({{"startColour", "\"#FF800080\""}, {"endColour", "\"#FF800080\""}});
    system->setBlendAdditive(true);
    system->setOpacity(128);
    step(0.25f);
    const QuadCentres frame = drawn();
    ASSERT_FALSE(frame.colours.empty());
    // A single entry: the whole system goes out in one draw call.
    EXPECT_EQ(frame.blends, std::vector<BlendMode>{BlendMode::Additive});
    // Half the colour's own alpha, then half again for the node's opacity.
    EXPECT_EQ(frame.colours[0], (Color4B{64, 32, 0, 0}));
}

TEST_F(ParticleSystemTest, BadAndMissingFilesGiveNoSystem)
{
    std::vector<std::string> misses;
    setMissingHandler([&](MissingKind, std::string_view name) { misses.emplace_back(name); });
    test::LogCapture log;
    EXPECT_EQ(ParticleSystem::create("none.plist"), nullptr);
    EXPECT_EQ(misses, std::vector<std::string>{"none.plist"});
    const std::map<std::string, std::string> bad[] = {
        {{"speed", "1"}, {"mode", "\"radial\""}}, // a key of gravity mode in radial mode
        {{"follow", "\"loose\""}},                // no such way to follow
        {{"life", "[1, 2, 3]"}},                  // not a range
        {{"maxParticles", "0"}},                  // out of range
        {{"format", "\"sheet\""}},                // another kind
        {{"sparkle", "true"}},                    // a key the format does not have
    };
    // The message names the first key in alphabetical order, as the map keeps them sorted; the
    // first case therefore shows up as mode.
    for (const auto& members : bad)
        EXPECT_EQ(make(members, "bad.plist"), nullptr) << members.begin()->first;
    EXPECT_TRUE(log.contains("bad.plist"));
    // The handler refers to the local list of misses, so it is taken off before the test returns.
    setMissingHandler({});
}

} // namespace
