#include "keys/key_store.h"
#include "storage/database.h"
#include "test_server.h"

#include <QTest>
#include <QUrl>

#include <ctime>

namespace {

// Builds a submission body with the creation time passed through as text, so a test can send any
// format. The device is the same whoever submits, which means that a difference in ownership
// between two keys comes from the token and not from this body.
QJsonObject key(const QJsonArray& numbers, const QJsonArray& stars, const QString& generatedAt,
                const QString& source = QStringLiteral("local"))
{
    return {{QStringLiteral("numbers"), numbers},
            {QStringLiteral("stars"), stars},
            {QStringLiteral("source"), source},
            {QStringLiteral("device_id"), QStringLiteral("device-1")},
            {QStringLiteral("generated_at"), generatedAt}};
}

// Both values are percent-encoded because they sit in a query string, where characters such as "+"
// or "&" in an address or a time would otherwise change its meaning.
QString historyPath(const QString& email, const QString& since = {})
{
    QString path = QStringLiteral("/api/keys/history?email=") + QString::fromLatin1(QUrl::toPercentEncoding(email));
    // An empty "since" is left out altogether, so the request asks for the whole history and does
    // not send a blank time to be parsed.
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
    // Destroys the server even when the test function returned early on a failed check, as QtTest
    // calls cleanup() in that case too.
    void cleanup() { _server.reset(); }

    void submissionsBelongToTheTokensOwnerOnly();
    void historyAnswersOnlyTheOwnersLiveToken_data();
    void historyAnswersOnlyTheOwnersLiveToken();
    void historyKeepsTheClientsTextsAndFiltersBySince();
    void sinceAnswersByReceiveTimeAndServerTime();
    void resubmittingAKeyStoresItOnce_data();
    void resubmittingAKeyStoresItOnce();
    void badSubmissionsStoreNothing_data();
    void badSubmissionsStoreNothing();
    void multipleBetsWithinTheGamesLimitsAreKept_data();
    void multipleBetsWithinTheGamesLimitsAreKept();
    void localTimesAreKeptAsSentNeverShifted();
    void favoriteFingerprintsReplaceTheDevicesSet();
    void eachFingerprintIsJudgedOnItsOwn_data();
    void eachFingerprintIsJudgedOnItsOwn();
    void favoritesSyncedWithASessionBelongToTheAccount();
    void favoritesOfAnAccountMoveToItOnUpgrade();
    void devicesWithoutSessionArePerClientCapped();
    void fingerprintsWithoutSessionExpire();

private:
    // Counts rows for all owners together, so it also shows a key that was stored under somebody
    // other than the user a test looks at.
    int storedKeys() const { return _server->scalar("SELECT count(*) FROM submitted_keys"); }
    // Returns only the array and drops the status. A refused request has no "history" member and
    // gives an empty array as well, so an empty result alone does not tell a refusal from a user
    // without keys; tests that care about the difference read the reply themselves.
    QJsonArray history(const QString& email, const QString& token, const QString& since = {}) const
    {
        return _server->get(historyPath(email, since), TestServer::bearer(token))
            .object()[QStringLiteral("history")]
            .toArray();
    }

    std::unique_ptr<TestServer> _server;
    // Bearer tokens returned by registerUser(). They belong to the server made in the same init()
    // and are renewed together with it.
    QString _ana, _rui;
};

// The users are registered anew on each server, ana first and rui second. Tests look up ana's
// database id by e-mail when they need it and do not assume a value.
void TestKeyRoutes::init()
{
    _server = std::make_unique<TestServer>();
    _ana = _server->registerUser(QStringLiteral("ana@example.pt"));
    _rui = _server->registerUser(QStringLiteral("rui@example.pt"));
}

// Sends one key with a live token and another one twice without a valid session. The last two are
// accepted but reported as not attributed, and ana's history must then hold one key, not two or
// three, even though one request named her in a header.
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
    // The extra parentheses around the expected array keep the preprocessor from taking the commas
    // inside the braces as separators between macro arguments.
    QCOMPARE(keys[0].toObject()[QStringLiteral("numbers")].toArray(), (QJsonArray{3, 17, 22, 40, 45}));
    QVERIFY(history(QStringLiteral("rui@example.pt"), _rui).isEmpty());
}

// Two rows expect 200 and five expect 401. Another user's valid token is answered like a missing
// one, and so is a request that names no e-mail although its token is live.
void TestKeyRoutes::historyAnswersOnlyTheOwnersLiveToken_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("who"); // whose token: ana, rui, none, forged, revoked
    QTest::addColumn<int>("status");

    QTest::newRow("owner") << QStringLiteral("ana@example.pt") << QStringLiteral("ana") << 200;
    // The account was registered in lower case, so this row requires the comparison of addresses
    // to ignore the case of letters.
    QTest::newRow("owner, e-mail in capitals") << QStringLiteral("ANA@example.pt") << QStringLiteral("ana") << 200;
    QTest::newRow("another user's history") << QStringLiteral("ana@example.pt") << QStringLiteral("rui") << 401;
    QTest::newRow("no token") << QStringLiteral("ana@example.pt") << QStringLiteral("none") << 401;
    QTest::newRow("forged token") << QStringLiteral("ana@example.pt") << QStringLiteral("forged") << 401;
    QTest::newRow("revoked token") << QStringLiteral("ana@example.pt") << QStringLiteral("revoked") << 401;
    QTest::newRow("no e-mail") << QString() << QStringLiteral("ana") << 401;
}

// A key of ana's is stored first in each row. It gives the accepted rows something to return and
// the refused rows something whose absence from the body can be checked.
void TestKeyRoutes::historyAnswersOnlyTheOwnersLiveToken()
{
    QFETCH(QString, email);
    QFETCH(QString, who);
    QFETCH(int, status);
    _server->post(QStringLiteral("/api/keys/submit"),
                  key({3, 17, 22, 40, 45}, {2, 9}, QStringLiteral("2026-09-01T11:00:00.000")),
                  TestServer::bearer(_ana));
    // The logout has to come after the submission, which needs the token alive. The same token is
    // then sent again below, so this row differs from "owner" only by the logout.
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
    // On success the one stored key must be there. On refusal the raw body is searched for "3,17",
    // the start of the key's numbers as compact JSON writes them, and an explanation must be
    // present.
    if (status == 200)
        QCOMPARE(reply.object()[QStringLiteral("history")].toArray().size(), 1);
    else
        QVERIFY(!reply.body.contains("3,17") && !reply.detail().isEmpty());
}

void TestKeyRoutes::historyKeepsTheClientsTextsAndFiltersBySince()
{
    // The moments are in ascending order, so the last one sent is expected first in the history.
    // The middle one has six fractional digits and must be accepted like those with three.
    const QStringList moments = {QStringLiteral("2026-08-30T09:15:00.000"),
                                 QStringLiteral("2026-08-31T20:30:00.123456"),
                                 QStringLiteral("2026-09-01T08:00:00.000")};
    // Numbers and stars are the same for all three, and only the creation time makes them
    // different keys. With equal times they would count as one key sent again, and the size check
    // below would fail.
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
    QCOMPARE(newest[QStringLiteral("source")].toString(), QStringLiteral("local")); // its origin, as sent
    QCOMPARE(newest[QStringLiteral("stars")].toArray(), (QJsonArray{3, 4}));
    // Numbers must come back as JSON numbers, not as text; isDouble() is how Qt recognises any
    // JSON number.
    QVERIFY(newest[QStringLiteral("numbers")].toArray()[0].isDouble());

    // A "since" that cannot be read as a time is refused with 422. Ignoring it would return the
    // full history and hide the client's mistake.
    QCOMPARE(_server
                 ->get(historyPath(QStringLiteral("ana@example.pt"), QStringLiteral("last tuesday")),
                       TestServer::bearer(_ana))
                 .status,
             422);
}

// "since" reads the time the service received each key: a key made long ago
// and uploaded late from another device still reaches a client that sends
// back the "server_time" of its previous answer.
void TestKeyRoutes::sinceAnswersByReceiveTimeAndServerTime()
{
    const auto submit = [this](const QJsonArray& numbers, const QString& generatedAt) {
        QCOMPARE(
            _server
                ->post(QStringLiteral("/api/keys/submit"), key(numbers, {3, 4}, generatedAt), TestServer::bearer(_ana))
                .status,
            200);
    };
    // Returns the whole answer, not only the keys, because the next request is built from its
    // "server_time".
    const auto answer = [this](const QString& since) {
        return _server->get(historyPath(QStringLiteral("ana@example.pt"), since), TestServer::bearer(_ana)).object();
    };
    submit({1, 2, 3, 4, 5}, QStringLiteral("2026-08-31T12:00:00.000"));
    const QJsonObject first = answer({});
    const QString serverTime = first[QStringLiteral("server_time")].toString();
    QCOMPARE(serverTime, QStringLiteral("2026-09-01T10:00:00.000Z"));
    QCOMPARE(first[QStringLiteral("count")].toInt(), 1);

    // Without this step both keys would be received at the same instant. The bound is exclusive:
    // the first key, received at 10:00, is left out when "since" is 10:00, while the second one,
    // received at 11:00, is returned.
    _server->clock().advance(std::chrono::hours(1));
    submit({6, 7, 8, 9, 10}, QStringLiteral("2026-08-20T09:00:00.000")); // made earlier, uploaded later
    const QJsonObject late = answer(serverTime);
    QCOMPARE(late[QStringLiteral("count")].toInt(), 1);
    QCOMPARE(late[QStringLiteral("history")][0][QStringLiteral("numbers")].toArray(), (QJsonArray{6, 7, 8, 9, 10}));
    // Continuing from the latest answer gives nothing, which shows that a client passing each
    // "server_time" on does not receive the same key twice.
    QCOMPARE(answer(late[QStringLiteral("server_time")].toString())[QStringLiteral("count")].toInt(), 0);

    // A client's own clock, a local time in a zone the service cannot know:
    // answered with a margin wide enough for any zone, never less.
    _server->clock().advance(std::chrono::hours(20));
    // The clock now stands at 07:00 UTC on 2 September, and the three keys were received at 10:00
    // and 11:00 the day before and at 07:00 now.
    submit({11, 12, 13, 14, 15}, QStringLiteral("2026-09-02T06:00:00.000"));
    // Read as UTC, 06:00 lies 19 hours after the second key was received, and that key must stay
    // out: the margin is below 19 hours. In the next check 20:00 lies 10 hours after the first
    // key, which must still be included, so the margin is at least that wide.
    QCOMPARE(answer(QStringLiteral("2026-09-02T06:00:00.000"))[QStringLiteral("count")].toInt(), 1);
    QCOMPARE(answer(QStringLiteral("2026-09-01T20:00:00.000"))[QStringLiteral("count")].toInt(), 3);
}

// One row per owner, numbers, stars and creation time: the same key sent
// again (at the next start, or with another source) adds nothing.
void TestKeyRoutes::resubmittingAKeyStoresItOnce_data()
{
    QTest::addColumn<QString>("firstBy"); // ana, none (no session)
    QTest::addColumn<QString>("againBy"); // ana, rui
    QTest::addColumn<QString>("againSource");
    QTest::addColumn<QString>("againAt");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("rows");

    const QString at = QStringLiteral("2026-09-01T08:00:00.000");
    // A plain literal streamed into a test row is stored by QtTest as a QString, so it fits the
    // QString columns.
    QTest::newRow("the same key again") << "ana"
                                        << "ana"
                                        << "local" << at << true << 1;
    QTest::newRow("the same key, another source") << "ana"
                                                  << "ana"
                                                  << "cloud" << at << true << 1;
    QTest::newRow("another creation time") << "ana"
                                           << "ana"
                                           << "local" << QStringLiteral("2026-09-01T08:00:01.000") << false << 2;
    QTest::newRow("another owner") << "ana"
                                   << "rui"
                                   << "local" << at << false << 2;
    // The submission without a session leaves no row of its own beside ana's. Her key is therefore
    // the only one stored and is not reported as a duplicate.
    QTest::newRow("first without a session") << "none"
                                             << "ana"
                                             << "local" << at << false << 1;
}

void TestKeyRoutes::resubmittingAKeyStoresItOnce()
{
    QFETCH(QString, firstBy);
    QFETCH(QString, againBy);
    QFETCH(QString, againSource);
    QFETCH(QString, againAt);
    QFETCH(bool, duplicate);
    QFETCH(int, rows);
    // Any name other than ana or rui gives empty headers, which is how "none" comes to mean a
    // request without a session.
    const auto headers = [this](const QString& who) {
        return who == u"ana"   ? TestServer::bearer(_ana)
               : who == u"rui" ? TestServer::bearer(_rui)
                               : TestServer::Headers{};
    };
    const QJsonObject first = key({5, 10, 15, 20, 25}, {3, 4}, QStringLiteral("2026-09-01T08:00:00.000"));
    QCOMPARE(_server->post(QStringLiteral("/api/keys/submit"), first, headers(firstBy))
                 .object()[QStringLiteral("duplicate")]
                 .toBool(),
             false);
    const QJsonObject again = key({5, 10, 15, 20, 25}, {3, 4}, againAt, againSource);
    QCOMPARE(_server->post(QStringLiteral("/api/keys/submit"), again, headers(againBy))
                 .object()[QStringLiteral("duplicate")]
                 .toBool(),
             duplicate);
    QCOMPARE(storedKeys(), rows);
    const QJsonArray anas = history(QStringLiteral("ana@example.pt"), _ana);
    // The expected total applies to ana only when she sent both keys or the second one. When rui
    // sends the second, the table has two rows and ana's history keeps one.
    QCOMPARE(anas.size(), againBy == u"ana" ? rows : 1);
    // The history runs from newest to oldest, so last() is the key created first. In the "cloud"
    // row it is also the only one, and its source must not have been overwritten by the second
    // submission.
    QCOMPARE(anas.last()[QStringLiteral("source")].toString(), QStringLiteral("local")); // the first origin stays
}

void TestKeyRoutes::badSubmissionsStoreNothing_data()
{
    QTest::addColumn<QByteArray>("body");

    // The valid remainder shared by most rows, so that the numbers or stars in front are what
    // differs. It starts with a member name, hence each beginning ends in a comma. Rows that test
    // the source, the time or the device write out the whole body instead.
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
    // The limit applies to the pair and not to each count alone: 11 numbers are accepted with 2
    // stars and 12 stars with 5 numbers, but not together. The next row is one star above the 5
    // allowed with 8 numbers.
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
    // This is exactly 72 hours after the server's starting clock, and the "Z" leaves no doubt
    // about the zone that could excuse it.
    QTest::newRow("three days ahead, with a zone") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","generated_at":"2026-09-04T10:00:00.000Z"})");
    QTest::newRow("device id a number") << QByteArray(
        R"({"numbers":[1,2,3,4,5],"stars":[1,2],"source":"local","device_id":7,)"
        R"("generated_at":"2026-09-01T08:00:00.000"})");
}

// Sends the bytes as they are with a live token, so the body and not the session is the reason for
// the refusal. The count covers all owners, which excludes a row stored without attribution.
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
    // Only the first element names std::pair; it fixes the element type and the other braces are
    // converted to it. A new pair must be the upper limit for its count of numbers to keep the
    // meaning of the test.
    for (const auto& [numbers, stars] : {std::pair{5, 12}, {6, 12}, {7, 9}, {8, 5}, {9, 4}, {10, 3}, {11, 2}})
        QTest::addRow("%d numbers, %d stars", numbers, stars) << numbers << stars;
}

// The largest bet the table allows for each count of numbers.
void TestKeyRoutes::multipleBetsWithinTheGamesLimitsAreKept()
{
    QFETCH(int, numbers);
    QFETCH(int, stars);
    QJsonArray n, s;
    // Multiples of 4 stay distinct, ascending and within the limit of 50: the largest case, 11
    // numbers, ends at 44.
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
    // Kept to restore the zone at the end, since the environment is shared by the whole process
    // and later tests run in it.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Lisbon");
    // The C library reads TZ again when tzset() is called, so each change of the variable is
    // followed by one.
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
    // In Lisbon the clock goes from 01:00 to 02:00 that night, so 02:10 is 01:10 UTC. Converting
    // 01:30 with the winter offset would give 01:30 UTC and place it above 02:10. The expected
    // order 02:10, 01:30, 00:50 holds only when the written fields are compared.
    QCOMPARE(created, (QStringList{moments[1], moments[0], moments[2]})); // by wall-clock fields, newest first
    // A null value means that TZ was not set at all, which is different from being set to an empty
    // text, so the variable is removed and not written back empty.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

void TestKeyRoutes::favoriteFingerprintsReplaceTheDevicesSet()
{
    // No token is sent, so the set is filed under the device. The device is a QJsonValue so that a
    // null can be passed as well as a text.
    const auto sync = [this](const QJsonArray& hashes, const QJsonValue& device) {
        return _server->post(QStringLiteral("/api/keys/favorites/sync"),
                             {{QStringLiteral("hashes"), hashes}, {QStringLiteral("device_id"), device}});
    };
    const TestReply first =
        sync({QStringLiteral("3-17-22-40-45_2-9"), QStringLiteral("1-2-3-4-5_1-12"), QStringLiteral("5-4-3-2-1_1-2"),
              QStringLiteral("1-2-3-4-5_2-13"), QStringLiteral("not a key")},
             QStringLiteral("device-1"));
    QCOMPARE(first.status, 200);
    // The first two entries are accepted. The third is not in ascending order, the fourth has star
    // 13 and the last is no key at all, so 3 of 5 are rejected without failing the request.
    QCOMPARE(first.object()[QStringLiteral("synced")].toInt(), 2);
    QCOMPARE(first.object()[QStringLiteral("rejected")].toInt(), 3);

    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QStringLiteral("device-1"))
                 .object()[QStringLiteral("synced")]
                 .toInt(),
             1);
    // Two fingerprints were stored before and one was sent now. A single remaining row shows that
    // the new set replaced the old one and was not added to it.
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:device-1'"), 1);
    // With neither a session nor a device there is no owner to file the set under, hence 422. An
    // empty list, in contrast, is a valid request that clears the set.
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QJsonValue::Null).status, 422);
    QCOMPARE(sync({}, QStringLiteral("device-1")).status, 200);
    QCOMPARE(
        _server
            ->postRaw(QStringLiteral("/api/keys/favorites/sync"), R"({"hashes":"3-17-22-40-45_2-9","device_id":"d"})")
            .status,
        422);
}

void TestKeyRoutes::eachFingerprintIsJudgedOnItsOwn_data()
{
    // The column holds a QJsonValue so that the last row can send a number where a text is
    // expected.
    QTest::addColumn<QJsonValue>("fingerprint");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("5+2") << QJsonValue(QStringLiteral("3-17-22-40-45_2-9")) << true;
    QTest::newRow("7+2 multiple bet") << QJsonValue(QStringLiteral("3-8-17-22-31-40-45_2-9")) << true;
    QTest::newRow("6+12") << QJsonValue(QStringLiteral("1-2-3-4-5-6_1-2-3-4-5-6-7-8-9-10-11-12")) << true;
    QTest::newRow("11+2") << QJsonValue(QStringLiteral("1-5-10-15-20-25-30-35-40-45-50_11-12")) << true;
    QTest::newRow("11+3: more stars than allowed")
        << QJsonValue(QStringLiteral("1-5-10-15-20-25-30-35-40-45-50_1-11-12")) << false;
    QTest::newRow("12 numbers") << QJsonValue(QStringLiteral("1-2-3-4-5-6-7-8-9-10-11-12_1-2")) << false;
    QTest::newRow("4 numbers") << QJsonValue(QStringLiteral("1-2-3-4_1-2")) << false;
    QTest::newRow("unsorted") << QJsonValue(QStringLiteral("5-4-3-2-1_1-2")) << false;
    QTest::newRow("star 13") << QJsonValue(QStringLiteral("1-2-3-4-5_2-13")) << false;
    // A fingerprint has one accepted spelling: "01" and "+1" are refused although they would read
    // as 1, otherwise the same key could be stored under several texts.
    QTest::newRow("leading zero") << QJsonValue(QStringLiteral("01-2-3-4-5_1-2")) << false;
    QTest::newRow("sign") << QJsonValue(QStringLiteral("+1-2-3-4-5_1-2")) << false;
    QTest::newRow("over-long") << QJsonValue(QStringLiteral("1-2-3-4-5_1-2") + QString(500, QLatin1Char('9'))) << false;
    QTest::newRow("not a text") << QJsonValue(12) << false;
}

// Each fingerprint travels with one that is known to be valid. The total is 2 in both outcomes, 2
// and 0 or 1 and 1, so a bad entry must be counted as rejected without taking its neighbour with
// it.
void TestKeyRoutes::eachFingerprintIsJudgedOnItsOwn()
{
    QFETCH(QJsonValue, fingerprint);
    QFETCH(bool, accepted);
    const TestReply reply =
        _server->post(QStringLiteral("/api/keys/favorites/sync"),
                      {{QStringLiteral("hashes"), QJsonArray{QStringLiteral("3-17-22-40-45_2-9"), fingerprint}},
                       {QStringLiteral("device_id"), QStringLiteral("device-2")}});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object()[QStringLiteral("synced")].toInt(), accepted ? 2 : 1);
    QCOMPARE(reply.object()[QStringLiteral("rejected")].toInt(), accepted ? 0 : 1);
}

void TestKeyRoutes::favoritesSyncedWithASessionBelongToTheAccount()
{
    const auto sync = [this](const QStringList& hashes, const QString& device, const QString& token) {
        return _server->post(
            QStringLiteral("/api/keys/favorites/sync"),
            {{QStringLiteral("hashes"), QJsonArray::fromStringList(hashes)}, {QStringLiteral("device_id"), device}},
            token.isEmpty() ? TestServer::Headers{} : TestServer::bearer(token));
    };
    // The temporary byte array lives until the end of the full expression, so the pointer from
    // constData() stays valid during the call to scalar().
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
    // Both requests named device-1, yet the one with a token went to "user:" plus ana's id and
    // left the device's earlier fingerprint alone.
    QCOMPARE(count(account), 2);
    QCOMPARE(count(QStringLiteral("device:device-1")), 1);

    // The device identifier alone reaches the device's own set only.
    QCOMPARE(sync({}, QStringLiteral("device-1"), {}).status, 200);
    QCOMPARE(count(QStringLiteral("device:device-1")), 0);
    QCOMPARE(count(account), 2);
    // The account's set is the same from any of its devices.
    QCOMPARE(sync({QStringLiteral("3-17-22-40-45_2-9")}, QStringLiteral("device-2"), _ana).status, 200);
    QCOMPARE(count(account), 1);
    // Rui sends the same fingerprint from the same device as ana just did. Her count must stay at
    // 1, so neither the shared device nor the equal text makes one account replace the other's
    // row.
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
        // Back to the tables of the first schema (plain types both engines read alike).
        db.exec("DROP TABLE limit_events");
        db.exec("DROP TABLE email_changes");
        db.exec("DROP TABLE sign_in_clients");
        db.exec("DROP TABLE support_messages");
        db.exec("CREATE TABLE support_messages (id BIGINT PRIMARY KEY, topic TEXT NOT NULL, subject TEXT NOT NULL, "
                "message TEXT NOT NULL, user_email TEXT, user_name TEXT, device_id TEXT, received_at TEXT NOT NULL)");
        db.exec("DROP TABLE devices");
        db.exec("CREATE TABLE devices (device_id TEXT PRIMARY KEY, email TEXT NOT NULL, platform TEXT NOT NULL, "
                "first_seen TEXT NOT NULL, last_seen TEXT NOT NULL, beats BIGINT NOT NULL)");
        db.exec("ALTER TABLE users DROP COLUMN confirmed_us");
        db.exec("DROP INDEX favorite_hashes_by_client");
        db.exec("DROP INDEX favorite_hashes_by_age");
        db.exec("ALTER TABLE favorite_hashes DROP COLUMN client");
        db.exec("DROP TABLE draw_prizes");
        db.exec("DROP TABLE draw_outcomes");
        db.setSchemaVersion(1);
        auto insert = db.prepare("INSERT INTO favorite_hashes (owner, user_id, hash, updated_us) VALUES (?, ?, ?, ?)");
        const std::int64_t now = _server->clock().nowMicros();
        insert.bind(1, QStringLiteral("device:device-1")).bind(2, std::int64_t{ana}).bind(3, QStringLiteral("h1"));
        insert.bind(4, now).run();
        insert.reset();
        insert.bind(1, QStringLiteral("device:device-2")).bindNull(2).bind(3, QStringLiteral("h2")).bind(4, now);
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

// One address can keep fingerprints for a bounded number of devices; the
// devices it has already keep theirs up to date, and other addresses are not
// held back.
void TestKeyRoutes::devicesWithoutSessionArePerClientCapped()
{
    const auto sync = [this](const QString& device, const char* source = "127.0.0.7") {
        return _server->post(QStringLiteral("/api/keys/favorites/sync"),
                             {{QStringLiteral("hashes"), QJsonArray{QStringLiteral("1-2-3-4-5_1-2")}},
                              {QStringLiteral("device_id"), device}},
                             TestServer::from(source));
    };
    for (int i = 0; i < server::KeyStore::kMaxDevicesPerClient; ++i)
        QCOMPARE(sync(QStringLiteral("device-%1").arg(i)).status, 200);
    const TestReply refused = sync(QStringLiteral("one device too many"));
    QCOMPARE(refused.status, 429);
    QCOMPARE(refused.header("retry-after").toLongLong(), server::KeyStore::kAnonymousLifetimeUs / 1000000);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:one device too many'"), 0);
    QCOMPARE(sync(QStringLiteral("device-0")).status, 200);
    QCOMPARE(sync(QStringLiteral("one device too many"), "127.0.0.8").status, 200);
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/keys/favorites/sync"),
                        {{QStringLiteral("hashes"), QJsonArray{QStringLiteral("1-2-3-4-5_1-2")}},
                         {QStringLiteral("device_id"), "another"}},
                        TestServer::bearer(_ana))
                 .status,
             200); // with a session the set is the account's, whatever the address
}

// Fingerprints sent without a session are forgotten once their device has
// been silent for half a year; an account's are kept.
void TestKeyRoutes::fingerprintsWithoutSessionExpire()
{
    const auto sync = [this](const QString& device, const QString& token = {}) {
        return _server->post(QStringLiteral("/api/keys/favorites/sync"),
                             {{QStringLiteral("hashes"), QJsonArray{QStringLiteral("1-2-3-4-5_1-2")}},
                              {QStringLiteral("device_id"), device}},
                             token.isEmpty() ? TestServer::Headers{} : TestServer::bearer(token));
    };
    QCOMPARE(sync(QStringLiteral("silent")).status, 200);
    QCOMPARE(sync(QStringLiteral("ana's"), _ana).status, 200);
    _server->clock().advance(std::chrono::hours(24 * 179));
    QCOMPARE(sync(QStringLiteral("active")).status, 200);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:silent'"), 1);
    _server->clock().advance(std::chrono::hours(24 * 2));
    QCOMPARE(sync(QStringLiteral("active")).status, 200);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:silent'"), 0);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE owner = 'device:active'"), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE user_id IS NOT NULL"), 1);
}

// Runs the class with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestKeyRoutes)
#include "tst_key_routes.moc"
