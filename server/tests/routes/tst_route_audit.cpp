#include "storage/database.h"
#include "test_server.h"

#include <QTest>

#include <set>

namespace {

// What a request without a session may do to the stored data on each route.
enum class Access {
    Reads,   // nothing is stored
    Session, // 401 without a session token, nothing stored
    Limited, // stores, within a per-client limit of rate_limits
};

struct Audited {
    const char* method;
    const char* pattern; // as installed
    const char* target;  // a request the route answers
    QJsonObject body;
    Access access;
    const char* limit = nullptr; // the member of rate_limits, for Limited
};

const QJsonArray kNumbers{3, 17, 22, 40, 45};
const QJsonArray kStars{2, 12};

// Every route of the service. A route missing here fails the audit: decide
// whether it stores anything for a caller without a session, and if so under
// which limit.
const std::vector<Audited>& audit()
{
    static const std::vector<Audited> routes = {
        {"GET", "/health", "/health", {}, Access::Reads},
        {"GET", "/json", "/json?fields=countryCode", {}, Access::Reads},
        {"GET", "/public/draws/latest", "/public/draws/latest", {}, Access::Reads},
        {"GET", "/public/draws/resultados", "/public/draws/resultados?limit=5", {}, Access::Reads},
        {"GET", "/public/draws/next-jackpot", "/public/draws/next-jackpot", {}, Access::Reads},
        {"GET", "/public/draws/prizes", "/public/draws/prizes?date=2026-08-21", {}, Access::Reads},
        {"GET", "/public/draws/check", "/public/draws/check?numbers=3,17,22,40,45&stars=2,12", {}, Access::Reads},
        {"GET", "/public/draws/statistics", "/public/draws/statistics", {}, Access::Reads},
        {"GET", "/public/draws/ai/randomness-test", "/public/draws/ai/randomness-test", {}, Access::Reads},
        {"GET", "/public/draws/ai/engines", "/public/draws/ai/engines", {}, Access::Reads},
        {"GET", "/public/draws/ai/best", "/public/draws/ai/best", {}, Access::Reads},
        {"GET", "/public/draws/ai/scientific-comparison", "/public/draws/ai/scientific-comparison", {}, Access::Reads},
        {"GET", "/public/draws/ai/battle/draws", "/public/draws/ai/battle/draws?limit=5", {}, Access::Reads},
        {"GET", "/public/draws/ai/battle/([^/]+)", "/public/draws/ai/battle/2026-08-21", {}, Access::Reads},
        {"POST",
         "/public/draws/ai/explain",
         "/public/draws/ai/explain",
         {{"numbers", kNumbers}, {"stars", kStars}},
         Access::Reads},
        {"POST", "/predict/next", "/predict/next", {{"bet_type", "simples"}}, Access::Reads},
        {"GET", "/public/m1lhao/latest", "/public/m1lhao/latest?country=PT", {}, Access::Reads},
        {"GET", "/public/m1lhao/resultados", "/public/m1lhao/resultados?limit=5&country=PT", {}, Access::Reads},
        {"GET", "/public/m1lhao/search", "/public/m1lhao/search?code=ABC12345", {}, Access::Reads},
        {"POST",
         "/api/auth/register",
         "/api/auth/register",
         {{"email", "ana@example.pt"}, {"password", "correct horse"}},
         Access::Limited,
         "registrations_per_client"},
        {"POST",
         "/api/auth/login",
         "/api/auth/login",
         {{"email", "ana@example.pt"}, {"password", "wrong horse"}},
         Access::Limited,
         "sign_ins_per_client"},
        {"POST",
         "/api/auth/magic-link",
         "/api/auth/magic-link",
         {{"email", "ana@example.pt"}, {"lang", "pt"}},
         Access::Limited,
         "code_emails_per_client"},
        {"POST",
         "/api/auth/verify-code",
         "/api/auth/verify-code",
         {{"email", "ana@example.pt"}, {"code", "123456"}},
         Access::Limited,
         "sign_ins_per_client"},
        {"GET", "/api/auth/verify", "/api/auth/verify", {}, Access::Session},
        {"POST", "/api/auth/logout", "/api/auth/logout", {}, Access::Session},
        {"POST", "/api/auth/profile", "/api/auth/profile", {{"first_name", "Ana"}}, Access::Session},
        {"POST", "/api/auth/email/change", "/api/auth/email/change", {{"new_email", "b@example.pt"}}, Access::Session},
        {"POST",
         "/api/auth/email/confirm",
         "/api/auth/email/confirm",
         {{"new_email", "b@example.pt"}, {"code", "123456"}},
         Access::Session},
        {"POST", "/api/auth/password", "/api/auth/password", {{"new_password", "another horse"}}, Access::Session},
        {"GET", "/api/auth/account/export", "/api/auth/account/export", {}, Access::Session},
        {"POST", "/api/auth/account/delete", "/api/auth/account/delete", {{"confirm", true}}, Access::Session},
        {"POST",
         "/api/keys/submit",
         "/api/keys/submit",
         {{"numbers", kNumbers},
          {"stars", kStars},
          {"source", "local"},
          {"device_id", "device-1"},
          {"generated_at", "2026-09-01T08:00:00.000"}},
         Access::Limited,
         "anonymous_keys_per_client"},
        {"GET", "/api/keys/history", "/api/keys/history?email=ana%40example.pt", {}, Access::Session},
        {"POST",
         "/api/keys/favorites/sync",
         "/api/keys/favorites/sync",
         {{"hashes", QJsonArray{"3-17-22-40-45_2-12"}}, {"device_id", "device-1"}},
         Access::Limited,
         "favorite_syncs_per_client"},
        {"POST",
         "/api/heartbeat",
         "/api/heartbeat",
         {{"email", ""}, {"device_id", "device-1"}, {"platform", "windows"}},
         Access::Limited,
         "heartbeats_per_client"},
        {"POST",
         "/api/support/send",
         "/api/support/send",
         {{"topic", "general"}, {"subject", "Olá"}, {"message", "Uma pergunta."}},
         Access::Limited,
         "support_messages_per_client"},
    };
    return routes;
}

// Rows kept for users and clients: every table but the limit counters and
// the database's own facts.
int storedRows(server::QuintaraService& service)
{
    auto& db = service.database();
    auto guard = db.lock();
    QStringList tables;
    auto names = db.prepare(db.engine() == server::Database::Engine::Postgres
                                ? "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()"
                                : "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (names.step())
        tables << names.text(0);
    int rows = 0;
    for (const QString& table : tables) {
        if (table == QLatin1String("limit_events") || table == QLatin1String("meta"))
            continue;
        // The names come from the database's own catalogue.
        const std::string sql = "SELECT count(*) FROM " + table.toStdString();
        auto count = db.prepare(sql.c_str());
        rows += count.step() ? count.integer(0) : 0;
    }
    return rows;
}

TestReply send(const TestServer& server, const Audited& route, const char* source)
{
    const QString target = QString::fromLatin1(route.target);
    return QByteArray(route.method) == "GET" ? server.get(target, TestServer::from(source))
                                             : server.post(target, route.body, TestServer::from(source));
}

} // namespace

// No route lets a caller without a session fill the disk: each one either
// stores nothing, needs a session, or stores within a per-client limit.
class TestRouteAudit : public QObject {
    Q_OBJECT

private slots:
    void everyRouteIsAudited();
    void unauthenticatedWritesAreLimited();
};

void TestRouteAudit::everyRouteIsAudited()
{
    TestServer server;
    std::set<std::pair<std::string, std::string>> audited;
    for (const Audited& route : audit())
        audited.emplace(route.method, route.pattern);
    for (const auto& [method, pattern] : server.service().routes())
        QVERIFY2(audited.count({method, pattern}) == 1,
                 qPrintable(QStringLiteral("%1 %2 is not in the route audit: say whether a caller without a "
                                           "session can store anything through it, and under which limit")
                                .arg(QString::fromStdString(method), QString::fromStdString(pattern))));
    QCOMPARE(audited.size(), server.service().routes().size()); // nothing audited that is not there
}

void TestRouteAudit::unauthenticatedWritesAreLimited()
{
    // Every limit at one request an hour: the second request of a client is over it.
    QJsonObject limits;
    for (const Audited& route : audit())
        if (route.limit)
            limits.insert(QLatin1String(route.limit), 1);
    TestServer server({{"rate_limits", limits}});
    server.buildEngineBacktest();

    int client = 1;
    for (const Audited& route : audit()) {
        const QByteArray source = "127.0.0." + QByteArray::number(++client);
        const QString name = QStringLiteral("%1 %2").arg(QLatin1String(route.method), QLatin1String(route.pattern));
        const int before = storedRows(server.service());
        const TestReply first = send(server, route, source.constData());
        QVERIFY2(first.status != 0 && first.status < 500, qPrintable(name + QStringLiteral(": ") + first.body));
        switch (route.access) {
        case Access::Reads:
            QVERIFY2(storedRows(server.service()) == before, qPrintable(name + QStringLiteral(" stored rows")));
            break;
        case Access::Session:
            QVERIFY2(first.status == 401, qPrintable(name + QStringLiteral(": ") + first.body));
            QVERIFY2(storedRows(server.service()) == before, qPrintable(name + QStringLiteral(" stored rows")));
            break;
        case Access::Limited: {
            const int afterFirst = storedRows(server.service());
            const TestReply second = send(server, route, source.constData());
            QVERIFY2(second.status == 429, qPrintable(name + QStringLiteral(" is not limited: ") + second.body));
            QVERIFY2(second.header("retry-after").toInt() > 0, qPrintable(name));
            QVERIFY2(storedRows(server.service()) == afterFirst, qPrintable(name + QStringLiteral(" stored rows")));
            break;
        }
        }
    }
}

QTEST_GUILESS_MAIN(TestRouteAudit)
#include "tst_route_audit.moc"
