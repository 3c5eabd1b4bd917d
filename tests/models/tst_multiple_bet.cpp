/*
 * Checks how a bet with extra numbers or stars is counted, priced and limited. One table drives
 * the count of combinations and the price text made from the estimate; the other drives the star
 * limit for a given count of numbers and the clamping that applies it.
 */
#include "models/multiple_bet.h"

#include <QTest>

class TestMultipleBet : public QObject {
    Q_OBJECT

private slots:
    void combinationsAndPrice_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        // Rows must pass qint64 explicitly, because QTest checks a value's type against its
        // column.
        QTest::addColumn<qint64>("combinations");
        QTest::addColumn<QString>("price");
        QTest::newRow("5+2") << 5 << 2 << qint64(1) << "€2.50";
        // 7 numbers hold C(7,5) = 21 lines and 2 stars one pair, so 21 x 2.50 = 52.50.
        QTest::newRow("7+2") << 7 << 2 << qint64(21) << "€52.50";
        QTest::newRow("6+3") << 6 << 3 << qint64(18) << "€45.00";
        QTest::newRow("11+2") << 11 << 2 << qint64(462) << "€1155.00";
        // C(6,5) = 6 times C(12,2) = 66 gives 396.
        QTest::newRow("6+12") << 6 << 12 << qint64(396) << "€990.00";
        // A bet short of 5 numbers or 2 stars counts as zero combinations and costs zero.
        QTest::newRow("too few numbers") << 4 << 2 << qint64(0) << "€0.00";
        QTest::newRow("too few stars") << 5 << 1 << qint64(0) << "€0.00";
    }
    void combinationsAndPrice()
    {
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(qint64, combinations);
        QFETCH(QString, price);
        QCOMPARE(MultipleBet::combinations(numbers, stars), combinations);
        QCOMPARE(MultipleBet::priceText(MultipleBet::estimatedPrice(numbers, stars)), price);
    }

    void starsAreHeldToTheLimitOfTheNumbers_data()
    {
        QTest::addColumn<int>("numbers");
        QTest::addColumn<int>("stars");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("clamped");
        QTest::newRow("5 numbers allow 12") << 5 << 12 << 12 << 12;
        QTest::newRow("7 numbers allow 9") << 7 << 12 << 9 << 9;
        QTest::newRow("8 numbers clamp 12 to 5") << 8 << 12 << 5 << 5;
        QTest::newRow("10 numbers allow 3") << 10 << 3 << 3 << 3;
        QTest::newRow("11 numbers allow only 2") << 11 << 4 << 2 << 2;
        QTest::newRow("under the limit unchanged") << 9 << 3 << 4 << 3;
        // A count with no limit of its own falls back to 12.
        QTest::newRow("outside the table: 12") << 12 << 12 << 12 << 12;
        // Clamping also works upwards: 0 stars become 2.
        QTest::newRow("never under 2") << 6 << 0 << 12 << 2;
    }
    void starsAreHeldToTheLimitOfTheNumbers()
    {
        QFETCH(int, numbers);
        QFETCH(int, stars);
        QFETCH(int, limit);
        QFETCH(int, clamped);
        QCOMPARE(MultipleBet::maxStarsFor(numbers), limit);
        QCOMPARE(MultipleBet::clampStars(numbers, stars), clamped);
    }
};

QTEST_GUILESS_MAIN(TestMultipleBet)
#include "tst_multiple_bet.moc"
