/*
 * Starts the application around a test and steps it by hand. The constructor prepares the writable
 * folder and the director, gives the application a model and a logic that writes to the journal,
 * and runs a first frame; the other methods rely on the root layer that exists from then on. The
 * views made by the macro are registered under their class names, so that tests can open them by
 * name.
 */
#include "tests/MGF/App/AppFixture.h"

#include "MGF/View/MGF_GameLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace test {
namespace {

// The argument names a class, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define TEST_VIEW(Name)                                                                                                \
    class Name : public TestView                                                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        using TestView::TestView;                                                                                      \
        static Abs_MGF_UI_View* createMe(const std::string& parameter)                                                 \
        {                                                                                                              \
            return MGF_Mgr_DynamicView::make<Name>(parameter, #Name);                                                  \
        }                                                                                                              \
        static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;                                                            \
    };                                                                                                                 \
    MGF_REGISTER_VIEW(Name)
// NOLINTEND(bugprone-macro-parentheses)

TEST_VIEW(TestView_Screen)
TEST_VIEW(TestView_Map)
TEST_VIEW(TestView_Play)
TEST_VIEW(TestView_Dialog)

} // namespace

AppFixture::AppFixture()
{
    // Set before the application starts, so that whatever it writes lands in the test's own
    // folder.
    engine::files::setWritablePath(folder.path().string());
    engine::Director::instance().reset();
    engine::Director::instance().setFrameSize({720, 1280});
    auto model = engine::make<Abs_MGF_GameModel>();
    app().setModel(model.get());
    logic = new RecordingLogic(&journal);
    app().startWithLogic(logic);
    // A frame of no length: start-up gets its first step without any time passing.
    engine::Director::instance().step(0);
}

AppFixture::~AppFixture()
{
    // The application goes first, while the director it runs on is still as it was.
    MGF_App::releaseInstance();
    engine::Director::instance().reset();
}

void AppFixture::advance(float seconds)
{
    constexpr float kFrame = 1.f / 60;
    // The small margin absorbs rounding in the sum of frames: half a second is 30 frames and not
    // 31. Zero or less runs none.
    for (float gone = 0; gone < seconds - 1e-4f; gone += kFrame) {
        // What loads in the background is done by the next frame, however fast the frames run here.
        engine::TextureCache::instance().waitForLoads();
        engine::Director::instance().step(kFrame);
    }
}

Abs_MGF_UI_View* AppFixture::screen()
{
    const auto& children = app().m_pRootLayer->m_pContentLayer->getChildren();
    // Null means either an empty content layer or a first child that is not a view.
    return children.empty() ? nullptr : dynamic_cast<Abs_MGF_UI_View*>(children.front().get());
}

} // namespace test
