/*
 * Drives a loading bar, a slider and edit boxes, partly through touches and keys sent by the
 * fixture and partly by direct calls. Where a control reports to a listener or delegate, the calls
 * are collected in order in a vector, so the tests check how often and in what order it speaks as
 * well as its final state.
 */
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

using engine::Rect;
using engine::ui::EditBox;
using engine::ui::LoadingBar;
using engine::ui::Slider;
using testing::ElementsAre;

using ControlsTest = test::UiFixture;

TEST_F(ControlsTest, ALoadingBarShowsItsPercentFromEitherEdge)
{
    LoadingBar* bar = LoadingBar::create();
    bar->setSpriteFrame(frame(200, 20));
    bar->setPercent(25);
    EXPECT_EQ(bar->shownRect(), Rect(0, 0, 50, 20));
    bar->setDirection(LoadingBar::Direction::RightToLeft);
    // A quarter of 200 is 50 points; filled from the right, that strip starts at 200 - 50 = 150.
    EXPECT_EQ(bar->shownRect(), Rect(150, 0, 50, 20));
    bar->setPercent(140);
    EXPECT_EQ(bar->getPercent(), 100);
}

TEST_F(ControlsTest, DraggingASliderSetsItsPercentAndTellsItsListener)
{
    Slider* slider = Slider::create();
    slider->setTrackFrame(frame(200, 20));
    slider->setThumbFrame(frame(30, 30));
    slider->setPosition({200, 100}); // the track runs from x 100 to 300
    scene().addChild(slider);
    std::vector<float> heard;
    slider->addEventListener([&](engine::Object*, Slider::Event) { heard.push_back(slider->getPercent()); });
    press({150, 100});
    drag({250, 100});
    drag({500, 100});
    release({500, 100});
    // Pressing at 150 is 50 points into the 200-point track, hence 25. A finger beyond the end is
    // held at 100, and lifting it reports nothing more.
    EXPECT_THAT(heard, ElementsAre(25, 75, 100));
    slider->setPercent(10);
    // A percent set by code is not reported; only the finger's changes are.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ControlsTest, AnEditBoxTakesDigitsUpToItsLimitAndConfirmsOnEnter)
{
    struct Delegate : engine::ui::EditBoxDelegate
    {
        std::vector<std::string> heard;
        void editBoxEditingDidBegin(EditBox*) override { heard.push_back("begin"); }
        void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
        void editBoxReturn(EditBox* box) override { heard.push_back("return " + box->getText()); }
        void editBoxEditingDidEnd(EditBox*) override { heard.push_back("end"); }
    } delegate;
    EditBox* box = EditBox::create();
    box->setContentSize({200, 40});
    box->setPosition({200, 200});
    box->setMaxLength(3);
    box->setDelegate(&delegate);
    scene().addChild(box);

    tap({200, 200});
    ASSERT_EQ(EditBox::editing(), box);
    box->insertText("1a2");
    box->insertText("345");
    box->deleteBackward();
    events().keyPressed(engine::KeyCode::Enter);
    EXPECT_EQ(EditBox::editing(), nullptr);
    // Each insertion reports once, with what was kept: "1a2" loses its letter, and of "345" only
    // the 3 fits the limit of three. Enter reports the return before the end of editing.
    EXPECT_THAT(delegate.heard, ElementsAre("begin", "12", "123", "12", "return 12", "end"));
    // The box stays in the scene when the local delegate goes out of scope, so it must let go of
    // the pointer first.
    box->setDelegate(nullptr);
}

TEST_F(ControlsTest, AnEditBoxTakesOneDecimalPointOnlyWhenAllowed)
{
    EditBox* box = EditBox::create();
    box->setText("0.5");
    EXPECT_EQ(box->getText(), "05");
    box->setDecimalAllowed(true);
    box->setText("0.5.2");
    EXPECT_EQ(box->getText(), "0.52");
    box->insertText(".7");
    // The limit of one point covers the whole text: the box already holds one, so ".7" adds only
    // its digit.
    EXPECT_EQ(box->getText(), "0.527");
}
