#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine::ui {

/// One entry of a menu: it lights up while a finger is on it and runs its callback when the finger is lifted there.
/// Subclasses show the states; this one shows nothing.
class MenuItem : public Node
{
public:
    using Callback = std::function<void(Object* sender)>;

    static MenuItem* create(Callback callback = {});
    bool init() override;

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    /// Runs the callback, when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    /// Whether a point in world coordinates lies on the item.
    bool contains(Vec2 world) const;

private:
    Callback m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace engine::ui
