#include "platform/local_time.h"

#include "platform/civil_days.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>

#if defined(_WIN32)
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <mutex>
#endif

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

#if defined(_WIN32)
// Windows counts in 100-nanosecond ticks since 1601-01-01T00:00:00Z, and its
// calendar functions take the years 1601 to 30827.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kEpochAsWindowsSeconds = 11'644'473'600;
constexpr std::int64_t kWindowsFirst = -kEpochAsWindowsSeconds;
constexpr std::int64_t kWindowsLast = 910'692'730'085; // 30827-12-31T23:59:59Z

struct ChosenZone {
    std::mutex mutex;
    bool chosen = false;
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
};

ChosenZone& chosenZone()
{
    static ChosenZone value;
    return value;
}

DYNAMIC_TIME_ZONE_INFORMATION windowsZone()
{
    ChosenZone& chosen = chosenZone();
    const std::lock_guard<std::mutex> hold(chosen.mutex);
    if (chosen.chosen) {
        return chosen.zone;
    }
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    GetDynamicTimeZoneInformation(&zone);
    return zone;
}

// The zone's offsets and daylight-saving dates as they were in that year.
bool zoneInYear(WORD year, TIME_ZONE_INFORMATION& zone)
{
    const DYNAMIC_TIME_ZONE_INFORMATION dynamic = windowsZone();
    return GetTimeZoneInformationForYear(year, const_cast<DYNAMIC_TIME_ZONE_INFORMATION*>(&dynamic), &zone);
}

// Windows' C library reads TZ when it is set; so does this layer.
bool tzIsSet()
{
    const char* tz = std::getenv("TZ");
    return tz != nullptr && *tz != '\0';
}

SYSTEMTIME toSystemTime(std::int64_t secondsSince1601)
{
    ULARGE_INTEGER ticks{};
    ticks.QuadPart = static_cast<ULONGLONG>(secondsSince1601) * kTicksPerSecond;
    FILETIME file{ticks.LowPart, ticks.HighPart};
    SYSTEMTIME time{};
    FileTimeToSystemTime(&file, &time);
    return time;
}

std::optional<std::int64_t> toSeconds(const SYSTEMTIME& time)
{
    FILETIME file{};
    if (!SystemTimeToFileTime(&time, &file)) {
        return std::nullopt;
    }
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    return static_cast<std::int64_t>(ticks.QuadPart / kTicksPerSecond) - kEpochAsWindowsSeconds;
}

std::optional<int> windowsOffset(std::int64_t utcSeconds)
{
    if (utcSeconds < kWindowsFirst || utcSeconds > kWindowsLast) {
        return std::nullopt;
    }
    const SYSTEMTIME utc = toSystemTime(utcSeconds + kEpochAsWindowsSeconds);
    TIME_ZONE_INFORMATION zone{};
    SYSTEMTIME local{};
    if (!zoneInYear(utc.wYear, zone) || !SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> wall = toSeconds(local);
    if (!wall) {
        return std::nullopt;
    }
    return static_cast<int>(*wall - utcSeconds);
}

#endif

std::optional<int> platformOffset(std::int64_t utcSeconds)
{
#if defined(_WIN32)
    if (!tzIsSet()) {
        return windowsOffset(utcSeconds);
    }
#endif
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

// Bumped by zoneChanged(): every thread's remembered offsets are then stale.
std::atomic<unsigned> zoneGeneration{0};

// What the C library says of the zone it holds, so that a zone read again by
// someone else's tzset() (a test, a library) is noticed too.
std::uint64_t zoneSeen()
{
    const std::uint64_t generation = zoneGeneration.load(std::memory_order_relaxed);
#if defined(_WIN32)
    // With TZ set the C library's zone is used, else the Windows one: which of
    // the two, and what the C library read at its last _tzset(), each in bits
    // of its own beside the count of changes.
    const long offset = _timezone;
    const long bias = _dstbias;
    const int daylight = _daylight;
    const auto field = [](long value, int bits) {
        return static_cast<std::uint64_t>(value + (1L << (bits - 1))) & ((std::uint64_t{1} << bits) - 1);
    };
    return (generation & 0xFFFF'FFFFU) | (std::uint64_t{tzIsSet()} << 32) | (std::uint64_t{daylight != 0} << 33) |
           (field(offset, 20) << 34) | (field(bias / 60, 10) << 54);
#else
    return generation ^ (static_cast<std::uint64_t>(timezone) << 8) ^ reinterpret_cast<std::uintptr_t>(tzname[0]) ^
           (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(tzname[1])) << 1);
#endif
}

// The offsets of recently asked UTC days, per thread: a day whose first and
// last second have the same offset has it all day (zones change their offset
// at most once a day), so most conversions ask the C library nothing.
class DayOffsets {
public:
    // The offset of `day` when it is known to hold all day.
    bool find(std::int64_t day, int& offset)
    {
        const std::uint64_t zone = zoneSeen();
        if (_last.filled && _last.day == day && _last.zone == zone) {
            offset = _last.offset;
            return true;
        }
        const Slot& slot = _slots[index(day)];
        if (slot.filled && slot.day == day && slot.zone == zone) {
            _last = slot;
            offset = slot.offset;
            return true;
        }
        return false;
    }
    void keep(std::int64_t day, int offset)
    {
        _last = {day, offset, zoneSeen(), true};
        _slots[index(day)] = _last;
    }

private:
    struct Slot {
        std::int64_t day = 0;
        int offset = 0;
        std::uint64_t zone = 0;
        bool filled = false;
    };
    static std::size_t index(std::int64_t day) { return static_cast<std::size_t>(day) % kSlots; }
    static constexpr std::size_t kSlots = 64;
    std::array<Slot, kSlots> _slots{};
    Slot _last;
};

bool steadyDayOffset(DayOffsets& days, std::int64_t utcSeconds, int& offset)
{
    const std::int64_t day = CivilDays::floorDiv(utcSeconds, 86'400);
    if (days.find(day, offset)) {
        return true;
    }
    const auto first = platformOffset(day * 86'400);
    const auto last = platformOffset(day * 86'400 + 86'399);
    if (first && last && *first == *last) {
        days.keep(day, *first);
        offset = *first;
        return true;
    }
    return false;
}

DayOffsets& threadDays()
{
    thread_local DayOffsets days;
    return days;
}

int offsetAt(DayOffsets& days, std::int64_t utcSeconds)
{
    int steady = 0;
    if (steadyDayOffset(days, utcSeconds, steady)) {
        return steady;
    }
    if (const auto offset = platformOffset(utcSeconds)) {
        return *offset;
    }
    const std::int64_t nearest = utcSeconds < kPortableFirst  ? kPortableFirst
                                 : utcSeconds > kPortableLast ? kPortableLast
                                                              : utcSeconds;
    return platformOffset(nearest).value_or(0);
}

} // namespace

std::uintptr_t zoneIdentity()
{
    return zoneSeen();
}

int utcOffsetAt(std::int64_t utcSeconds)
{
    return offsetAt(threadDays(), utcSeconds);
}

std::int64_t toUtc(const WallClock& wall)
{
    // The wall clock read as UTC, moved back by the zone's offset. The offset
    // at the first guess can be the wrong side of a change, so it is taken
    // again at the moment found; a wall time that exists takes the offset in
    // force at it. mktime would do the same but re-reads the zone on every call.
    DayOffsets& days = threadDays();
    const auto at = [&days](std::int64_t t) {
        return offsetAt(days, t);
    };
    const std::int64_t local = wallSeconds(wall.year, wall.month, wall.day, wall.hour, wall.minute, wall.second);
    const int first = at(local - at(local));
    const std::int64_t candidate = local - first;
    const int atCandidate = at(candidate);
    if (atCandidate == first) {
        // Of two moments showing the same wall time (the hour repeated when
        // clocks go back) the earlier one.
        const int before = at(candidate - 3'600 * 3);
        if (before != first && at(local - before) == before && local - before < candidate) {
            return local - before;
        }
        return candidate;
    }
    // A wall time skipped when clocks go forward: read with the offset in force
    // before the change, so 02:30 of a skipped hour is 03:30 after it.
    return local - std::min(first, atCandidate);
}

void zoneChanged()
{
#if defined(_WIN32)
    _tzset();
#else
    tzset();
#endif
    zoneGeneration.fetch_add(1, std::memory_order_relaxed);
}

} // namespace LocalTime

#if defined(_WIN32)
bool LocalTime::useWindowsTimeZone(const std::wstring& keyName)
{
    ChosenZone& chosen = chosenZone();
    if (keyName.empty()) {
        const std::lock_guard<std::mutex> hold(chosen.mutex);
        chosen.chosen = false;
        zoneGeneration.fetch_add(1, std::memory_order_relaxed);
        return true;
    }
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    for (DWORD index = 0; EnumDynamicTimeZoneInformation(index, &zone) == ERROR_SUCCESS; ++index) {
        if (keyName == zone.TimeZoneKeyName) {
            const std::lock_guard<std::mutex> hold(chosen.mutex);
            chosen.zone = zone;
            chosen.chosen = true;
            zoneGeneration.fetch_add(1, std::memory_order_relaxed);
            return true;
        }
    }
    return false;
}
#endif
