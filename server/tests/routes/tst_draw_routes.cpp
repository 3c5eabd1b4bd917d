#include "shipped_draws.h"
#include "test_server.h"

#include <QTest>

#include <optional>

// The draw endpoints, /health and the geolocation stand-in, checked against
// the shipped CSV read independently of the service.
class TestDrawRoutes : public QObject {
    Q_OBJECT

private slots:
    void latestDrawCarriesTheLastShippedDraw();
    void drawListHonoursLimitAndYear_data();
    void drawListHonoursLimitAndYear();
    void unknownFactsAreLeftOutNotInvented();
    void nextJackpotIsTheLastKnownOneMarkedAsEstimate();
    void healthAnnouncesTheConfiguredVersion();
    void geolocationAnswersTheConfiguredCountry();
    void badRequestsGetA4xxDetail_data();
    void badRequestsGetA4xxDetail();
    void oversizeBodyIsRefused();
    void onlyPublicDrawAnswersMayBeKeptByAProxy_data();
    void onlyPublicDrawAnswersMayBeKeptByAProxy();

private:
    TestServer _server;
};

void TestDrawRoutes::latestDrawCarriesTheLastShippedDraw()
{
    const ShippedDraw& last = shippedDraws().back();
    const TestReply reply = _server.get(QStringLiteral("/public/draws/latest"));
    QCOMPARE(reply.status, 200);
    const QJsonObject draw = reply.object();
    // Two different numbers are sent: this text with the position within the year, padded to three
    // digits, and below it the running number over the whole history as an integer.
    QCOMPARE(draw[QStringLiteral("latest_draw_number")].toString(),
             QStringLiteral("%1/%2").arg(last.numberInYear, 3, 10, QLatin1Char('0')).arg(last.date.year()));
    QCOMPARE(draw[QStringLiteral("draw_number")].toInt(), last.number);
    QCOMPARE(draw[QStringLiteral("latest_draw_date")].toString(), last.date.toString(Qt::ISODate));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(draw[QStringLiteral("n%1").arg(i + 1)].toInt(), last.numbers[static_cast<std::size_t>(i)]);
    QCOMPARE(draw[QStringLiteral("s1")].toInt(), last.stars[0]);
    QCOMPARE(draw[QStringLiteral("s2")].toInt(), last.stars[1]);
}

void TestDrawRoutes::drawListHonoursLimitAndYear_data()
{
    QTest::addColumn<QString>("query");
    // These columns repeat what the query text says, so that the expected page can be built
    // without parsing it. Both have to be changed together.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("year");    // 0: any
    QTest::addColumn<QDate>("since"); // invalid: none

    QTest::newRow("latest only") << QStringLiteral("limit=1") << 1 << 0 << QDate();
    QTest::newRow("history page") << QStringLiteral("limit=50") << 50 << 0 << QDate();
    QTest::newRow("archive 2019") << QStringLiteral("limit=200&year=2019") << 200 << 2019 << QDate();
    QTest::newRow("archive 2004, cut") << QStringLiteral("limit=10&year=2004") << 10 << 2004 << QDate();
    // The only row that may expect an empty list; the test excuses this year by its number.
    QTest::newRow("year without draws") << QStringLiteral("limit=200&year=2030") << 200 << 2030 << QDate();
    QTest::newRow("since the last draw") << QStringLiteral("limit=5&since=2026-08-21") << 5 << 0 << QDate(2026, 8, 21);
    QTest::newRow("since, the oldest page first")
        << QStringLiteral("limit=3&since=2026-08-01") << 3 << 0 << QDate(2026, 8, 1);
    QTest::newRow("since, the whole history")
        << QStringLiteral("limit=5000&since=2004-02-13") << 5000 << 0 << QDate(2004, 2, 13);
    QTest::newRow("since and year") << QStringLiteral("limit=4&year=2019&since=2019-06-01") << 4 << 2019
                                    << QDate(2019, 6, 1);
}

void TestDrawRoutes::drawListHonoursLimitAndYear()
{
    QFETCH(QString, query);
    QFETCH(int, limit);
    QFETCH(int, year);
    QFETCH(QDate, since);

    std::vector<ShippedDraw> expected;
    const auto wanted = [&](const ShippedDraw& d) {
        return (year == 0 || d.date.year() == year) && (!since.isValid() || d.date >= since);
    };
    if (since.isValid()) {
        // The oldest draws from that date on, listed newest first.
        for (const ShippedDraw& d : shippedDraws())
            if (wanted(d) && static_cast<int>(expected.size()) < limit)
                expected.insert(expected.begin(), d);
    } else {
        for (auto it = shippedDraws().rbegin();
             it != shippedDraws().rend() && static_cast<int>(expected.size()) < limit; ++it)
            if (wanted(*it))
                expected.push_back(*it);
    }
    QVERIFY(!expected.empty() || year == 2030);

    const TestReply reply = _server.get(QStringLiteral("/public/draws/resultados?") + query);
    QCOMPARE(reply.status, 200);
    const QJsonArray list = reply.array();
    QCOMPARE(list.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QJsonObject draw = list[i].toObject();
        const ShippedDraw& want = expected[static_cast<std::size_t>(i)];
        QCOMPARE(draw[QStringLiteral("draw_date")].toString(), want.date.toString(Qt::ISODate));
        QCOMPARE(draw[QStringLiteral("draw_number")].toInt(), want.number);
        QCOMPARE(draw[QStringLiteral("n3")].toInt(), want.numbers[2]);
        QCOMPARE(draw[QStringLiteral("s2")].toInt(), want.stars[1]);
        // A won jackpot is what the prize file says was paid out.
        if (const long long won = shippedJackpotWon(want.date))
            QCOMPARE(draw[QStringLiteral("jackpot_euros")].toInteger(), won);
        else if (want.jackpot > 0)
            QCOMPARE(draw[QStringLiteral("jackpot_euros")].toInteger(), want.jackpot);
    }
}

void TestDrawRoutes::unknownFactsAreLeftOutNotInvented()
{
    std::optional<QJsonObject> unknownJackpot, withMachine, withoutMachine;
    for (int year : {2025, 2026}) {
        const TestReply reply = _server.get(QStringLiteral("/public/draws/resultados?limit=200&year=%1").arg(year));
        for (const QJsonValue& value : reply.array()) {
            const QJsonObject draw = value.toObject();
            const int number = draw[QStringLiteral("draw_number")].toInt();
            // 0 in the history and not won: no jackpot known.
            if (draw[QStringLiteral("draw_date")].toString() == QLatin1String("2025-06-20"))
                unknownJackpot = draw;
            if (number == 1950)
                withMachine = draw;
            if (number == 1973)
                withoutMachine = draw;
        }
    }
    QVERIFY(unknownJackpot && withMachine && withoutMachine);
    QVERIFY(!unknownJackpot->contains(QStringLiteral("jackpot_euros")));
    QVERIFY(!withMachine->value(QStringLiteral("machine")).toString().isEmpty());
    QVERIFY(!withMachine->value(QStringLiteral("ball_set")).toString().isEmpty());
    QVERIFY(!withoutMachine->contains(QStringLiteral("machine")));
    QVERIFY(!withoutMachine->contains(QStringLiteral("ball_set")));
}

void TestDrawRoutes::nextJackpotIsTheLastKnownOneMarkedAsEstimate()
{
    const TestReply reply = _server.get(QStringLiteral("/public/draws/next-jackpot"));
    QCOMPARE(reply.status, 200);
    // Takes the amount from the very last shipped draw, so this holds only while that draw has a
    // known jackpot.
    QCOMPARE(reply.object()[QStringLiteral("jackpot_euros")].toInteger(), shippedDraws().back().jackpot);
    QCOMPARE(reply.object()[QStringLiteral("is_estimate")].toBool(), true);
    QVERIFY(reply.object()[QStringLiteral("source")].toString().contains(QLatin1String("estimate")));
    // The clock stands on Tuesday 2026-09-01 10:00 UTC: the next draw is that evening.
    QCOMPARE(reply.object()[QStringLiteral("draw_date")].toString(), QStringLiteral("2026-09-01"));
}

void TestDrawRoutes::healthAnnouncesTheConfiguredVersion()
{
    // Compared as a whole further down, so each entry has to come back unchanged, including the
    // null, which must be neither dropped nor turned into text.
    const QJsonObject version{{QStringLiteral("latest_version"), QStringLiteral("2.6.0")},
                              {QStringLiteral("minimum_version"), QStringLiteral("2.5.0")},
                              {QStringLiteral("update_url_windows"), QStringLiteral("https://example.org/q.exe")},
                              {QStringLiteral("update_url_android"), QJsonValue::Null},
                              {QStringLiteral("force_update"), false},
                              {QStringLiteral("changelog"), QJsonArray{QStringLiteral("Nova versão")}}};
    // Needs a server of its own, because the shared one is already running on the defaults.
    TestServer configured(QJsonObject{{QStringLiteral("app_version"), version}});
    const TestReply reply = configured.get(QStringLiteral("/health"));
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object()[QStringLiteral("app_version")].toObject(), version);

    // Without a file the defaults are written and announce the build's own version.
    const QJsonObject defaults =
        _server.get(QStringLiteral("/health")).object()[QStringLiteral("app_version")].toObject();
    QCOMPARE(defaults[QStringLiteral("latest_version")].toString(), QStringLiteral(QUINTARA_VERSION));
    QVERIFY(defaults[QStringLiteral("minimum_version")].isString());
    // The defaults must also end up on disk, in the data directory, where they can be edited.
    QVERIFY(QFile::exists(_server.dataDir() + QStringLiteral("/quintara-server.json")));
}

void TestDrawRoutes::geolocationAnswersTheConfiguredCountry()
{
    const TestReply reply = _server.get(QStringLiteral("/json?fields=countryCode"));
    QCOMPARE(reply.status, 200);
    // The whole object is compared, so nothing but the country code may be sent. The outer
    // parentheses are needed because the commas inside the braces would otherwise split the
    // macro's arguments.
    QCOMPARE(reply.object(), (QJsonObject{{QStringLiteral("countryCode"), QStringLiteral("PT")}}));
}

void TestDrawRoutes::badRequestsGetA4xxDetail_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");

    // Even a path that no route handles must answer with a detail text, like the refused
    // parameters below.
    QTest::newRow("unknown route") << QStringLiteral("/public/draws/nothing") << 404;
    QTest::newRow("limit zero") << QStringLiteral("/public/draws/resultados?limit=0") << 422;
    QTest::newRow("limit text") << QStringLiteral("/public/draws/resultados?limit=ten") << 422;
    QTest::newRow("year text") << QStringLiteral("/public/draws/resultados?limit=5&year=MMXIX") << 422;
    QTest::newRow("since not a date") << QStringLiteral("/public/draws/resultados?limit=5&since=ontem") << 422;
    QTest::newRow("statistics without date") << QStringLiteral("/public/draws/statistics") << 422;
    QTest::newRow("statistics bad month") << QStringLiteral("/public/draws/statistics?start_date=2024-13-01") << 422;
    // A real date, but without the leading zeros: the format is strict, and "2024-01-01" would be
    // the way to write it.
    QTest::newRow("statistics short date") << QStringLiteral("/public/draws/statistics?start_date=2024-1-1") << 422;
}

void TestDrawRoutes::badRequestsGetA4xxDetail()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const TestReply reply = _server.get(path);
    QCOMPARE(reply.status, status);
    // Prints the raw body on failure, which shows what was sent in place of a detail.
    QVERIFY2(!reply.detail().isEmpty(), reply.body.constData());
}

void TestDrawRoutes::oversizeBodyIsRefused()
{
    // 65 * 1024 is 66560 bytes, and they are not JSON either. The 413 therefore also shows that
    // the size is judged before the content, which would have given a different status.
    const TestReply reply = _server.postRaw(QStringLiteral("/api/support/send"), QByteArray(65 * 1024, 'x'));
    QCOMPARE(reply.status, 413);
    QVERIFY(!reply.detail().isEmpty());
}

void TestDrawRoutes::onlyPublicDrawAnswersMayBeKeptByAProxy_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("cacheControl");
    const QByteArray shared("public, max-age=30");
    QTest::newRow("latest draw") << QStringLiteral("/public/draws/latest") << shared;
    QTest::newRow("draw list") << QStringLiteral("/public/draws/resultados?limit=5&year=2024") << shared;
    QTest::newRow("next jackpot") << QStringLiteral("/public/draws/next-jackpot") << shared;
    QTest::newRow("statistics") << QStringLiteral("/public/draws/statistics?start_date=2024-01-01") << shared;
    QTest::newRow("a refusal") << QStringLiteral("/public/draws/resultados?limit=0") << QByteArray();
    QTest::newRow("a key check") << QStringLiteral("/public/draws/check?numbers=1,2,3,4,5&stars=1,2") << QByteArray();
    QTest::newRow("health") << QStringLiteral("/health") << QByteArray();
    QTest::newRow("a signed-in user's keys")
        << QStringLiteral("/api/keys/history?email=ana@example.pt") << QByteArray();
}

void TestDrawRoutes::onlyPublicDrawAnswersMayBeKeptByAProxy()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, cacheControl);
    const TestReply reply = _server.get(path);
    QCOMPARE(reply.header("cache-control"), cacheControl);
}

QTEST_GUILESS_MAIN(TestDrawRoutes)
#include "tst_draw_routes.moc"
