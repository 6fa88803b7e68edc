#pragma once

#include "GameLogic/Player/ScenePoint.h"
#include "engine/core/Ptr.h"
#include "engine/render/SpriteFrame.h"
#include "tests/MGF/App/AppFixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace test {

/// The application with the player data reset, plain pictures under the frame names the screens ask for, and
/// stand-ins registered under the names of the dialogs the screens open, which write down what they were opened
/// with.
class ScreenFixture : public AppFixture
{
public:
    /// "Name(parameter)" for every stand-in dialog made so far, in order.
    static std::vector<std::string>& opened();
    /// "Name.command(argument,...)" for every command given to a stand-in dialog, in order.
    static std::vector<std::string>& commands();

protected:
    /// The clock of the day stands still here unless a test moves it: 2026-01-01 00:00 UTC.
    static constexpr double kStartTime = 1767225600;

    ScreenFixture();
    ~ScreenFixture() override;

    /// A plain white frame of that size.
    static void addFrame(const std::string& name, engine::Size size);
    /// The player has reached every point up to `id`, passing all before it.
    static void reach(int id);
    /// Points 1 .. count in a straight line upwards, `gap` apart, every `blockEvery`th one a road block.
    static std::vector<ScenePoint> line(int count, float gap, int blockEvery = 0);

private:
    struct AddedFrame
    {
        std::string name;
        engine::Ptr<engine::SpriteFrame> plain;
        engine::Ptr<engine::SpriteFrame> replaced;
    };
    /// The plain frames made so far, each with the frame it replaced (or none), put back when the test ends.
    static std::vector<AddedFrame>& addedFrames();
    /// The search paths before the test, put back when it ends.
    std::vector<std::string> m_searchPaths;
};

} // namespace test
