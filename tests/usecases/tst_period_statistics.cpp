#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"
#include "usecases/period_statistics.h"

#include <QTest>

#include <QCoroTask>

using TestEnvironment::local;
using Period = StatsView::Period;

namespace {

FakeBackend::Reply statistics(int draws)
{
    return FakeBackend::json(200, R"({"period":{"total_draws":)" + QByteArray::number(draws) + "}}");
}

} // namespace

// The statistics page asks for a period through this one call; an answer is
// kept under the period it answered, so that offline each period shows its own.
class TestPeriodStatistics : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(local(2025, 3, 12, 9, 15));
    }
    void cleanup() { TestEnvironment::releaseClock(); }

    void requestOfEachPeriod_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("bounded");
        QTest::addColumn<QString>("keepAs");
        const QDate rangeFrom(2024, 1, 1);
        // Now is 12 March 2025.
        QTest::newRow("whole history") << Period::All << QDate(2004, 2, 13) << false << QStringLiteral("all");
        QTest::newRow("a year") << Period::Year << QDate(2024, 3, 12) << false << QStringLiteral("1year");
        QTest::newRow("30 days") << Period::ThirtyDays << QDate(2025, 2, 10) << false << QStringLiteral("30days");
        QTest::newRow("a range") << Period::Range << rangeFrom << true << QStringLiteral("range_2024-01-01_2024-06-30");
    }
    void requestOfEachPeriod()
    {
        QFETCH(Period, period);
        QFETCH(QDate, from);
        QFETCH(bool, bounded);
        QFETCH(QString, keepAs);
        const PeriodStatistics::Request request =
            PeriodStatistics::requestFor(period, QDate(2024, 1, 1), QDate(2024, 6, 30), DateTime::now());
        QCOMPARE(request.from(), from);
        QCOMPARE(request.end.has_value(), bounded);
        if (bounded) {
            QCOMPARE(*request.end, QDate(2024, 6, 30));
        }
        QCOMPARE(request.keepAs, keepAs);
    }

    void offlineEachRangeShowsOnlyItsOwnAnswer()
    {
        FakeBackend backend;
        IsolatedProfile profile(backend.url());
        const auto rangeOf = [](int lastMonth) {
            return PeriodStatistics::requestFor(Period::Range, QDate(2024, 1, 1), QDate(2024, lastMonth, 28),
                                                DateTime::now());
        };
        backend.on("GET", "/public/draws/statistics", statistics(52));
        KeptAnswer<DrawStatistics> fresh = QCoro::waitFor(PeriodStatistics::load(rangeOf(6)));
        QVERIFY(fresh.value && !fresh.isKept());
        QCOMPARE(backend.requests().first().query(), QByteArray("start_date=2024-01-01&end_date=2024-06-28"));

        backend.on("GET", "/public/draws/statistics", FakeBackend::json(503, "{}"));
        const KeptAnswer<DrawStatistics> kept = QCoro::waitFor(PeriodStatistics::load(rangeOf(6)));
        QVERIFY(kept.isKept());
        QCOMPARE(kept.value->period.totalDraws, 52);
        // Another range was never answered: nothing to show for it.
        const KeptAnswer<DrawStatistics> other = QCoro::waitFor(PeriodStatistics::load(rangeOf(5)));
        QVERIFY(!other.value);
    }
};

QTEST_GUILESS_MAIN(TestPeriodStatistics)
#include "tst_period_statistics.moc"
