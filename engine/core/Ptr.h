#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>

namespace engine {

/// Holds one reference to a counted object.
template <typename T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    /// Takes a reference of its own: the caller's stays the caller's.
    Ptr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Wraps a reference that the caller owns, such as that of a new object, without adding one.
    static Ptr adopt(T* object)
    {
        Ptr held;
        held.m_object = object;
        return held;
    }

    void reset()
    {
        if (auto* object = std::exchange(m_object, nullptr))
            object->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    operator T*() const { return m_object; }

private:
    T* m_object = nullptr;
};

/// Makes a new object held only by the returned pointer. Every counted object is made here.
template <typename T, typename... Arguments>
Ptr<T> make(Arguments&&... arguments)
{
    return Ptr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// A new object that is never let go of, for one that lives as long as the process: what reaches it as the process
/// ends still finds it.
template <typename T, typename... Arguments>
T* makeLasting(Arguments&&... arguments)
{
    Ptr<T> object = make<T>(std::forward<Arguments>(arguments)...);
    object->retain();
    return object.get();
}

/// Hands the object over to the release pool, which lets go of it at the end of the frame unless someone has kept
/// it by then: what a `create` returns.
template <typename T>
T* autoreleased(Ptr<T> object)
{
    T* handed = object.get();
    if (handed) {
        handed->retain();
        handed->autorelease();
    }
    return handed;
}

/// The create-and-autorelease idiom: a new object whose one reference belongs to the release pool, or null when
/// `init` fails. Engine classes with an `init` use it as `T::create()`.
template <typename T, typename... Arguments>
T* createAutoreleased(Arguments&&... arguments)
{
    Ptr<T> object = make<T>();
    return object->init(std::forward<Arguments>(arguments)...) ? autoreleased(std::move(object)) : nullptr;
}

} // namespace engine

template <typename T>
struct std::hash<engine::Ptr<T>>
{
    std::size_t operator()(const engine::Ptr<T>& pointer) const noexcept { return std::hash<T*>()(pointer.get()); }
};
