#include "models/statistics_view.h"

#include "i18n/local_format.h"
#include "models/date_time.h"
#include "models/star_era.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace StatsView {

namespace {

constexpr std::int64_t kSecond = 1'000'000;
const QDate kFirstDraw(2004, 2, 13);

QString shown(const QDate& date)
{
    return LocalFormat::date(date);
}

} // namespace

QString periodId(Period period)
{
    switch (period) {
    case Period::Year:
        return QStringLiteral("1year");
    case Period::SixMonths:
        return QStringLiteral("6months");
    case Period::ThirtyDays:
        return QStringLiteral("30days");
    case Period::Range:
        return QStringLiteral("range");
    case Period::All:
        break;
    }
    return QStringLiteral("all");
}

namespace {

// The local day `months` calendar months before `now`'s day (the 31st becomes
// the month's last day), from its first moment.
DateTime monthsBefore(const DateTime& now, int months)
{
    const DateTime local = now.toLocal();
    const QDate day = QDate(local.year(), local.month(), local.day()).addMonths(-months);
    // A day whose midnight a clock change skips starts an hour later.
    for (int hour = 0; hour < 3; ++hour) {
        if (const auto start = DateTime::fromLocal(day.year(), day.month(), day.day(), hour)) {
            return *start;
        }
    }
    return now.addDays(-months * 30);
}

} // namespace

DateTime startDate(Period period, const DateTime& now)
{
    switch (period) {
    case Period::ThirtyDays:
        return now.addMicros(-2'592'000 * kSecond);
    case Period::SixMonths:
        return monthsBefore(now, 6);
    case Period::Year:
        return monthsBefore(now, 12);
    case Period::All:
    case Period::Range:
        break;
    }
    return *DateTime::fromLocal(kFirstDraw.year(), kFirstDraw.month(), kFirstDraw.day());
}

QDate shownFrom(const DrawStatistics::Period& period, const QDate& requested)
{
    return period.firstDraw.value_or(period.from.value_or(requested));
}

QString periodLine(const DrawStatistics::Period& period, const QDate& requested, const QString& today)
{
    // The last draw wins over the end asked for, as in shownFrom(), so the line shows the days
    // really covered when they are known.
    const std::optional<QDate> end = period.to ? period.to : period.until;
    return shown(shownFrom(period, requested)) + QStringLiteral(" → ") + (end ? shown(*end) : today);
}

QList<DrawStatistics::BallFrequency> byNumber(QList<DrawStatistics::BallFrequency> frequencies, int limit)
{
    std::stable_sort(frequencies.begin(), frequencies.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    // Cut after sorting, so the lowest numbers are the ones that stay.
    if (frequencies.size() > limit) {
        frequencies.resize(limit);
    }
    return frequencies;
}

TemperatureGroups byTemperature(QList<DrawStatistics::BallFrequency> frequencies, BallPool pool)
{
    // Sorted before the split, so each group fills in ascending order of gap and only the cold one
    // needs a second sort.
    std::stable_sort(frequencies.begin(), frequencies.end(),
                     [](const auto& a, const auto& b) { return a.gap < b.gap; });
    TemperatureGroups groups;
    for (const auto& entry : frequencies) {
        switch (BallTemperatureRule::classify(entry.gap, pool)) {
        case BallTemperature::Hot:
            groups.hot.append(entry);
            break;
        case BallTemperature::Normal:
            groups.normal.append(entry);
            break;
        case BallTemperature::Cold:
            groups.cold.append(entry);
            break;
        }
    }
    // Gaps 20, 35, 28 end up as 35, 28, 20; equal gaps keep the order they had.
    std::stable_sort(groups.cold.begin(), groups.cold.end(),
                     [](const auto& a, const auto& b) { return a.gap > b.gap; });
    return groups;
}

BallPool starPool(const DrawStatistics& statistics)
{
    const QDate end = statistics.period.to.value_or(statistics.period.until.value_or(DateTime::today()));
    return StarEra::starPoolOn(end);
}

QString oddEvenLabel(const QString& combo)
{
    QString label = combo;
    label.replace(QStringLiteral("odd"), QStringLiteral(" Ímpares"));
    label.replace(QStringLiteral("even"), QStringLiteral(" Pares"));
    return label;
}

std::optional<std::pair<int, int>> oddEvenCounts(const QString& combo)
{
    // Anchored at both ends, so extra text around the combo gives none and not a partial match.
    // Static, so the pattern is built once.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)odd(\\d+)even$"));
    const QRegularExpressionMatch match = pattern.match(combo);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return std::pair{match.captured(1).toInt(), match.captured(2).toInt()};
}

QString rangeLabel(const QString& range)
{
    // A text without a dash comes back whole.
    return range.section(QLatin1Char('-'), 0, 0);
}

QList<double> scaled(const QList<double>& values, double height)
{
    // An empty list has no largest element to dereference, hence the 0. Values 2 and 4 at height
    // 100 give 50 and 100.
    const double max = values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    QList<double> out;
    out.reserve(values.size());
    for (const double value : values) {
        out.append(max > 0 ? value / max * height : 0.0);
    }
    return out;
}

QString figure(double value)
{
    const double whole = std::round(value);
    // The tolerance absorbs floating-point residue: 2.9999999999 shows as "3", while 2.96 is a
    // true fraction and shows as "3.0".
    if (std::abs(value - whole) < 1e-9) {
        return QString::number(static_cast<qint64>(whole));
    }
    return QString::number(value, 'f', 1);
}

QList<ChartBar> ballBars(const DrawStatistics::Balls& balls)
{
    QList<ChartBar> bars;
    for (const auto& entry : byNumber(balls.frequencies)) {
        bars.append({QStringLiteral("%1").arg(entry.number, 2, 10, QLatin1Char('0')), static_cast<double>(entry.count),
                     entry.expectedCount});
    }
    return bars;
}

QList<ChartBar> sumBars(const DrawStatistics::Sums& sums)
{
    QList<ChartBar> bars;
    for (const auto& bucket : sums.histogram) {
        bars.append({QStringLiteral("%1-%2").arg(bucket.from).arg(bucket.to), static_cast<double>(bucket.count),
                     bucket.expectedCount});
    }
    return bars;
}

QList<ChartBar> rangeBars(const QList<DrawStatistics::BellBucket>& buckets)
{
    QList<ChartBar> bars;
    for (const auto& bucket : buckets) {
        bars.append({rangeLabel(bucket.range), bucket.avgFrequency, bucket.expectedFrequency});
    }
    return bars;
}

QList<ChartBar> starEraBars(const DrawStatistics::StarEraCounts& era)
{
    QList<ChartBar> bars;
    QList<DrawStatistics::BallCount> stars = era.frequencies;
    // Sorted here because the bars follow list order and the service's order is not relied on.
    std::stable_sort(stars.begin(), stars.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    for (const auto& star : stars) {
        bars.append({QString::number(star.number), static_cast<double>(star.count), star.expectedCount});
    }
    return bars;
}

QList<DrawRecord> drawsBetween(const QList<DrawRecord>& history, const QDate& from, const QDate& to)
{
    QList<DrawRecord> out;
    for (const DrawRecord& draw : history) {
        // A draw without a date cannot be placed in the period and is left out.
        if (draw.date && *draw.date >= from && *draw.date <= to) {
            out.append(draw);
        }
    }
    return out;
}

NumberTimeline timeline(const QList<DrawRecord>& periodDraws, int number)
{
    NumberTimeline line;
    line.number = number;
    line.draws = static_cast<int>(periodDraws.size());
    // runStart is the first draw after the latest appearance. With five draws and the number in
    // draws 1 and 2, the runs are draw 0, nothing, then draws 3 to 4, so the longest gap is 2.
    int runStart = 0;
    const auto closeRun = [&](int end) {
        // Draws runStart .. end - 1 went without the number.
        if (end - runStart > line.longestGap) {
            line.longestGap = end - runStart;
            line.longestGapFrom = periodDraws.at(runStart).date;
            line.longestGapTo = periodDraws.at(end - 1).date;
        }
    };
    for (int i = 0; i < line.draws; ++i) {
        if (periodDraws.at(i).numbers.contains(number)) {
            closeRun(i);
            runStart = i + 1;
            line.appearances.append(i);
            // An undated draw adds an invalid date, keeping dates and appearances the same length
            // and in step.
            line.dates.append(periodDraws.at(i).date.value_or(QDate()));
        }
    }
    // Closes the stretch after the last appearance; a number that never came out has its whole gap
    // counted here.
    closeRun(line.draws);
    return line;
}

} // namespace StatsView
