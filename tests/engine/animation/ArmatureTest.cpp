/*
 * Checks how armatures load, pose, play and draw against values worked out by hand, chiefly from
 * the fixture's hen. A playing test takes a hen from makeHen(), asks its player for a movement,
 * moves time on with step(), and compares poses, frame numbers or the journal that record() fills.
 * The background loading tests keep another order: queue the load, wait for the reading, then
 * step, because results are handed over in a step. Caches and the director are shared between
 * tests, so settings changed there are put back.
 */
#include "engine/animation/Armature.h"

#include "engine/animation/ArmatureCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/animation/ArmatureFixture.h"
#include "tests/engine/render/SheetFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// An eighth is exact in binary floating point, so steps add up to whole frames without drift and
// the poses can be compared with EXPECT_EQ.
constexpr float kFrame = 1.f / 8;

class ArmatureTest : public test::ArmatureFixture
{
protected:
    // The scene keeps the hen alive once it is added, so a test that takes it out of the scene
    // holds a Ptr of its own first. The result is null when the armature cannot be made. The check
    // is an EXPECT because ASSERT cannot be used in a function that returns a value.
    Armature* makeHen()
    {
        EXPECT_TRUE(ArmatureCache::instance().addFile("anim/hen.ExportJson"));
        Armature* hen = Armature::create("hen");
        if (hen)
            scene().addChild(hen);
        return hen;
    }

    /// Records movement and frame events as "complete peck", "frame peck head".
    void record(Armature& hen)
    {
        hen.getPlayer().setMovementCallback([this](Armature*, MovementEvent event, const std::string& name) {
            // Indexed by the number of the enumerator, so the order of these names has to match
            // the order in MovementEvent.
            const char* kinds[] = {"start", "complete", "loop"};
            journal.push_back(std::string(kinds[static_cast<int>(event)]) + " " + name);
        });
        hen.getPlayer().setFrameCallback([this](Bone* bone, const std::string& event, int, int) {
            journal.push_back("frame " + event + " " + bone->getName());
        });
    }

    std::vector<std::string> journal;
};

TEST_F(ArmatureTest, BuildsBonesInTheSetupPoseWithTheBoxAroundTheirPictures)
{
    Armature* hen = makeHen();
    ASSERT_NE(hen, nullptr);
    // The body spans -10 to 10 by -5 to 5 and the head 25 to 35 by 45 to 55. The box around both
    // runs from (-10, -5) to (35, 55), which is 45 by 60.
    EXPECT_EQ(hen->getContentSize(), Size(45, 60));
    hen->setPosition(100, 200);
    Bone* head = hen->getBone("head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getPosition(), Vec2(30, 50));
    EXPECT_EQ(head->convertToWorldSpace({}), Vec2(130, 250)) << "the node's position is the bones' origin";
    // Re-anchored, the node keeps its bones where they were in its own space.
    const Vec2 origin = hen->getBonesOrigin();
    // The bones' origin lies 10 in and 5 up from the corner of the box, and the anchor starts on
    // that very point, at 10/45 and 5/60 of the size.
    EXPECT_FLOAT_EQ(origin.x, hen->getAnchorPoint().x * 45);
    EXPECT_FLOAT_EQ(origin.y, hen->getAnchorPoint().y * 60);
    hen->setAnchorPoint({0.5f, 0});
    EXPECT_EQ(hen->getBonesOrigin(), origin);
    const Vec2 moved = head->convertToWorldSpace({});
    // Anchored at half its width, the node has its left edge at 100 - 22.5 = 77.5; 10 for the
    // origin and 30 for the head make 117.5. The anchor's height is 0, so y is 200 + 5 + 50 = 255.
    EXPECT_FLOAT_EQ(moved.x, 100 - 22.5f + origin.x + 30);
    EXPECT_FLOAT_EQ(moved.y, 200 + origin.y + 50);
    EXPECT_EQ(head->getDisplay()->getSpriteFrame(), SpriteFrameCache::instance().getSpriteFrameByName("head.png"));
    EXPECT_EQ(hen->getBone("tail"), nullptr);
    EXPECT_EQ(hen->getPlayer().getMovementCount(), 2);
    EXPECT_TRUE(hen->getPlayer().hasMovement("peck"));
    EXPECT_FALSE(hen->getPlayer().hasMovement("fly"));
    // Asking for a bone or a movement that does not exist is a plain question and reports nothing.
    // Creating an unknown armature, as below, does report.
    EXPECT_TRUE(misses.empty());

    EXPECT_EQ(Armature::create("fox"), nullptr);
    EXPECT_EQ(misses, std::vector<std::string>{std::string(missingKindName(MissingKind::Armature)) + " fox"});
}

TEST_F(ArmatureTest, BoneAxesTurnByRotationPlusSkew)
{
    Armature* hen = makeHen();
    Bone* body = hen->getBone("body");
    // Poses the body with an uneven scale, 2 and 3, so that the two axes can be told apart by
    // length, and returns the columns of its matrix: where the x axis and the y axis point.
    const auto axes = [body](float rotation, Vec2 skew) {
        BonePose pose;
        pose.rotation = rotation;
        pose.skew = skew;
        pose.scale = {2, 3};
        body->applyPose(pose);
        const Transform t = body->nodeToParentTransform();
        return std::pair<Vec2, Vec2>{{t.a, t.b}, {t.c, t.d}};
    };
    // The x axis turns by rotation + skew.y and the y axis by rotation + skew.x. Rotation 10 with
    // skew (0, -40) thus turns them by -30 and 10, and an equal skew of (20, 20) is the same as a
    // rotation of 20.
    const auto expectAxes = [&](float rotation, Vec2 skew, float xTurn, float yTurn) {
        const auto [x, y] = axes(rotation, skew);
        const float rx = xTurn * 3.14159265f / 180, ry = yTurn * 3.14159265f / 180;
        // Clockwise turns, y up: the x axis goes towards -y, the y axis towards +x.
        EXPECT_NEAR(x.x, 2 * std::cos(rx), 1e-4f) << rotation << " " << skew.x << " " << skew.y;
        EXPECT_NEAR(x.y, -2 * std::sin(rx), 1e-4f);
        EXPECT_NEAR(y.x, 3 * std::sin(ry), 1e-4f);
        EXPECT_NEAR(y.y, 3 * std::cos(ry), 1e-4f);
    };
    expectAxes(30, {0, 0}, 30, 30);
    expectAxes(0, {20, 20}, 20, 20);
    expectAxes(0, {25, 0}, 0, 25);
    expectAxes(10, {0, -40}, -30, 10);
}

TEST_F(ArmatureTest, PlayingOnceRaisesFrameEventsInOrderAndCompletesOnce)
{
    Armature* hen = makeHen();
    record(*hen);
    ASSERT_TRUE(hen->getPlayer().play("peck"));
    EXPECT_TRUE(journal.empty()) << "nothing is raised inside the request";
    step(kFrame);
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 1);
    // Halfway between the keyframes at 0 and 2: half of (10, -20) added to the setup position (30,
    // 50) makes (35, 40). The opacity is halfway from 255 to 0, and 127.5 rounds up to 128.
    EXPECT_EQ(hen->getBone("head")->getPosition(), Vec2(35, 40));
    EXPECT_EQ(hen->getBone("head")->getOpacity(), 128);
    step(kFrame);
    // Two of these four steps bring the movement to its end at frame 4. The other two run past it,
    // to show that completion is not reported again.
    step(kFrame, 4);
    // At frame 2 the body's event comes before the head's, as in the list of bones, although the
    // movement names the head first.
    EXPECT_EQ(journal, (std::vector<std::string>{"start peck", "frame lift head", "frame thud body", "frame peck head",
                                                 "complete peck"}));
    EXPECT_TRUE(hen->getPlayer().isComplete());
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 4);
    EXPECT_EQ(hen->getPlayer().getFrameCount(), 4);
    EXPECT_EQ(hen->getBone("head")->getPosition(), Vec2(30, 50)) << "the last keyframe holds";
}

TEST_F(ArmatureTest, LoopingNeverCompletesAndALongFrameGoesRoundEveryTime)
{
    Armature* hen = makeHen();
    record(*hen);
    hen->getPlayer().play("idle");
    step(2 * kFrame);
    EXPECT_EQ(hen->getBone("head")->getRotation(), -8);
    EXPECT_EQ(hen->getBone("head")->getPictureIndex(), 1);
    // One step of 8 frames goes from frame 2 to 10: past the end at 4 and 8, over the blink at 6
    // and 10, and to rest on 10 - 8 = 2. Each round has to raise its own events, in order.
    step(8 * kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"start idle", "frame blink head", "loop idle", "frame blink head",
                                                 "loop idle", "frame blink head"}));
    EXPECT_TRUE(hen->getPlayer().isPlaying());
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 2);
}

TEST_F(ArmatureTest, SpeedPauseAndIndexChangeThePace)
{
    Armature* hen = makeHen();
    // Movements count from 0 in the order of the file, so 1 is peck. The blend length is left to
    // the data, and the last argument asks for looping.
    hen->getPlayer().playIndex(1, MovementPlayer::kFromData, 1);
    hen->getPlayer().setSpeed(2);
    // At double speed, the time of one frame covers two.
    step(kFrame);
    EXPECT_EQ(hen->getPlayer().getCurrentMovement(), "peck");
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 2);
    hen->getPlayer().pause();
    step(kFrame, 4);
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 2);
    hen->getPlayer().resume();
    // Two more frames reach 4, the length of the movement, which in a loop is frame 0 again.
    step(kFrame);
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 0) << "looped by request, although the data plays it once";
    EXPECT_FALSE(hen->getPlayer().isComplete());
    EXPECT_FALSE(hen->getPlayer().playIndex(5));
    EXPECT_FALSE(hen->getPlayer().play("fly"));
    // The index out of range and the unknown name each leave one miss, besides returning false.
    EXPECT_EQ(misses.size(), 2u);
}

TEST_F(ArmatureTest, BlendFramesEaseFromThePoseTheBonesHad)
{
    Armature* hen = makeHen();
    hen->getPlayer().play("peck");
    step(2 * kFrame);
    ASSERT_EQ(hen->getBone("head")->getPosition(), Vec2(40, 30));
    // Asks for a blend of 2 frames. Halfway from (40, 30) to idle's first pose at (30, 50) is (35,
    // 40), and the second frame arrives there.
    hen->getPlayer().play("idle", 2);
    EXPECT_EQ(hen->getBone("head")->getPosition(), Vec2(40, 30)) << "the blend starts where the bones stand";
    step(kFrame);
    EXPECT_EQ(hen->getBone("head")->getPosition(), Vec2(35, 40));
    step(kFrame);
    EXPECT_EQ(hen->getBone("head")->getPosition(), Vec2(30, 50));
}

// A bone standing still is posed once, not every frame: each stretch it holds still, a new movement and a loop
// back to the start still give it its pose.
TEST_F(ArmatureTest, HeldPosesChangeWhenTheStretchOrTheMovementChanges)
{
    folder.write("anim/lamp.ExportJson", R"({
      "format": "armature", "frameRate": 8,
      "armatures": [ { "name": "lamp", "bones": [ { "name": "flame", "pictures": ["head.png"] } ],
        "movements": [
          { "name": "glow", "duration": 6, "loop": true,
            "bones": { "flame": [ { "frame": 0 }, { "frame": 2, "rotation": 10, "tween": "hold" },
                                  { "frame": 4, "rotation": 20, "opacity": 51 } ] } },
          { "name": "dim", "duration": 4,
            "bones": { "flame": [ { "frame": 1, "rotation": 5 }, { "frame": 3, "rotation": -30 } ] } } ] } ]
    })");
    ASSERT_TRUE(ArmatureCache::instance().addFile("anim/lamp.ExportJson"));
    Armature* lamp = Armature::create("lamp");
    ASSERT_NE(lamp, nullptr);
    scene().addChild(lamp);
    Bone* flame = lamp->getBone("flame");
    // Another movement, whose first stretch stands still as the last one's did, poses the bone at once.
    lamp->getPlayer().play("glow", 0);
    EXPECT_FLOAT_EQ(flame->getRotation(), 0);
    lamp->getPlayer().play("dim", 0);
    // dim has no keyframe before frame 1, so at frame 0 the bone already takes that keyframe's
    // rotation.
    EXPECT_FLOAT_EQ(flame->getRotation(), 5);
    lamp->getPlayer().play("glow", 0);
    EXPECT_FLOAT_EQ(flame->getRotation(), 0);
    // Frame by frame: tweening, held, the last keyframe, round to the start.
    const float rotations[] = {5, 10, 10, 20, 20, 0, 5, 10};
    // The eight steps visit frames 1 to 5, then 0, 1 and 2. Frame 1 is halfway from 0 to 10, frame
    // 3 keeps 10 because the tween there is a hold, and frame 5 keeps 20 because no later keyframe
    // follows.
    for (const float rotation : rotations) {
        step(kFrame);
        EXPECT_FLOAT_EQ(flame->getRotation(), rotation) << "frame " << lamp->getPlayer().getCurrentFrame();
    }
    // The loop now stands on frame 2, whose keyframe names no opacity. Two frames on, the keyframe
    // at 4 sets 51.
    EXPECT_EQ(flame->getOpacity(), 255);
    step(2 * kFrame);
    EXPECT_EQ(flame->getOpacity(), 51);
    lamp->getPlayer().play("dim", 0);
    // The keyframes of dim say nothing of opacity either, so starting it has to bring back the
    // full value instead of leaving glow's 51.
    EXPECT_EQ(flame->getOpacity(), 255);
    // Frame 4 lies beyond the last keyframe at 3, whose pose holds to the end.
    step(4 * kFrame);
    EXPECT_FLOAT_EQ(flame->getRotation(), -30);
}

TEST_F(ArmatureTest, CompleteEventMayPlayAnotherStopOrReplaceTheCallback)
{
    Armature* hen = makeHen();
    int idleLoops = 0;
    // Starts another movement from within the event that ends this one. The player therefore has
    // to finish its own bookkeeping in a way that does not overwrite what the callback has just
    // asked for.
    hen->getPlayer().setMovementCallback([&](Armature* armature, MovementEvent event, const std::string& name) {
        if (event != MovementEvent::Complete)
            return;
        journal.push_back("complete " + name);
        armature->getPlayer().play("idle");
        // Replaces the function that is running at this moment, so nothing the outer one captured
        // is used after this call. The counter is a local of the test and outlives both functions.
        armature->getPlayer().setMovementCallback([&](Armature*, MovementEvent later, const std::string&) {
            idleLoops += later == MovementEvent::LoopComplete;
        });
    });
    hen->getPlayer().play("peck");
    step(4 * kFrame);
    EXPECT_EQ(journal, std::vector<std::string>{"complete peck"});
    EXPECT_EQ(hen->getPlayer().getCurrentMovement(), "idle");
    // The step is used up by peck's four frames, so idle stands at its beginning, and the four
    // frames that follow make exactly one loop.
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 0);
    step(4 * kFrame);
    EXPECT_EQ(idleLoops, 1);

    hen->getPlayer().setMovementCallback([](Armature* armature, MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) {
            armature->getPlayer().stop();
            armature->getPlayer().setMovementCallback({});
            armature->removeFromParent();
        }
    });
    // The callback takes the hen out of the scene while its player is still at work. This hold
    // keeps it alive for the checks below.
    const Ptr<Armature> kept = hen;
    hen->getPlayer().play("peck");
    step(4 * kFrame);
    EXPECT_FALSE(kept->getPlayer().isPlaying());
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(ArmatureTest, LiveArmaturesOutliveTheirFileAndPlayOnAfterReentry)
{
    Armature* hen = makeHen();
    const Ptr<Armature> kept = hen;
    hen->getPlayer().play("idle");
    // Takes the armature out of the cache while a hen built from it is playing. Lookups stop
    // finding it, but the hen goes on with the data it has.
    ArmatureCache::instance().removeFile("anim/hen.ExportJson");
    // Removing a file that was never added has to pass without effect.
    ArmatureCache::instance().removeFile("never/loaded.ExportJson");
    EXPECT_EQ(ArmatureCache::instance().getArmature("hen"), nullptr);
    step(kFrame);
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 1);

    // From here until addChild() below, kept is what holds the hen.
    hen->removeFromParent();
    step(kFrame);
    auto* other = Node::create();
    scene().addChild(other);
    other->addChild(hen);
    step(kFrame);
    EXPECT_EQ(hen->getPlayer().getCurrentFrame(), 2) << "it stood still while out of the scene, then went on";
}

TEST_F(ArmatureTest, RegisteringTwiceIsHarmless)
{
    EXPECT_TRUE(ArmatureCache::instance().addFile("anim/hen.ExportJson"));
    const auto first = ArmatureCache::instance().getArmature("hen");
    EXPECT_TRUE(ArmatureCache::instance().addFile("anim/hen.ExportJson"));
    // The same pointer shows that the second call left the registered data in place and did not
    // swap it for a new object.
    EXPECT_EQ(ArmatureCache::instance().getArmature("hen"), first);
}

TEST_F(ArmatureTest, AsyncLoadsCompleteOnTheMainThreadLaterFailuresToo)
{
    std::vector<std::string> done;
    ArmatureCache::instance().addFileAsync("anim/hen.ExportJson",
                                           [&](bool loaded) { done.push_back(loaded ? "hen" : "hen failed"); });
    ArmatureCache::instance().addFileAsync("anim/none.ExportJson",
                                           [&](bool loaded) { done.push_back(loaded ? "none" : "none failed"); });
    // This file is never written and there is no callback, so it covers a load that fails with
    // nobody to tell.
    ArmatureCache::instance().addFileAsync("anim/other.ExportJson", {});
    // Waits for the reading alone. Registering and calling back are left to the next step, so the
    // two checks before it must find nothing.
    ArmatureCache::instance().waitForLoads();
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(ArmatureCache::instance().getArmature("hen"), nullptr) << "registered on the main thread";
    step();
    // Sorted because the test does not rely on the order in which the loads finish.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"hen", "none failed"}));
    EXPECT_NE(Armature::create("hen"), nullptr);
}

TEST_F(ArmatureTest, ALoadPendingAtAResetStillLoadsButCallsNothingAfterIt)
{
    int calls = 0;
    ArmatureCache::instance().addFileAsync("anim/hen.ExportJson", [&calls](bool) { ++calls; });
    director().reset();
    // Whether the reset itself still makes the call is left open. The count is taken here, so that
    // a call made after the reset is what fails the test.
    const int callsInReset = calls;
    director().runWithScene(engine::Scene::create());
    ArmatureCache::instance().waitForLoads();
    step();
    EXPECT_EQ(calls, callsInReset);
    EXPECT_NE(ArmatureCache::instance().getArmature("hen"), nullptr);
}

TEST_F(ArmatureTest, AnAsyncLoadDecodesItsSheetInTheBackgroundAndOutlivesAReset)
{
    // The sheet's picture comes from the texture cache's worker; a reset while it decodes drops only the answer.
    test::writeSheet(folder);
    folder.write("anim/coop.ExportJson", R"({
  "format": "armature",
  "frameRate": 8,
  "sheets": ["../pieces.plist"],
  "armatures": [
    { "name": "coop",
      "bones": [ { "name": "roof", "pictures": ["plain.png"] } ],
      "movements": [ { "name": "idle", "duration": 4, "bones": { "roof": [ { "frame": 0 }, { "frame": 4 } ] } } ] }
  ]
})");
    // The counter is not reset between tests, so the test looks at its growth: by one, for one
    // sheet decoded once.
    const std::size_t decodes = TextureCache::instance().getDecodeCount();
    // No upload budget holds the decoded sheet back from the frames, however soon the worker is done with it.
    TextureCache::instance().setUploadBudget(0);
    int calls = 0;
    ArmatureCache::instance().addFileAsync("anim/coop.ExportJson", [&calls](bool) { ++calls; });
    // This covers the armature file and not the picture of its sheet, which is a load of the
    // texture cache. After the step the armature is therefore still unregistered.
    ArmatureCache::instance().waitForLoads();
    step();
    EXPECT_EQ(ArmatureCache::instance().getArmature("coop"), nullptr) << "its sheet is still on its way";
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("plain.png"));

    director().reset();
    director().runWithScene(engine::Scene::create());
    // Allows 2 MiB of uploads (2 << 20 bytes) again, so that the sheet can go through in the step
    // after the wait.
    TextureCache::instance().setUploadBudget(std::size_t{2} << 20);
    TextureCache::instance().waitForLoads();
    step();
    EXPECT_EQ(TextureCache::instance().getDecodeCount(), decodes + 1);
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("plain.png"));
    EXPECT_NE(Armature::create("coop"), nullptr);
    EXPECT_EQ(calls, 0) << "its caller went with the reset";
    // The texture cache outlives the test, so the sheet is not left in it for the next one.
    TextureCache::instance().removeAllTextures();
}

TEST_F(ArmatureTest, MalformedFilesLogOneLineAndLoadNothing)
{
    // One mistake made in the good file, by putting to where from stands.
    struct Case
    {
        const char* what;
        std::string from;
        std::string to;
    };
    const std::string good = test::kHenFile;
    const Case cases[] = {
        {"not JSON", "{", "["},
        {"another format", "\"armature\"", "\"layout\""},
        {"an unknown key", "\"loop\": true", "\"loops\": true"},
        {"a parent not listed before", "\"parent\": \"body\"", "\"parent\": \"tail\""},
        {"keyframes out of order", "{ \"frame\": 4 } ] } },", "{ \"frame\": 1 } ] } },"},
        {"a picture the bone lacks", "\"picture\": 1", "\"picture\": 2"},
        {"a keyframe past the end", "{ \"frame\": 4 }", "{ \"frame\": 5 }"},
        {"a colour that is not one", "\"opacity\": 0", "\"colour\": \"red\""},
    };
    for (const Case& c : cases) {
        std::string text = good;
        // Finds the first occurrence, and that one alone is changed. The case of the keyframe past
        // the end thus edits idle, which lasts 4 frames, and gives it a keyframe at 5.
        const std::size_t at = text.find(c.from);
        // If the hen's text changes and a pattern is no longer in it, the file would stay good;
        // this stops the test and names the case.
        ASSERT_NE(at, std::string::npos) << c.what;
        text.replace(at, c.from.size(), c.to);
        folder.write("bad.ExportJson", text);
        // A new capture for each case, so that the line count does not include the case before.
        test::LogCapture log;
        EXPECT_FALSE(ArmatureCache::instance().addFile("bad.ExportJson")) << c.what;
        const std::string lines = log.text();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << c.what << ": " << lines;
        EXPECT_TRUE(log.contains("bad.ExportJson")) << c.what;
        // A refused file leaves nothing behind, not even the part of the hen that came before the
        // mistake.
        EXPECT_EQ(ArmatureCache::instance().getArmature("hen"), nullptr) << c.what;
    }
}

} // namespace

namespace {

/// Keeps the lower left corner of every quad drawn.
class QuadRecorder : public Renderer
{
public:
    // A quad is four vertices in a row, the first being its lower left corner. The texture is kept
    // with it to tell which bone was drawn.
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode) override
    {
        for (std::size_t i = 0; i < vertices.size(); i += 4)
            corners.push_back({texture, vertices[i].position});
    }
    void drawTriangles(const Texture*, std::span<const Vertex>, std::span<const std::uint16_t>, BlendMode) override {}
    void pushScissor(const Rect&) override {}
    void popScissor() override {}

    std::vector<std::pair<const Texture*, Vec2>> corners;
};

TEST_F(ArmatureTest, DrawsTheBonesInTheirOrderWhereTheyStand)
{
    Armature* hen = makeHen();
    hen->setPosition(100, 200);
    QuadRecorder renderer;
    director().setRenderer(&renderer);
    step();
    // The recorder is a local, so the director has to let go of it before the test ends.
    director().setRenderer(nullptr);
    const Texture* body = SpriteFrameCache::instance().getSpriteFrameByName("body.png")->getTexture();
    const Texture* head = SpriteFrameCache::instance().getSpriteFrameByName("head.png")->getTexture();
    using Corner = std::pair<const Texture*, Vec2>;
    // Each corner is half the picture's size off the bone. The head at (130, 250) is 10 by 10,
    // which gives (125, 245); the body at (100, 200) is 20 by 10, which gives (90, 195).
    EXPECT_EQ(renderer.corners, (std::vector<Corner>{{head, {125, 245}}, {body, {90, 195}}}))
        << "the head's lower z puts it behind the body";

    hen->getBone("body")->setVisible(false);
    QuadRecorder hidden;
    director().setRenderer(&hidden);
    step();
    director().setRenderer(nullptr);
    EXPECT_TRUE(hidden.corners.empty()) << "a hidden bone hides the bones it carries";
}

} // namespace
