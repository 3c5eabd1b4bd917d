#include "storage/sqlite_db.h"
#include "test_server.h"

#include <QTest>
#include <QUrl>

#include <ctime>

namespace {

QJsonObject key(const QJsonArray& numbers, const QJsonArray& stars, const QString& generatedAt,
                const QString& source = QStringLiteral("local"))
{
    return {{QStringLiteral("numbers"), numbers},
            {QStringLiteral("stars"), stars},
            {QStringLiteral("source"), source},
            {QStringLiteral("device_id"), QStringLiteral("device-1")},
            {QStringLiteral("generated_at"), generatedAt}};
}

QString historyPath(const QString& email, const QString& since = {})
{
    QString path = QStringLiteral("/api/keys/history?email=") + QString::fromLatin1(QUrl::toPercentEncoding(email));
    if (!since.isEmpty())
        path += QStringLiteral("&since=") + QString::fromLatin1(QUrl::toPercentEncoding(since));
    return path;
}

} // namespace

// Key submission, the per-user key history and the personal-key fingerprints.
class TestKeyRoutes : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { _server.reset(); }

    void submissionsBelongToTheTokensOwnerOnly();
    void historyAnswersOnlyTheOwnersLiveToken_data();
    void historyAnswersOnlyTheOwnersLiveToken();
    void historyKeepsTheClientsTextsAndFiltersBySince();
    void resubmittingAKeyStoresItOnce();
    void badSubmissionsStoreNothing_data();
    void badSubmissionsStoreNothing();
    void multipleBetsWithinTheGamesLimitsAreKept_data();
    void multipleBetsWithinTheGamesLimitsAreKept();
    void localTimesAreKeptAsSentNeverShifted();
    void favoriteFingerprintsReplaceTheDevicesSet();
    void favoritesSyncedWithASessionBelongToTheAccount();
    void favoritesOfAnAccountMoveToItOnUpgrade();

private:
    int storedKeys() const { return _server->scalar("SELECT count(*) FROM submitted_keys"); }
    QJsonArray history(const QString& email, const QString& token, const QString& since = {}) const
    {
        return _server->get(historyPath(email, since), TestServer::bearer(token))
            .object()[QStringLiteral("history")]
            .toArray();
    }

    std::unique_ptr<TestServer> _server;
    QString _ana, _rui;
};

void TestKeyRoutes::init()
{
    _server = std::make_unique<TestServer>();
    _ana = _server->registerUser(QStringLiteral("ana@example.pt"));
    _rui = _server->registerUser(QStringLiteral("rui@example.pt"));
}

void TestKeyRoutes::submissionsBelongToTheTokensOwnerOnly()
{
    const QJsonObject mine = key({3, 17, 22, 40, 45}, {2, 9}, QStringLiteral("2026-09-01T11:00:00.000"));
    const TestReply signedIn = _server->post(QStringLiteral("/api/keys/submit"), mine, TestServer::bearer(_ana));
    QCOMPARE(signedIn.status, 200);
    QCOMPARE(signedIn.object()[QStringLiteral("attributed")].toBool(), true);

    // The e-mail header is no proof of identity; a dead token neither.
    const QJsonObject claimed = key({1, 2, 3, 4, 5}, {1, 2}, QStringLiteral("2026-09-01T11:05:00.000"));
    const TestReply byHeader =
        _server->post(QStringLiteral("/api/keys/submit"), claimed, {{"X-User-Email", "ana@example.pt"}});
    QCOMPARE(byHeader.status, 200);
    QCOMPARE(byHeader.object()[QStringLiteral("attributed")].toBool(), false);
    const TestReply byBadToken =
        _server->post(QStringLiteral("/api/keys/submit"), claimed, TestServer::bearer(QStringLiteral("forged")));
    QCOMPARE(byBadToken.object()[QStringLiteral("attributed")].toBool(), false);

    const QJsonArray keys = history(QStringLiteral("ana@example.pt"), _ana);
    QCOMPARE(keys.size(), 1);
    QCOMPARE(keys[0].toObject()[QStringLiteral("numbers")].toArray(), (QJsonArray{3, 17, 22, 40, 45}));
    QVERIFY(history(QStringLiteral("rui@example.pt"), _rui).isEmpty());
}

void TestKeyRoutes::historyAnswersOnlyTheOwnersLiveToken_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("who"); // whose token: ana, rui, none, forged, revoked
    QTest::addColumn<int>("status");

    QTest::newRow("owner") << QStringLiteral("ana@example.pt") << QStringLiteral("ana") << 200;
    QTest::newRow("owner, e-mail in capitals") << QStringLiteral("ANA@example.pt") << QStringLiteral("ana") << 200;
    QTest::newRow("another user's history") << QStringLiteral("ana@example.pt") << QStringLiteral("rui") << 401;
    QTest::newRow("no token") << QStringLiteral("ana@example.pt") << QStringLiteral("none") << 401;
    QTest::newRow("forged token") << QStringLiteral("ana@example.pt") << QStringLiteral("forged") << 401;
    QTest::newRow("revoked token") << QStringLiteral("ana@example.pt") << QStringLiteral("revoked") << 401;
    QTest::newRow("no e-mail") << QString() << QStringLiteral("ana") << 401;
}

void TestKeyRoutes::historyAnswersOnlyTheOwnersLiveToken()
{
    QFETCH(QString, email);
    QFETCH(QString, who);
    QFETCH(int, status);
    _server->post(QStringLiteral("/api/keys/submit"),
                  key({3, 17, 22, 40, 45}, {2, 9}, QStringLiteral("2026-09-01T11:00:00.000")),
                  TestServer::bearer(_ana));
    if (who == QLatin1String("revoked"))
        _server->postRaw(QStringLiteral("/api/auth/logout"), {}, TestServer::bearer(_ana));

    TestServer::Headers headers;
    if (who == QLatin1String("ana") || who == QLatin1String("revoked"))
        headers = TestServer::bearer(_ana);
    else if (who == QLatin1String("rui"))
        headers = TestServer::bearer(_rui);
    else if (who == QLatin1String("forged"))
        headers = TestServer::bearer(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    const TestReply reply = _server->get(historyPath(email), headers);

    QCOMPARE(reply.status, status);
    if (status == 200)
        QCOMPARE(reply.object()[QStringLiteral("history")].toArray().size(), 1);
    else
        QVERIFY(!reply.body.contains("3,17") && !reply.detail().isEmpty());
}

void TestKeyRoutes::historyKeepsTheClientsTextsAndFiltersBySince()
{
    const QStringList moments = {QStringLiteral("2026-08-30T09:15:00.000"),
                                 QStringLiteral("2026-08-31T20:30:00.123456"),
                                 QStringLiteral("2026-09-01T08:00:00.000")};
    for (const QString& moment : moments)
        QCOMPARE(_server
                     ->post(QStringLiteral("/api/keys/submit"), key({5, 10, 15, 20, 25}, {3, 4}, moment),
                            TestServer::bearer(_ana))
                     .status,
                 200);
    const QJsonArray all = history(QStringLiteral("ana@example.pt"), _ana);
    QCOMPARE(all.size(), 3);
    const QJsonObject newest = all[0].toObject();
    QCOMPARE(newest[QStringLiteral("created_at")].toString(), moments[2]);
    QCOMPARE(newest[QStringLiteral("date")].toString(), QStringLiteral("2026-09-01"));
    QCOMPARE(newest[QStringLiteral("source")].toString(), QStringLiteral("cloud"));
    QCOMPARE(newest[QStringLiteral("stars")].toArray(), (QJsonArray{3, 4}));
    QVERIFY(newest[QStringLiteral("numbers")].toArray()[0].isDouble());

    const QJsonArray recent =
        history(QStringLiteral("ana@example.pt"), _ana, QStringLiteral("2026-08-31T20:30:00.123"));
    QCOMPARE(recent.size(), 2);
    QCOMPARE(recent[1].toObject()[QStringLiteral("created_at")].toString(), moments[1]);
    QCOMPARE(_server
                 ->get(historyPath(QStringLiteral("ana@example.pt"), QStringLiteral("last tuesday")),
                       TestServer::bearer(_ana))
                 .status,
             422);
}

void TestKeyRoutes::resubmittingAKeyStoresItOnce()
{
    const QJsonObject body = key({5, 10, 15, 20, 25}, {3, 4}, QStringLiteral("2026-09-01T08:00:00.000"));
    QCOMPARE(_server->post(QStringLiteral("/api/keys/submit"), body, TestServer::bearer(_ana))
                 .object()[QStringLiteral("duplicate")]
                 .toBool(),
             false);
    QCOMPARE(_server->post(QStringLiteral("/api/keys/submit"), body, TestServer::bearer(_ana))
                 .object()[QStringLiteral("duplicate")]
                 .toBool(),
             true);
    QCOMPARE(storedKeys(), 1);
}

void TestKeyRoutes::badSubmissionsStoreNothing_data()
{
    QTest::addColumn<QByteArray>("body");

    const QByteArray tail = R"("source":"local","device_id":null,"generated_at":"2026-09-01T08:00:00.000"})";
    QTest::newRow("four numbers") << QByteArray(R"({"numbers":[1,2,3,4],"stars":[1,2],)") + tail;
    QTest::newRow("repeated number") << QByteArray(R"({"numbers":[1,2,3,4,4],"stars":[1,2],)") + tail;
    QTest::newRow("number 51") << QByteArray(R"({"numbers":[1,2,3,4,51],"stars":[1,2],)") + tail;
    QTest::newRow("star 13") << QByteArray(R"({"numbers":[1,2,3,4,5],"stars":[1,13],)") + tail;
    QTest::newRow("number as text") << QByteArray(R"({"numbers":[1,2,3,4,"5"],"stars":[1,2],)") + tail;
    QTest::newRow("fractional number") << QByteArray(R"({"numbers":[1,2,3,4,5.5],"stars":[1,2],)") + tail;
    QTest::newRow("numbers missing") << QByteArray(R"({"stars":[1,2],)") + tail;
    QTest::newRow("date in words") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"yesterday"})");
    QTest::newRow("source missing") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"generated_at":"2026-09-01T08:00:00.000"})");
    QTest::newRow("11 numbers with 12 stars")
        << QByteArray(R"({"numbers":[1,2,3,4,5,6,7,8,9,10,11],"stars":[1,2,3,4,5,6,7,8,9,10,11,12],)") + tail;
    QTest::newRow("8 numbers with 6 stars")
        << QByteArray(R"({"numbers":[1,2,3,4,5,6,7,8],"stars":[1,2,3,4,5,6],)") + tail;
    QTest::newRow("12 numbers") << QByteArray(R"({"numbers":[1,2,3,4,5,6,7,8,9,10,11,12],"stars":[1,2],)") + tail;
    QTest::newRow("month 13") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"2026-13-01T08:00:00.000"})");
    QTest::newRow("before the game") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"1970-01-01T00:00:00.000"})");
    QTest::newRow("years ahead") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"2036-09-01T08:00:00.000"})");
    QTest::newRow("three days ahead, with a zone") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"2026-09-04T10:00:00.000Z"})");
    QTest::newRow("device id a number") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","device_id":7,)"
        R"("generated_at":"2026-09-01T08:00:00.000"})");
}

void TestKeyRoutes::badSubmissionsStoreNothing()
{
    QFETCH(QByteArray, body);
    const TestReply reply = _server->postRaw(QStringLiteral("/api/keys/submit"), body, TestServer::bearer(_ana));
    QCOMPARE(reply.status, 422);
    QVERIFY(!reply.detail().isEmpty());
    QCOMPARE(storedKeys(), 0);
}

void TestKeyRoutes::multipleBetsWithinTheGamesLimitsAreKept_data()
{
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("stars");
    for (const auto& [numbers, stars] : {std::pair{5, 12}, {6, 12}, {7, 9}, {8, 5}, {9, 4}, {10, 3}, {11, 2}})
        QTest::addRow("%d numbers, %d stars", numbers, stars) << numbers << stars;
}

// The largest bet the table allows for each count of numbers.
void TestKeyRoutes::multipleBetsWithinTheGamesLimitsAreKept()
{
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QJsonArray n, s;
    for (int i = 1; i <= numbers; ++i)
        n.append(i * 4);
    for (int i = 1; i <= stars; ++i)
        s.append(i);
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/keys/submit"), key(n, s, QStringLiteral("2026-09-01T08:00:00.000")),
                        TestServer::bearer(_ana))
                 .status,
             200);
    const QJsonObject stored = history(QStringLiteral("ana@example.pt"), _ana)[0].toObject();
    QCOMPARE(stored[QStringLiteral("numbers")].toArray(), n);
    QCOMPARE(stored[QStringLiteral("stars")].toArray(), s);
}

// 01:30 on 29 March 2026 does not exist in Lisbon, the zone this test runs
// the server in: a client elsewhere may well have made a key then.
void TestKeyRoutes::localTimesAreKeptAsSentNeverShifted()
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Lisbon");
    tzset();
    const QStringList moments = {QStringLiteral("2026-03-29T01:30:00.000"), QStringLiteral("2026-03-29T02:10:00.000"),
                                 QStringLiteral("2026-03-29T00:50:00.000Z")};
    for (const QString& moment : moments)
        QCOMPARE(_server
                     ->post(QStringLiteral("/api/keys/submit"), key({5, 10, 15, 20, 25}, {3, 4}, moment),
                            TestServer::bearer(_ana))
                     .status,
                 200);
    const QJsonArray all = history(QStringLiteral("ana@example.pt"), _ana);
    QStringList created;
    for (const QJsonValue& item : all)
        created << item[QStringLiteral("created_at")].toString();
    QCOMPARE(created, (QStringList{moments[1], moments[0], moments[2]})); // by wall-clock fields, newest first
    QCOMPARE(history(QStringLiteral("ana@example.pt"), _ana, QStringLiteral("2026-03-29T01:20:00.000")).size(), 2);
    QCOMPARE(history(QStringLiteral("ana@example.pt"), _ana, QStringLiteral("2026-03-29T01:40:00.000")).size(), 1);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

void TestKeyRoutes::favoriteFingerprintsReplaceTheDevicesSet()
{
    const auto sync = [this](const QJsonArray& hashes, const QJsonValue& device) {
        return _server->post(QStringLiteral("/api/keys/favorites/sync"),
                             {{QStringLiteral("hashes"), hashes}, {QStringLiteral("device_id"), device}});
    };
    const TestReply first =
        sync({QStringLiteral("3-17-22-40-45_2-9"), QStringLiteral("1-2-3-4-5_1-12"), QStringLiteral("5-4-3-2-1_1-2"),
              QStringLiteral("1-2-3-4-5_2-13"), QStringLiteral("not a key")},
             QStringLiteral("device-1"));
    QCOMPARE(first.status, 200);
    QCOMPARE(first.object()[QStringLiteral("synced")].toInt(), 2);
    QCOMPARE(first.object()[QStringLiteral("rejected")].toInt(), 3);

    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QStringLiteral("device-1"))
                 .object()[QStringLiteral("synced")]
                 .toInt(),
             1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:device-1'"), 1);
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QJsonValue::Null).status, 422);
    QCOMPARE(sync({}, QStringLiteral("device-1")).status, 200);
    QCOMPARE(
        _server
            ->postRaw(QStringLiteral("/api/keys/favorites/sync"), R"({"hashes":"3-17-22-40-45_2-9","device_id":"d"})")
            .status,
        422);
}

void TestKeyRoutes::favoritesSyncedWithASessionBelongToTheAccount()
{
    const auto sync = [this](const QStringList& hashes, const QString& device, const QString& token) {
        return _server->post(
            QStringLiteral("/api/keys/favorites/sync"),
            {{QStringLiteral("hashes"), QJsonArray::fromStringList(hashes)}, {QStringLiteral("device_id"), device}},
            token.isEmpty() ? TestServer::Headers{} : TestServer::bearer(token));
    };
    const auto count = [this](const QString& owner) {
        return _server->scalar(
            QStringLiteral("SELECT count(*) FROM favorite_hashes WHERE owner = '%1'").arg(owner).toUtf8().constData());
    };
    const int ana = _server->scalar("SELECT id FROM users WHERE email = 'ana@example.pt'");
    const QString account = QStringLiteral("user:%1").arg(ana);

    QCOMPARE(sync({QStringLiteral("1-2-3-4-5_1-2")}, QStringLiteral("device-1"), {}).status, 200);
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9"), QStringLiteral("5-10-15-20-25_3-4")},
                  QStringLiteral("device-1"), _ana)
                 .status,
             200);
    QCOMPARE(count(account), 2);
    QCOMPARE(count(QStringLiteral("device:device-1")), 1);

    // The device identifier alone reaches the device's own set only.
    QCOMPARE(sync({}, QStringLiteral("device-1"), {}).status, 200);
    QCOMPARE(count(QStringLiteral("device:device-1")), 0);
    QCOMPARE(count(account), 2);
    // The account's set is the same from any of its devices.
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QStringLiteral("device-2"), _ana).status, 200);
    QCOMPARE(count(account), 1);
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QStringLiteral("device-2"), _rui).status, 200);
    QCOMPARE(count(account), 1);
}

// Before, a device's set stayed under the device even when a session sent it.
void TestKeyRoutes::favoritesOfAnAccountMoveToItOnUpgrade()
{
    const int ana = _server->scalar("SELECT id FROM users WHERE email = 'ana@example.pt'");
    {
        auto& db = _server->service().database();
        auto guard = db.lock();
        db.exec("DROP TABLE limit_events");
        db.exec("DROP TABLE email_changes");
        db.exec("ALTER TABLE support_messages DROP COLUMN diagnostics");
        db.exec("PRAGMA user_version = 1");
        auto insert = db.prepare("INSERT INTO favorite_hashes (owner, user_id, hash, updated_us) VALUES (?, ?, ?, 0)");
        insert.bind(1, QStringLiteral("device:device-1")).bind(2, std::int64_t{ana}).bind(3, QStringLiteral("h1"));
        insert.run();
        insert.reset();
        insert.bind(1, QStringLiteral("device:device-2")).bindNull(2).bind(3, QStringLiteral("h2"));
        insert.run();
    }
    _server->restart();
    QCOMPARE(_server->scalar(QStringLiteral("SELECT count(*) FROM favorite_hashes WHERE owner = 'user:%1' AND hash = "
                                            "'h1'")
                                 .arg(ana)
                                 .toUtf8()
                                 .constData()),
             1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner LIKE 'device:%'"), 1);
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/keys/favorites/sync"),
                        {{QStringLiteral("hashes"), QJsonArray()}, {QStringLiteral("device_id"), "device-1"}})
                 .status,
             200);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes"), 2);
}

QTEST_GUILESS_MAIN(TestKeyRoutes)
#include "tst_key_routes.moc"
