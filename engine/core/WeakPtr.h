#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <memory>

namespace engine {

/// Refers to a counted object without keeping it alive: for callbacks that may outlive what they call.
/// Main thread only.
template <typename T>
class WeakPtr
{
public:
    WeakPtr() = default;
    WeakPtr(T* object) : m_object(object), m_alive(object ? object->aliveFlag() : nullptr) {}

    /// The object, held, while it lives; null after.
    Ptr<T> lock() const { return expired() ? Ptr<T>() : Ptr<T>(m_object); }
    bool expired() const { return !m_alive || !*m_alive; }
    /// The object while it lives, unheld.
    T* get() const { return expired() ? nullptr : m_object; }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace engine
