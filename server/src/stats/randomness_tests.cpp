/*
 * Runs four tests of fair drawing over the draws and returns them as JSON with an overall
 * conclusion. Two compare how often numbers and stars came out with equal expectations; the other
 * two reduce the draws to a sequence of sums and look for order in it. Each test computes a
 * statistic, gets a p-value from the tail functions and wraps it with verdict, and run reads those
 * p-values back to decide the overall result. The draws must be in date order.
 */
#include "stats/randomness_tests.h"

#include "models/star_era.h"
#include "stats/distributions.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace server::RandomnessTests {

namespace {

// A p-value equal to kAlpha passes. run reads the p_value key back by name, so this comparison
// must stay in step with the one there.
QJsonObject verdict(double pValue, const char* pass, const char* fail)
{
    return QJsonObject{{QStringLiteral("p_value"), pValue},
                       {QStringLiteral("conclusion"), QString::fromLatin1(pValue >= kAlpha ? pass : fail)},
                       {QStringLiteral("alpha"), kAlpha}};
}

// Pearson statistic of counts against equal expectations, scaled for
// `drawn` balls taken without replacement out of `balls`.
double correctedChiSquare(const std::vector<int>& counts, int draws, int balls, int drawn)
{
    // Expects at least one draw; run and starFrequency make sure of that before the call, as a
    // zero expectation would be divided by. For 200 draws of 5 from 50 it is 20, and a raw
    // statistic of 45 is returned as 45 * 49 / 45 = 49.
    const double expected = static_cast<double>(draws) * drawn / balls;
    double statistic = 0;
    for (int count : counts)
        statistic += (count - expected) * (count - expected) / expected;
    return statistic * (balls - 1) / (balls - drawn);
}

QJsonObject numberFrequency(std::span<const Draw> draws)
{
    std::vector<int> counts(50, 0);
    for (const Draw& d : draws)
        for (int n : d.numbers)
            ++counts[static_cast<std::size_t>(n - 1)];
    const double statistic = correctedChiSquare(counts, static_cast<int>(draws.size()), 50, 5);
    QJsonObject result = verdict(Distributions::chiSquareUpperTail(statistic, 49), "FAIR", "BIASED");
    result.insert(QStringLiteral("statistic"), statistic);
    result.insert(QStringLiteral("degrees_of_freedom"), 49);
    result.insert(QStringLiteral("method"),
                  QStringLiteral("chi-square goodness of fit, numbers 1-50; the Pearson statistic is scaled "
                                 "by 49/45 for 5 balls drawn without replacement"));
    return result;
}

QJsonObject starFrequency(std::span<const Draw> draws)
{
    double statistic = 0;
    int degrees = 0;
    QJsonArray eras;
    for (const StarEra::Range& range : StarEra::ranges()) {
        std::vector<int> counts(static_cast<std::size_t>(range.maxStar), 0);
        int inRange = 0;
        QDate first, last;
        for (const Draw& d : draws) {
            // Draws are matched to a range by the highest star in play on their date, so ranges
            // are told apart by maxStar alone.
            if (StarEra::maxStarOn(d.date) != range.maxStar)
                continue;
            ++inRange;
            if (!first.isValid())
                first = d.date;
            last = d.date;
            for (int s : d.stars)
                ++counts[static_cast<std::size_t>(s - 1)];
        }
        if (inRange == 0)
            continue;
        const double eraStatistic = correctedChiSquare(counts, inRange, range.maxStar, 2);
        statistic += eraStatistic;
        // Independent chi-square statistics add, and so do their degrees of freedom: 8 + 10 + 11 =
        // 29 when draws fall in the ranges with 9, 11 and 12 stars.
        degrees += range.maxStar - 1;
        eras.append(QJsonObject{
            {QStringLiteral("stars"), QStringLiteral("1-%1").arg(range.maxStar)},
            {QStringLiteral("from"), first.toString(Qt::ISODate)},
            {QStringLiteral("to"), last.toString(Qt::ISODate)},
            {QStringLiteral("draws"), inRange},
            {QStringLiteral("statistic"), eraStatistic},
            {QStringLiteral("degrees_of_freedom"), range.maxStar - 1},
            {QStringLiteral("p_value"), Distributions::chiSquareUpperTail(eraStatistic, range.maxStar - 1)}});
    }
    QJsonObject result =
        verdict(degrees > 0 ? Distributions::chiSquareUpperTail(statistic, degrees) : 1.0, "FAIR", "BIASED");
    result.insert(QStringLiteral("statistic"), statistic);
    result.insert(QStringLiteral("degrees_of_freedom"), degrees);
    result.insert(QStringLiteral("eras"), eras);
    result.insert(QStringLiteral("method"),
                  QStringLiteral("chi-square goodness of fit per star range, combined; each range's "
                                 "Pearson statistic is scaled by (M-1)/(M-2) for 2 stars drawn "
                                 "without replacement from M"));
    return result;
}

// Keeps the order of the draws, which both sequence tests depend on.
std::vector<double> drawSums(std::span<const Draw> draws)
{
    std::vector<double> sums;
    sums.reserve(draws.size());
    for (const Draw& d : draws)
        sums.push_back(std::accumulate(d.numbers.begin(), d.numbers.end(), 0));
    return sums;
}

QJsonObject runsTest(const std::vector<double>& sums)
{
    std::vector<double> sorted = sums;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    int above = 0, below = 0, runs = 0;
    int previous = 0; // +1 above, -1 below
    // A sum equal to the median is skipped without touching previous, so it does not break a run.
    // For 100, 130, 120, 140, 110 the median is 120 and the sides are below, above, above, below:
    // three runs.
    for (double value : sums) {
        if (value == median)
            continue;
        const int side = value > median ? 1 : -1;
        (side > 0 ? above : below) += 1;
        if (side != previous)
            ++runs;
        previous = side;
    }
    const double n1 = above, n2 = below, total = n1 + n2;
    // Mean and variance of the number of runs for a random order. With 10 above and 10 below they
    // are 11 and about 4.74, so 6 runs give z = -5 / 2.176, about -2.30.
    const double expected = 2.0 * n1 * n2 / total + 1.0;
    const double variance = 2.0 * n1 * n2 * (2.0 * n1 * n2 - total) / (total * total * (total - 1.0));
    const double z = (runs - expected) / std::sqrt(variance);
    QJsonObject result = verdict(Distributions::normalTwoSided(z), "RANDOM", "NOT_RANDOM");
    result.insert(QStringLiteral("runs"), runs);
    result.insert(QStringLiteral("expected_runs"), expected);
    result.insert(QStringLiteral("statistic"), z);
    result.insert(QStringLiteral("method"), QStringLiteral("Wald-Wolfowitz runs above/below the median draw sum"));
    return result;
}

QJsonObject autocorrelation(const std::vector<double>& sums)
{
    const double count = static_cast<double>(sums.size());
    const double mean = std::accumulate(sums.begin(), sums.end(), 0.0) / count;
    double numerator = 0, denominator = 0;
    for (std::size_t t = 0; t < sums.size(); ++t) {
        denominator += (sums[t] - mean) * (sums[t] - mean);
        if (t + 1 < sums.size())
            numerator += (sums[t] - mean) * (sums[t + 1] - mean);
    }
    const double r = numerator / denominator;
    // Independent sums give r a mean near -1/count, hence the shift. With 400 draws and r = 0.05,
    // z is 0.0525 * 20 = 1.05.
    const double z = (r + 1.0 / count) * std::sqrt(count);
    QJsonObject result = verdict(Distributions::normalTwoSided(z), "INDEPENDENT", "DEPENDENT");
    result.insert(QStringLiteral("coefficient"), r);
    result.insert(QStringLiteral("statistic"), z);
    result.insert(QStringLiteral("method"), QStringLiteral("lag-1 autocorrelation of the draw sums"));
    return result;
}

} // namespace

QJsonObject run(std::span<const Draw> draws)
{
    // Too short a history gets an error object without tests. The guard also ensures that front
    // and back below have a draw to read.
    if (draws.size() < 20)
        return QJsonObject{{QStringLiteral("error"), QStringLiteral("too few draws to test")},
                           {QStringLiteral("total_draws"), static_cast<int>(draws.size())}};
    const std::vector<double> sums = drawSums(draws);
    const QJsonObject tests{{QStringLiteral("number_frequency"), numberFrequency(draws)},
                            {QStringLiteral("star_frequency"), starFrequency(draws)},
                            {QStringLiteral("runs_test"), runsTest(sums)},
                            {QStringLiteral("autocorrelation"), autocorrelation(sums)}};
    bool allPassed = true;
    // One failed test is enough for NEEDS_REVIEW. With four tests at 0.01 each, a fair history can
    // still end up there in up to about 4 percent of cases.
    for (const auto& test : tests)
        allPassed = allPassed && test.toObject().value(QStringLiteral("p_value")).toDouble() >= kAlpha;
    return QJsonObject{
        {QStringLiteral("tests"), tests},
        {QStringLiteral("overall_conclusion"), allPassed ? QStringLiteral("FAIR") : QStringLiteral("NEEDS_REVIEW")},
        {QStringLiteral("alpha"), kAlpha},
        {QStringLiteral("total_draws"), static_cast<int>(draws.size())},
        {QStringLiteral("from"), draws.front().date.toString(Qt::ISODate)},
        {QStringLiteral("to"), draws.back().date.toString(Qt::ISODate)}};
}

} // namespace server::RandomnessTests
