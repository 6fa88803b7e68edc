// The board's pictures and armatures as the content build leaves them, read with the engine's own readers.
#include "GameLogic/BoardView/BoardViewHelper.h"
#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "GameLogic/BoardView/GameWidget_ChessPiece.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Missing.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Paths.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points the engine at the built content and records each picture or file it reports as missing.
// The tests end by checking that list, which also catches a gap inside a file that itself loaded.
class ShippedBoardArtTest : public test::SceneFixture
{
protected:
    ShippedBoardArtTest()
    {
        engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
        engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) {
            misses.push_back(std::string(engine::missingKindName(kind)) + " " + std::string(name));
        });
    }
    // The handler holds a pointer to this fixture, so it has to go before the fixture does.
    ~ShippedBoardArtTest() override { engine::setMissingHandler({}); }

    // Adds the file to the cache and then creates the armature by its bare name, which works only
    // in that order. A failed read is reported with EXPECT, because a fatal assertion cannot be
    // used in a function that returns a value.
    engine::Armature* load(const std::string& name)
    {
        EXPECT_TRUE(engine::ArmatureCache::instance().addFile("play_ani.bundle/" + name + ".ExportJson")) << name;
        return engine::Armature::create(name);
    }

    std::vector<std::string> misses;
};

// Goes through armatures 1 to 25 and asks each for the movements of statuses 1 to 8. The names
// come from the same helpers that the piece widget offers, so art and code cannot drift apart
// unnoticed. Armature 25 is asked for its stage 1 names, the others for stage 0.
TEST_F(ShippedBoardArtTest, EveryPieceKindHasItsMovementsAndBombsTheirDigit)
{
    for (int k = 1; k <= 25; ++k) {
        engine::Ptr<engine::Armature> armature = load(GameWidget_ChessPiece::armatureName(k));
        ASSERT_TRUE(armature) << k;
        const int stage = k == 25 ? 1 : 0;
        for (int status = 1; status <= 8; ++status) {
            EXPECT_TRUE(armature->getPlayer().hasMovement(GameWidget_ChessPiece::movementName(k, stage, status)))
                << k << " " << status;
        }
        // Armatures 18 to 24 are the bombs. The check works both ways: they must have the bone for
        // the digit, and no other may have one.
        const bool bomb = k >= 18 && k <= 24;
        EXPECT_EQ(armature->getBone("timeNum") != nullptr, bomb) << k;
    }
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// Five seconds is taken as longer than any movement that settles. Statuses 1, 3 and 8 must still
// be running then, and the other five must be complete.
TEST_F(ShippedBoardArtTest, TheRestingAndSelectedMovementsLoopAndTheOthersSettle)
{
    engine::Ptr<engine::Armature> armature = load("play_ani_3");
    for (int status : {1, 3, 8}) {
        armature->getPlayer().play(GameWidget_ChessPiece::movementName(3, 0, status));
        armature->getPlayer().advance(5);
        EXPECT_FALSE(armature->getPlayer().isComplete()) << status;
    }
    for (int status : {2, 4, 5, 6, 7}) {
        armature->getPlayer().play(GameWidget_ChessPiece::movementName(3, 0, status));
        armature->getPlayer().advance(5);
        EXPECT_TRUE(armature->getPlayer().isComplete()) << status;
    }
}

TEST_F(ShippedBoardArtTest, TheEffectsHaveTheMovementsAndEventsTheBoardWaitsFor)
{
    for (int n = 1; n <= 14; ++n) {
        engine::Ptr<engine::Armature> effect = load("play_fx_" + std::to_string(n));
        ASSERT_TRUE(effect) << n;
        // The movement is named after the effect's number, as in "fx_7", with two exceptions: 14
        // has no underscore and 11 has a further part.
        const std::string movement = n == 14 ? "fx14" : n == 11 ? "fx_11_1" : "fx_" + std::to_string(n);
        EXPECT_TRUE(effect->getPlayer().hasMovement(movement)) << n;
    }
    // Created by name alone, since the loop above has already put the file in the cache. The same
    // holds for the cracker and the plane below.
    engine::Ptr<engine::Armature> shovel = engine::Armature::create("play_fx_7");
    int cleans = 0;
    // Adds 1 for each "clean" event and 0 for any other. The event must come exactly once.
    shovel->getPlayer().setFrameCallback(
        [&](engine::Bone*, const std::string& event, int, int) { cleans += event == "clean"; });
    shovel->getPlayer().play("fx_7");
    // Two seconds in steps of a sixtieth, as frames would advance it.
    for (int i = 0; i < 120; ++i)
        shovel->getPlayer().advance(1.f / 60);
    EXPECT_EQ(cleans, 1);

    engine::Ptr<engine::Armature> cracker = engine::Armature::create("play_fx_9");
    cracker->getPlayer().play("fx_9");
    // The cracker has to last at least 0.7 s.
    EXPECT_GE(BoardViewHelper::aniDuration(cracker.get(), 30), 0.7f);
    engine::Ptr<engine::Armature> plane = engine::Armature::create("play_fx_12");
    plane->getPlayer().play("fx_12");
    plane->getPlayer().advance(10);
    EXPECT_FALSE(plane->getPlayer().isComplete()) << "the plane flies on until it is taken away";
    for (const char* name : {"mbfx", "farm_ani_dyeing", "farm_fx_countdown"})
        EXPECT_TRUE(load(name)) << name;
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// Being on one texture matters because a batch of sprites can use only one: a picture from another
// sheet would split it and cost more draws. The pieces are therefore compared with the texture of
// cherry.png, and the cell tiles with the ground sheet.
TEST_F(ShippedBoardArtTest, TheBoardsPicturesAreInItsSheets)
{
    auto& frames = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("board.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("pieces.plist"));
    ASSERT_TRUE(frames.addSpriteFramesWithFile("play_ui0.plist"));
    // What the board draws in play shares one sheet with the pieces, so that a frame needs few draws.
    for (const char* name : {"item_102.png", "item_103.png", "item_201.png", "item_sel.png", "item_num_1.png",
                             "item_num_9.png", "mud.png", "spark.png"}) {
        const engine::SpriteFrame* frame = frames.getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->getTexture(), frames.getSpriteFrameByName("cherry.png")->getTexture()) << name;
    }
    // The cell tiles and the land's outline are two batches on the texture of their own sheet.
    const engine::Texture* ground = engine::TextureCache::instance().addImage("play_ui0.png");
    ASSERT_NE(ground, nullptr);
    for (int n : {0, 1, 2, 3, 4, 5})
        for (const std::string& name :
             {"chessboard_" + std::to_string(n) + ".png", std::string("chessboard_2_ex.png")}) {
            const engine::SpriteFrame* frame = frames.getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->getTexture(), ground) << name;
        }
    for (const char* name : {"booster_arrow.png", "play_comb_1.png", "play_comb_5.png", "booster_no.png"})
        EXPECT_NE(frames.getSpriteFrameByName(name), nullptr) << name;
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// Each of the eleven boosters has several names, and all must lead to the same place on the same
// texture. Comparing the texture and the corner of the frame shows that no second copy was packed.
TEST_F(ShippedBoardArtTest, EachBoosterIsOnePictureUnderEveryNameTheScreensUse)
{
    auto& frames = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.addSpriteFramesWithFile("tools.plist"));
    constexpr int kBoosters = 11;
    for (int id = 1; id <= kBoosters; ++id) {
        SCOPED_TRACE(id);
        // The shop's small and large pictures, the level-start slots' and the play screen's button.
        const engine::SpriteFrame* own = frames.getSpriteFrameByName("tool_" + std::to_string(id) + ".png");
        ASSERT_NE(own, nullptr);
        std::vector<std::string> names = {"tool_big_" + std::to_string(id) + ".png"};
        // An id without a button of its own gets the padlock's name, which is shared and cannot
        // match the booster's picture, so it is left out.
        if (const std::string button = GameMgr_Asset::getPropIconPathByID(id); button != "booster_locked.png")
            names.push_back(button);
        for (const std::string& name : names) {
            const engine::SpriteFrame* frame = frames.getSpriteFrameByName(name);
            ASSERT_NE(frame, nullptr) << name;
            EXPECT_EQ(frame->getTexture(), own->getTexture()) << name;
            EXPECT_EQ(frame->getRect().origin.x, own->getRect().origin.x) << name;
            EXPECT_EQ(frame->getRect().origin.y, own->getRect().origin.y) << name;
        }
    }
    // A locked slot's padlock lies over its disc; on the discs' texture the booster row stays one batch.
    const engine::SpriteFrame* locked = frames.getSpriteFrameByName("booster_locked.png");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getTexture(), frames.getSpriteFrameByName("booster_disc.png")->getTexture());
    EXPECT_TRUE(misses.empty()) << misses.front();
}

// An effect that cannot be read gives a null pointer, and anything it asks for in vain while
// loading ends up in misses. Both are checked, so a readable file with a missing picture fails
// too.
TEST_F(ShippedBoardArtTest, EveryParticleEffectTheBoardStartsReads)
{
    ASSERT_TRUE(engine::SpriteFrameCache::instance().addSpriteFramesWithFile("pieces.plist"));
    for (const char* name : {"Untitled02", "Untitled", "niba", "rain", "z", "bing", "guan", "gua"}) {
        engine::Ptr<engine::ParticleSystem> particles =
            engine::ParticleSystem::create("play_ani.bundle/" + std::string(name) + ".plist");
        EXPECT_TRUE(particles) << name;
    }
    EXPECT_TRUE(misses.empty()) << misses.front();
}

} // namespace
