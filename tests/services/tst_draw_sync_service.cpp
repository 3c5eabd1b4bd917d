#include "platform/preferences_store.h"
#include "services/app_services.h"
#include "services/draw_sync_service.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"

#include <QJsonDocument>
#include <QTest>

#include <QCoroTask>

namespace {

// Only the number varies; the date is the same for all, so between two such answers the number
// alone decides which is newer. The balls and stars are deliberately unsorted to show that the
// service sorts them.
QByteArray latest(int number)
{
    return QByteArrayLiteral(R"({"latest_draw_number":")") + QByteArray::number(number) +
           QByteArrayLiteral(R"(/2025","latest_draw_date":"2025-03-07","n1":41,"n2":3,"n3":50,"n4":15,"n5":22,)"
                             R"("s1":9,"s2":2,"machine":"M2","ball_set":"B7"})");
}

QString stored()
{
    return PreferencesStore::instance().getString(QLatin1String(Settings::kLatestDraw.name)).value_or(QString());
}

} // namespace

class TestDrawSyncService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
    }
    void cleanup()
    {
        // Released after every test, even those that pin nothing, because a failed check leaves
        // its test early and would otherwise leave the clock pinned for the next.
        TestEnvironment::releaseClock();
        _profile.reset();
        _backend.reset();
    }

    void newerDrawReplacesAndIsStored()
    {
        LogCapture log;
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, latest(46)));
        DrawSyncService& sync = DrawSyncService::instance();
        QVERIFY(QCoro::waitFor(sync.syncFromServer()));
        QCOMPARE(sync.latestResult()->drawNumber(), 46);
        QCOMPARE(sync.latestResult()->numbers(), QList<int>({3, 15, 22, 41, 50}));
        QVERIFY(log.contains(QStringLiteral("[DrawSync] New result: 46 - [3, 15, 22, 41, 50] + [2, 9]")));
        QVERIFY(
            log.contains(QStringLiteral("[DrawSync] Parsed machine: M2, ballSet: B7, drawNumberFormatted: 46/2025")));
        const QJsonObject copy = QJsonDocument::fromJson(stored().toUtf8()).object();
        QCOMPARE(copy.value(QStringLiteral("draw_number")).toInt(), 46);

        // A fresh service starts from the stored copy.
        AppServices::resetForTests();
        DrawSyncService::instance()._loadFromStorage();
        QCOMPARE(DrawSyncService::instance().latestResult()->drawNumberFormatted(), QStringLiteral("46/2025"));
    }

    void onlyAStrictlyNewerDrawCounts_data()
    {
        QTest::addColumn<int>("served");
        QTest::addColumn<bool>("taken");
        QTest::newRow("same number") << 45 << false;
        QTest::newRow("older") << 44 << false;
        QTest::newRow("newer") << 46 << true;
    }
    void onlyAStrictlyNewerDrawCounts()
    {
        QFETCH(int, served);
        QFETCH(bool, taken);
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, latest(45)));
        DrawSyncService& sync = DrawSyncService::instance();
        // With nothing held yet the first answer is taken, which gives every row draw 45 to
        // compare against.
        QVERIFY(QCoro::waitFor(sync.syncFromServer()));
        const QString before = stored();
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, latest(served)));
        QCOMPARE(QCoro::waitFor(sync.syncFromServer()), taken);
        QCOMPARE(sync.latestResult()->drawNumber(), taken ? served : 45);
        // The stored text must change exactly when the draw is taken; a refused answer may not
        // rewrite the copy.
        QCOMPARE(stored() != before, taken);
    }

    // The held draw against the service's answer, through syncFromServer, on
    // 2 January 2027: the year changed after draw 104/2026.
    void newerAcrossTheYear_data()
    {
        QTest::addColumn<QByteArray>("held");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        const QByteArray lastOf2026 = R"({"latest_draw_number":"104/2026","latest_draw_date":"2026-12-29"})";
        // By number alone 1 would lose to 104, so the later date has to decide.
        QTest::newRow("first draw of a new year")
            << lastOf2026 << QByteArray(R"({"latest_draw_number":"001/2027","latest_draw_date":"2027-01-01"})") << true;
        QTest::newRow("latest date null, draw date given")
            << lastOf2026
            << QByteArray(R"({"latest_draw_number":"001/2027","latest_draw_date":null,"draw_date":"2027-01-01"})")
            << true;
        QTest::newRow("latest date not a date, draw date given")
            << lastOf2026
            << QByteArray(R"({"latest_draw_number":"001/2027","latest_draw_date":"","draw_date":"2027-01-01"})")
            << true;
        // Without a date the answer counts as drawn on the pinned day, 2 January 2027, which is
        // later than 29 December 2026, so it is taken.
        QTest::newRow("no date at all: today")
            << lastOf2026 << QByteArray(R"({"latest_draw_number":"001/2027","latest_draw_date":null})") << true;
        // The fallback to today would make this answer look four days newer than the draw held.
        // The matching number and year must still mark it as the same draw.
        QTest::newRow("the same draw without its date")
            << lastOf2026 << QByteArray(R"({"latest_draw_number":"104/2026","latest_draw_date":null})") << false;
        QTest::newRow("the same draw") << lastOf2026
                                       << QByteArray(
                                              R"({"latest_draw_number":"104/2026","latest_draw_date":"2026-12-29"})")
                                       << false;
        // The reverse of the first row: 104 is greater than 1, but the earlier date rules it out.
        QTest::newRow("older date, higher number")
            << QByteArray(R"({"latest_draw_number":"001/2027","latest_draw_date":"2027-01-01"})") << lastOf2026
            << false;
        // When the dates are equal the number decides, so 46 replaces 45.
        QTest::newRow("same day, higher number")
            << QByteArray(R"({"latest_draw_number":"045/2025","latest_draw_date":"2025-06-03"})")
            << QByteArray(R"({"latest_draw_number":"046/2025","latest_draw_date":"2025-06-03"})") << true;
    }
    void newerAcrossTheYear()
    {
        QFETCH(QByteArray, held);
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        // Pinned before the first sync, because an answer without a date takes its day from the
        // clock, both in the service and in the expected value parsed below.
        TestEnvironment::pinClock(TestEnvironment::local(2027, 1, 2, 9, 30));
        DrawSyncService& sync = DrawSyncService::instance();
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, held));
        QVERIFY(QCoro::waitFor(sync.syncFromServer()));
        // A copy, so that it still describes the first draw after the second sync may have
        // replaced the held one.
        const DrawResult before = *sync.latestResult();
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, answer));
        QCOMPARE(QCoro::waitFor(sync.syncFromServer()), taken);
        // A taken answer is parsed here independently of the service, and a refused one must leave
        // the earlier draw. Number and day are compared, not the time of day.
        const DrawResult expected =
            taken ? DrawResult::fromApiResponse(QJsonDocument::fromJson(answer).object()) : before;
        QCOMPARE(sync.latestResult()->drawNumberFormatted(), expected.drawNumberFormatted());
        QCOMPARE(sync.latestResult()->drawDate().toDateString(), expected.drawDate().toDateString());
    }

    void failuresLeaveTheResult_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("status 500") << 500 << QByteArray("{}");
        // Draw 99 would be newer than the 45 held, so only the unreadable ball can be the reason
        // for refusing it.
        QTest::newRow("ball not a number") << 200 << QByteArray(R"({"latest_draw_number":99,"n1":"x"})");
    }
    void failuresLeaveTheResult()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, latest(45)));
        QVERIFY(QCoro::waitFor(DrawSyncService::instance().syncFromServer()));
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(status, body));
        QVERIFY(!QCoro::waitFor(DrawSyncService::instance().syncFromServer()));
        QCOMPARE(DrawSyncService::instance().latestResult()->drawNumber(), 45);
    }

    void corruptStoredCopyIsLoggedAndReplaced()
    {
        PreferencesStore::instance().setString(QLatin1String(Settings::kLatestDraw.name),
                                               QStringLiteral("{\"draw_number\":\"x"));
        LogCapture log;
        _backend->on("GET", "/public/draws/latest", FakeBackend::json(200, latest(12)));
        QCoro::waitFor(DrawSyncService::instance().initialize());
        QCOMPARE(log.linesStartingWith(QStringLiteral("[DrawSync] Error loading from storage: ")).size(), 1);
        QCOMPARE(DrawSyncService::instance().latestResult()->drawNumber(), 12);
        QVERIFY(stored().contains(QStringLiteral("\"draw_number\":12")));
        QVERIFY(DrawSyncService::instance().isPolling());
        QVERIFY(log.contains(QStringLiteral("[DrawSync] Polling started (every 5 min)")));
    }

    void noNetworkNoCopyKeepsPolling()
    {
        // Points the service at a local port where no server is expected, so the request fails.
        // With no stored copy either, there is no result to show.
        _profile = std::make_unique<IsolatedProfile>(QUrl(QStringLiteral("http://127.0.0.1:1")));
        QCoro::waitFor(DrawSyncService::instance().initialize());
        QVERIFY(!DrawSyncService::instance().latestResult());
        // Polling must start even though the first sync failed, since it gives a later attempt the
        // chance to fetch a result.
        QVERIFY(DrawSyncService::instance().isPolling());
    }

private:
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestDrawSyncService)
#include "tst_draw_sync_service.moc"
