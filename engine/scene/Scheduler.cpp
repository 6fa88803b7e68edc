#include "engine/scene/Scheduler.h"

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

#include <algorithm>

namespace engine {

struct Scheduler::Entry
{
    Object* target = nullptr;
    std::string key; // empty for a per-frame update
    Callback callback;
    int priority = 0;
    float interval = 0;
    unsigned repeat = 0;
    float delay = 0;
    float elapsed = 0;
    unsigned calls = 0;
    bool paused = false;
    bool removed = false;
    bool fresh = true; // added during this frame's walk: first called next frame

    bool isUpdate() const { return key.empty(); }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::addEntry(std::unique_ptr<Entry> entry)
{
    entry->fresh = m_walking > 0;
    auto& list = entry->isUpdate() ? m_updates : m_timers;
    if (entry->isUpdate() && m_walking) {
        // Inserting in priority order would shift the entries under the walk.
        m_pendingUpdates.push_back(std::move(entry));
    } else if (entry->isUpdate()) {
        const auto place = std::upper_bound(list.begin(), list.end(), entry->priority,
                                            [](int priority, const auto& other) { return priority < other->priority; });
        list.insert(place, std::move(entry));
    } else {
        list.push_back(std::move(entry));
    }
}

Scheduler::Entry* Scheduler::find(const Object* target, std::string_view key) const
{
    for (const auto* list : {key.empty() ? &m_updates : &m_timers, key.empty() ? &m_pendingUpdates : &m_timers})
        for (const auto& entry : *list)
            if (!entry->removed && entry->target == target && entry->key == key)
                return entry.get();
    return nullptr;
}

void Scheduler::scheduleUpdate(Object* target, int priority, Callback callback, bool paused)
{
    if (Entry* existing = find(target, {}); existing) {
        if (existing->priority == priority) {
            existing->callback = std::move(callback);
            return;
        }
        existing->removed = true;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->callback = std::move(callback);
    entry->priority = priority;
    entry->paused = paused;
    addEntry(std::move(entry));
    if (!m_walking)
        sweep();
}

void Scheduler::unscheduleUpdate(Object* target)
{
    if (Entry* entry = find(target, {}))
        entry->removed = true;
    sweep();
}

void Scheduler::schedule(Object* target, std::string key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused)
{
    if (key.empty())
        key = "<unnamed>";
    if (Entry* existing = find(target, key); existing) {
        existing->callback = std::move(callback);
        existing->interval = interval;
        existing->repeat = repeat;
        existing->delay = delay;
        existing->elapsed = 0;
        existing->calls = 0;
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->target = target;
    entry->key = std::move(key);
    entry->callback = std::move(callback);
    entry->interval = interval;
    entry->repeat = repeat;
    entry->delay = delay;
    entry->paused = paused;
    addEntry(std::move(entry));
}

void Scheduler::unschedule(Object* target, std::string_view key)
{
    if (Entry* entry = find(target, key.empty() ? "<unnamed>" : key))
        entry->removed = true;
    sweep();
}

bool Scheduler::isScheduled(const Object* target, std::string_view key) const
{
    return find(target, key.empty() ? "<unnamed>" : key) != nullptr;
}

void Scheduler::unscheduleAll(Object* target)
{
    for (auto* list : {&m_updates, &m_pendingUpdates, &m_timers})
        for (const auto& entry : *list)
            if (entry->target == target)
                entry->removed = true;
    sweep();
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    for (auto* list : {&m_updates, &m_pendingUpdates, &m_timers})
        for (const auto& entry : *list)
            if (entry->target == target)
                entry->paused = paused;
}

void Scheduler::pauseTarget(Object* target)
{
    setPaused(target, true);
}

void Scheduler::resumeTarget(Object* target)
{
    setPaused(target, false);
}

bool Scheduler::isTargetPaused(const Object* target) const
{
    for (const auto* list : {&m_updates, &m_timers})
        for (const auto& entry : *list)
            if (entry->target == target && !entry->removed)
                return entry->paused;
    return false;
}

void Scheduler::sweep()
{
    // Entries are only marked during a walk; the walk sweeps them when it ends.
    if (m_walking)
        return;
    for (auto* list : {&m_updates, &m_timers})
        std::erase_if(*list, [](const auto& entry) { return entry->removed; });
    for (auto& entry : m_pendingUpdates)
        addEntry(std::move(entry));
    m_pendingUpdates.clear();
}

namespace {} // namespace

void Scheduler::update(float dt)
{
    ++m_walking;
    for (const auto& entry : m_updates)
        entry->fresh = false;
    for (const auto& entry : m_timers)
        entry->fresh = false;

    // The lists may grow during the walk, so they are walked by index; entries never move until the sweep.
    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        Entry* entry = m_updates[i].get();
        if (entry->removed || entry->paused || entry->fresh)
            continue;
        // Kept alive through a call that may remove it.
        const Ptr<Object> holding = entry->target;
        // A copy, since the call may replace or cancel its own entry. An empty one is passed and does nothing.
        if (const Callback callback = entry->callback)
            callback(dt);
    }

    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Entry* entry = m_timers[i].get();
        if (entry->removed || entry->paused || entry->fresh)
            continue;
        entry->elapsed += dt;
        const float due = entry->calls == 0 ? entry->delay + (entry->delay > 0 ? 0 : entry->interval) : entry->interval;
        if (entry->elapsed < due)
            continue;
        const float elapsed = entry->elapsed;
        // The time past the due point counts towards the next call, so that a one-second timer keeps to the clock
        // at any frame rate; what a long stall leaves over is dropped rather than paid back in a burst of calls.
        const float carried = elapsed - due;
        entry->elapsed = carried < entry->interval ? carried : 0;
        ++entry->calls;
        if (entry->repeat != kRepeatForever && entry->calls > entry->repeat)
            entry->removed = true;
        // Kept alive through a call that may remove it.
        const Ptr<Object> holding = entry->target;
        if (const Callback callback = entry->callback)
            callback(elapsed);
    }

    --m_walking;
    sweep();
}

std::size_t Scheduler::size() const
{
    std::size_t count = 0;
    for (const auto* list : {&m_updates, &m_pendingUpdates, &m_timers})
        count += std::count_if(list->begin(), list->end(), [](const auto& entry) { return !entry->removed; });
    return count;
}

} // namespace engine
