/*
 * Pins down how the number of draws since a ball last came out turns into hot, normal or cold, and
 * when cold counts as very cold. One test classifies individual gaps on both sides of the limits,
 * and the other checks the limits that bands reports for the same pools. The two tables must
 * agree, so a change to the rule has to be made in both.
 */
#include "models/ball_temperature.h"

#include <QTest>

// Makes the enum known to Qt's meta-type system, so that it can be a column type and be read back
// with QFETCH.
Q_DECLARE_METATYPE(BallTemperature)

class TestBallTemperature : public QObject {
    Q_OBJECT

private slots:
    void classify_data()
    {
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("gap");
        QTest::addColumn<BallTemperature>("temperature");
        QTest::addColumn<bool>("veryCold");
        // Splits the pool into two plain int columns, which spares BallPool its own meta-type
        // declaration; classify puts it together again.
        const auto row = [](const char* name, BallPool pool, int gap, BallTemperature t, bool veryCold) {
            QTest::newRow(name) << pool.size << pool.picked << gap << t << veryCold;
        };
        using enum BallTemperature;
        const BallPool numbers = BallPool::numbers();
        row("number out in the latest draw", numbers, 0, Hot, false);
        row("number 2 draws ago", numbers, 2, Hot, false);
        row("number 3 draws ago", numbers, 3, Normal, false);
        row("number 9 draws ago", numbers, 9, Normal, false);
        row("number 10 draws ago", numbers, 10, Cold, false);
        row("number 14 draws ago", numbers, 14, Cold, false);
        // Very cold is a flag on top of Cold, not a fourth temperature: gaps 10 to 14 are Cold
        // without it, 15 and above with it.
        row("number 15 draws ago", numbers, 15, Cold, true);
        // A gap below zero counts as Hot, the same as a ball from the latest draw.
        row("negative gap", numbers, -1, Hot, false);
        row("star of 12, 1 draw ago", BallPool::stars(12), 1, Hot, false);
        row("star of 12, 2 draws ago", BallPool::stars(12), 2, Normal, false);
        row("star of 12, 5 draws ago", BallPool::stars(12), 5, Normal, false);
        row("star of 12, 6 draws ago", BallPool::stars(12), 6, Cold, false);
        row("star of 12, 9 draws ago", BallPool::stars(12), 9, Cold, true);
        row("star of 11, 5 draws ago", BallPool::stars(11), 5, Normal, false);
        row("star of 11, 6 draws ago", BallPool::stars(11), 6, Cold, false);
        row("star of 9, 4 draws ago", BallPool::stars(9), 4, Normal, false);
        row("star of 9, 5 draws ago", BallPool::stars(9), 5, Cold, false);
        row("star of 9, 7 draws ago", BallPool::stars(9), 7, Cold, true);
    }
    void classify()
    {
        QFETCH(int, poolSize);
        QFETCH(int, picked);
        QFETCH(int, gap);
        QFETCH(BallTemperature, temperature);
        QFETCH(bool, veryCold);
        const BallPool pool{poolSize, picked};
        QCOMPARE(BallTemperatureRule::classify(gap, pool), temperature);
        QCOMPARE(BallTemperatureRule::isVeryCold(gap, pool), veryCold);
    }

    // The limits grow with size / picked. Cold starts at that ratio rounded up: 50/5 gives 10,
    // 12/2 gives 6, 11/2 = 5.5 gives 6 and 9/2 = 4.5 gives 5. The very cold values match one and a
    // half times the ratio, rounded up: 15, 9, 8.25 to 9 and 6.75 to 7.
    void bandsStateTheSameRule_data()
    {
        QTest::addColumn<int>("poolSize");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("hotMax");
        QTest::addColumn<int>("coldMin");
        QTest::addColumn<int>("veryColdMin");
        QTest::newRow("numbers") << 50 << 5 << 2 << 10 << 15;
        QTest::newRow("12 stars") << 12 << 2 << 1 << 6 << 9;
        QTest::newRow("11 stars") << 11 << 2 << 1 << 6 << 9;
        QTest::newRow("9 stars") << 9 << 2 << 1 << 5 << 7;
    }
    void bandsStateTheSameRule()
    {
        QFETCH(int, poolSize);
        QFETCH(int, picked);
        QFETCH(int, hotMax);
        QFETCH(int, coldMin);
        QFETCH(int, veryColdMin);
        const auto bands = BallTemperatureRule::bands({poolSize, picked});
        // The limits are inclusive: hotMaxGap is still Hot and coldMinGap is already Cold. For the
        // numbers pool that leaves gaps 3 to 9 as Normal.
        QCOMPARE(bands.hotMaxGap, hotMax);
        QCOMPARE(bands.coldMinGap, coldMin);
        QCOMPARE(bands.veryColdMinGap, veryColdMin);
    }
};

QTEST_GUILESS_MAIN(TestBallTemperature)
#include "tst_ball_temperature.moc"
