#include "models/draw_result.h"
#include "models/key_check.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

DrawRecord draw(const QDate& date, QList<int> numbers, QList<int> stars, const QString& number)
{
    DrawRecord d;
    d.date = date;
    d.dateText = date.toString(Qt::ISODate);
    d.numbers = std::move(numbers);
    d.stars = std::move(stars);
    d.drawNumberFormatted = number;
    return d;
}

// Before 2+0 paid, the first day it did, and a 12-star draw.
const QList<DrawRecord>& fixture()
{
    // Built once and shared by the tests, so a test that needs other draws changes its own copy of
    // the list.
    static const QList<DrawRecord> draws{
        draw(QDate(2010, 1, 5), {1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("001/2010")),
        draw(QDate(2011, 5, 10), {1, 2, 30, 40, 50}, {8, 9}, QStringLiteral("037/2011")),
        draw(QDate(2020, 3, 6), {1, 2, 3, 40, 50}, {1, 12}, QStringLiteral("019/2020")),
    };
    return draws;
}

// Calls visit once for each way to choose size elements of pool, in the pool's order. The list
// passed to visit is the working list and changes after the call, so a visitor that wants to keep
// it must copy it.
void forEachCombination(const QList<int>& pool, int size, const std::function<void(const QList<int>&)>& visit)
{
    QList<int> chosen;
    // The std::function gives the lambda a name it can call itself by; a lambda stored in a plain
    // auto variable could not do so. Both are captured by reference, which is fine because step
    // does not outlive this call.
    const std::function<void(int)> step = [&](int from) {
        if (chosen.size() == size) {
            visit(chosen);
            return;
        }
        for (int i = from; i < pool.size(); ++i) {
            chosen.append(pool[i]);
            step(i + 1);
            // Undoes the append so that the next element takes the same place. With pool 1, 2, 3
            // and size 2 the visits are 1 2, then 1 3, then 2 3.
            chosen.removeLast();
        }
    };
    step(0);
}

} // namespace

class TestKeyCheck : public QObject {
    Q_OBJECT

private slots:
    void singleKey_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::addColumn<QStringList>("wins"); // date, draw, tier, matched numbers and stars
        // The key is given in descending order while the matched balls are expected in ascending
        // order. Against the three draws it has 5+2, 2+0 and 3+1, which are tiers 1, 13 and 9.
        QTest::newRow("jackpot, 2+0 paying, 3+1")
            << QList<int>{5, 4, 3, 2, 1} << QList<int>{2, 1}
            << QStringList{"2010-01-05 001/2010 1 [1, 2, 3, 4, 5] [1, 2]", "2011-05-10 037/2011 13 [1, 2] []",
                           "2020-03-06 019/2020 9 [1, 2, 3] [1]"};
        // All three draws match this key with 2+0, but the one of 2010 gives no win. The draw of
        // 2011-05-10 itself already pays, so the first paying day is included.
        QTest::newRow("2+0 did not pay before 2011-05-10")
            << QList<int>{1, 2, 10, 11, 12} << QList<int>{3, 4}
            << QStringList{"2011-05-10 037/2011 13 [1, 2] []", "2020-03-06 019/2020 13 [1, 2] []"};
        // This key meets the three draws with 0+1, 1+0 and 1+2, and only the last is a win.
        QTest::newRow("1+2 pays, 1+1 does not") << QList<int>{50, 11, 12, 13, 14} << QList<int>{1, 12}
                                                << QStringList{"2020-03-06 019/2020 11 [50] [1, 12]"};
        QTest::newRow("never won") << QList<int>{20, 21, 22, 23, 24} << QList<int>{5, 6} << QStringList{};
    }
    void singleKey()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QFETCH(QStringList, wins);
        const KeyCheckResult result = KeyCheck::check(numbers, stars, DrawHistoryIndex(fixture()));
        QCOMPARE(result.drawsChecked, 3);
        QCOMPARE(result.singleKeys, 1);
        QStringList found;
        // Indexed by the tier number itself, which starts at 1, hence the extra element; slot 0
        // stays zero.
        std::array<std::int64_t, PrizeTier::kCount + 1> byTier{};
        for (const KeyCheckWin& win : result.wins) {
            found << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(win.drawDate.toString(Qt::ISODate), win.drawNumber.value_or(QString()))
                         .arg(win.tier)
                         .arg(formatIntList(win.matchedNumbers), formatIntList(win.matchedStars));
            // One single key can win at most one tier in a draw, so its count there is exactly 1.
            QCOMPARE(win.singleKeysByTier[static_cast<std::size_t>(win.tier)], 1);
            ++byTier[static_cast<std::size_t>(win.tier)];
        }
        QCOMPARE(found, wins);
        QCOMPARE(result.byTier, byTier);
    }

    void multipleBetCountsEachOfItsSingleKeys_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        // The rows grow from 6 single keys (6 x 1) through 3 (1 x 3) and 126 (21 x 6) to 30492
        // (462 x 66), the last using all twelve stars.
        QTest::newRow("6+2") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2};
        QTest::newRow("5+3") << QList<int>{1, 2, 3, 40, 50} << QList<int>{1, 9, 12};
        QTest::newRow("7+4") << QList<int>{1, 2, 3, 30, 41, 42, 43} << QList<int>{1, 2, 8, 12};
        QTest::newRow("11+12") << QList<int>{1, 2, 3, 4, 5, 30, 40, 50, 10, 20, 25}
                               << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    }
    void multipleBetCountsEachOfItsSingleKeys()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        // A history with the fixture and random draws of every era.
        QList<DrawRecord> draws = fixture();
        // The fixed seed gives the same draws on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (int i = 0; i < 40; ++i) {
            // Steps of 200 days spread the 40 draws over some 21 years. No date occurs twice or
            // equals one in the fixture, which matters because the expected counts below are
            // gathered by date.
            const QDate date = QDate(2004, 2, 13).addDays(i * 200);
            QList<int> n, s;
            while (n.size() < 5) {
                // The upper bound is exclusive, so this gives 1 to 50. Repeated values are thrown
                // away and drawn again until five different ones are found.
                const int v = random.bounded(1, 51);
                if (!n.contains(v)) {
                    n.append(v);
                }
            }
            // The highest star depends on the date: 9 at first, 11 from 2011-05-10 and 12 from
            // 2016-09-27. The draws so stay possible for their day.
            const int maxStar = date >= QDate(2016, 9, 27) ? 12 : date >= QDate(2011, 5, 10) ? 11 : 9;
            while (s.size() < 2) {
                const int v = random.bounded(1, maxStar + 1);
                if (!s.contains(v)) {
                    s.append(v);
                }
            }
            draws.append(draw(date, n, s, QString::number(i)));
        }
        const DrawHistoryIndex history(draws);
        const KeyCheckResult bet = KeyCheck::check(numbers, stars, history);

        // The same bet played as each of its single keys.
        std::array<std::int64_t, PrizeTier::kCount + 1> byTier{};
        QMap<QDate, std::array<std::int64_t, PrizeTier::kCount + 1>> perDraw;
        std::int64_t singleKeys = 0;
        forEachCombination(numbers, 5, [&](const QList<int>& n) {
            forEachCombination(stars, 2, [&](const QList<int>& s) {
                ++singleKeys;
                for (const KeyCheckWin& win : KeyCheck::check(n, s, history).wins) {
                    ++byTier[static_cast<std::size_t>(win.tier)];
                    ++perDraw[win.drawDate][static_cast<std::size_t>(win.tier)];
                }
            });
        });
        QCOMPARE(bet.singleKeys, singleKeys);
        QCOMPARE(bet.byTier, byTier);
        // A draw enters perDraw only when some single key wins in it, so equal sizes mean the bet
        // lists no draw without a win and leaves none out.
        QCOMPARE(bet.wins.size(), perDraw.size());
        for (const KeyCheckWin& win : bet.wins) {
            QCOMPARE(win.singleKeysByTier, perDraw.value(win.drawDate));
            int best = 0;
            // Going from the last tier down to 1, each hit overwrites the one before, which leaves
            // the lowest tier number, the best prize. The win's own tier must be that one even
            // when other single keys win less in the same draw.
            for (int tier = PrizeTier::kCount; tier >= 1; --tier) {
                if (win.singleKeysByTier[static_cast<std::size_t>(tier)] > 0) {
                    best = tier;
                }
            }
            QCOMPARE(win.tier, best);
        }
        QVERIFY(bet.bestTier());
    }

    // One draw scored by combinatorics against the bet expanded into its
    // single keys, each classed by the pay table on its own.
    void scoreDrawCountsEachSingleKey_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        QTest::newRow("5+2") << QList<int>{1, 2, 3, 30, 41} << QList<int>{1, 12};
        QTest::newRow("6+2") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2};
        QTest::newRow("5+5") << QList<int>{1, 2, 30, 40, 49} << QList<int>{1, 2, 8, 9, 12};
        QTest::newRow("8+3") << QList<int>{1, 2, 3, 4, 30, 40, 45, 50} << QList<int>{2, 8, 12};
        QTest::newRow("7+9") << QList<int>{1, 2, 3, 5, 30, 44, 50} << QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 12};
    }
    void scoreDrawCountsEachSingleKey()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        for (const DrawRecord& d : fixture()) {
            TierCounts expected{};
            forEachCombination(numbers, 5, [&](const QList<int>& n) {
                forEachCombination(stars, 2, [&](const QList<int>& s) {
                    int hitNumbers = 0, hitStars = 0;
                    for (int v : n) {
                        hitNumbers += d.numbers.contains(v) ? 1 : 0;
                    }
                    for (int v : s) {
                        hitStars += d.stars.contains(v) ? 1 : 0;
                    }
                    if (const auto tier = PrizeTier::tierFor(hitNumbers, hitStars, *d.date)) {
                        ++expected[static_cast<std::size_t>(*tier)];
                    }
                });
            });
            QCOMPARE(KeyCheck::scoreDraw(numbers, stars, d.numbers, d.stars, *d.date), expected);
        }
    }

    // What a bet was paid: each single key at its tier's per-winner amount;
    // the whole check adds the known amounts and counts the draws with a breakdown.
    void winsArePaidFromTheBreakdown()
    {
        QList<DrawRecord> draws = fixture();
        PrizeBreakdown prizes;
        for (int tier = 1; tier <= 13; ++tier) {
            prizes.tiers.append(
                {tier, tier == 1 ? 0 : 50, tier == 1 ? std::nullopt : std::optional<std::int64_t>(tier * 100)});
        }
        draws[2].prizes = prizes; // 2020-03-06: 1 2 3 40 50 + 1 12
        // 6+3 holding 1 2 3 40 50 and star 1: on 2020 one single key 5+1 (tier 2), ...
        const KeyCheckResult result = KeyCheck::check({1, 2, 3, 40, 50, 7}, {1, 5, 6}, DrawHistoryIndex(draws));
        QCOMPARE(result.drawsWithPrizes, 1);
        const KeyCheckWin& paid = result.wins.last();
        QCOMPARE(paid.drawDate, QDate(2020, 3, 6));
        std::int64_t cents = 0;
        for (int tier = 1; tier <= 13; ++tier) {
            cents += paid.singleKeysByTier[static_cast<std::size_t>(tier)] * tier * 100;
        }
        QCOMPARE(paid.prizeCents, std::optional<std::int64_t>(cents));
        QCOMPARE(result.totalWonCents, cents);
        QCOMPARE(result.winsWithoutAmount(), static_cast<int>(result.wins.size()) - 1);
        // A tier won that paid nobody (the jackpot here) leaves the draw's amount unknown.
        const KeyCheckResult jackpot = KeyCheck::check({1, 2, 3, 40, 50}, {1, 12}, DrawHistoryIndex(draws));
        QVERIFY(!jackpot.wins.last().prizeCents);
        QCOMPARE(jackpot.totalWonCents, 0);
    }

    void invalidBetChecksNothing_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QList<int>>("stars");
        // Each row breaks one rule and keeps the others: at least five numbers, all different and
        // from 1 to 50, and at least two stars, all different and from 1 to 12.
        QTest::newRow("four numbers") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2};
        QTest::newRow("a repeated number") << QList<int>{1, 2, 3, 4, 4} << QList<int>{1, 2};
        QTest::newRow("number 51") << QList<int>{1, 2, 3, 4, 51} << QList<int>{1, 2};
        QTest::newRow("number 0") << QList<int>{0, 2, 3, 4, 5} << QList<int>{1, 2};
        QTest::newRow("one star") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1};
        QTest::newRow("star 13") << QList<int>{1, 2, 3, 4, 5} << QList<int>{1, 13};
        QTest::newRow("a repeated star") << QList<int>{1, 2, 3, 4, 5} << QList<int>{2, 2};
    }
    void invalidBetChecksNothing()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QList<int>, stars);
        QVERIFY(!KeyCheck::isValidBet(numbers, stars));
        const KeyCheckResult result = KeyCheck::check(numbers, stars, DrawHistoryIndex(fixture()));
        // An invalid bet is turned away before the history counts, so the result shows zero draws
        // checked, not three draws without a win.
        QCOMPARE(result.drawsChecked, 0);
        QVERIFY(result.wins.isEmpty());
    }

    void indexLeavesOutIncompleteDraws()
    {
        QList<DrawRecord> draws = fixture();
        // With one star left the draw of 2011 is incomplete, so the index holds two draws instead
        // of three.
        draws[1].stars.removeLast();
        QCOMPARE(DrawHistoryIndex(draws).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestKeyCheck)
#include "tst_key_check.moc"
