#include "GameLogic/MapScene/Slots/GameWidget_Slot.h"

#include "tests/GameLogic/Common/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr float kHeight = 420, kMiddle = kHeight / 2;

/// Records the reel's stops.
class Owner : public engine::Node
{
public:
    void stopped(engine::Node* reel) { stops.push_back(reel); }
    std::vector<engine::Node*> stops;
};

class SlotReelTest : public test::ScreenFixture
{
protected:
    SlotReelTest()
    {
        reel->setContentSize({170, kHeight});
        reel->setDirection(0);
        reel->setItemPadding(-5);
        reel->setBeforeEndCallback(owner.get(), &Owner::stopped);
    }

    void fill(int count, int selected)
    {
        for (int i = 0; i < count; ++i) {
            engine::Node* item = engine::Node::create();
            item->setContentSize({100, 100});
            item->setAnchorPoint({0.5f, 0.5f});
            reel->pushBackItem(item, i + 1);
        }
        reel->setSelected(selected);
        reel->updateLayout();
    }
    std::vector<float> heights() const
    {
        std::vector<float> ys;
        for (const auto& item : reel->getItems())
            ys.push_back(item->getPositionY() - kMiddle);
        return ys;
    }
    /// Runs the reel's frames by hand; true when every item stayed within one strip length of the window.
    bool run(float seconds)
    {
        bool inside = true;
        for (float gone = 0; gone < seconds; gone += 1.f / 60) {
            reel->update(1.f / 60);
            for (const auto& item : reel->getItems())
                inside = inside && std::abs(item->getPositionY() - kMiddle) <= reel->getStripLength();
        }
        return inside;
    }

    engine::Ptr<GameWidget_Slot> reel = GameWidget_Slot::create();
    engine::Ptr<Owner> owner = engine::make<Owner>();
};

TEST_F(SlotReelTest, ItemsLieAlongTheReelAroundTheSelectedOneAndTheSpinTravelsThreeStripsAndTheWayToTheItem)
{
    fill(3, 1);
    EXPECT_THAT(heights(), ElementsAre(95, 0, -95));
    EXPECT_FLOAT_EQ(reel->getStripLength(), 280);
    reel->slot(3, 2);
    EXPECT_FLOAT_EQ(reel->getScrollTotal(), 840 - 95);
    EXPECT_TRUE(reel->isSlotting());
    EXPECT_TRUE(run(3.1f)) << "items that leave one end come back at the other";
    EXPECT_FALSE(reel->isSlotting());
    EXPECT_EQ(owner->stops.size(), 1u);
    EXPECT_THAT(heights(), ElementsAre(-95, 95, 0)) << "the chosen item rests at the centre";
    reel->slot(3, 0);
    EXPECT_FLOAT_EQ(reel->getScrollTotal(), 840 + 2 * 95);
    reel->slot(3, 0);
    EXPECT_FLOAT_EQ(reel->getScrollTotal(), 840) << "the item already chosen comes round again";
}

TEST_F(SlotReelTest, EndsOfTheListWrapRoundAndShortOrWrongListsStayPut)
{
    fill(4, 0);
    EXPECT_THAT(heights(), ElementsAre(0, -95, -190, 95)) << "the last item stands above the first";
    reel->setSelected(3);
    reel->updateLayout();
    EXPECT_THAT(heights(), ElementsAre(-95, 190, 95, 0)) << "and the first below the last";
    reel->setSelected(7);
    reel->updateLayout();
    EXPECT_FLOAT_EQ(reel->getStripLength(), 0);

    reel->cleanAllItems();
    fill(2, 0);
    EXPECT_THAT(heights(), ElementsAre(0, -95));

    // Without an axis the items stack at the centre and a spin goes nowhere.
    reel->setDirection(7);
    reel->updateLayout();
    EXPECT_THAT(heights(), ElementsAre(0, 0));
    reel->slot(3, 1);
    EXPECT_FLOAT_EQ(reel->getScrollTotal(), 0);
}

TEST_F(SlotReelTest, ASpinOfNoTimeKeepsItsItemAndStopsOnTheNextFrame)
{
    fill(3, 1);
    reel->slot(0, 2);
    EXPECT_EQ(reel->getSelected(), 1);
    run(1.f / 60);
    EXPECT_FALSE(reel->isSlotting());
    EXPECT_THAT(owner->stops, ElementsAre(owner.get())) << "the owner is told, with itself";
    EXPECT_THAT(heights(), ElementsAre(95, 0, -95));
}

} // namespace
