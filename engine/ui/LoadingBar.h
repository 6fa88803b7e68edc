#pragma once

#include "engine/ui/PictureWidget.h"

#include <string>

namespace engine::ui {

/// A bar that shows a percentage of its picture, growing from its left or its right edge.
class LoadingBar : public PictureWidget
{
public:
    enum class Direction
    {
        LeftToRight,
        RightToLeft,
    };

    static LoadingBar* create();
    static LoadingBar* create(const std::string& picture, float percent = 100);

    /// 0 to 100, clamped.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }

    /// The part of the bar that shows, in its own coordinates.
    Rect shownRect() const;
    void draw(Renderer& renderer, const Transform& transform) override;

protected:
    void onPictureChanged(Node* old) override;

private:
    float m_percent = 100;
    Direction m_direction = Direction::LeftToRight;
};

} // namespace engine::ui
