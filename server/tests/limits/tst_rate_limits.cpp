#include "test_server.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// One value for all eight limits, so whichever of them a route counts against, two requests pass
// and the third is refused.
QJsonObject limitsOfTwo()
{
    QJsonObject limits;
    for (const char* name :
         {"registrations_per_client", "registrations_per_address", "code_emails_per_client", "code_emails_per_address",
          "sign_ins_per_client", "support_messages_per_client", "anonymous_keys_per_client", "heartbeats_per_client"})
        limits.insert(QLatin1String(name), 2);
    return {{"rate_limits", limits}};
}

QJsonObject emailBody(const QString& email)
{
    // Holds the fields of several account routes at once, because the same body is posted
    // unchanged to register, magic-link, login and verify-code.
    return {{"email", email}, {"password", "long enough"}, {"lang", "pt"}, {"code", "123456"}};
}

// The argument must differ from 12, 23, 34 and 45, or the key would repeat a number. The callers
// pass 1 to 7, which also makes each submitted key a different one.
QJsonObject keyBody(int first)
{
    return {{"numbers", QJsonArray{first, 12, 23, 34, 45}},
            {"stars", QJsonArray{1, 2}},
            {"source", "local"},
            {"device_id", "device-1"},
            {"generated_at", "2026-09-01T08:00:00.000"}};
}

QJsonObject supportBody()
{
    return {{"topic", "general"}, {"subject", "Olá"}, {"message", "Uma pergunta."}};
}

QJsonObject heartbeatBody()
{
    return {{"email", ""}, {"device_id", "device-1"}, {"platform", "windows"}};
}

} // namespace

// Every unauthenticated write is limited per client (and per e-mail address
// where it names one); the limits are settings, and refusals say when to retry.
class TestRateLimits : public QObject {
    Q_OBJECT

private slots:
    void unauthenticatedWritesAreLimited_data();
    void unauthenticatedWritesAreLimited();
    void signedInKeySubmissionsAreNotCountedAsAnonymous();
    void forwardedForCountsOnlyFromTrustedProxies_data();
    void forwardedForCountsOnlyFromTrustedProxies();
    void defaultsAreWrittenAndBadLimitsStopTheStart_data();
    void defaultsAreWrittenAndBadLimitsStopTheStart();
};

void TestRateLimits::unauthenticatedWritesAreLimited_data()
{
    QTest::addColumn<QString>("path");
    // Five requests: two within the limit, one over it, one from another
    // client, one an hour later. With perAddress the first two come from a
    // third client, so that only the limit per e-mail address can refuse.
    QTest::addColumn<QList<QJsonObject>>("bodies");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("perAddress");

    // The first two lists differ only in the address: five different ones leave each address at
    // one request, so only the client limit can refuse, while the repeated one reaches the limit
    // per address.
    QList<QJsonObject> addresses, sameAddress, keys, support, beats;
    for (int i = 0; i < 5; ++i) {
        addresses << emailBody(QStringLiteral("user%1@example.pt").arg(i));
        sameAddress << emailBody(QStringLiteral("ana@example.pt"));
        keys << keyBody(i + 1);
        support << supportBody();
        beats << heartbeatBody();
    }
    // The third request is the only one over the limit: the fourth comes from a client with no
    // requests yet, the fifth after the window has passed.
    const QList<int> served{200, 200, 429, 200, 200};
    QTest::newRow("registration per client") << QStringLiteral("/api/auth/register") << addresses << served << false;
    // The first request creates the account and the second meets it, hence 409, but still counts.
    // The third and fourth are refused although their clients are new, and an hour later the
    // answer is 409 again, not 429.
    QTest::newRow("registration per address")
        << QStringLiteral("/api/auth/register") << sameAddress << QList{200, 409, 429, 429, 409} << true;
    QTest::newRow("code e-mails per client") << QStringLiteral("/api/auth/magic-link") << addresses << served << false;
    QTest::newRow("code e-mails per address")
        << QStringLiteral("/api/auth/magic-link") << sameAddress << QList{200, 200, 429, 429, 200} << true;
    // No account exists on the fresh server, so each attempt that gets through fails with 401. The
    // 429 in third place shows that failed sign-ins count too.
    QTest::newRow("password sign-ins per client")
        << QStringLiteral("/api/auth/login") << addresses << QList{401, 401, 429, 401, 401} << false;
    QTest::newRow("code sign-ins per client")
        << QStringLiteral("/api/auth/verify-code") << addresses << QList{401, 401, 429, 401, 401} << false;
    QTest::newRow("support messages") << QStringLiteral("/api/support/send") << support << served << false;
    QTest::newRow("anonymous keys") << QStringLiteral("/api/keys/submit") << keys << served << false;
    QTest::newRow("heartbeats") << QStringLiteral("/api/heartbeat") << beats << served << false;
}

void TestRateLimits::unauthenticatedWritesAreLimited()
{
    QFETCH(QString, path);
    QFETCH(QList<QJsonObject>, bodies);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, perAddress);
    TestServer server(limitsOfTwo());
    // Folds the stored data into one number, so that a single comparison shows whether a request
    // wrote anything. Heartbeats are summed rather than counted by row, because the five bodies
    // name the same device.
    const auto written = [&server] {
        return server.scalar("SELECT (SELECT count(*) FROM users) + (SELECT count(*) FROM submitted_keys) + "
                             "(SELECT count(*) FROM support_messages) + (SELECT coalesce(sum(beats), 0) FROM devices)");
    };
    const qsizetype mailsBefore = server.outboxMessages().size();

    // With perAddress these two come from another client than the third request, which leaves the
    // default client's own count at zero and the address as the only ground for a refusal.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(
            server.post(path, bodies[i], perAddress ? TestServer::from("127.0.0.2") : TestServer::Headers{}).status,
            statuses[i]);
    // Both baselines are taken after the served requests and before the refused one, so any
    // difference later is the refused request's doing.
    const int writes = written();
    const qsizetype mails = server.outboxMessages().size();
    const TestReply refused = server.post(path, bodies[2]);
    QCOMPARE(refused.status, statuses[2]);
    QVERIFY(!refused.detail().isEmpty());
    // The full hour is exact because the test clock moves only when advanced: the first request is
    // still zero seconds old here.
    QCOMPARE(refused.header("retry-after"), QByteArray("3600")); // when the first request leaves the hour's window
    QCOMPARE(written(), writes);                                 // nothing of the refused request was done
    QCOMPARE(server.outboxMessages().size(), mails);
    // An upper bound of one mail per served request, since the rows share this check and not every
    // route has to send one.
    QVERIFY(mails - mailsBefore <= 2);

    QCOMPARE(server.post(path, bodies[3], TestServer::from("127.0.0.3")).status, statuses[3]);
    // Exactly one hour, the edge of the window: requests made at second 0 must no longer count at
    // second 3600, or the last status would be 429.
    server.clock().advance(1h);
    QCOMPARE(server.post(path, bodies[4]).status, statuses[4]);
}

// Keys sent with a session count against the account, from any address,
// and not against the anonymous limit of the client.
void TestRateLimits::signedInKeySubmissionsAreNotCountedAsAnonymous()
{
    QJsonObject config = limitsOfTwo();
    QJsonObject limits = config[QStringLiteral("rate_limits")].toObject();
    limits.insert(QStringLiteral("keys_per_account"), 4);
    config.insert(QStringLiteral("rate_limits"), limits);
    TestServer server(config);
    const QString token = server.registerUser(QStringLiteral("ana@example.pt"));
    const QString other = server.registerUser(QStringLiteral("rui@example.pt"));
    for (int i = 1; i <= 4; ++i) {
        TestServer::Headers headers = TestServer::bearer(token);
        headers.merge(TestServer::from(i % 2 ? "127.0.0.2" : "127.0.0.3"));
        QCOMPARE(server.post(QStringLiteral("/api/keys/submit"), keyBody(i), headers).status, 200);
    }
    const TestReply over = server.post(QStringLiteral("/api/keys/submit"), keyBody(5), TestServer::bearer(token));
    QCOMPARE(over.status, 429);
    QVERIFY(over.header("retry-after").toInt() > 0);
    QCOMPARE(server.post(QStringLiteral("/api/keys/submit"), keyBody(5), TestServer::bearer(other)).status, 200);
    QCOMPARE(server.post(QStringLiteral("/api/keys/submit"), keyBody(5)).status, 200);
    QCOMPARE(server.post(QStringLiteral("/api/keys/submit"), keyBody(6)).status, 200);
    QCOMPARE(server.post(QStringLiteral("/api/keys/submit"), keyBody(7)).status, 429);
}

void TestRateLimits::forwardedForCountsOnlyFromTrustedProxies_data()
{
    // Three heartbeats under a limit of two per client, each with its X-Forwarded-For.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("forwardedFor");
    QTest::addColumn<QList<int>>("statuses");
    QTest::newRow("proxy, one client") << "127.0.0.2" << QStringList{"203.0.113.7", "203.0.113.7", "203.0.113.7"}
                                       << QList<int>{200, 200, 429};
    QTest::newRow("proxy, three clients")
        << "127.0.0.2" << QStringList{"203.0.113.7", "203.0.113.8", "2001:db8::1"} << QList<int>{200, 200, 200};
    QTest::newRow("proxy, forged left entries")
        << "127.0.0.2" << QStringList{"198.51.100.1, 203.0.113.7", "198.51.100.2, 203.0.113.7", "203.0.113.7"}
        << QList<int>{200, 200, 429};
    QTest::newRow("proxy behind proxy") << "127.0.0.2"
                                        << QStringList{"203.0.113.7, 127.0.0.4", "203.0.113.8, 127.0.0.4",
                                                       "203.0.113.9, 127.0.0.4"}
                                        << QList<int>{200, 200, 200};
    QTest::newRow("proxy, unreadable header: the proxy counts")
        << "127.0.0.2" << QStringList{"unknown", "", "not an address"} << QList<int>{200, 200, 429};
    QTest::newRow("not a proxy: header ignored")
        << "127.0.0.3" << QStringList{"203.0.113.7", "203.0.113.8", "203.0.113.9"} << QList<int>{200, 200, 429};
}

void TestRateLimits::forwardedForCountsOnlyFromTrustedProxies()
{
    QFETCH(QString, source);
    QFETCH(QStringList, forwardedFor);
    QFETCH(QList<int>, statuses);
    TestServer server(limitsOfTwo(), [](server::QuintaraService::Settings& settings) {
        settings.http.trustedProxies = {"127.0.0.2", "127.0.0.4"};
    });
    for (qsizetype i = 0; i < forwardedFor.size(); ++i) {
        TestServer::Headers headers = TestServer::from(source.toLatin1().constData());
        headers.emplace("X-Forwarded-For", forwardedFor[i].toStdString());
        QCOMPARE(server.post(QStringLiteral("/api/heartbeat"), heartbeatBody(), headers).status, statuses[i]);
    }
}

void TestRateLimits::defaultsAreWrittenAndBadLimitsStopTheStart_data()
{
    QTest::addColumn<QJsonValue>("limits");
    QTest::addColumn<QString>("error"); // empty: the service starts

    // Undefined stands for no configuration file at all, which the test tells apart from a file
    // with a wrong value.
    QTest::newRow("absent: the defaults") << QJsonValue(QJsonValue::Undefined) << QString();
    QTest::newRow("one changed") << QJsonValue(QJsonObject{{"heartbeats_per_client", 50}}) << QString();
    QTest::newRow("zero") << QJsonValue(QJsonObject{{"heartbeats_per_client", 0}})
                          << QStringLiteral("rate_limits.heartbeats_per_client must be an integer from 1");
    // The expected text is looked for inside the reported one, so it may be just the beginning of
    // the message, as here.
    QTest::newRow("fraction") << QJsonValue(QJsonObject{{"support_messages_per_client", 2.5}})
                              << QStringLiteral("rate_limits.support_messages_per_client must be an integer");
    QTest::newRow("unknown name") << QJsonValue(QJsonObject{{"emails_per_day", 5}})
                                  << QStringLiteral("rate_limits.emails_per_day is not a known limit");
    QTest::newRow("not an object") << QJsonValue(5) << QStringLiteral("rate_limits must be an object");
}

void TestRateLimits::defaultsAreWrittenAndBadLimitsStopTheStart()
{
    QFETCH(QJsonValue, limits);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("quintara-server.json"));
    // The file has to be in place before the service is created, because that is when the limits
    // are read and checked.
    if (!limits.isUndefined()) {
        QFile file(configPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{"rate_limits", limits}}).toJson());
    }
    server::QuintaraService::Settings settings;
    settings.dataDir = dir.path();
    settings.seedDir = QStringLiteral(QUINTARA_SERVER_SEED_DIR);
    settings.refreshSeconds = 0;
    settings.precomputeEngines = false;
    settings.fastPasswordHashing = true;
    QString why;
    const auto service = server::QuintaraService::create(settings, &why);
    // Creation must fail exactly when the row names an error; a null service without one, or a
    // running service with one, both end the test.
    QCOMPARE(service == nullptr, !error.isEmpty());
    QVERIFY2(why.contains(error), qPrintable(why));
    // Only the row without a file looks at what creation wrote. It samples two of the defaults, so
    // a change to either has to be made here as well.
    if (limits.isUndefined()) {
        QFile file(configPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject written = QJsonDocument::fromJson(file.readAll()).object()["rate_limits"].toObject();
        QCOMPARE(written["heartbeats_per_client"].toInt(), 1200);
        QCOMPARE(written["code_emails_per_address"].toInt(), 5);
    }
}

QTEST_GUILESS_MAIN(TestRateLimits)
#include "tst_rate_limits.moc"
