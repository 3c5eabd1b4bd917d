/*
 * Checks the chi-square and normal tail functions row by row: QTest runs each test once for every
 * row that its _data partner adds. The inputs are critical values rounded to three decimals, so
 * the results come close to the round probabilities without hitting them, and the tolerances leave
 * room for that rounding.
 */
#include "stats/distributions.h"

#include <QTest>

using namespace server;

// The tail probabilities against published table values (critical values of
// the chi-square and normal distributions, as printed in the NIST/SEMATECH
// e-Handbook of Statistical Methods, to three decimals).
class TestDistributions : public QObject {
    Q_OBJECT

private slots:
    void chiSquareMatchesPublishedCriticalValues_data();
    void chiSquareMatchesPublishedCriticalValues();
    void normalMatchesPublishedCriticalValues_data();
    void normalMatchesPublishedCriticalValues();
};

void TestDistributions::chiSquareMatchesPublishedCriticalValues_data()
{
    QTest::addColumn<double>("degrees");
    QTest::addColumn<double>("criticalValue");
    QTest::addColumn<double>("upperTail");

    QTest::newRow("df 1, 5%") << 1.0 << 3.841 << 0.05;
    QTest::newRow("df 1, 1%") << 1.0 << 6.635 << 0.01;
    QTest::newRow("df 8, 5%") << 8.0 << 15.507 << 0.05;
    QTest::newRow("df 10, 5%") << 10.0 << 18.307 << 0.05;
    QTest::newRow("df 11, 1%") << 11.0 << 24.725 << 0.01;
    QTest::newRow("df 29, 5%") << 29.0 << 42.557 << 0.05;
    QTest::newRow("df 49, 5%") << 49.0 << 66.339 << 0.05;
    QTest::newRow("df 49, 1%") << 49.0 << 74.919 << 0.01;
    // The one row whose statistic lies below its degrees of freedom, so a large tail is covered as
    // well as the small ones.
    QTest::newRow("df 10, 90%") << 10.0 << 4.865 << 0.90;
}

void TestDistributions::chiSquareMatchesPublishedCriticalValues()
{
    QFETCH(double, degrees);
    QFETCH(double, criticalValue);
    QFETCH(double, upperTail);
    const double p = Distributions::chiSquareUpperTail(criticalValue, degrees);
    QVERIFY2(std::abs(p - upperTail) < 2e-4, qPrintable(QString::number(p, 'g', 10)));
}

void TestDistributions::normalMatchesPublishedCriticalValues_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("twoSided");

    QTest::newRow("z 1.960") << 1.960 << 0.05;
    // Mirrors the row above: the two-sided value must not depend on the sign.
    QTest::newRow("z -1.960") << -1.960 << 0.05;
    QTest::newRow("z 2.576") << 2.576 << 0.01;
    QTest::newRow("z 0") << 0.0 << 1.0;
    QTest::newRow("z 3.291") << 3.291 << 0.001;
}

void TestDistributions::normalMatchesPublishedCriticalValues()
{
    QFETCH(double, z);
    QFETCH(double, twoSided);
    // Rounding z to 1.960 can shift it by 0.0005. The two-sided tail has a slope of about 0.117
    // there, so the result may be off by about 0.00006, within the 0.0001 allowed.
    QVERIFY(std::abs(Distributions::normalTwoSided(z) - twoSided) < 1e-4);
    // The magnitude is needed here: for z = -1.960 the upper tail is 0.975, while half the
    // two-sided value is 0.025.
    QVERIFY(std::abs(Distributions::normalUpperTail(std::abs(z)) - twoSided / 2) < 1e-4);
    QVERIFY(std::abs(Distributions::normalLowerTail(z) + Distributions::normalUpperTail(z) - 1.0) < 1e-12);
}

QTEST_GUILESS_MAIN(TestDistributions)
#include "tst_distributions.moc"
