/*
 * Recounts the draw statistics with simple loops over the shipped history and compares them with
 * the JSON answer. Most tests ask the test server for a period and rebuild the expected figures
 * from the same draws; one passes a shortened history straight to the builder. Counts cover the
 * requested period, while gaps look back from its last draw through the older history too. Stars
 * need extra care because their range grew from 9 to 11 to 12, so expected counts depend on the
 * date of each draw.
 */
#include "shipped_draws.h"
#include "stats/draw_statistics.h"
#include "test_server.h"

#include <QTest>

#include <algorithm>
#include <map>

using namespace server;

namespace {

// The days of change already belong to the larger range: 2016-09-26 gives 11 and 2016-09-27 gives
// 12.
int maxStarOn(const QDate& date)
{
    return date >= QDate(2016, 9, 27) ? 12 : date >= QDate(2011, 5, 10) ? 11 : 9;
}

std::vector<ShippedDraw> since(const QDate& from)
{
    std::vector<ShippedDraw> out;
    for (const ShippedDraw& d : shippedDraws())
        if (d.date >= from)
            out.push_back(d);
    return out;
}

// Looks an entry up by its number field, so the tests don't depend on the order of the list. When
// nothing matches, the empty object reads as 0 for counts and as an empty text for dates.
QJsonObject byNumber(const QJsonArray& entries, int number)
{
    for (const QJsonValue& v : entries)
        if (v.toObject()[QStringLiteral("number")].toInt() == number)
            return v.toObject();
    return {};
}

} // namespace

// The statistics answer recomputed here, by plain loops over the shipped CSV.
class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    void countsGapsAndLastSeenMatchTheHistory_data();
    void countsGapsAndLastSeenMatchTheHistory();
    void pairsTripletsSumsAndSplitsMatchTheHistory();
    void starsAreRankedAgainstTheDrawsTheyCouldAppearIn();
    void starGapsSkipDrawsWhereTheStarDidNotExist();
    void periodWithoutDrawsIsEmptyNotAnError();
    void anEndDateClosesThePeriodAndMovesTheGaps();
    void starErasCountEachRangeOnItsOwn();
    void anEndDateBeforeTheStartIsRefused();

private:
    // Any status other than 200 yields an empty object, so a refused request looks like an answer
    // with no fields. Tests that care about the status call the server themselves.
    QJsonObject statistics(const QString& from) const
    {
        const TestReply reply = _server.get(QStringLiteral("/public/draws/statistics?start_date=") + from);
        return reply.status == 200 ? reply.object() : QJsonObject();
    }

    TestServer _server;
};

void TestStatistics::countsGapsAndLastSeenMatchTheHistory_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("all") << QStringLiteral("2004-02-13");
    QTest::newRow("since 2016") << QStringLiteral("2016-09-27");
    // A short period at the end of the history: the counts come from few draws, while gap and
    // last_seen may still reach back before its start.
    QTest::newRow("last weeks") << QStringLiteral("2026-07-24");
}

void TestStatistics::countsGapsAndLastSeenMatchTheHistory()
{
    QFETCH(QString, from);
    const auto period = since(QDate::fromString(from, Qt::ISODate));
    const auto& all = shippedDraws();
    const QJsonObject stats = statistics(from);

    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("total_draws")].toInt(), static_cast<int>(period.size()));
    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("to")].toString(), all.back().date.toString(Qt::ISODate));

    const QJsonArray frequencies = stats[QStringLiteral("numbers")][QStringLiteral("frequencies")].toArray();
    QCOMPARE(frequencies.size(), 50);
    // Both start values lie outside what a count can be, so the first number replaces them.
    int highest = 0, lowest = 1 << 30;
    for (int n = 1; n <= 50; ++n) {
        const int count = static_cast<int>(std::count_if(period.begin(), period.end(), [n](const ShippedDraw& d) {
            return std::find(d.numbers.begin(), d.numbers.end(), n) != d.numbers.end();
        }));
        int gap = 0;
        QDate lastSeen;
        // Walks the whole history from the newest draw backwards, not just the period. The gap is
        // the number of newer draws without the number: 0 if it is in the last draw, 2 if it was
        // last drawn two draws earlier.
        for (auto it = all.rbegin(); it != all.rend(); ++it, ++gap)
            if (std::find(it->numbers.begin(), it->numbers.end(), n) != it->numbers.end()) {
                lastSeen = it->date;
                break;
            }
        const QJsonObject entry = byNumber(frequencies, n);
        QCOMPARE(entry[QStringLiteral("count")].toInt(), count);
        QCOMPARE(entry[QStringLiteral("gap")].toInt(), gap);
        QCOMPARE(entry[QStringLiteral("last_seen")].toString(), lastSeen.toString(Qt::ISODate));
        highest = std::max(highest, count);
        lowest = std::min(lowest, count);
    }
    const QJsonArray most = stats[QStringLiteral("numbers")][QStringLiteral("most_drawn")].toArray();
    const QJsonArray least = stats[QStringLiteral("numbers")][QStringLiteral("least_drawn")].toArray();
    QCOMPARE(most.size(), 10);
    // Numbers with equal counts may come in any order, so the test fixes the count at the head of
    // each list and the direction of the sorting, not which numbers appear.
    QCOMPARE(most[0].toObject()[QStringLiteral("count")].toInt(), highest);
    QCOMPARE(least[0].toObject()[QStringLiteral("count")].toInt(), lowest);
    for (qsizetype i = 1; i < most.size(); ++i) {
        QVERIFY(most[i - 1].toObject()[QStringLiteral("count")].toInt() >=
                most[i].toObject()[QStringLiteral("count")].toInt());
        QVERIFY(least[i - 1].toObject()[QStringLiteral("count")].toInt() <=
                least[i].toObject()[QStringLiteral("count")].toInt());
    }
}

void TestStatistics::pairsTripletsSumsAndSplitsMatchTheHistory()
{
    const QString from = QStringLiteral("2011-05-10");
    const auto period = since(QDate::fromString(from, Qt::ISODate));
    std::map<std::pair<int, int>, int> pairs, starPairs;
    std::map<int, int> triplets, oddSplits;
    int sumMin = 1000, sumMax = 0;
    double sumTotal = 0;
    std::map<int, int> sumCounts;
    for (const ShippedDraw& d : period) {
        // The pair keys follow the order in which the numbers are stored, so they match the answer
        // only as long as a draw lists its numbers in ascending order. Five numbers give ten
        // pairs.
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                ++pairs[{d.numbers[static_cast<std::size_t>(i)], d.numbers[static_cast<std::size_t>(j)]}];
        // Ascending order matters here as well, since only neighbouring positions are compared.
        // Longer sequences count more than once: 3, 4, 5, 6 adds one triplet starting at 3 and one
        // starting at 4.
        for (int i = 0; i + 2 < 5; ++i)
            if (d.numbers[static_cast<std::size_t>(i + 1)] == d.numbers[static_cast<std::size_t>(i)] + 1 &&
                d.numbers[static_cast<std::size_t>(i + 2)] == d.numbers[static_cast<std::size_t>(i)] + 2)
                ++triplets[d.numbers[static_cast<std::size_t>(i)]];
        ++starPairs[{d.stars[0], d.stars[1]}];
        int sum = 0, odd = 0;
        for (int n : d.numbers) {
            sum += n;
            odd += n % 2;
        }
        sumMin = std::min(sumMin, sum);
        sumMax = std::max(sumMax, sum);
        sumTotal += sum;
        ++sumCounts[sum];
        ++oddSplits[odd];
    }
    const QJsonObject stats = statistics(from);

    // Checks that the list starts with the highest count and that each listed pair carries its
    // true count. A failed check leaves just this lambda, so the calls after it still run, but
    // QTest marks the test as failed all the same.
    const auto checkPairs = [](const QJsonArray& entries, const std::map<std::pair<int, int>, int>& counts,
                               bool consecutiveOnly) {
        int best = 0;
        // For consecutive pairs the best count is sought among neighbours such as 20 and 21 only,
        // since a more frequent pair like 3 and 40 has no place in that list.
        for (const auto& [pair, count] : counts)
            if (!consecutiveOnly || pair.second == pair.first + 1)
                best = std::max(best, count);
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries[0].toObject()[QStringLiteral("count")].toInt(), best);
        for (const QJsonValue& v : entries) {
            const QJsonArray pair = v.toObject()[QStringLiteral("pair")].toArray();
            const auto key = std::pair{pair[0].toInt(), pair[1].toInt()};
            // Uses at() rather than the index operator: a listed pair that was never drawn throws
            // instead of being added quietly with a count of 0.
            QCOMPARE(v.toObject()[QStringLiteral("count")].toInt(), counts.at(key));
            if (consecutiveOnly)
                QCOMPARE(key.second, key.first + 1);
        }
    };
    checkPairs(stats[QStringLiteral("pairs")][QStringLiteral("common")].toArray(), pairs, false);
    checkPairs(stats[QStringLiteral("pairs")][QStringLiteral("consecutive")].toArray(), pairs, true);
    checkPairs(stats[QStringLiteral("star_pairs")].toArray(), starPairs, false);

    for (const QJsonValue& v : stats[QStringLiteral("triplets")][QStringLiteral("consecutive")].toArray()) {
        const QJsonArray triplet = v.toObject()[QStringLiteral("triplet")].toArray();
        QCOMPARE(triplet[1].toInt(), triplet[0].toInt() + 1);
        QCOMPARE(v.toObject()[QStringLiteral("count")].toInt(), triplets[triplet[0].toInt()]);
    }

    const QJsonObject sums = stats[QStringLiteral("sums")].toObject();
    QCOMPARE(sums[QStringLiteral("min")].toInt(), sumMin);
    QCOMPARE(sums[QStringLiteral("max")].toInt(), sumMax);
    // The average is compared after rounding to one decimal, so 127.46 would have to appear as
    // 127.5.
    QCOMPARE(sums[QStringLiteral("avg")].toDouble(), std::round(sumTotal / period.size() * 10) / 10);

    // The histogram of sums beside fair draws: every set of five numbers counted once.
    std::map<int, double> fairSums;
    // Each loop starts above the number before it, so a set is met once and not in all its orders.
    // There are 2118760 such sets, so the shares add up to 1; a sum of 15 gets a single share,
    // from 1, 2, 3, 4, 5.
    for (int a = 1; a <= 50; ++a)
        for (int b = a + 1; b <= 50; ++b)
            for (int c = b + 1; c <= 50; ++c)
                for (int d = c + 1; d <= 50; ++d)
                    for (int e = d + 1; e <= 50; ++e)
                        fairSums[a + b + c + d + e] += 1.0 / 2118760;
    const QJsonArray histogram = sums[QStringLiteral("histogram")].toArray();
    QCOMPARE(histogram.first()[QStringLiteral("from")].toInt(), 15);
    QCOMPARE(histogram.last()[QStringLiteral("to")].toInt(), 240);
    // One below the smallest possible sum. With the check in the loop this proves that the bins
    // cover 15 to 240 without a gap or an overlap.
    int previousTo = 14;
    for (const QJsonValue& v : histogram) {
        const int lo = v[QStringLiteral("from")].toInt(), hi = v[QStringLiteral("to")].toInt();
        QCOMPARE(lo, previousTo + 1);
        previousTo = hi;
        int count = 0;
        double share = 0;
        // Sums that did not occur read as 0 through the map's index operator, so no lookup needs a
        // check.
        for (int sum = lo; sum <= hi; ++sum) {
            count += sumCounts[sum];
            share += fairSums[sum];
        }
        QCOMPARE(v[QStringLiteral("count")].toInt(), count);
        // The expected count is the fair share of the bin times the number of draws, to one
        // decimal: a share of 0.05 over 1000 draws gives 50.
        QCOMPARE(v[QStringLiteral("expected_count")].toDouble(), std::round(share * period.size() * 10) / 10);
    }

    double percentages = 0;
    for (const QJsonValue& v : stats[QStringLiteral("odd_even")][QStringLiteral("numbers")].toArray()) {
        const QString combo = v.toObject()[QStringLiteral("combo")].toString();
        // The first character holds the number of odd numbers, and the whole text is then rebuilt
        // from it: 3 must give 3odd2even.
        const int odd = combo.left(1).toInt();
        QCOMPARE(combo, QStringLiteral("%1odd%2even").arg(odd).arg(5 - odd));
        // Scaling by 1000 before rounding and dividing by 10 afterwards keeps one decimal: 1 of 3
        // draws gives 333.3, then 333, then 33.3.
        QCOMPARE(v.toObject()[QStringLiteral("percentage")].toDouble(),
                 std::round(1000.0 * oddSplits[odd] / period.size()) / 10);
        percentages += v.toObject()[QStringLiteral("percentage")].toDouble();
    }
    // There are six possible splits, each rounded by at most 0.05, so the total can drift by 0.3
    // at most. A larger distance means that a split with a noticeable share is absent or listed
    // twice.
    QVERIFY(std::abs(percentages - 100.0) < 0.5);

    const QJsonArray bell = stats[QStringLiteral("bell_curve")].toArray();
    QCOMPARE(bell.size(), 10);
    QCOMPARE(bell[0].toObject()[QStringLiteral("range")].toString(), QStringLiteral("1-5"));
    QCOMPARE(bell[9].toObject()[QStringLiteral("range")].toString(), QStringLiteral("46-50"));
}

void TestStatistics::starsAreRankedAgainstTheDrawsTheyCouldAppearIn()
{
    const QJsonObject stats = statistics(QStringLiteral("2004-02-13"));
    std::map<int, double> ratio;
    for (int s = 1; s <= 12; ++s) {
        int count = 0;
        double expected = 0;
        for (const ShippedDraw& d : shippedDraws()) {
            // A draw adds to the expectation only if the star existed on its date: 2/9, 2/11 or
            // 2/12. Star 10 therefore collects nothing before 2011-05-10.
            if (s <= maxStarOn(d.date))
                expected += 2.0 / maxStarOn(d.date);
            count += (d.stars[0] == s) + (d.stars[1] == s);
        }
        const QJsonObject entry = byNumber(stats[QStringLiteral("stars")][QStringLiteral("frequencies")].toArray(), s);
        QCOMPARE(entry[QStringLiteral("count")].toInt(), count);
        QCOMPARE(entry[QStringLiteral("expected_count")].toDouble(), std::round(expected * 10) / 10);
        // The history reaches past 2016-09-27, so even star 12 has an expectation above zero and
        // the division is defined.
        ratio[s] = count / expected;
    }
    const QJsonArray most = stats[QStringLiteral("stars")][QStringLiteral("most_drawn")].toArray();
    QCOMPARE(most.size(), 12);
    for (const QJsonValue& v : most)
        QCOMPARE(v[QStringLiteral("expected_count")].toDouble(),
                 byNumber(stats[QStringLiteral("stars")][QStringLiteral("frequencies")].toArray(),
                          v[QStringLiteral("number")].toInt())[QStringLiteral("expected_count")]
                     .toDouble());
    // The ranking goes by count relative to expectation, not by count alone, or the late stars
    // would always trail. A star drawn 100 times with 80 expected (1.25) ranks above one drawn 300
    // times with 290 expected (1.03).
    for (qsizetype i = 1; i < most.size(); ++i)
        QVERIFY(ratio[most[i - 1].toObject()[QStringLiteral("number")].toInt()] >=
                ratio[most[i].toObject()[QStringLiteral("number")].toInt()]);
}

void TestStatistics::starGapsSkipDrawsWhereTheStarDidNotExist()
{
    // The history as it stood on 2011-06-30: stars 10 and 11 had existed for a few weeks only.
    std::vector<Draw> draws = shippedAsServerDraws();
    std::erase_if(draws, [](const Draw& d) { return d.date > QDate(2011, 6, 30); });
    const QJsonObject stats = DrawStatistics::build(draws, QDate(2004, 2, 13));
    const QJsonArray stars = stats[QStringLiteral("stars")][QStringLiteral("frequencies")].toArray();

    for (int s : {10, 11}) {
        int eligibleSince = 0;
        bool seen = false;
        // Stops at the first day of the 11-star range, because older draws could not contain star
        // 10 or 11 and must not lengthen their gap.
        for (auto it = draws.rbegin(); it != draws.rend() && it->date >= QDate(2011, 5, 10); ++it) {
            if (it->stars[0] == s || it->stars[1] == s) {
                seen = true;
                break;
            }
            ++eligibleSince;
        }
        const QJsonObject entry = byNumber(stars, s);
        QCOMPARE(entry[QStringLiteral("gap")].toInt(), eligibleSince);
        // A star that has not been drawn yet has no last_seen field at all, rather than an empty
        // one.
        QCOMPARE(entry.contains(QStringLiteral("last_seen")), seen);
        // Tuesdays and Fridays from 2011-05-10 to 2011-06-30 make 15 draws. A gap of 16 or more
        // would mean that draws from the nine-star range had been counted.
        QVERIFY(entry[QStringLiteral("gap")].toInt() < 16);
    }
    // Star 12 could not appear in any of these draws. It keeps its entry in the frequencies with
    // zeros throughout, but it must stay out of the ranking, where its expectation of 0 would be
    // the divisor.
    const QJsonObject twelve = byNumber(stars, 12);
    QCOMPARE(twelve[QStringLiteral("gap")].toInt(), 0);
    QCOMPARE(twelve[QStringLiteral("count")].toInt(), 0);
    QCOMPARE(twelve[QStringLiteral("expected_count")].toDouble(), 0.0);
    for (const QJsonValue& v : stats[QStringLiteral("stars")][QStringLiteral("least_drawn")].toArray())
        QVERIFY(v.toObject()[QStringLiteral("number")].toInt() != 12);
}

void TestStatistics::periodWithoutDrawsIsEmptyNotAnError()
{
    // The start lies after the last shipped draw. The ranked list is empty, yet the frequencies
    // still hold an entry for each of the 50 numbers.
    const QJsonObject stats = statistics(QStringLiteral("2027-01-01"));
    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("total_draws")].toInt(), 0);
    QVERIFY(stats[QStringLiteral("numbers")][QStringLiteral("most_drawn")].toArray().isEmpty());
    QCOMPARE(stats[QStringLiteral("numbers")][QStringLiteral("frequencies")].toArray().size(), 50);
}

// The period 2010-01-01 to 2012-12-31 seen from its end: counts over those
// draws only, gaps as they stood on the last draw of 2012.
void TestStatistics::anEndDateClosesThePeriodAndMovesTheGaps()
{
    const QDate from(2010, 1, 1), until(2012, 12, 31);
    std::vector<ShippedDraw> history;
    // Cut at the end date only. Draws before 2010 have to stay, because a gap may reach back past
    // the start of the period.
    for (const ShippedDraw& d : shippedDraws())
        if (d.date <= until)
            history.push_back(d);
    const TestReply reply =
        _server.get(QStringLiteral("/public/draws/statistics?start_date=2010-01-01&end_date=2012-12-31"));
    QCOMPARE(reply.status, 200);
    const QJsonObject stats = reply.object();
    const int total = static_cast<int>(
        std::count_if(history.begin(), history.end(), [&](const ShippedDraw& d) { return d.date >= from; }));
    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("total_draws")].toInt(), total);
    // Two different dates: "to" is the day of the last draw within the period, while "until"
    // repeats the end date that was asked for.
    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("to")].toString(),
             history.back().date.toString(Qt::ISODate));
    QCOMPARE(stats[QStringLiteral("period")][QStringLiteral("until")].toString(), QStringLiteral("2012-12-31"));

    const QJsonArray frequencies = stats[QStringLiteral("numbers")][QStringLiteral("frequencies")].toArray();
    for (int n = 1; n <= 50; ++n) {
        // A gap of -1 means not found yet, so that a true gap of 0 can be told apart. Meanwhile
        // seen counts the newer draws already passed.
        int count = 0, gap = -1, seen = 0;
        for (auto it = history.rbegin(); it != history.rend(); ++it, ++seen) {
            const bool has = std::find(it->numbers.begin(), it->numbers.end(), n) != it->numbers.end();
            if (has && it->date >= from)
                ++count;
            // Only the first hit from the end sets the gap; older hits can still raise the count.
            if (has && gap < 0)
                gap = seen;
        }
        QCOMPARE(byNumber(frequencies, n)[QStringLiteral("count")].toInt(), count);
        QCOMPARE(byNumber(frequencies, n)[QStringLiteral("gap")].toInt(), gap);
    }
}

void TestStatistics::starErasCountEachRangeOnItsOwn()
{
    const QJsonObject stats = statistics(QStringLiteral("2010-06-01"));
    const QJsonArray eras = stats[QStringLiteral("stars")][QStringLiteral("eras")].toArray();
    QCOMPARE(eras.size(), 3);
    // Each range includes its first day and excludes its last, so the draw of a change day falls
    // in the later range. The first range begins at the requested start, not at the start of the
    // nine-star range.
    const QList<std::pair<QDate, QDate>> bounds{{QDate(2010, 6, 1), QDate(2011, 5, 10)},
                                                {QDate(2011, 5, 10), QDate(2016, 9, 27)},
                                                {QDate(2016, 9, 27), QDate(9999, 1, 1)}};
    for (qsizetype r = 0; r < eras.size(); ++r) {
        const QJsonObject era = eras[r].toObject();
        std::vector<ShippedDraw> draws;
        for (const ShippedDraw& d : shippedDraws())
            if (d.date >= bounds[r].first && d.date < bounds[r].second)
                draws.push_back(d);
        // Relies on at least one draw in each range, which the shipped history provides for these
        // bounds.
        const int maxStar = maxStarOn(draws.front().date);
        QCOMPARE(era[QStringLiteral("stars")].toInt(), maxStar);
        QCOMPARE(era[QStringLiteral("draws")].toInt(), static_cast<int>(draws.size()));
        QCOMPARE(era[QStringLiteral("from")].toString(), draws.front().date.toString(Qt::ISODate));
        QCOMPARE(era[QStringLiteral("to")].toString(), draws.back().date.toString(Qt::ISODate));
        const QJsonArray frequencies = era[QStringLiteral("frequencies")].toArray();
        QCOMPARE(frequencies.size(), maxStar);
        for (int s = 1; s <= maxStar; ++s) {
            int count = 0;
            for (const ShippedDraw& d : draws)
                count += (d.stars[0] == s) + (d.stars[1] == s);
            QCOMPARE(byNumber(frequencies, s)[QStringLiteral("count")].toInt(), count);
            // Twice the number of draws divided by the number of stars, to one decimal: 100 draws
            // with 11 stars give 2000 / 11 = 181.8, then 182, then 18.2.
            QCOMPARE(byNumber(frequencies, s)[QStringLiteral("expected_count")].toDouble(),
                     std::round(20.0 * draws.size() / maxStar) / 10);
        }
    }
    // Ranges without a draw are left out, so a period with no draws lists none.
    QVERIFY(
        statistics(QStringLiteral("2027-01-01"))[QStringLiteral("stars")][QStringLiteral("eras")].toArray().isEmpty());
}

void TestStatistics::anEndDateBeforeTheStartIsRefused()
{
    QCOMPARE(_server.get(QStringLiteral("/public/draws/statistics?start_date=2012-01-01&end_date=2011-12-31")).status,
             422);
    // Month 13 is not a date, and it gets the same status as an end before the start instead of
    // being ignored.
    QCOMPARE(_server.get(QStringLiteral("/public/draws/statistics?start_date=2012-01-01&end_date=2012-13-01")).status,
             422);
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
