#include "support/test_environment.h"

#include "platform/local_time.h"

#include <QtGlobal>

#include <ctime>
#include <stdexcept>

namespace TestEnvironment {

void setTimeZone(const QByteArray& tz)
{
    qputenv("TZ", tz);
    LocalTime::zoneChanged();
}

std::shared_ptr<PinnedClock> pinClock(const DateTime& moment)
{
    auto clock = std::make_shared<PinnedClock>(moment.microsSinceEpoch());
    Clock::setCurrent(clock);
    return clock;
}

void releaseClock()
{
    Clock::setCurrent(nullptr);
}

DateTime local(int year, int month, int day, int hour, int minute, int second, int micro)
{
    const auto value = DateTime::fromLocal(year, month, day, hour, minute, second, micro);
    if (!value) {
        throw std::invalid_argument("not a local moment");
    }
    return *value;
}

DateTime utc(int year, int month, int day, int hour, int minute, int second, int micro)
{
    const auto value = DateTime::fromUtc(year, month, day, hour, minute, second, micro);
    if (!value) {
        throw std::invalid_argument("not a UTC moment");
    }
    return *value;
}

} // namespace TestEnvironment
