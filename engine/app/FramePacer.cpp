/*
 * Measures frame times from one timestamp and sleeps towards a separate deadline, both set by
 * start.
 */
#include "engine/app/FramePacer.h"

#include <algorithm>

namespace engine {

void FramePacer::start(double now)
{
    m_frameStart = now;
    m_deadline = now;
}

double FramePacer::beginFrame(double now)
{
    const double elapsed = std::max(0.0, now - m_frameStart);
    m_frameStart = now;
    return elapsed;
}

double FramePacer::sleepTime(double now, double interval)
{
    m_deadline += interval;
    // At an interval of 0.1, a deadline moved to 1.1 when it is already 1.25 is below 1.15, so it
    // restarts at 1.25 and the sleep is 0.
    if (m_deadline < now - interval)
        m_deadline = now;
    return std::max(0.0, m_deadline - now);
}

} // namespace engine
