/*
 * Draws a scroll view and a loading bar into one frame and compares single pixels with the colours
 * expected there. The view's picture is red, the bar is blue and the background black, so a
 * pixel's colour tells which of them drew it.
 */
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/GlFixture.h"

using engine::Color4B;
using engine::SpriteFrame;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kBackground{0, 0, 0, 255};

class WidgetPixelsTest : public test::GlFixture
{
protected:
    static SpriteFrame* solid(int width, int height, Color4B colour)
    {
        engine::Texture* texture = test::solidTexture(width, height, colour);
        return SpriteFrame::create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
};

} // namespace

TEST_F(WidgetPixelsTest, AScrollViewShowsItsContentOnlyWithinItsBoxAndBarsShowTheirPercent)
{
    auto* view = engine::ui::ScrollView::create({40, 40});
    view->setPosition({10, 10});
    view->setInnerContainerSize({40, 200});
    auto* picture = engine::ui::ImageView::create();
    // The view covers x 10 to 50, while the picture reaches from 10 to 90. A pixel at x 55
    // therefore turns red if the clipping fails.
    picture->setSpriteFrame(solid(80, 200, kRed));
    picture->setAnchorPoint({0, 0});
    view->addChild(picture);
    scene().addChild(view);

    auto* bar = engine::ui::LoadingBar::create();
    bar->setSpriteFrame(solid(40, 10, kBlue));
    bar->setPosition({80, 80});
    // The bar is centred on x 80 and 40 wide, so it spans 60 to 100. Half of it fills 60 to 80: x
    // 65 is blue and x 95 is not.
    bar->setPercent(50);
    scene().addChild(bar);

    const engine::Image frame = drawFrame();
    test::expectNear(at(frame, 20, 20), kRed);
    test::expectNear(at(frame, 48, 48), kRed);
    test::expectNear(at(frame, 55, 20), kBackground); // the picture is wider than the view
    test::expectNear(at(frame, 20, 55), kBackground);
    test::expectNear(at(frame, 65, 80), kBlue);
    test::expectNear(at(frame, 95, 80), kBackground);
}
