/*
 * Runs the application on the fixture's manual clock and checks what reaches the logic and the
 * notify listeners, and in which order. Callbacks append to one shared journal, so a test clears
 * it before the step it examines and then compares the whole sequence. Ticked work happens only
 * when advance() moves the clock, while an immediate post is delivered within the call.
 */
#include "MGF/View/MGF_GameLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/MGF/App/AppFixture.h"

#include <gtest/gtest.h>

using test::AppFixture;

namespace {

/// Something that listens and counts.
class Listener : public engine::Object
{
public:
    Listener(std::vector<std::string>* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
    void heard(const std::string& parameter) { m_journal->push_back(m_name + ":" + parameter); }

private:
    // Borrowed, so the journal has to outlive the listener, even when only the application still
    // holds the listener.
    std::vector<std::string>* m_journal;
    std::string m_name;
};

using AppTest = AppFixture;

/// Owns a part that listens too, and lets go of the part's listeners when it goes, as a view does of its widgets.
class Tidy : public engine::Object
{
public:
    explicit Tidy(std::vector<std::string>* journal) : m_part(engine::make<Listener>(journal, "part"))
    {
        MGF_App::getInstance()->addNotifyListener("part", m_part.get(), &Listener::heard);
    }
    // m_part is still valid here, as members go after the destructor's body. Without this call the
    // application would keep holding the part and "part" posts would still reach it.
    ~Tidy() override { MGF_App::getInstance()->removeNotifyListener(m_part.get()); }
    void heard(const std::string&) {}

private:
    engine::Ptr<Listener> m_part;
};

} // namespace

TEST_F(AppTest, StartsWithTheFirstViewAndTicksEveryFifthOfASecond)
{
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->m_strViewType, "TestView_Screen");
    EXPECT_EQ(screen()->m_strViewParam, "first");
    journal.clear();
    // The first run falls within the first 0.1 s, not after a full interval. By 0.5 s two more
    // have followed, which makes 3 because the journal is not cleared in between.
    advance(0.1f);
    EXPECT_EQ(journal, std::vector<std::string>{"run"});
    advance(0.4f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "run"), 3);
}

TEST_F(AppTest, MessagesArriveInOrderBeforeTheRunAndThoseSentMeanwhileWait)
{
    advance(0.1f);
    journal.clear();
    // "c" is sent while "a" is being handled, so it must miss the batch in progress and arrive
    // before the next run.
    logic->whenMessage = [this](MGF_Message& message) {
        if (message.m_strText == "a") {
            MGF_Message* later = MGF_Message::create();
            later->m_strText = "c";
            app().postMsg(later);
        }
    };
    for (const char* text : {"a", "b"}) {
        MGF_Message* message = MGF_Message::create();
        message->m_strText = text;
        app().postMsg(message);
    }
    app().postMsg(nullptr);
    advance(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"msg a", "msg b", "run"}));
    advance(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"msg a", "msg b", "run", "msg c", "run"}));
}

TEST_F(AppTest, ImmediatePostsReachListenersNewestFirstAndWholeNamesOnly)
{
    auto first = engine::make<Listener>(&journal, "L1");
    auto second = engine::make<Listener>(&journal, "L2");
    app().addNotifyListener("notify_x", first.get(), &Listener::heard);
    app().addNotifyListener("notify_x", second.get(), &Listener::heard);
    // A repeated registration counts as a second one, so one post reaches L2 twice.
    app().addNotifyListener("notify_x", second.get(), &Listener::heard);
    journal.clear();
    // Only the first name matches: other case, a shorter name and a longer one reach nobody.
    for (const char* name : {"notify_x", "Notify_X", "notify_", "notify_xy"})
        app().postNotify(name, "p", true);
    EXPECT_EQ(journal, (std::vector<std::string>{"L2:p", "L2:p", "L1:p"}));

    // One removal by target takes both registrations.
    app().removeNotifyListener(second.get());
    journal.clear();
    app().postNotify("notify_x", "q", true);
    EXPECT_EQ(journal, std::vector<std::string>{"L1:q"});
}

TEST_F(AppTest, ADeliveryVisitsTheListenersOfItsStartOnlyAndSurvivesRemovals)
{
    auto a = engine::make<Listener>(&journal, "A");
    auto b = engine::make<Listener>(&journal, "B");
    auto added = engine::make<Listener>(&journal, "added");
    app().addNotifyListener("n", a.get(), &Listener::heard);
    // b was added last and is called first. Its callback empties the list and adds a listener in
    // mid-delivery, yet A still hears "1" and the newcomer hears nothing until the second post.
    app().addNotifyListener("n", b.get(), [this, &added](engine::Object* target, const std::string& parameter) {
        static_cast<Listener*>(target)->heard(parameter);
        app().removeNotifyListener("n");
        app().addNotifyListener("n", added.get(), &Listener::heard);
    });
    journal.clear();
    app().postNotify("n", "1", true);
    EXPECT_EQ(journal, (std::vector<std::string>{"B:1", "A:1"}));
    journal.clear();
    app().postNotify("n", "2", true);
    EXPECT_EQ(journal, std::vector<std::string>{"added:2"});
}

TEST_F(AppTest, QueuedPostsWaitForTheTickAfterTheRunAndOrphansAreDropped)
{
    advance(0.1f);
    auto kept = engine::make<Listener>(&journal, "kept");
    {
        // The inner scope ends the test's own reference, so afterwards the registration alone
        // keeps the orphan alive.
        auto orphan = engine::make<Listener>(&journal, "orphan");
        app().addNotifyListener("n", orphan.get(), &Listener::heard);
    }
    app().addNotifyListener("n", kept.get(), &Listener::heard);
    journal.clear();
    app().postNotify("n", "queued", false);
    app().postNotify("n", "now", true);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:now", "orphan:now"}));
    journal.clear();
    advance(0.2f);
    // The orphan, held by nobody but its listener, is gone before the queued post is delivered.
    EXPECT_EQ(journal, (std::vector<std::string>{"run", "kept:queued"}));
}

TEST_F(AppTest, ScreenSizesGiveTheVisibleAreaScaleAndOffset)
{
    // The longer side fills 2048 in both cases. For 1280x720, 640 * 3.2 = 2048 and 360 * 3.2 =
    // 1152, which leaves (2048 - 1152) / 2 = 448 as the offset. For 720x1280 the visible width is
    // 720 * 1136 / 1280 = 639.
    const struct
    {
        int width, height;
        float scale;
        engine::Size visible;
        engine::Vec2 offset;
    } cases[] = {
        {1280, 720, 3.2f, {640, 360}, {0, 448}},
        {720, 1280, 2048.f / 1136, {639, 1136}, {448, 0}},
    };
    for (const auto& c : cases) {
        app().onChangeScreenSize(c.width, c.height, true, nullptr);
        EXPECT_NEAR(Abs_MGF_UI_View::m_fAutoScale, c.scale, 1e-4) << c.width;
        EXPECT_EQ(Abs_MGF_UI_View::m_csVisibleArea, c.visible) << c.width;
        EXPECT_NEAR(Abs_MGF_UI_View::m_ptVScenePoint.x, c.offset.x, 1e-3) << c.width;
        EXPECT_NEAR(Abs_MGF_UI_View::m_ptVScenePoint.y, c.offset.y, 1e-3) << c.width;
        EXPECT_NEAR(app().m_pRootLayer->getScale(), c.scale, 1e-4);
        // Every live view takes the new area.
        EXPECT_EQ(screen()->getContentSize(), c.visible);
    }
}

TEST_F(AppTest, ASecondStartReplacesTheLogicAndKeepsTheScene)
{
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    // The application owns the logic it is given and deletes the former one during this call, so
    // the fixture's logic pointer must not be used afterwards.
    EXPECT_TRUE(app().startWithLogic(new test::RecordingLogic(&journal)));
    EXPECT_EQ(journal.back(), "logic gone");
    EXPECT_EQ(engine::Director::instance().getRunningScene(), scene);
}

TEST_F(AppTest, PauseAndResumeReachTheLogic)
{
    journal.clear();
    app().onPause();
    app().onResume();
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppTest, RemovingByNameSurvivesTargetsThatTidyUpAsTheyGo)
{
    auto kept = engine::make<Listener>(&journal, "kept");
    for (int i = 0; i < 3; ++i) {
        // The temporary Ptr ends with its statement, so the registration keeps the Tidy. The
        // "stay" entries in between would reveal a removal that hits a neighbour.
        app().addNotifyListener("tidy", engine::make<Tidy>(&journal).get(), &Tidy::heard);
        app().addNotifyListener("stay", kept.get(), &Listener::heard);
    }
    // References still waiting in the pool would let a Tidy outlive the removal, and its
    // destructor would not run in the middle of it.
    engine::ReleasePool::instance().drain();
    journal.clear();
    // Dropping a registration destroys its Tidy, whose destructor calls removeNotifyListener()
    // again while this removal is under way.
    app().removeNotifyListener("tidy");
    app().postNotify("part", "x", true);
    app().postNotify("stay", "y", true);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept:y", "kept:y", "kept:y"}));
    app().removeNotifyListener(kept.get());
}

TEST_F(AppTest, TearingTheSceneDownAfterTheApplicationDoesNotMakeANewOne)
{
    // The application goes first, so the scene is torn down without one. The check uses
    // peekInstance() because it does not create an instance.
    MGF_App::releaseInstance();
    engine::Director::instance().reset();
    EXPECT_EQ(MGF_App::peekInstance(), nullptr);
}
