#include "models/ordered_record.h"
#include "models/prize_breakdown.h"

#include <QJsonArray>
#include <QTest>

// The prize record's amounts, JSON form and wording of the outcomes.
class TestPrizeBreakdown : public QObject {
    Q_OBJECT

private slots:
    void centsOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1: not an amount
        QTest::newRow("two decimals") << QStringLiteral("15000000.00") << qint64(1500000000);
        QTest::newRow("one decimal") << QStringLiteral("37.3") << qint64(3730);
        QTest::newRow("whole") << QStringLiteral("12") << qint64(1200);
        QTest::newRow("three decimals") << QStringLiteral("1.505") << qint64(-1);
        QTest::newRow("comma") << QStringLiteral("1,50") << qint64(-1);
        QTest::newRow("negative") << QStringLiteral("-3.00") << qint64(-1);
        QTest::newRow("point only") << QStringLiteral("3.") << qint64(-1);
        QTest::newRow("empty") << QString() << qint64(-1);
    }
    void centsOfText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        const auto read = PrizeMoney::centsOf(text);
        QCOMPARE(read.value_or(-1), cents);
    }

    void jsonRoundTripKeepsUnknowns()
    {
        PrizeBreakdown prizes;
        prizes.tiers = {{1, 0, std::nullopt}, {2, std::nullopt, 9093460}, {8, 38093, 3730}};
        prizes.outcome = PrizeBreakdown::Outcome::Capped;
        const QJsonObject json = prizes.toJson();
        QCOMPARE(json[QStringLiteral("jackpot_outcome")].toString(), QStringLiteral("capped"));
        QCOMPARE(json[QStringLiteral("winners_known")].toBool(), false);
        const QJsonObject tier8 = json[QStringLiteral("tiers")].toArray()[2].toObject();
        QCOMPARE(tier8[QStringLiteral("match")].toString(), QStringLiteral("2+2"));
        QCOMPARE(tier8[QStringLiteral("prize_eur")].toDouble(), 37.3);
        QCOMPARE(PrizeBreakdown::fromJson(json), prizes);
    }

    void badJsonIsRefused_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::newRow("no tiers") << QJsonObject{{QStringLiteral("jackpot_outcome"), QStringLiteral("won")}};
        QTest::newRow("tier 14") << QJsonObject{
            {QStringLiteral("tiers"), QJsonArray{QJsonObject{{QStringLiteral("tier"), 14}}}}};
        QTest::newRow("tier twice") << QJsonObject{
            {QStringLiteral("tiers"),
             QJsonArray{QJsonObject{{QStringLiteral("tier"), 3}}, QJsonObject{{QStringLiteral("tier"), 3}}}}};
        QTest::newRow("negative amount") << QJsonObject{
            {QStringLiteral("tiers"),
             QJsonArray{QJsonObject{{QStringLiteral("tier"), 3}, {QStringLiteral("prize_eur"), -1}}}}};
        QTest::newRow("amount as text") << QJsonObject{
            {QStringLiteral("tiers"),
             QJsonArray{QJsonObject{{QStringLiteral("tier"), 3}, {QStringLiteral("prize_eur"), "9.4"}}}}};
    }
    void badJsonIsRefused()
    {
        QFETCH(QJsonObject, json);
        QVERIFY_THROWS_EXCEPTION(RecordFormatError, PrizeBreakdown::fromJson(json));
    }

    void operatorWordingReadsAsOutcomes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        using O = PrizeBreakdown::Outcome;
        QTest::newRow("won") << QStringLiteral("won") << int(O::Won);
        QTest::newRow("rolled over") << QStringLiteral("rolled over") << int(O::RolledOver);
        QTest::newRow("counts missing") << QStringLiteral("rolled over (rank-1 amount 0; EU winner counts missing)")
                                        << int(O::RolledOver);
        QTest::newRow("capped") << QStringLiteral("no 5+2 winner; jackpot at its cap, excess paid to 5+1")
                                << int(O::Capped);
        QTest::newRow("rolled down") << QStringLiteral("no 5+2 winner; jackpot rolled down to 5+1 (rollover limit)")
                                     << int(O::RolledDown);
        QTest::newRow("other") << QStringLiteral("perhaps") << int(O::Unknown);
    }
    void operatorWordingReadsAsOutcomes()
    {
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QCOMPARE(int(PrizeBreakdown::outcomeOfOperatorText(text)), outcome);
    }

    void amountsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("pt") << QStringLiteral("pt") << QStringLiteral("1\u00a0234\u00a0567,80\u00a0€");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("€1,234,567.80");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("1.234.567,80\u00a0€");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("1\u202f234\u202f567,80\u00a0€");
    }
    void amountsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(PrizeMoney::text(123456780, language), text);
    }
};

QTEST_GUILESS_MAIN(TestPrizeBreakdown)
#include "tst_prize_breakdown.moc"
