#pragma once

#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"

#include <functional>

namespace engine {
class Sprite;
}

/// The curtain between two farms: two clouds, one from each side, close over the farm while the next one is asked
/// for, and open again once it is laid out.
class GameView_Cloud : public Abs_MGF_UI_View
{
public:
    using Done = std::function<void()>;

    static engine::Ptr<MGF_Mgr_DynamicView> m_pDynView;
    static Abs_MGF_UI_View* createMe(const std::string& param);

    explicit GameView_Cloud(const std::string&) {}
    ~GameView_Cloud() override;
    bool init() override;
    void changeSize(float width, float height, bool landscape, float scale) override;

    /// The clouds meet over the view; `done`, when given, runs once they have.
    void doCloseAnimation(const Done& done);
    /// The clouds part; `done`, when given, runs once they are out of sight.
    void doOpenAnimation(const Done& done);
    /// Where the clouds stand, and how large, when they cover the view.
    void cloudTargetPosition(engine::Vec2& leftPosition, float& leftScale, engine::Vec2& rightPosition,
                             float& rightScale) const;

    engine::Sprite* getLeftCloud() const { return m_pLeft; }
    engine::Sprite* getRightCloud() const { return m_pRight; }
    int getState() const { return m_nState; }

    enum State
    {
        kIdle = 0,
        kClosing = 1,
        kOpening = 2,
    };

private:
    void showClosed();
    float outside(const engine::Sprite* cloud) const;

    engine::Sprite* m_pLeft = nullptr;
    engine::Sprite* m_pRight = nullptr;
    int m_nState = kIdle;
};
