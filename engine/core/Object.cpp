/*
 * Counts references and defers releases. `autorelease` files the object in the process-wide pool,
 * and `drain` later gives that reference back; the object deletes itself when its last reference
 * goes.
 */
#include "engine/core/Object.h"

#include "engine/core/ReleasePool.h"

namespace engine {
namespace {

std::atomic<std::int64_t> g_liveObjects{0};

} // namespace

Object::Object()
{
    g_liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object()
{
    if (m_alive)
        *m_alive = false;
    g_liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Object::retain() const
{
    m_references.fetch_add(1, std::memory_order_relaxed);
}

void Object::release() const
{
    // `fetch_sub` returns the count before, so 1 means the last reference. Acquire-release
    // ordering makes other threads' earlier writes visible before the destructor runs.
    if (m_references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

Object* Object::autorelease()
{
    ReleasePool::instance().add(this);
    return this;
}

std::shared_ptr<const bool> Object::aliveFlag() const
{
    // Made on the first request and shared afterwards; holders keep the flag itself alive, so they
    // can still read it once the object is gone.
    if (!m_alive)
        m_alive = std::make_shared<bool>(true);
    return m_alive;
}

std::int64_t Object::liveCount()
{
    return g_liveObjects.load(std::memory_order_relaxed);
}

ReleasePool& ReleasePool::instance()
{
    // Never destroyed: objects may be autoreleased while static objects go away.
    static auto* pool = new ReleasePool;
    return *pool;
}

void ReleasePool::add(Object* object)
{
    const std::lock_guard lock(m_mutex);
    m_objects.push_back(object);
}

void ReleasePool::drain()
{
    std::vector<Object*> objects;
    {
        // Swapping the list out lets the releases run unlocked; a destructor that autoreleases
        // would otherwise block on this mutex.
        const std::lock_guard lock(m_mutex);
        objects.swap(m_objects);
    }
    for (Object* object : objects)
        object->release();
}

std::size_t ReleasePool::size() const
{
    const std::lock_guard lock(m_mutex);
    return m_objects.size();
}

} // namespace engine
