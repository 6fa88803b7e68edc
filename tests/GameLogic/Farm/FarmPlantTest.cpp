#include "GameLogic/Farm/FarmPlant.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/animation/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/GameLogic/Farm/FarmFixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

// Carrots grow in 600 seconds: the first stage lasts while 300 or more are left.
constexpr int kCarrot = 1;

class FarmPlantTest : public FarmFixture
{
protected:
    FarmPlantTest()
    {
        openFarm(1);
        plant = FarmPlant::createPlant(kCarrot, {217, 152});
        screen()->addChild(plant);
    }

    std::string movement() const { return plant->getPlantAnimation()->getPlayer().getCurrentMovement(); }
    std::string time() const { return plant->getTimeLabel()->getString(); }

    FarmPlant* plant = nullptr;
};

// With the farm's size of 217 by 152 the pieces stand at the places the widget's own size gives them.
TEST_F(FarmPlantTest, ThePiecesStandWhereThePlotsSizeSetsThem)
{
    EXPECT_EQ(plant->getSeedButton()->getPosition(), (engine::Vec2{108.5f, 195}));
    EXPECT_EQ(plant->getSeedButton()->getContentSize(), (engine::Size{150, 160}));
    EXPECT_EQ(plant->getPlantAnimation()->getPosition(), (engine::Vec2{108.5f, 86}));
    const engine::ui::ImageView* progress = plant->getProgressBar();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getPosition(), (engine::Vec2{108.5f, 246}));
    EXPECT_FLOAT_EQ(progress->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(plant->getTimeLabel()->getScale(), 1.6f);
    EXPECT_EQ(plant->getTimeLabel()->getPosition(),
              (engine::Vec2{progress->getContentSize().width / 2, progress->getContentSize().height / 2}));
    // The invisible hit area stands on the plot's lower quarter, half its width and 230 high.
    const engine::ui::Button* touch = plant->getTouchArea();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->getPosition(), (engine::Vec2{108.5f, 38}));
    EXPECT_EQ(touch->getContentSize(), (engine::Size{108.5f, 230}));
    EXPECT_EQ(touch->getAnchorPoint(), (engine::Vec2{0.5f, 0}));
    EXPECT_EQ(touch->getOpacity(), 0);
    const engine::Node* soil = plant->getChildByName("dig.png");
    ASSERT_NE(soil, nullptr);
    EXPECT_EQ(soil->getPosition(), (engine::Vec2{98.5f, 86}));
}

TEST_F(FarmPlantTest, EachChangeOfPhasePlaysTheMovementOfHowItWasReached)
{
    struct Step
    {
        int phase;
        long milliseconds;
        const char* movement;
    };
    // A plant first seen growing takes up its stage at once; one that grows on screen plays the change.
    const Step steps[] = {{0, -1, "farm_1_0_3"}, {2, 100000, "farm_1_1_0"}, {3, 0, "farm_1_2_1"},
                          {0, -1, "farm_1_2_2"}, {1, 400000, "farm_1_0_1"}, {3, 0, "farm_1_2_0"}};
    for (const Step& step : steps) {
        plant->changePhase(step.phase, step.milliseconds);
        EXPECT_EQ(movement(), step.movement) << step.phase;
        EXPECT_EQ(plant->getProgressBar()->isVisible(), step.phase == 1 || step.phase == 2) << step.phase;
    }
    // The harvest's movement gives way to the empty plot's rest.
    plant->changePhase(0, -1);
    advance(1.0f);
    EXPECT_EQ(movement(), "farm_1_0_3");
}

TEST_F(FarmPlantTest, TheTickCountsDownAndMovesOnAtHalfTimeAndAtTheEnd)
{
    plant->changePhase(1, 300000);
    // The closing tick finds less than half the growing time left: the plant grows its second stage.
    EXPECT_EQ(plant->getPhase(), 2);
    EXPECT_EQ(movement(), "farm_1_1_1");
    EXPECT_EQ(plant->getSecondsLeft(), 298);
    EXPECT_EQ(time(), "00:04:58");

    plant->changePhase(2, 1000);
    EXPECT_EQ(plant->getSecondsLeft(), 0);
    plant->updatePlant();
    EXPECT_EQ(plant->getPhase(), 3);
    EXPECT_EQ(movement(), "farm_1_2_1");
    // Fruits and glow come a moment after the ripening begins.
    EXPECT_EQ(plant->getGlow(), nullptr);
    advance(0.4f);
    ASSERT_NE(plant->getGlow(), nullptr);
    EXPECT_TRUE(plant->getGlow()->isVisible());
}

TEST_F(FarmPlantTest, ARipePlantBearsTheFruitsOfItsRecordAndAlwaysItsGlow)
{
    Plant* record = GameData::getInstance()->getPlantById(kCarrot);
    ASSERT_NE(record, nullptr);
    plant->showMatrueAni(false);
    EXPECT_EQ(plant->getGlow(), nullptr);
    for (int gains : {3, 0}) {
        record->gains = gains;
        plant->changePhase(1, 400000);
        plant->changePhase(3, 0);
        EXPECT_EQ(plant->getFruits().size(), static_cast<std::size_t>(gains));
        ASSERT_NE(plant->getGlow(), nullptr);
        EXPECT_TRUE(plant->getGlow()->isVisible());
    }
    plant->changePhase(0, -1);
    EXPECT_TRUE(plant->getFruits().empty());
    EXPECT_FALSE(plant->getGlow()->isVisible());

    // Each fruit draws its turn, then x and y about the stem, in the animation's bones' space, and hangs above the
    // bones.
    record->gains = 2;
    plant->changePhase(1, 400000);
    MGF_Helper::rndSeed(7);
    plant->changePhase(3, 0);
    MGF_Helper::rndSeed(7);
    const engine::Vec2 stem = plant->getPlantAnimation()->getBonesOrigin();
    ASSERT_EQ(plant->getFruits().size(), 2u);
    for (const engine::Sprite* fruit : plant->getFruits()) {
        EXPECT_FLOAT_EQ(fruit->getRotation(), static_cast<float>(MGF_Helper::rndInt(-20, 20)));
        const float x = MGF_Helper::rndFloat(-30, 30);
        const float y = MGF_Helper::rndFloat(100, 130);
        EXPECT_EQ(fruit->getPosition(), (engine::Vec2{stem.x + x, stem.y + y}));
        EXPECT_EQ(fruit->getParent(), plant->getPlantAnimation());
        EXPECT_EQ(fruit->getLocalZOrder(), 20);
    }
}

TEST_F(FarmPlantTest, TheCountdownReadsHoursMinutesAndSeconds)
{
    const std::pair<long, const char*> cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {36000, "10:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FarmPlant::getTimeStr(seconds), text);
}

TEST_F(FarmPlantTest, TapsAreReportedAtMostOnceEveryHalfSecondAndACancelledOneNotAtAll)
{
    int taps = 0;
    plant->setSelectCallBack([&taps](FarmPlant*) { ++taps; });
    plant->changePhase(2, 100000);
    engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
    const engine::Size size = plant->getTouchArea()->getContentSize();
    const engine::Vec2 at = plant->getTouchArea()->convertToWorldSpace({size.width / 2, size.height / 2});
    events.touchBegan(0, at);
    EXPECT_FLOAT_EQ(plant->getPlantAnimation()->getScale(), 1.05f);
    events.touchMoved(0, at + engine::Vec2{2000, 0});
    events.touchEnded(0, at + engine::Vec2{2000, 0});
    EXPECT_FLOAT_EQ(plant->getPlantAnimation()->getScale(), 1.0f);
    EXPECT_EQ(taps, 0);
    tap(plant->getTouchArea(), 0.1f);
    tap(plant->getTouchArea(), 0.1f);
    EXPECT_EQ(taps, 1);
    advance(0.5f);
    tap(plant->getTouchArea(), 0.1f);
    EXPECT_EQ(taps, 2);
}

TEST_F(FarmPlantTest, APlantTheTableDoesNotKnowIsNotMade)
{
    EXPECT_EQ(FarmPlant::createPlant(99, {217, 152}), nullptr);
}

} // namespace
} // namespace test
