#include "domain/snapshot_holder.h"
#include "shipped_draws.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/prize_importer.h"
#include "test_server.h"

#include <QTest>

#include <cmath>

using namespace server;

namespace {

qint64 centsOf(const QJsonValue& euros)
{
    return std::llround(euros.toDouble() * 100);
}

qint64 centsOf(const QString& euros)
{
    const QStringList parts = euros.split(u'.');
    return parts[0].toLongLong() * 100 + parts.value(1).leftJustified(2, u'0').toLongLong();
}

} // namespace

// The prize breakdowns as served, against the shipped prize files read
// independently of the service.
class TestPrizeRoutes : public QObject {
    Q_OBJECT

private slots:
    void breakdownsMatchTheFile_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("tiers");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("first draw, won") << QDate(2004, 2, 13) << 12 << "won";
        QTest::newRow("three jackpot winners") << QDate(2006, 2, 3) << 12 << "won";
        QTest::newRow("rolled down to 5+1") << QDate(2006, 11, 17) << 12 << "rolled_down";
        QTest::newRow("last 12-tier draw") << QDate(2011, 5, 6) << 12 << "won";
        QTest::newRow("first 13-tier draw") << QDate(2011, 5, 10) << 13 << "rolled_over";
        QTest::newRow("capped, excess to 5+1") << QDate(2011, 7, 8) << 13 << "capped";
        QTest::newRow("third tier numbering") << QDate(2016, 9, 27) << 13 << "rolled_over";
        QTest::newRow("jackpot missing in the history") << QDate(2017, 3, 14) << 13 << "won";
        QTest::newRow("capped, 2019") << QDate(2019, 9, 24) << 13 << "capped";
        QTest::newRow("winners never published") << QDate(2020, 1, 31) << 13 << "rolled_over";
        QTest::newRow("jackpot 0 in the history") << QDate(2025, 6, 20) << 13 << "rolled_over";
        QTest::newRow("latest draw") << shippedDraws().back().date << 13 << "rolled_over";
    }
    void breakdownsMatchTheFile()
    {
        QFETCH(QDate, date);
        QFETCH(int, tiers);
        QFETCH(QString, outcome);
        // The file's own words for the outcome, read apart from the service.
        const QString operatorText = shippedOutcome(date);
        QVERIFY2(outcome == QLatin1String("capped") ? operatorText.contains(QLatin1String("cap"))
                 : outcome == QLatin1String("rolled_down")
                     ? operatorText.contains(QLatin1String("rolled down"))
                     : operatorText.startsWith(outcome.left(6).replace(u'_', u' ')),
                 qPrintable(operatorText));

        const TestReply reply = _server.get(QStringLiteral("/public/draws/prizes?date=") + date.toString(Qt::ISODate));
        QCOMPARE(reply.status, 200);
        const QJsonObject answer = reply.object();
        QCOMPARE(answer[QStringLiteral("known")].toBool(), true);
        QCOMPARE(answer[QStringLiteral("jackpot_outcome")].toString(), outcome);
        const QJsonArray served = answer[QStringLiteral("tiers")].toArray();
        QCOMPARE(served.size(), tiers);
        bool winnersKnown = true;
        int row = 0;
        for (const ShippedPrize& prize : shippedPrizes()) {
            if (prize.date != date)
                continue;
            const QJsonObject tier = served[row++].toObject();
            QCOMPARE(tier[QStringLiteral("tier")].toInt(), prize.tier);
            QCOMPARE(tier[QStringLiteral("match")].toString(), prize.match);
            if (prize.winners.isEmpty())
                QVERIFY(tier[QStringLiteral("winners")].isNull());
            else
                QCOMPARE(tier[QStringLiteral("winners")].toInteger(), prize.winners.toLongLong());
            winnersKnown = winnersKnown && !prize.winners.isEmpty();
            // A tier nobody won has no amount.
            if (prize.prizeEur.isEmpty())
                QVERIFY(tier[QStringLiteral("prize_eur")].isNull());
            else
                QCOMPARE(centsOf(tier[QStringLiteral("prize_eur")]), centsOf(prize.prizeEur));
        }
        QCOMPARE(row, tiers);
        QCOMPARE(answer[QStringLiteral("winners_known")].toBool(), winnersKnown);

        // The same breakdown inside the draw list's entry.
        const QJsonArray list =
            _server.get(QStringLiteral("/public/draws/resultados?limit=1&since=") + date.toString(Qt::ISODate)).array();
        QCOMPARE(list.size(), 1);
        const QJsonObject entry = list[0].toObject();
        QCOMPARE(entry[QStringLiteral("prizes")][QStringLiteral("tiers")].toArray(), served);
        const long long won = shippedJackpotWon(date);
        if (won > 0)
            QCOMPARE(entry[QStringLiteral("jackpot_euros")].toInteger(), won);
    }

    // The draw history's two wrong jackpots are not what is served.
    void jackpotsComeFromThePrizeData()
    {
        for (const auto& [date, euros] :
             {std::pair{QDate(2006, 2, 3), 183573078LL}, {QDate(2017, 3, 14), 80571199LL}}) {
            const QJsonObject answer =
                _server.get(QStringLiteral("/public/draws/prizes?date=") + date.toString(Qt::ISODate)).object();
            QCOMPARE(answer[QStringLiteral("jackpot_euros")].toInteger(), euros);
        }
    }

    // A draw imported after the last breakdown says so, is paid nothing
    // invented, and gets its amounts once the breakdown is imported.
    void aDrawWithoutBreakdownSaysSo()
    {
        Database& db = _server.service().database();
        {
            auto guard = db.lock();
            const ImportReport report = DrawImporter(db).importTable(CsvTable::parse(
                QStringLiteral("draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n"
                               "2026-08-25,1975,68,3,8,22,31,50,9,11,0\n")));
            QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
        }
        QVERIFY(_server.service().data().refreshIfChanged());
        const QString key = QStringLiteral("/public/draws/check?numbers=3,8,22,31,49&stars=9,12");

        QJsonObject answer = _server.get(QStringLiteral("/public/draws/prizes?date=2026-08-25")).object();
        QCOMPARE(answer[QStringLiteral("known")].toBool(), false);
        QVERIFY(answer[QStringLiteral("tiers")].toArray().isEmpty());
        QVERIFY(_server.get(QStringLiteral("/public/draws/resultados?limit=1"))
                    .array()[0][QStringLiteral("prizes")]
                    .isNull());
        QJsonObject check = _server.get(key).object();
        QCOMPARE(check[QStringLiteral("draws_checked")].toInt(), 1975);
        QCOMPARE(check[QStringLiteral("draws_with_prizes")].toInt(), 1974);
        QJsonObject newest = check[QStringLiteral("wins")].toArray().last().toObject();
        QCOMPARE(newest[QStringLiteral("draw_date")].toString(), QStringLiteral("2026-08-25"));
        QCOMPARE(newest[QStringLiteral("tier")].toInt(), 5); // 4+1
        QVERIFY(newest[QStringLiteral("prize_eur")].isNull());
        QCOMPARE(check[QStringLiteral("wins_without_prize")].toInt(), 1);
        const double before = check[QStringLiteral("total_won_eur")].toDouble();

        {
            auto guard = db.lock();
            QString rows = QStringLiteral("draw_date,tier,match,winners,prize_eur\n");
            const char* matches[] = {"5+2", "5+1", "5+0", "4+2", "4+1", "3+2", "4+0",
                                     "2+2", "3+1", "3+0", "1+2", "2+1", "2+0"};
            for (int tier = 1; tier <= 13; ++tier)
                rows += QStringLiteral("2026-08-25,%1,%2,%3,%4\n")
                            .arg(tier)
                            .arg(QLatin1String(matches[tier - 1]))
                            .arg(tier == 1 ? 0 : tier * 10)
                            .arg(tier == 1 ? QString() : QStringLiteral("%1.50").arg(100 - tier));
            const ImportReport report = PrizeImporter(db).importTable(CsvTable::parse(rows));
            QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
        }
        QVERIFY(_server.service().data().refreshIfChanged());
        answer = _server.get(QStringLiteral("/public/draws/prizes?date=2026-08-25")).object();
        QCOMPARE(answer[QStringLiteral("known")].toBool(), true);
        QCOMPARE(answer[QStringLiteral("jackpot_outcome")].toString(), QStringLiteral("rolled_over"));
        check = _server.get(key).object();
        QCOMPARE(check[QStringLiteral("draws_with_prizes")].toInt(), 1975);
        newest = check[QStringLiteral("wins")].toArray().last().toObject();
        QCOMPARE(newest[QStringLiteral("prize_eur")].toDouble(), 95.5); // tier 5 of the file above
        QCOMPARE(check[QStringLiteral("total_won_eur")].toDouble(), before + 95.5);
    }

    void badQueriesGet4xx_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::newRow("no date") << QString() << 422;
        QTest::newRow("not a date") << QStringLiteral("?date=2026-13-01") << 422;
        QTest::newRow("no draw that day") << QStringLiteral("?date=2026-08-20") << 404;
    }
    void badQueriesGet4xx()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        const TestReply reply = _server.get(QStringLiteral("/public/draws/prizes") + query);
        QCOMPARE(reply.status, status);
        QVERIFY(!reply.detail().isEmpty());
    }

private:
    TestServer _server;
};

QTEST_GUILESS_MAIN(TestPrizeRoutes)
#include "tst_prize_routes.moc"
