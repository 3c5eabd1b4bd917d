#include "platform/local_time.h"

#include "platform/civil_days.h"

#include <ctime>
#include <limits>
#include <optional>

namespace LocalTime {

namespace {

// The range every platform's conversion accepts: Windows' localtime_s takes
// 1970-01-01T00:00:00Z to 3000-12-31T23:59:59Z.
constexpr std::int64_t kPortableFirst = 0;
constexpr std::int64_t kPortableLast = 32'535'215'999;

// The wall clock read as if it were UTC.
std::int64_t wallSeconds(std::int64_t year, int month, int day, int hour, int minute, int second)
{
    return CivilDays::daysFromCivil(year, month, day) * 86'400 + hour * 3'600LL + minute * 60LL + second;
}

bool toLocalFields(std::time_t t, std::tm& tm)
{
#if defined(_WIN32)
    return localtime_s(&tm, &t) == 0;
#else
    return localtime_r(&t, &tm) != nullptr;
#endif
}

std::optional<int> platformOffset(std::int64_t utcSeconds)
{
    if (utcSeconds < std::numeric_limits<std::time_t>::min() || utcSeconds > std::numeric_limits<std::time_t>::max()) {
        return std::nullopt;
    }
    std::tm tm{};
    if (!toLocalFields(static_cast<std::time_t>(utcSeconds), tm)) {
        return std::nullopt;
    }
    const std::int64_t wall = wallSeconds(tm.tm_year + 1900LL, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                          tm.tm_sec > 59 ? 59 : tm.tm_sec);
    return static_cast<int>(wall - utcSeconds);
}

} // namespace

int utcOffsetAt(std::int64_t utcSeconds)
{
    if (const auto offset = platformOffset(utcSeconds)) {
        return *offset;
    }
    const std::int64_t nearest = utcSeconds < kPortableFirst  ? kPortableFirst
                                 : utcSeconds > kPortableLast ? kPortableLast
                                                              : utcSeconds;
    return platformOffset(nearest).value_or(0);
}

std::int64_t toUtc(const WallClock& wall)
{
    std::tm tm{};
    tm.tm_year = wall.year - 1900;
    tm.tm_mon = wall.month - 1;
    tm.tm_mday = wall.day;
    tm.tm_hour = wall.hour;
    tm.tm_min = wall.minute;
    tm.tm_sec = wall.second;
    tm.tm_isdst = -1;
    // mktime sets the weekday only when it succeeds; -1 is also a valid moment.
    tm.tm_wday = -1;
    const std::time_t t = std::mktime(&tm);
    if (t != static_cast<std::time_t>(-1) || tm.tm_wday != -1) {
        return static_cast<std::int64_t>(t);
    }
    // Out of the platform's range: the offset of the moment itself, found in two steps.
    const std::int64_t local = wallSeconds(wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second);
    const std::int64_t guess = local - utcOffsetAt(local);
    return local - utcOffsetAt(guess);
}

} // namespace LocalTime
