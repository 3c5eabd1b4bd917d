/*
 * Answers when the next draw falls and when generation is blocked, by stepping a date one day at a
 * time and testing its weekday. The draw moment is worked out in local time while block windows go
 * by the UTC weekday and hour, so the functions that take a moment convert it first.
 */
#include "models/draw_calendar.h"

namespace DrawCalendar {

namespace {
constexpr int kTuesday = 2;
constexpr int kFriday = 5;
} // namespace

bool isDrawDay(int weekday)
{
    return weekday == kTuesday || weekday == kFriday;
}

DateTime nextDrawDate(const DateTime& from)
{
    DateTime day = from.toLocal();
    // A Tuesday at 19:59 stays on that Tuesday; at 20:00 the loop steps on to Friday.
    if (!(isDrawDay(day.weekday()) && day.hour() < kDrawHour)) {
        do {
            day = day.addDays(1);
        } while (!isDrawDay(day.weekday()));
    }
    const auto draw = DateTime::fromLocal(day.year(), day.month(), day.day(), kDrawHour);
    // 20:00 exists on every day of every zone in use; fall back to the day itself if not.
    return draw.value_or(day);
}

bool isInBlockWindow(const DateTime& moment)
{
    const DateTime utc = moment.toUtc();
    return isDrawDay(utc.weekday()) && utc.hour() >= kBlockStartHourUtc;
}

QList<BlockWindow> upcomingBlockWindows(const DateTime& from, int count)
{
    QList<BlockWindow> windows;
    DateTime day = from.toUtc();
    // A count of zero or less returns an empty list at once.
    while (windows.size() < count) {
        if (isDrawDay(day.weekday())) {
            const auto start = DateTime::fromUtc(day.year(), day.month(), day.day(), kBlockStartHourUtc);
            const auto end = DateTime::fromUtc(day.year(), day.month(), day.day(), 23, 59, 59);
            if (start && end && *end >= from) {
                windows.append({*start, *end});
            }
        }
        day = day.addDays(1);
    }
    return windows;
}

} // namespace DrawCalendar
