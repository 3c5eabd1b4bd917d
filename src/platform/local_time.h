#pragma once

#include <cstdint>
#if defined(_WIN32)
#include <string>
#endif

// Wall-clock time of the process time zone, in plain C++ so that it builds for
// every platform. POSIX: the C library's zone (TZ), through localtime_r.
// Windows: the Windows time zone with the daylight-saving rules of each year
// (the system's, or the one chosen below); a TZ variable, which Windows' C
// library reads instead, still wins there. The zone is read once and kept until
// zoneChanged(); no conversion touches the file system after the first. A moment
// the platform cannot convert takes the offset of the nearest moment it can, so
// every moment gets an answer.
namespace LocalTime {

struct WallClock {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Seconds to add to a UTC moment to read its local wall clock (east is positive).
int utcOffsetAt(std::int64_t utcSeconds);

// The moment, in seconds since 1970-01-01T00:00:00Z, that the local wall clock
// shows as `wall`. Fields must name a real day and time. A time skipped or
// repeated by a daylight-saving change: a skipped time is read with the offset
// before the change (02:30 becomes 03:30), a repeated one as its first moment.
std::int64_t toUtc(const WallClock& wall);

// Changes whenever the zone in force may have changed (zoneChanged(), or the C
// library's zone read again by anyone): what was converted under one value
// holds while it stays the same.
std::uintptr_t zoneIdentity();

// Reads the time zone again (TZ and the system's zone); called when the
// system says its zone changed, and by tests that change TZ.
void zoneChanged();

#if defined(_WIN32)
// Local time follows the Windows time zone of this key name ("GMT Standard
// Time", "Eastern Standard Time", ...) instead of the system's; an empty name
// goes back to the system's. False, and nothing changed, when there is no such zone.
bool useWindowsTimeZone(const std::wstring& keyName);
#endif

} // namespace LocalTime
