// A plain check of the local-time conversion (no Qt), for Windows and POSIX
// alike: built with MinGW and run under wine64 or Windows, and built natively
// as part of the test suite. Fixed-offset zones only, since those are the TZ
// forms every C library reads. Prints "ok" and exits 0, or prints the
// failures and exits 1.
//
//   x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -I src
//       src/platform/local_time.cpp tests/platform/win32/local_time_check.cpp -o local_time_check.exe

#include "platform/local_time.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

int failures = 0;

void setZone(const char* tz)
{
#if defined(_WIN32)
    _putenv_s("TZ", tz);
    _tzset();
#else
    setenv("TZ", tz, 1);
    tzset();
#endif
}

struct Moment {
    const char* name;
    std::int64_t utcSeconds;
};

// Moments inside and outside the range every platform converts.
const Moment kMoments[] = {
    {"1900-01-01", -2'208'988'800},    {"the second before the epoch", -1}, {"the epoch", 0},
    {"a draw evening", 1'741'377'600}, {"after 2038", 2'214'217'815},       {"after 3000", 32'550'163'200},
};

struct Zone {
    const char* tz;
    int offset;
};

const Zone kZones[] = {{"UTC0", 0}, {"EST5", -5 * 3600}, {"JST-9", 9 * 3600}};

// The wall clock of a moment in a zone `offset` seconds east of UTC.
LocalTime::WallClock wallClockOf(const Moment& moment, int offset)
{
    const std::int64_t wall = moment.utcSeconds + offset;
    std::int64_t days = wall / 86'400;
    std::int64_t rest = wall % 86'400;
    if (rest < 0) {
        rest += 86'400;
        --days;
    }
    // Civil date from days since the epoch.
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const std::int64_t doe = days - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year,
            month,
            day,
            static_cast<int>(rest / 3'600),
            static_cast<int>(rest / 60 % 60),
            static_cast<int>(rest % 60)};
}

} // namespace

int main()
{
    for (const Zone& zone : kZones) {
        setZone(zone.tz);
        for (const Moment& moment : kMoments) {
            const int offset = LocalTime::utcOffsetAt(moment.utcSeconds);
            if (offset != zone.offset) {
                std::printf("FAILED: %s at %s: offset %d, expected %d\n", zone.tz, moment.name, offset, zone.offset);
                ++failures;
            }
            const std::int64_t back = LocalTime::toUtc(wallClockOf(moment, zone.offset));
            if (back != moment.utcSeconds) {
                std::printf("FAILED: %s at %s: the wall clock reads back as %lld, expected %lld\n", zone.tz,
                            moment.name, static_cast<long long>(back), static_cast<long long>(moment.utcSeconds));
                ++failures;
            }
        }
    }
    if (failures == 0) {
        std::printf("ok\n");
    }
    return failures == 0 ? 0 : 1;
}
