#pragma once

#include <mutex>
#include <vector>

namespace engine {

class Object;

/// Keeps autoreleased objects until the end of the frame. One pool serves the whole process; it exists from the first
/// object made, which may be before `main`. Objects autoreleased on other threads are kept too.
class ReleasePool
{
public:
    static ReleasePool& instance();

    void add(Object* object);
    /// Releases everything added so far. Objects released here may autorelease others, which go in the next drain.
    void drain();
    std::size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Object*> m_objects;
};

} // namespace engine
