/*
 * Declares a slider whose state is one percentage, three picture nodes and one listener. Each load
 * method looks up a picture by name and hands the frame to the matching set method, which also
 * works alone with a frame already at hand.
 */
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

/// A track with a filled part and a handle; dragging along it sets its percentage.
class Slider : public Widget
{
public:
    enum class Event
    {
        PercentChanged = 0,
    };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static Slider* create();
    static Slider* create(const std::string& track, const std::string& thumb);
    bool init() override;

    // False means the picture was not found; the setter has then still run, with a null frame.
    bool loadBarTexture(const std::string& picture);
    bool loadProgressBarTexture(const std::string& picture);
    bool loadSlidBallTexture(const std::string& picture);
    void setTrackFrame(SpriteFrame* frame);
    void setProgressFrame(SpriteFrame* frame);
    void setThumbFrame(SpriteFrame* frame);

    /// 0 to 100, clamped. Set by hand it raises no event.
    void setPercent(float percent);
    float getPercent() const { return m_percent; }
    // There is one listener: a new one replaces the last.
    void addEventListener(EventCallback callback) { m_onEvent = std::move(callback); }

    bool hitTest(Vec2 world) const override;
    void draw(Renderer& renderer, const Transform& transform) override;

protected:
    bool onTouchBegan(Touch* touch, engine::Event* event) override;
    void onTouchMoved(Touch* touch, engine::Event* event) override;
    void onSizeChanged() override;

private:
    void placeThumb();
    void dragTo(Vec2 world);

    // Not in the child list, so lookups by name and layoutChildren pass them by.
    Ptr<Node> m_track;
    Ptr<Node> m_progress;
    Ptr<Node> m_thumb;
    float m_percent = 0;
    EventCallback m_onEvent;
};

} // namespace engine::ui
