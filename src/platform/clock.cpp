/*
 * Keeps one replaceable process-wide clock, initially the system clock. A reference from current()
 * must not be kept across setCurrent(), which may destroy the clock behind it.
 */
#include "platform/clock.h"

#include <chrono>

namespace {

std::shared_ptr<Clock>& installedClock()
{
    static std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

std::int64_t SystemClock::nowMicros() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

const Clock& Clock::current()
{
    return *installedClock();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock)
{
    installedClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
