#pragma once

#include "GameLogic/Player/GameDataHooks.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/BackendFixture.h"

#include <string>
#include <vector>

class FarmScene;
class FarmPlant;
struct Plant;
namespace engine {
class Node;
}

namespace test {

/// The game's content, the player logged in to the stand-in back-end with three friends who play, and the farm
/// screen a touch away. Requests wait until the test lets the back-end answer them.
class FarmFixture : public ScreenFixture
{
protected:
    FarmFixture();
    ~FarmFixture() override;

    /// Answers every waiting request from the back-end, and the requests those answers send, until none is left.
    void answer();
    /// Answers every waiting request as a lost connection would.
    void fail();
    /// Opens plots 1 to `plots` of the player's farm, fetches it and switches to the farm screen.
    FarmScene* openFarm(int plots = 8);
    /// A finger down and up on the middle of the node, and time for what follows.
    void tap(const engine::Node* node, float after = 0.6f);
    /// The node of that name under the screen, depth first.
    engine::Node* find(const std::string& name) const;
    /// The first view of the class on screen, or null.
    template <typename T>
    T* shown()
    {
        if (Abs_MGF_UI_View* view = screen())
            for (const auto& child : view->getChildren())
                if (auto* found = dynamic_cast<T*>(child.get()))
                    return found;
        return nullptr;
    }
    /// The plot record of the back-end, as the owner's farm now stands: the time left in ms, -1 empty.
    int savedPlot(const std::string& owner, int plot) const;
    const Plant* record(int plot) const;

    LocalBackend backend;
    std::vector<std::string> actions;

private:
    struct Held
    {
        std::string action;
        std::string body;
        GameDataHooks::Reply reply;
    };
    std::vector<Held> m_held;
};

} // namespace test
