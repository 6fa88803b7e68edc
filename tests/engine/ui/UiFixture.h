#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "tests/support/SceneFixture.h"

#include <string>
#include <vector>

namespace test {

/// A running scene on the manual clock, with real touches through the event dispatcher and a journal of what
/// widgets heard.
class UiFixture : public SceneFixture
{
protected:
    engine::EventDispatcher& events() { return director().getEventDispatcher(); }

    void press(engine::Vec2 at, int finger = 0) { events().touchBegan(finger, at); }
    void drag(engine::Vec2 to, int finger = 0) { events().touchMoved(finger, to); }
    void release(engine::Vec2 at, int finger = 0) { events().touchEnded(finger, at); }
    void tap(engine::Vec2 at)
    {
        press(at);
        release(at);
    }
    /// Drags from `from` to `to` in `moves` moves, one frame apart, and lets go.
    void swipe(engine::Vec2 from, engine::Vec2 to, int moves, bool letGo = true)
    {
        press(from);
        for (int i = 1; i <= moves; ++i) {
            step();
            drag(engine::Vec2::lerp(from, to, static_cast<float>(i) / moves));
        }
        if (letGo)
            release(to);
    }

    /// Writes each touch event of `widget` to the journal as "<name>:<event>", and each click as "<name>:click".
    void listen(engine::ui::Widget* widget)
    {
        const std::string name = widget->getName();
        widget->addTouchEventListener([this, name](engine::Object* sender, engine::ui::TouchEventType type) {
            static const char* const kNames[] = {"began", "moved", "ended", "cancelled"};
            auto* widget = static_cast<engine::ui::Widget*>(sender);
            journal.push_back(name + ":" + kNames[static_cast<int>(type)] + (widget->isHighlighted() ? "*" : ""));
        });
        widget->addClickEventListener([this, name](engine::Object*) { journal.push_back(name + ":click"); });
    }

    /// A plain frame of a texture made in memory, so that pictures have a size without any files.
    static engine::SpriteFrame* frame(int width, int height)
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
        engine::Texture* texture = engine::Texture::createWithPixels(std::move(pixels), width, height);
        return engine::SpriteFrame::create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)});
    }

    std::vector<std::string> journal;
};

} // namespace test
