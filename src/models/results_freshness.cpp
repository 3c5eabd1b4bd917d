#include "models/results_freshness.h"

#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/draw_calendar.h"

namespace ResultsFreshness {

namespace {

// From this day on the M1lhão is drawn once a month, on its last Friday.
const QDate kM1lhaoMonthlyFrom(2025, 7, 26);
// A held draw years old still gives a bounded answer.
constexpr int kMaxMissing = 5000;

bool isM1lhaoDay(const QDate& day)
{
    if (day < kM1lhaoMonthlyFrom) {
        return DrawCalendar::isDrawDay(day.dayOfWeek());
    }
    return day.dayOfWeek() == Qt::Friday && day.addDays(7).month() != day.month();
}

} // namespace

QList<QDate> dueDrawsAfter(const QDate& after, const DateTime& now, Game game)
{
    QList<QDate> due;
    if (!after.isValid()) {
        return due;
    }
    const std::int64_t nowMicros = now.microsSinceEpoch();
    for (QDate day = after.addDays(1); due.size() < kMaxMissing; day = day.addDays(1)) {
        const bool drawn = game == Game::M1lhao ? isM1lhaoDay(day) : DrawCalendar::isDrawDay(day.dayOfWeek());
        if (!drawn) {
            // A day with no draw is never due; stop once the days reach today.
            const auto midnight = DateTime::fromLocal(day.year(), day.month(), day.day(), 12);
            if (!midnight || midnight->microsSinceEpoch() > nowMicros) {
                break;
            }
            continue;
        }
        const auto drawAt = DateTime::fromLocal(day.year(), day.month(), day.day(), DrawCalendar::kDrawHour);
        if (!drawAt ||
            drawAt->addMicros(std::int64_t(kResultsDelayHours) * 3'600'000'000).microsSinceEpoch() > nowMicros) {
            break;
        }
        due.append(day);
    }
    return due;
}

Status check(const QDate& newestHeld, const DateTime& now, Game game)
{
    return Status{newestHeld, dueDrawsAfter(newestHeld, now, game)};
}

QString notice(const Status& status)
{
    if (status.isCurrent()) {
        return {};
    }
    const AppTexts::Value since{"date", LocalFormat::date(status.newestHeld)};
    if (status.missing.size() == 1) {
        return AppTexts::get("results_stale_one", {since});
    }
    return AppTexts::get("results_stale_many", {since, {"count", QString::number(status.missing.size())}});
}

} // namespace ResultsFreshness
