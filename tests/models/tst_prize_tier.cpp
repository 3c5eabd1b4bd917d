/*
 * Checks the star range by draw date, the prize tier of a match and the odds of a tier. The date
 * runs through all three: it sets how many stars are in the pool, whether 2+0 pays, and how many
 * keys the odds are counted over. The last test ties the odds to the combinatorics by adding up
 * the ways of every match class.
 */
#include "models/prize_tier.h"
#include "models/star_era.h"

#include <QTest>

#include <cmath>

class TestPrizeTier : public QObject {
    Q_OBJECT

private slots:
    void starEras_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("maxStar");
        QTest::newRow("first draw") << QDate(2004, 2, 13) << 9;
        // The rows sit on both sides of each change, so a boundary moved by one draw is caught.
        QTest::newRow("last draw with 9 stars") << QDate(2011, 5, 6) << 9;
        QTest::newRow("first draw with 11") << QDate(2011, 5, 10) << 11;
        QTest::newRow("last draw with 11") << QDate(2016, 9, 23) << 11;
        QTest::newRow("first draw with 12") << QDate(2016, 9, 27) << 12;
    }
    void starEras()
    {
        QFETCH(QDate, date);
        QFETCH(int, maxStar);
        QCOMPARE(StarEra::maxStarOn(date), maxStar);
        QVERIFY(StarEra::isEligible(maxStar, date));
        // One star above the maximum must be refused, which pins the upper edge together with the
        // check before it.
        QVERIFY(!StarEra::isEligible(maxStar + 1, date));
        QCOMPARE(StarEra::starPoolOn(date).size, maxStar);
    }

    void tiers_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("tier"); // 0: no prize
        const QDate today(2026, 8, 21);
        // Indexed as [numbers][stars]. Tiers don't follow the total of matches: 2+2 is tier 8,
        // ahead of 3+1 at tier 9.
        const int expected[6][3] = {
            // stars:  0   1   2
            {0, 0, 0},   // 0 numbers
            {0, 0, 11},  // 1
            {13, 12, 8}, // 2
            {10, 9, 6},  // 3
            {7, 5, 4},   // 4
            {3, 2, 1},   // 5
        };
        for (int n = 0; n <= 5; ++n) {
            for (int s = 0; s <= 2; ++s) {
                QTest::addRow("%d+%d", n, s) << n << s << today << expected[n][s];
            }
        }
        QTest::newRow("2+0 on the first day it paid") << 2 << 0 << QDate(2011, 5, 10) << 13;
        // The same match has no tier one draw earlier, while 2+1 keeps tier 12 even in 2005.
        QTest::newRow("2+0 before") << 2 << 0 << QDate(2011, 5, 6) << 0;
        QTest::newRow("2+1 before") << 2 << 1 << QDate(2005, 1, 7) << 12;
        QTest::newRow("not a match") << 6 << 0 << today << 0;
    }
    void tiers()
    {
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(QDate, date);
        QFETCH(int, tier);
        QCOMPARE(PrizeTier::tierFor(numbers, stars, date).value_or(0), tier);
        // Tier 0 stands for an empty result, so it has no match class to look up in reverse.
        if (tier > 0) {
            QCOMPARE(PrizeTier::matchClassOf(tier), (PrizeTier::MatchClass{numbers, stars}));
        }
    }

    void odds_data()
    {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<qint64>("combinations");
        QTest::addColumn<double>("oneIn");
        // C(50,5) = 2118760 times C(12,2) = 66. With 11 stars the factor is 55, with 9 it is 36.
        QTest::newRow("jackpot, 12 stars") << 1 << QDate(2026, 8, 21) << qint64(139838160) << 139838160.0;
        QTest::newRow("jackpot, 11 stars") << 1 << QDate(2012, 1, 6) << qint64(116531800) << 116531800.0;
        QTest::newRow("jackpot, 9 stars") << 1 << QDate(2004, 2, 13) << qint64(76275360) << 76275360.0;
        // One star right can happen in 2 x 10 = 20 ways, and 139838160 / 20 = 6991908.
        QTest::newRow("5+1, 12 stars") << 2 << QDate(2026, 8, 21) << qint64(139838160) << 6991908.0;
        // 6385500 is C(5,2) x C(45,3) x C(10,2) = 10 x 14190 x 45.
        QTest::newRow("2+0, 12 stars") << 13 << QDate(2026, 8, 21) << qint64(139838160) << 139838160.0 / 6385500;
        QTest::newRow("2+1, 9 stars") << 12 << QDate(2010, 1, 5) << qint64(76275360) << 76275360.0 / 1986600;
    }
    void odds()
    {
        QFETCH(int, tier);
        QFETCH(QDate, date);
        QFETCH(qint64, combinations);
        QFETCH(double, oneIn);
        const PrizeTier::Odds odds = PrizeTier::oddsOf(tier, date);
        QCOMPARE(odds.combinations, combinations);
        // QCOMPARE allows a tiny relative difference between doubles, so the divided values need
        // not match bit for bit.
        QCOMPARE(odds.oneIn(), oneIn);
    }

    void classesOfOneDrawCoverEveryKey()
    {
        // Summed over every class (prize or not), the ways make up every key.
        const QDate date(2026, 8, 21);
        qint64 ways = 0;
        for (int n = 0; n <= 5; ++n) {
            for (int s = 0; s <= 2; ++s) {
                // Each factor pair splits a key into hits from the drawn values and misses from
                // the rest: 5 and 45 for numbers, 2 and 10 for stars.
                ways += PrizeTier::choose(5, n) * PrizeTier::choose(45, 5 - n) * PrizeTier::choose(2, s) *
                        PrizeTier::choose(10, 2 - s);
            }
        }
        QCOMPARE(ways, PrizeTier::oddsOf(1, date).combinations);
    }
};

QTEST_GUILESS_MAIN(TestPrizeTier)
#include "tst_prize_tier.moc"
