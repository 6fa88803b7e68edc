#pragma once

#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/App/MGF_Message.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/ReleasePool.h"
#include "engine/scene/Director.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test {

/// A logic object that writes down what the application asks of it.
class RecordingLogic : public I_MGF_GameLogic
{
public:
    explicit RecordingLogic(std::vector<std::string>* journal, std::string firstView = "TestView_Screen")
        : m_journal(journal), m_firstView(std::move(firstView))
    {}
    ~RecordingLogic() override { m_journal->push_back("logic gone"); }

    void onPause() override { m_journal->push_back("pause"); }
    void onResume() override { m_journal->push_back("resume"); }
    void onMsg(MGF_Message* message) override
    {
        m_journal->push_back("msg " + message->m_strText);
        if (whenMessage)
            whenMessage(*message);
    }
    void doRun(float) override { m_journal->push_back("run"); }
    void doPayResult(MGF_Message*) override {}
    std::string getFristViewName() const override { return m_firstView; }
    std::string getFristViewParameters() const override { return "first"; }

    std::function<void(MGF_Message&)> whenMessage;

private:
    std::vector<std::string>* m_journal;
    std::string m_firstView;
};

/// A plain view, registered under a test name, that records its back key.
class TestView : public Abs_MGF_UI_View
{
public:
    explicit TestView(const std::string&) {}
    void onKeyBack() override { ++backKeys; }
    int backKeys = 0;
};

/// The application started with a recording logic on a 720x1280 frame, undrawn, on the manual clock.
class AppFixture : public ::testing::Test
{
protected:
    AppFixture();
    ~AppFixture() override;

    MGF_App& app() { return *MGF_App::getInstance(); }
    /// Steps frames of 1/60 s until `seconds` have gone by.
    void advance(float seconds);
    /// The view on screen, or null.
    Abs_MGF_UI_View* screen();

    TempFolder folder;
    std::vector<std::string> journal;
    RecordingLogic* logic = nullptr;
};

} // namespace test
