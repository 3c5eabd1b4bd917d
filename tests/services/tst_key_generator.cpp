/*
 * Tests key generation through its public result and through the drawing step beneath it. One test
 * repeats random generation to check shape, order and coverage, one pins the clock to check
 * dating, and one feeds a seeded engine to drawDistinct and counts outcomes.
 */
#include "services/key_generator.h"
#include "support/test_environment.h"

#include <QSet>
#include <QTest>

#include <algorithm>

class TestKeyGenerator : public QObject {
    Q_OBJECT

private slots:
    void keysAreValidAndCoverTheRanges()
    {
        QSet<int> numbersSeen;
        QSet<int> starsSeen;
        // With 2000 keys a given number stays unseen with a chance of 0.9^2000, so the coverage
        // checks after the loop do not fail by bad luck.
        for (int i = 0; i < 2000; ++i) {
            const GeneratedKey key = KeyGenerator::generateSimple();
            QCOMPARE(key.numbers().size(), 5);
            QCOMPARE(key.stars().size(), 2);
            QVERIFY(std::is_sorted(key.numbers().begin(), key.numbers().end()));
            // Comparing neighbours finds every duplicate only because the list was just shown to
            // be sorted; the range check on front and back relies on the same order.
            QVERIFY(std::adjacent_find(key.numbers().begin(), key.numbers().end()) == key.numbers().end());
            QVERIFY(key.stars()[0] < key.stars()[1]);
            QVERIFY(key.numbers().front() >= 1 && key.numbers().back() <= 50);
            QVERIFY(key.stars().front() >= 1 && key.stars().back() <= 12);
            numbersSeen.unite(QSet<int>(key.numbers().begin(), key.numbers().end()));
            starsSeen.unite(QSet<int>(key.stars().begin(), key.stars().end()));
        }
        QCOMPARE(numbersSeen.size(), 50);
        QCOMPARE(starsSeen.size(), 12);
    }

    void keyIsDatedAndAimedAtTheNextDraw()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        // One minute before 20:00, so the draw of the same day is still the next one.
        TestEnvironment::pinClock(TestEnvironment::local(2026, 12, 15, 19, 59, 0));
        const GeneratedKey key = KeyGenerator::generateSimple();
        QCOMPARE(key.date(), QStringLiteral("2026-12-15"));
        QCOMPARE(key.source(), QStringLiteral("local"));
        QCOMPARE(key.createdAt().toIsoString(), QStringLiteral("2026-12-15T19:59:00.000"));
        QCOMPARE(key.targetDrawDate()->toIsoString(), QStringLiteral("2026-12-15T20:00:00.000"));
        QVERIFY(!key.matchedNumbers() && !key.exclusivityScore() && !key.drawNumber());
        TestEnvironment::releaseClock();
    }

    void drawDistinctHasNoBias()
    {
        // Every star should come up about 1/6 of the time in pairs of 12; a
        // broken draw (off-by-one range, repeated values) shows far outside this.
        std::mt19937_64 engine(12345);
        std::array<int, 13> counts{};
        const int rounds = 60000;
        for (int i = 0; i < rounds; ++i) {
            for (int s : KeyGenerator::drawDistinct(engine, 2, 12)) {
                ++counts[s];
            }
        }
        QCOMPARE(counts[0], 0);
        for (int s = 1; s <= 12; ++s) {
            // The expected count is 60000 / 6 = 10000 and the tolerance 60000 / 60 = 1000, so 9001
            // to 10999 passes; the fixed seed makes the outcome repeatable.
            QVERIFY2(std::abs(counts[s] - rounds / 6) < rounds / 60, qPrintable(QString::number(counts[s])));
        }
    }
};

QTEST_APPLESS_MAIN(TestKeyGenerator)
#include "tst_key_generator.moc"
