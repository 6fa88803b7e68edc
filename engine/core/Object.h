#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

/// The base of every counted engine object.
///
/// A new object has a count of one. `autorelease` hands that one reference to the release pool, which gives it back
/// at the end of the frame; a parent, a list or a `Ptr` that keeps the object adds one of its own. Outside this folder
/// nobody calls `retain` or `release` by hand: `Ptr` does it.
class Object
{
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() const;
    /// Destroys the object when this was the last reference.
    void release() const;
    /// Gives one reference to the current release pool.
    Object* autorelease();

    int referenceCount() const { return m_references.load(std::memory_order_acquire); }

    /// How many counted objects are alive in the whole process.
    static std::int64_t liveCount();

    /// True while the object lives; what `WeakPtr` watches.
    std::shared_ptr<const bool> aliveFlag() const;

private:
    mutable std::atomic<int> m_references{1};
    mutable std::shared_ptr<bool> m_alive;
};

} // namespace engine
