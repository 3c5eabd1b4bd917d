/*
 * Turns the microsecond timestamp into a DateTime, asks the draw calendar for the next draw and
 * keeps only its date.
 */
#include "domain/next_draw.h"

#include "models/date_time.h"
#include "models/draw_calendar.h"

namespace server::NextDraw {

QDate after(std::int64_t nowMicros)
{
    const DateTime next = DrawCalendar::nextDrawDate(DateTime::fromMicrosSinceEpoch(nowMicros, false));
    return QDate(next.year(), next.month(), next.day());
}

} // namespace server::NextDraw
