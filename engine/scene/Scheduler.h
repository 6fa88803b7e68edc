#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// Calls functions every frame or at intervals, on behalf of a target object.
///
/// The scheduler holds no reference to its targets: a target must unschedule itself before it goes, as nodes do.
/// It keeps the target alive while calling it, and any change to the schedule during a call takes effect safely:
/// what is removed is not called again, even later in the same frame; what is added is first called next frame.
class Scheduler
{
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kRepeatForever = ~0u;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Every frame, lower priorities first; one per target.
    void scheduleUpdate(Object* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(Object* target);

    /// `repeat` + 1 calls, every `interval` seconds (every frame for 0), the first after `delay`. The same key again
    /// replaces the timing and the callable; it is never there twice.
    void schedule(Object* target, std::string key, Callback callback, float interval, unsigned repeat, float delay,
                  bool paused);
    void unschedule(Object* target, std::string_view key);
    bool isScheduled(const Object* target, std::string_view key) const;
    void unscheduleAll(Object* target);

    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(const Object* target) const;

    /// Runs everything due in a frame of `dt` seconds: updates first, then timers.
    void update(float dt);

    /// How many timers and updates are scheduled, for tests and statistics.
    std::size_t size() const;

private:
    struct Entry;
    void sweep();
    Entry* find(const Object* target, std::string_view key) const;
    void setPaused(const Object* target, bool paused);
    void addEntry(std::unique_ptr<Entry> entry);

    std::vector<std::unique_ptr<Entry>> m_updates;
    std::vector<std::unique_ptr<Entry>> m_pendingUpdates;
    std::vector<std::unique_ptr<Entry>> m_timers;
    int m_walking = 0;
};

} // namespace engine
