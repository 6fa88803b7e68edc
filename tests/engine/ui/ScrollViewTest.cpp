/*
 * Checks scroll and list views by sending swipes and stepping the clock, then reading the
 * content's offset. A drag passes through up to three stages: the finger's first movement only
 * starts it, later movement shifts the content, and after release inertia or a spring moves it on
 * until it rests. Tests of a resting position therefore let frames pass before they compare. The
 * rows report their touches to the fixture's journal, which shows whether a touch went to a row or
 * to the scrolling.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

using engine::Vec2;
using engine::ui::Button;
using engine::ui::ListView;
using engine::ui::ScrollView;
using testing::Contains;
using testing::ElementsAre;

namespace {

/// A vertical list 200 x 300 at the origin holding ten rows of 200 x 100: its content is 1000 high, so it scrolls
/// from an offset of -700 (the top shown) to 0 (the bottom).
class ScrollViewTest : public test::UiFixture
{
protected:
    // Every row is heard through the journal under its own name, so a test can tell which row took
    // a touch.
    ScrollViewTest()
    {
        list = ListView::create();
        list->setContentSize({200, 300});
        for (int i = 0; i < 10; ++i) {
            Button* row = Button::create();
            row->setFrames(frame(200, 100), nullptr, nullptr);
            row->setName("row" + std::to_string(i));
            listen(row);
            list->pushBackCustomItem(row);
        }
        scene().addChild(list);
    }

    float offset() const { return list->getContentOffset().y; }
    // The default 300 frames are five seconds, meant to outlast any inertia or spring; a shorter
    // wait could catch the content still moving.
    void settle(int frames = 300) { step(1.f / 60, frames); }

    ListView* list;
};

} // namespace

TEST_F(ScrollViewTest, AListLinesItsRowsUpFromTheTopAndStartsThere)
{
    EXPECT_EQ(list->getInnerContainerSize(), engine::Size(200, 1000));
    EXPECT_EQ(offset(), -700);
    // Positions are the rows' centres, measured from the bottom of the content: the first is half
    // a row below 1000, the last half a row above 0.
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(100, 950));
    EXPECT_EQ(list->getItem(9)->getPosition(), Vec2(100, 50));

    list->setItemsMargin(10);
    list->removeItem(0);
    EXPECT_EQ(list->getInnerContainerSize().height, 9 * 100 + 8 * 10);
    EXPECT_EQ(list->getItem(0)->getName(), "row1");
    // Nine rows and eight gaps make 980. The second row's centre lies one row, one gap and half a
    // row below that, at 820.
    EXPECT_EQ(list->getItem(1)->getPosition().y, 980 - 150 - 10);
}

TEST_F(ScrollViewTest, AHorizontalListPlacesItsItemsByGravity)
{
    ListView* row = ListView::create();
    row->setDirection(ScrollView::Direction::Horizontal);
    row->setContentSize({300, 100});
    row->setItemsMargin(5);
    for (int i = 0; i < 2; ++i) {
        Button* item = Button::create();
        item->setFrames(frame(40, 20), nullptr, nullptr);
        row->pushBackCustomItem(item);
    }
    EXPECT_EQ(row->getItem(0)->getPosition(), Vec2(20, 50));
    // The first item is 40 wide and the gap 5, so the second one's centre is at 40 + 5 + 20 = 65.
    EXPECT_EQ(row->getItem(1)->getPosition(), Vec2(65, 50));
    row->setGravity(ListView::Gravity::Start);
    // Across a horizontal list, Start is the top: 100 less half the item's 20 gives 90. End is the
    // bottom, at 10.
    EXPECT_EQ(row->getItem(1)->getPosition(), Vec2(65, 90));
    row->setGravity(ListView::Gravity::End);
    EXPECT_EQ(row->getItem(1)->getPosition(), Vec2(65, 10));
}

TEST_F(ScrollViewTest, AShortTapTapsTheRowAndADragCancelsIt)
{
    // The top row shows at the top of the view, from y 200 to 300.
    tap({100, 250});
    EXPECT_THAT(journal, ElementsAre("row0:began*", "row0:ended", "row0:click"));
    EXPECT_EQ(offset(), -700);

    journal.clear();
    // The finger moves in steps of 5 points. The row hears the first; the second starts the scroll
    // and cancels the row's touch. The other 10 points count at half pace, which gives the 5 past
    // the edge.
    swipe({100, 250}, {100, 230}, 4);
    EXPECT_THAT(journal, ElementsAre("row0:began*", "row0:moved*", "row0:cancelled"));
    EXPECT_FLOAT_EQ(offset(), -705); // dragged past the top edge, at half the finger's pace
    settle();
    EXPECT_EQ(offset(), -700);
}

// The swipe lets go while still moving, so the content must travel further without a finger, then
// come to a full stop.
TEST_F(ScrollViewTest, ALetGoDragRunsOnByInertiaThenStopsWithinTheEdges)
{
    swipe({100, 50}, {100, 150}, 5);
    const float released = offset();
    EXPECT_FLOAT_EQ(released, -700 + 100 - 20); // the first 20 points only started the drag
    step();
    EXPECT_GT(offset(), released);
    settle();
    const float stopped = offset();
    EXPECT_GT(stopped, released + 50);
    EXPECT_LE(stopped, 0);
    EXPECT_FALSE(list->isAutoScrolling());
    step();
    // One more frame after the stop must change nothing; being slow is not enough.
    EXPECT_EQ(offset(), stopped);
}

TEST_F(ScrollViewTest, DraggedPastAnEdgeItSpringsBackExactlyAndWithoutBounceItStopsThere)
{
    std::vector<ScrollView::Event> events;
    list->addEventListener([&](engine::Object*, ScrollView::Event event) { events.push_back(event); });
    list->jumpToBottom();
    // The last argument keeps the finger down, so that the pause below belongs to the same touch.
    swipe({100, 50}, {100, 250}, 4, false);
    step(1.f / 60, 30); // held still: no inertia when let go
    release({100, 50});
    EXPECT_GT(offset(), 0);
    EXPECT_FLOAT_EQ(offset(), 150.f / 2); // the first 50 points only started the drag
    settle();
    EXPECT_EQ(offset(), 0);
    EXPECT_THAT(events, Contains(ScrollView::Event::Scrolling));
    EXPECT_THAT(events, Contains(ScrollView::Event::BounceBottom));
    EXPECT_EQ(events.back(), ScrollView::Event::ScrollToBottom);

    list->setBounceEnabled(false);
    list->jumpToTop();
    swipe({100, 290}, {100, 150}, 3);
    // No frames are stepped before this check: without bounce the offset never passes the edge, so
    // there is nothing to spring back from.
    EXPECT_EQ(offset(), -700);
}

TEST_F(ScrollViewTest, RowsScrolledOutOfTheViewTakeNoTouch)
{
    // The fourth row lies below the view while the top is shown.
    EXPECT_TRUE(static_cast<Button*>(list->getItem(3))->hitTest({100, -50}));
    // The row itself counts this point as a hit, as the check above shows, so it is the view's
    // bounds that keep the touch away.
    tap({100, -50});
    EXPECT_TRUE(journal.empty());
}

TEST_F(ScrollViewTest, AViewOntoAnyNodeTellsItsDelegateOfEveryMove)
{
    struct Watcher : engine::ui::ScrollViewDelegate
    {
        std::vector<float> offsets;
        void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset().y); }
    } watcher;
    engine::Node* map = engine::Node::create();
    ScrollView* view = ScrollView::create({200, 300}, map);
    view->setPosition({250, 0});
    view->setInnerContainerSize({200, 2000});
    view->setDelegate(&watcher);
    scene().addChild(view);
    // A view given a node starts at offset 0, the bottom of its content, unlike the list, which
    // starts at its top.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    view->setContentOffset({0, -500});
    swipe({300, 100}, {300, 200}, 5);
    settle();
    ASSERT_FALSE(watcher.offsets.empty());
    // An offset set by code is reported too, so it comes before those of the swipe.
    EXPECT_EQ(watcher.offsets.front(), -500);
    EXPECT_EQ(watcher.offsets.back(), view->getContentOffset().y);
    // The swipe covers 100 points and loses its first 20 to starting the drag; the margin of 50
    // leaves the exact length of the inertia open.
    EXPECT_GT(view->getContentOffset().y, -500 + 50);
    // The watcher is a local while the view stays in the scene, so the pointer is withdrawn before
    // the watcher goes.
    view->setDelegate(nullptr);
}

// The rows go while one of them still has the touch and the list is being dragged. The release
// that follows must end that drag, or the next tap would not reach a row.
TEST_F(ScrollViewTest, ARowRemovedMidDragLeavesTheListFreeForTheNextTouch)
{
    swipe({100, 250}, {100, 230}, 4, false);
    list->removeAllItems();
    release({100, 230});
    settle();
    EXPECT_EQ(offset(), 0);
    Button* row = Button::create();
    row->setFrames(frame(200, 100), nullptr, nullptr);
    row->setName("fresh");
    listen(row);
    list->pushBackCustomItem(row);
    journal.clear();
    // A single row stands at the top of the 300-point list, from y 200 to 300, so this tap lands
    // on it.
    tap({100, 250});
    EXPECT_THAT(journal, ElementsAre("fresh:began*", "fresh:ended", "fresh:click"));
}

TEST_F(ScrollViewTest, AViewDoesNotSwallowWhatLiesBelowIt)
{
    // A view over nothing that takes touches of its own; the rows of the list are buttons, which do swallow.
    ScrollView* view = ScrollView::create({200, 300});
    view->setInnerContainerSize({200, 1000});
    view->setPosition({300, 0});
    scene().addChild(view);
    engine::Node* below = engine::Node::create();
    // A z-order of -1 puts the node behind the view, so a touch swallowed by the view would never
    // arrive here.
    scene().addChild(below, -1);
    std::vector<std::string> heard;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        heard.push_back("below");
        return true;
    };
    listener->onTouchEnded = [&heard](engine::Touch*, engine::Event*) { heard.push_back("below ended"); };
    events().addEventListenerWithSceneGraphPriority(listener, below);
    const float before = view->getContentOffset().y;
    swipe({400, 100}, {400, 200}, 5);
    EXPECT_THAT(heard, ElementsAre("below", "below ended"));
    EXPECT_NE(view->getContentOffset().y, before) << "the view scrolled all the same";
}
