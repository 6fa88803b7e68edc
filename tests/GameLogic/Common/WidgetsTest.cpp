/*
 * Exercises a button, a frame animation and a touch-taking mask by their effect in a running
 * scene. Touches are fed to the director's event dispatcher, steps move the animations and waits
 * on, and the tests then read scales, frame rectangles and click counts. The button tests share
 * one plain picture, one receiver that counts clicks, and one point on the button and one off it.
 * A click makes the button refuse the next for half a second, so tests step past that wait between
 * their cases.
 */
#include "GameLogic/Common/AniFrames.h"
#include "GameLogic/Common/Shader.h"
#include "GameLogic/Common/buttonAni.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

class Clicks : public engine::Node
{
public:
    void onClick(engine::Node* sender)
    {
        ++count;
        last = sender;
    }
    int count = 0;
    engine::Node* last = nullptr;
};

class WidgetsTest : public test::SceneFixture
{
protected:
    WidgetsTest()
    {
        auto* texture = engine::Texture::createWithPixels(std::vector<std::uint8_t>(100 * 40 * 4, 255), 100, 40);
        engine::SpriteFrameCache::instance().addSpriteFrame(engine::SpriteFrame::create(texture, {0, 0, 100, 40}),
                                                            "egg_button.png");
    }

    /// A 100 x 40 button at (100, 100), popped in and settled.
    buttonAni* button(bool breathe = false)
    {
        buttonAni* button = buttonAni::createWithFrameName("egg_button.png", "", breathe);
        button->setPosition(100, 100);
        button->setCallbackFunc(clicks.get(), &Clicks::onClick);
        scene().addChild(button);
        // A hundred frames of a sixtieth, about 1.7 seconds, let the pop-in end before a test
        // reads the scale.
        step(1.f / 60, 100);
        return button;
    }

    engine::EventDispatcher& events() { return director().getEventDispatcher(); }
    void tap(engine::Vec2 at)
    {
        // Both ends of the touch come without a step between them, so a tap uses up none of the
        // button's waiting time.
        events().touchBegan(0, at);
        events().touchEnded(0, at);
    }

    // The test holds this reference so that it can drop it and leave the button with a receiver
    // that has gone.
    engine::Ptr<Clicks> clicks = engine::make<Clicks>();
    static constexpr engine::Vec2 kOn{110, 105}, kOff{300, 300};
};

TEST_F(WidgetsTest, AButtonPopsInAndSqueezesWhilePressed)
{
    buttonAni* egg = button();
    EXPECT_FLOAT_EQ(egg->getScale(), 1);
    events().touchBegan(0, kOn);
    // The squeeze is there at once, with no step after the touch, while the way back to 1 takes
    // frames.
    EXPECT_FLOAT_EQ(egg->getScale(), 0.85f);
    events().touchEnded(0, kOn);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(clicks->last, egg);
    step(1.f / 60, 70);
    EXPECT_NEAR(egg->getScale(), 1, 0.01f);
}

TEST_F(WidgetsTest, OnlyATouchThatBeganAndStayedOnTheButtonClicks)
{
    buttonAni* egg = button();
    events().touchBegan(0, kOff);
    events().touchEnded(0, kOn);
    EXPECT_EQ(clicks->count, 0);
    // Steps past the half-second wait, so that a missing click in the next case can only come from
    // the touch itself.
    step(0.6f);

    events().touchBegan(0, kOn);
    events().touchMoved(0, kOff);
    // Coming back onto the button does not revive a press that has once left it.
    events().touchMoved(0, kOn);
    events().touchEnded(0, kOn);
    EXPECT_EQ(clicks->count, 0);
    step(0.6f);

    // A press taken away is forgotten: the next touch, anywhere, clicks nothing.
    events().touchBegan(0, kOn);
    events().touchCancelled(0, kOn);
    EXPECT_FALSE(egg->isPressed());
    tap(kOff);
    EXPECT_EQ(clicks->count, 0);
}

TEST_F(WidgetsTest, ASecondTapWithinHalfASecondIsRefused)
{
    button();
    tap(kOn);
    step(0.3f);
    tap(kOn);
    EXPECT_EQ(clicks->count, 1);
    // 0.3 + 0.25 puts this tap 0.55 seconds after the first but only 0.25 after the refused one,
    // so a refused tap must not start the wait anew.
    step(0.25f);
    tap(kOn);
    EXPECT_EQ(clicks->count, 2);
}

TEST_F(WidgetsTest, WithoutThePressLookOrWithTouchesOff)
{
    buttonAni* egg = button();
    egg->setDownAni(false);
    events().touchBegan(0, kOn);
    EXPECT_FLOAT_EQ(egg->getScale(), 1);
    events().touchEnded(0, kOn);
    EXPECT_EQ(clicks->count, 1);
    EXPECT_TRUE(egg->isWaitingToTouchAgain());
    step(0.6f);

    events().touchBegan(0, kOn);
    // Switched off in the middle of a press: neither the release that follows nor a whole new tap
    // may count.
    egg->setTouchEnable(false);
    events().touchEnded(0, kOn);
    tap(kOn);
    EXPECT_EQ(clicks->count, 1);

    // A click for a receiver that has gone is dropped.
    egg->setTouchEnable(true);
    clicks = nullptr;
    // Nothing is left to count; the tap only has to return without calling the receiver.
    tap(kOn);
}

TEST_F(WidgetsTest, ABreathingButtonStopsBreathingWhenPressed)
{
    buttonAni* egg = button(true);
    step(0.75f);
    EXPECT_LT(egg->getScale(), 1);
    events().touchBegan(0, kOn);
    // The finger leaves without being lifted, and the button must still settle at its full size
    // and stay there.
    events().touchMoved(0, kOff);
    step(1.1f);
    EXPECT_FLOAT_EQ(egg->getScale(), 1);
    step(1);
    EXPECT_FLOAT_EQ(egg->getScale(), 1);
    // From here the button rests at 2 instead of 1.
    egg->setButtonScale(2);
    step(1.6f);
    EXPECT_NEAR(egg->getScale(), 2, 0.05f);
}

TEST_F(WidgetsTest, FramesCutFromAGridLoopRowByRow)
{
    test::WritableFolder folder;
    engine::Image sheet{400, 100, std::vector<std::uint8_t>(400 * 100 * 4, 90)};
    ASSERT_TRUE(sheet.savePng((folder.path() / "sparkle.png").string()));
    // Four columns and two rows cut the 400 x 100 sheet into cells of 100 x 50.
    AniFrames* sparkle = AniFrames::create("sparkle.png", 4, 2);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getContentSize(), engine::Size(100, 50));
    scene().addChild(sparkle);
    auto* sprite = dynamic_cast<engine::Sprite*>(sparkle->getChildren().front().get());
    ASSERT_NE(sprite, nullptr);
    std::vector<engine::Rect> shown;
    // Nine looks at eight frames: index 4 is the first cell of the second row, and index 8 is the
    // first frame again.
    for (int i = 0; i < 9; ++i) {
        shown.push_back(sprite->getSpriteFrame()->getRect());
        step(AniFrames::kFrameTime);
    }
    EXPECT_EQ(shown[0], engine::Rect(0, 0, 100, 50));
    EXPECT_EQ(shown[3], engine::Rect(300, 0, 100, 50));
    EXPECT_EQ(shown[4], engine::Rect(0, 50, 100, 50));
    EXPECT_EQ(shown[8], shown[0]);
    EXPECT_EQ(AniFrames::create("absent.png", 4, 2), nullptr);
}

TEST_F(WidgetsTest, AMaskKeepsItsTouchTakerCentredAndTakesTouchesFromWhatLiesBeneath)
{
    engine::ui::Button* below = engine::ui::Button::create();
    below->setFrames(engine::SpriteFrameCache::instance().getSpriteFrameByName("egg_button.png"), nullptr, nullptr);
    below->setPosition({400, 300});
    int heard = 0;
    below->addClickEventListener([&heard](engine::Object*) { ++heard; });
    scene().addChild(below);

    Shader* mask = Shader::create({0, 0, 0, 130});
    mask->setPosition(400, 300);
    scene().addChild(mask);
    mask->setContentSize({800, 600});
    EXPECT_EQ(mask->getTouchWidget()->getPosition(), engine::Vec2(400, 300));
    EXPECT_EQ(mask->getTouchWidget()->getContentSize(), engine::Size(800, 600));
    tap({400, 300});
    EXPECT_EQ(heard, 0);
    // The touch taker must follow the smaller size, its centre now at half of 100 by 100.
    mask->setContentSize({100, 100});
    EXPECT_EQ(mask->getTouchWidget()->getPosition(), engine::Vec2(50, 50));
    tap({400, 300});
    tap({420, 300});
    EXPECT_EQ(heard, 0);
    mask->removeFromParent();
    // The same tap reaches the button once the mask is gone, which shows that the mask alone kept
    // it silent before.
    tap({400, 300});
    EXPECT_EQ(heard, 1);
}

} // namespace
