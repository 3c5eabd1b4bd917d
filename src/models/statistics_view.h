#pragma once

#include "models/ball_temperature.h"
#include "models/chart_data.h"
#include "models/date_time.h"
#include "models/draw_record.h"
#include "models/draw_statistics.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// What the statistics page does with the service's figures: the start of each
// period, the period as shown, sorting, splitting by temperature, scaling and
// relabelling. Every figure stays the service's; nothing here invents one.
namespace StatsView {

enum class Period { All, Year, SixMonths, ThirtyDays, Range };

// "all", "1year", "6months", "30days", "range": the key a period's answer is kept under.
QString periodId(Period period);
// The start date asked for: 30 days (of seconds) before `now`; for six months
// and a year, the start of the same local day 6 or 12 calendar months back;
// the first draw's day (local midnight) for "all" and any other value.
DateTime startDate(Period period, const DateTime& now);

// The first day the statistics cover: the period's first draw, else the start
// asked for, else `requested`.
QDate shownFrom(const DrawStatistics::Period& period, const QDate& requested);
// "13/02/2004 → 21/08/2026": the last draw, else the end asked for; `today` stands for a missing end.
QString periodLine(const DrawStatistics::Period& period, const QDate& requested, const QString& today);

// The frequencies ordered by number (at most `limit`).
QList<DrawStatistics::BallFrequency> byNumber(QList<DrawStatistics::BallFrequency> frequencies, int limit = 50);

// Balls split by their mark, hot and normal by gap ascending, cold by gap
// descending (longest absence first).
struct TemperatureGroups {
    QList<DrawStatistics::BallFrequency> hot;
    QList<DrawStatistics::BallFrequency> normal;
    QList<DrawStatistics::BallFrequency> cold;
};
TemperatureGroups byTemperature(QList<DrawStatistics::BallFrequency> frequencies, BallPool pool);
// The stars of the game in force at the end of the period (12 today).
BallPool starPool(const DrawStatistics& statistics);

// "3odd2even" → "3 Ímpares2 Pares": each "odd" then each "even" replaced, nothing else.
QString oddEvenLabel(const QString& combo);
// The odd and even counts of a "3odd2even" combo; none for any other text.
std::optional<std::pair<int, int>> oddEvenCounts(const QString& combo);
// The lower bound of a "1-5" range: "1".
QString rangeLabel(const QString& range);
// Each value scaled to `height` against the largest one; all 0 when none is above 0.
QList<double> scaled(const QList<double>& values, double height);

// A count or an expected count: whole numbers without decimals, others with one.
QString figure(double value);

// Chart figures. Numbers: one bar per number in number order ("01".."50"),
// its count beside its expected count.
QList<ChartBar> ballBars(const DrawStatistics::Balls& balls);
// Draws per band of sums ("95-104") beside what fair draws give: the bell curve.
QList<ChartBar> sumBars(const DrawStatistics::Sums& sums);
// Average count per range of numbers, labelled by the range's lower bound.
QList<ChartBar> rangeBars(const QList<DrawStatistics::BellBucket>& buckets);
// One star range: each star's count beside its expected count.
QList<ChartBar> starEraBars(const DrawStatistics::StarEraCounts& era);

// A number's appearances in the kept draw history over the period's dates.
struct NumberTimeline {
    int number = 0;
    int draws = 0;                       // draws of the period in the kept history
    QList<int> appearances;              // indices into the period's draws, oldest first
    QList<QDate> dates;                  // the dates of those draws
    int longestGap = 0;                  // most consecutive draws without it
    std::optional<QDate> longestGapFrom; // first and last draw of that stretch
    std::optional<QDate> longestGapTo;
};
// The draws of `history` (oldest first) dated from `from` to `to`, both included.
QList<DrawRecord> drawsBetween(const QList<DrawRecord>& history, const QDate& from, const QDate& to);
NumberTimeline timeline(const QList<DrawRecord>& periodDraws, int number);

} // namespace StatsView
