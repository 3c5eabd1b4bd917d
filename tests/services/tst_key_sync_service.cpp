#include "services/answer_store.h"
#include "services/api_service.h"
#include "services/connection_state.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/log_capture.h"
#include "support/test_environment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <QCoroTask>

using TestEnvironment::local;

namespace {

// Builds a JSON array whose entries differ only in the day of created_at: historyOf(3) gives
// 2025-03-01 to 2025-03-03. That difference is what makes them separate keys for the database.
// Keep firstDay + count - 1 at 31 or below, or the dates stop being valid.
QByteArray historyOf(int count, int firstDay = 1)
{
    QByteArray items;
    for (int i = 0; i < count; ++i) {
        items += (i ? "," : "") + QByteArrayLiteral(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"created_at":"2025-03-)") +
                 QByteArray::number(firstDay + i).rightJustified(2, '0') + "T10:00:00\"}";
    }
    return "[" + items + "]";
}

// Leaves date, source and creation time unset; saveLocalKey supplies them, which is why the
// submitted body further down carries the source "local" and the pinned noon.
GeneratedKey localKey()
{
    GeneratedKey::Fields f;
    f.numbers = {1, 2, 3, 4, 5};
    f.stars = {1, 2};
    return GeneratedKey(f);
}

} // namespace

class TestKeySyncService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        TestEnvironment::setTimeZone("Europe/Lisbon");
        TestEnvironment::pinClock(local(2026, 12, 15, 12, 0));
        // The backend must exist before the profile, which is built with its URL.
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
        ApiService::instance().setUserEmail(QStringLiteral("ana@exemplo.pt"));
        ApiService::instance().setTokenSource([] { return std::nullopt; });
    }
    void cleanup()
    {
        // Teardown runs opposite to init, so the profile never outlives the backend it points to.
        _profile.reset();
        _backend.reset();
        TestEnvironment::releaseClock();
    }

    void firstRunWithEmptyHistory()
    {
        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, "[]"));
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 0);
        QVERIFY(!_backend->requests().first().query().contains("since"));
        LocalDatabase& db = LocalDatabase::instance();
        QCOMPARE(db.getLastKeySyncTimestamp()->toIsoString(), QStringLiteral("2026-12-15T12:00:00.000"));
        QVERIFY(!db.getSetting(Settings::kLastCloudKeyCount));
    }

    void keysAreAddedAndCounted()
    {
        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, historyOf(3)));
        LogCapture log;
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 3);
        QCOMPARE(LocalDatabase::instance().getSetting(Settings::kLastCloudKeyCount), QStringLiteral("3"));
        QVERIFY(log.contains(QStringLiteral("[KeySync] Added 3 new keys to local cache")));
        // The same history again adds nothing.
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 0);
    }

    void fullOrIncremental_data()
    {
        QTest::addColumn<int>("cachedCloud");
        QTest::addColumn<QString>("storedCount"); // empty: none stored
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("first run, 3 cached")
            << 3 << "" << true << "[KeySync] Forcing full sync: cache=3, expected=0, firstRun=true";
        QTest::newRow("lost keys") << 9 << "12" << true
                                   << "[KeySync] Forcing full sync: cache=9, expected=12, firstRun=false";
        QTest::newRow("all there") << 12 << "12" << false << "";
        QTest::newRow("first run, 5 cached") << 5 << "" << false << "";
        QTest::newRow("unparsable count") << 3 << "many" << false << "";
    }
    void fullOrIncremental()
    {
        QFETCH(int, cachedCloud);
        QFETCH(QString, storedCount);
        QFETCH(bool, full);
        QFETCH(QString, logLine);
        LocalDatabase& db = LocalDatabase::instance();
        QList<GeneratedKey> cloud;
        for (int i = 0; i < cachedCloud; ++i) {
            GeneratedKey::Fields f;
            f.numbers = {1, 2, 3, 4, 5 + i};
            f.stars = {1, 2};
            f.source = QStringLiteral("cloud");
            cloud.append(GeneratedKey(f));
        }
        db.saveCloudKeys(cloud);
        if (!storedCount.isEmpty()) {
            db.setSetting(Settings::kLastCloudKeyCount, storedCount);
        }
        const DateTime lastSync = local(2026, 12, 1, 9, 30);
        db.setLastKeySyncTimestamp(lastSync);

        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, "[]"));
        LogCapture log;
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 0);
        QCOMPARE(!_backend->requests().first().query().contains("since="), full);
        if (full) {
            QVERIFY2(log.contains(logLine), qPrintable(log.lines().join(QLatin1Char('\n'))));
            QCOMPARE(*db.getLastKeySyncTimestamp(), DateTime::now());
        } else {
            QCOMPARE(*db.getLastKeySyncTimestamp(), lastSync); // an empty incremental answer changes nothing
        }
    }

    void secondCallWhileRunningYieldsZeroAtOnce()
    {
        FakeBackend::Reply slow = FakeBackend::json(200, historyOf(2));
        // The delay keeps the first sync in flight while the second one is started and finishes.
        slow.delayMs = 300;
        _backend->on("GET", "/api/keys/history", slow);
        auto first = KeySyncService::instance().syncKeys();
        // Checked before any event loop runs, so syncKeys has to raise its flag synchronously,
        // before it first suspends.
        QVERIFY(KeySyncService::instance().isSyncing());
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 0);
        QCOMPARE(QCoro::waitFor(first), 2);
        // One request proves that the second call returned without contacting the backend or
        // queueing another sync.
        QCOMPARE(_backend->requests().size(), 1);
        QVERIFY(!KeySyncService::instance().isSyncing());
    }

    // A key of the service's history that is a local record (same numbers,
    // stars and creation time) is not added again.
    void downwardSyncAddsNoCopyOfALocalRecordAndSendsBackTheServersClock()
    {
        LocalDatabase& db = LocalDatabase::instance();
        const LocalDatabase::StoredKey mine = db.saveLocalKey(localKey());
        const auto item = [](const QString& source, const QString& createdAt) {
            return QJsonObject{{QStringLiteral("numbers"), QJsonArray{1, 2, 3, 4, 5}},
                               {QStringLiteral("stars"), QJsonArray{1, 2}},
                               {QStringLiteral("source"), source},
                               {QStringLiteral("created_at"), createdAt}};
        };
        const QByteArray answer =
            QJsonDocument(
                QJsonObject{{QStringLiteral("history"),
                             QJsonArray{item(QStringLiteral("local"), mine.key.createdAt().toIsoString()),
                                        item(QStringLiteral("cloud"), QStringLiteral("2026-12-14T08:00:00.000"))}},
                            {QStringLiteral("count"), 2},
                            {QStringLiteral("server_time"), QStringLiteral("2026-12-15T11:58:00.000Z")}})
                .toJson(QJsonDocument::Compact);
        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, answer));
        // The same numbers made another day are another key.
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 1);
        QCOMPARE(db.keyCounts().total, 2);
        QCOMPARE(QCoro::waitFor(KeySyncService::instance().syncKeys()), 0);
        QCOMPARE(db.keyCounts().total, 2);
        // The next "since" is the service's own clock, not this computer's (12:00 local).
        QVERIFY2(_backend->requests().last().query().contains("since=2026-12-15T11%3A58%3A00.000Z"),
                 _backend->requests().last().query().constData());
    }

    // Every record not yet delivered is sent with its own source and the
    // creation time it is stored with.
    void upwardSyncSendsEveryPendingRecordWithItsSourceAndTime()
    {
        ApiService::instance().setTokenSource([] { return std::optional<QString>(QStringLiteral("session")); });
        LocalDatabase& db = LocalDatabase::instance();
        db.saveLocalKey(localKey());
        TestEnvironment::pinClock(local(2026, 12, 15, 12, 5));
        GeneratedKey::Fields f = localKey().fields();
        f.source = QStringLiteral("cloud");
        db.saveNewKey(GeneratedKey(f));
        f.createdAt = local(2026, 12, 14, 8, 0);
        QCOMPARE(db.saveCloudKeys({GeneratedKey(f)}), 1); // from the service's history: never sent back
        _backend->on("POST", "/api/keys/submit", FakeBackend::json(200, R"({"success":true,"attributed":true})"));
        QCOMPARE(QCoro::waitFor(ApiService::instance().syncLocalKeysToServer()), 2);
        QCOMPARE(_backend->requests().size(), 2);
        QVERIFY(_backend->requests()[0].body.contains(R"("source":"local")"));
        QVERIFY(_backend->requests()[0].body.contains(R"("generated_at":"2026-12-15T12:00:00.000")"));
        QVERIFY(_backend->requests()[1].body.contains(R"("source":"cloud")"));
        QVERIFY(_backend->requests()[1].body.contains(R"("generated_at":"2026-12-15T12:05:00.000")"));
        QVERIFY(db.getUnsyncedLocalKeys().isEmpty());
    }

    void upwardSyncMarksDeliveredKeys()
    {
        ApiService::instance().setTokenSource([] { return std::optional<QString>(QStringLiteral("session")); });
        LocalDatabase& db = LocalDatabase::instance();
        for (int i = 0; i < 3; ++i) {
            db.saveLocalKey(localKey());
        }
        ApiService::instance().setDeviceId(QStringLiteral("qv_1_2"));
        _backend->on("POST", "/api/keys/submit", FakeBackend::json(201, "{}"));
        LogCapture log;
        QCOMPARE(QCoro::waitFor(ApiService::instance().syncLocalKeysToServer()), 3);
        QVERIFY(log.contains(QStringLiteral("[Sync] Sincronizando 3 chaves locais...")));
        QVERIFY(log.contains(QStringLiteral("[Sync] 3 chaves sincronizadas com sucesso")));
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","device_id":"qv_1_2",)"
                            R"("generated_at":"2026-12-15T12:00:00.000"})"));
        QVERIFY(db.getUnsyncedLocalKeys().isEmpty());
        QCOMPARE(QCoro::waitFor(ApiService::instance().syncLocalKeysToServer()), 0);
        QVERIFY(log.contains(QStringLiteral("[Sync] Nenhuma chave local para sincronizar")));
    }

    void upwardSyncKeepsKeysPendingOnServerErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delivered");
        QTest::newRow("500 stays pending") << 500 << 0;
        QTest::newRow("503 stays pending") << 503 << 0;
        QTest::newRow("429 stays pending") << 429 << 0;
        QTest::newRow("400 is final") << 400 << 2;
        QTest::newRow("200") << 200 << 2;
        QTest::newRow("kept without an account stays pending") << -200 << 0;
    }
    void upwardSyncKeepsKeysPendingOnServerErrors()
    {
        QFETCH(int, status);
        QFETCH(int, delivered);
        ApiService::instance().setTokenSource([] { return std::optional<QString>(QStringLiteral("session")); });
        LocalDatabase& db = LocalDatabase::instance();
        db.saveLocalKey(localKey());
        db.saveLocalKey(localKey());
        _backend->on("POST", "/api/keys/submit",
                     status < 0 ? FakeBackend::json(200, R"({"success":true,"attributed":false})")
                                : FakeBackend::json(status, "{}"));
        QCOMPARE(QCoro::waitFor(ApiService::instance().syncLocalKeysToServer()), delivered);
        QCOMPARE(db.getUnsyncedLocalKeys().size(), 2 - delivered);
    }

    void upwardSyncWithoutBackend()
    {
        _profile = std::make_unique<IsolatedProfile>(QUrl(QStringLiteral("http://127.0.0.1:1")));
        ApiService::instance().setTokenSource([] { return std::optional<QString>(QStringLiteral("session")); });
        for (int i = 0; i < 3; ++i) {
            LocalDatabase::instance().saveLocalKey(localKey());
        }
        LogCapture log;
        QCOMPARE(QCoro::waitFor(ApiService::instance().syncLocalKeysToServer()), 0);
        QCOMPARE(log.linesStartingWith(QStringLiteral("[Sync] Erro ao sincronizar chave: ")).size(), 3);
        QCOMPARE(LocalDatabase::instance().getUnsyncedLocalKeys().size(), 3);
    }

    // Resetting every service (a test's next profile) lets a running sync end
    // first: it never writes through a key box or client that is gone.
    void resetLetsARunningSyncEnd()
    {
        FakeBackend::Reply held = FakeBackend::json(200, historyOf(2));
        held.held = true;
        _backend->on("GET", "/api/keys/history", held);
        LocalDatabase::instance().saveLocalKey(localKey());
        QCoro::Task<int> running = KeySyncService::instance().syncKeys();
        QTRY_COMPARE(_backend->heldCount(), 1);
        QVERIFY(!running.isReady());
        _profile->restart();
        QVERIFY(running.isReady());
        QCOMPARE(LocalDatabase::instance().getLocalKeys().size(), 1);
        QVERIFY(!KeySyncService::instance().isSyncing());
    }

    // A synchronisation and its client work on what they were handed (a key box
    // elsewhere, their own connection state and token), not on the shared services.
    void syncWorksOnWhatItIsHanded()
    {
        QTemporaryDir elsewhere;
        LocalDatabase database(elsewhere.path());
        ConnectionState connection;
        AnswerStore answers(elsewhere.filePath(QStringLiteral("answers")));
        ApiService api({_backend->url(), connection, answers, database, [] {
                            return std::optional<QString>(QStringLiteral("handed"));
                        }});
        KeySyncService sync(api, database);
        _backend->on("GET", "/api/keys/history", FakeBackend::json(200, historyOf(2)));
        _backend->on("POST", "/api/keys/submit", FakeBackend::json(200, R"({"success":true,"attributed":true})"));
        const LocalDatabase::StoredKey stored = database.saveLocalKey(localKey());

        QCOMPARE(QCoro::waitFor(sync.syncKeys()), 2);
        QVERIFY(QCoro::waitFor(sync.submitNewKey(stored)));

        QCOMPARE(database.getLocalKeys().size(), 3);
        QVERIFY(database.getUnsyncedLocalKeys().isEmpty());
        QCOMPARE(_backend->requests().size(), 2);
        for (const FakeBackend::Request& request : _backend->requests()) {
            QCOMPARE(request.header("Authorization"), QByteArray("Bearer handed"));
        }
        QCOMPARE(connection.answering(), std::optional<bool>(true));
        QVERIFY(LocalDatabase::instance().getLocalKeys().isEmpty());
        QVERIFY(!ConnectionState::instance().answering());
    }

private:
    // Declared before the profile, so implicit destruction, which runs in reverse, also removes
    // the profile first.
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

QTEST_GUILESS_MAIN(TestKeySyncService)
#include "tst_key_sync_service.moc"
