#pragma once

#include "models/date_time.h"

#include <QList>

// The EuroMillions draw calendar: draws on Tuesdays and Fridays at 20:00 local
// time; generation is blocked on draw days from 19:00 to 23:59:59 UTC.
namespace DrawCalendar {

constexpr int kDrawHour = 20;
constexpr int kBlockStartHourUtc = 19;

bool isDrawDay(int weekday);

// The next draw moment (local time, 20:00:00.000) from a starting moment:
// the same day while it is a draw day before 20:00, otherwise the next
// Tuesday or Friday.
DateTime nextDrawDate(const DateTime& from);

// Whether generation is refused at the given moment (taken in UTC).
bool isInBlockWindow(const DateTime& moment);

// One block window: from 19:00:00 to 23:59:59 UTC of a draw day (UTC values).
struct BlockWindow {
    DateTime start;
    DateTime end;
};
// The `count` block windows that have not ended at `from`, the one in force first.
QList<BlockWindow> upcomingBlockWindows(const DateTime& from, int count);

} // namespace DrawCalendar
