#include "accounts/account_service.h"
#include "storage/database.h"
#include "test_server.h"

#include <QDir>
#include <QTcpSocket>
#include <QTest>

#include <future>
#include <map>

using namespace std::chrono_literals;

namespace {

// Must equal the password registerUser() gives its accounts, or the sign-in tests below would get
// 401.
const QString kPassword = QStringLiteral("correct horse");
// The one answer to every failed code sign-in.
const QString kInvalidCode = QStringLiteral("Código inválido ou expirado.");

QJsonObject credentials(const QString& email, const QString& password)
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
}

QJsonObject codeBody(const QString& email, const QString& code)
{
    return {{QStringLiteral("email"), email}, {QStringLiteral("code"), code}};
}

// Gives a code sure to differ from the right one: 000000, or 000001 when the right code is 000000
// itself. A single fixed guess could now and then be right.
QString wrongCode(const QString& right)
{
    return right == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
}

} // namespace

// The account endpoints and their rules: passwords, codes by e-mail, sessions.
class TestAccountRoutes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no users,
    // codes or counters carry over from one row to the next.
    void init() { _server = std::make_unique<TestServer>(); }
    void cleanup() { _server.reset(); }

    void registrationSignsInAndTheSessionVerifies();
    void badRegistrationsChangeNothing_data();
    void badRegistrationsChangeNothing();
    void passwordSignIn_data();
    void passwordSignIn();
    void repeatedWrongPasswordsAreThrottled();
    void concurrentWrongPasswordsAreCheckedFiveTimesAtMost();
    void emailsWithControlCharactersAreRefused_data();
    void emailsWithControlCharactersAreRefused();
    void secretsAreStoredOnlyAsHashes();
    void codeSignInCreatesTheAccountOnce();
    void codeExpiresAfterTenMinutes();
    void sixthTryFailsEvenWithTheRightCode();
    void aNewCodeVoidsTheOldOne();
    void codeRequestsAreLimitedPerHour();
    void logoutRevokesTheToken();
    void bodylessPostsAreAnsweredAtOnce_data();
    void bodylessPostsAreAnsweredAtOnce();
    void sessionsEndAfterTheConfiguredDays();
    void aCodeSignInTakesAnAccountRegisteredByAStranger();
    void anUnconfirmedPasswordLastsADay();
    void strangersCannotLockTheOwnerOut();
    void aTakeOverDuringACheckedPasswordLeavesTheRegistrantNothing_data();
    void aTakeOverDuringACheckedPasswordLeavesTheRegistrantNothing();

private:
    // A session by code sign-in, and the answer that gave it.
    TestReply signInByCode(const QString& email) const
    {
        if (requestCode(email).status != 200)
            return {};
        return _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, _server->latestCodeFor(email)));
    }
    int userCount() const { return _server->scalar("SELECT count(*) FROM users"); }
    TestReply requestCode(const QString& email) const
    {
        return _server->post(QStringLiteral("/api/auth/magic-link"),
                             {{QStringLiteral("email"), email},
                              {QStringLiteral("lang"), QStringLiteral("pt")},
                              {QStringLiteral("platform"), QStringLiteral("desktop")}});
    }
    TestReply verifyToken(const QString& token) const
    {
        return _server->get(QStringLiteral("/api/auth/verify"), TestServer::bearer(token));
    }

    std::unique_ptr<TestServer> _server;
};

void TestAccountRoutes::registrationSignsInAndTheSessionVerifies()
{
    // Spaces around the address and capitals are part of the test: the reply must hold the trimmed
    // address in small letters.
    QJsonObject body = credentials(QStringLiteral("  Ana.Silva@Example.PT "), kPassword);
    body.insert(QStringLiteral("first_name"), QStringLiteral("Ana"));
    body.insert(QStringLiteral("last_name"), QJsonValue::Null);
    body.insert(QStringLiteral("phone"), QJsonValue::Null);
    body.insert(QStringLiteral("country_code"), QStringLiteral("+351"));
    const TestReply reply = _server->post(QStringLiteral("/api/auth/register"), body);

    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object()[QStringLiteral("success")].toBool(), true);
    const QString token = reply.object()[QStringLiteral("token")].toString();
    QCOMPARE(token.size(), 43);
    const QJsonObject user = reply.object()[QStringLiteral("user")].toObject();
    QCOMPARE(user[QStringLiteral("email")].toString(), QStringLiteral("ana.silva@example.pt"));
    QCOMPARE(user[QStringLiteral("first_name")].toString(), QStringLiteral("Ana"));
    // isNull() is false for an absent key, so last_name must be present in the reply as null.
    QVERIFY(user[QStringLiteral("last_name")].isNull());
    QCOMPARE(user[QStringLiteral("country_code")].toString(), QStringLiteral("+351"));
    QVERIFY(user[QStringLiteral("id")].isDouble());
    // An exact time can be expected because created_at comes from the test clock, which starts at
    // a fixed moment.
    QCOMPARE(user[QStringLiteral("created_at")].toString(), QStringLiteral("2026-09-01T10:00:00.000Z"));

    const TestReply verified = verifyToken(token);
    QCOMPARE(verified.status, 200);
    QCOMPARE(verified.object()[QStringLiteral("success")].toBool(), true);
    QCOMPARE(verified.object()[QStringLiteral("user")][QStringLiteral("id")], user[QStringLiteral("id")]);
}

// 422 stands for well-formed JSON with a field that breaks a rule, 400 for a body that is not a
// JSON object at all, and 409 for an address already in use.
void TestAccountRoutes::badRegistrationsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");

    QTest::newRow("e-mail taken, other case")
        << QByteArray(R"({"email":"TAKEN@example.pt","password":"long enough"})") << 409;
    QTest::newRow("short password") << QByteArray(R"({"email":"new@example.pt","password":"short"})") << 422;
    QTest::newRow("not an e-mail") << QByteArray(R"({"email":"new.example.pt","password":"long enough"})") << 422;
    QTest::newRow("password a number") << QByteArray(R"({"email":"new@example.pt","password":12345678})") << 422;
    QTest::newRow("name a list") << QByteArray(R"({"email":"new@example.pt","password":"long enough","first_name":[]})")
                                 << 422;
    QTest::newRow("malformed JSON") << QByteArray(R"({"email":"new@example.pt",)") << 400;
    QTest::newRow("array body") << QByteArray(R"(["new@example.pt"])") << 400;
    QTest::newRow("empty body") << QByteArray() << 400;
}

void TestAccountRoutes::badRegistrationsChangeNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // One account exists before the request, so a count of 1 afterwards proves that nothing was
    // added.
    _server->registerUser(QStringLiteral("taken@example.pt"));

    const TestReply reply = _server->postRaw(QStringLiteral("/api/auth/register"), body);

    QCOMPARE(reply.status, status);
    QVERIFY(!reply.detail().isEmpty());
    // The default true makes the check fail when the key is missing, instead of passing by
    // accident.
    QCOMPARE(reply.object()[QStringLiteral("success")].toBool(true), false);
    QCOMPARE(userCount(), 1);
}

void TestAccountRoutes::passwordSignIn_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");

    QTest::newRow("right") << QStringLiteral("rui@example.pt") << kPassword << 200;
    QTest::newRow("e-mail in capitals") << QStringLiteral("RUI@Example.pt") << kPassword << 200;
    // Differs from kPassword in the first letter's case only: unlike addresses, passwords are
    // compared with case.
    QTest::newRow("wrong password") << QStringLiteral("rui@example.pt") << QStringLiteral("Correct horse") << 401;
    // Unknown and malformed addresses get the same 401 and text as a wrong password, so a reply
    // does not tell which accounts exist.
    QTest::newRow("unknown e-mail") << QStringLiteral("ines@example.pt") << kPassword << 401;
    QTest::newRow("malformed e-mail") << QStringLiteral("rui") << kPassword << 401;
}

void TestAccountRoutes::passwordSignIn()
{
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(int, status);
    _server->registerUser(QStringLiteral("rui@example.pt"));

    const TestReply reply = _server->post(QStringLiteral("/api/auth/login"), credentials(email, password));

    QCOMPARE(reply.status, status);
    if (status == 200) {
        QCOMPARE(verifyToken(reply.object()[QStringLiteral("token")].toString()).status, 200);
        QCOMPARE(reply.object()[QStringLiteral("user")][QStringLiteral("email")].toString(),
                 QStringLiteral("rui@example.pt"));
    } else {
        QCOMPARE(reply.detail(), QStringLiteral("Email ou password incorretos"));
    }
}

// Five wrong guesses get 401 each; the sixth request is refused with 429 although its password is
// right. Advancing the clock by 15 minutes lets the same password in again.
void TestAccountRoutes::repeatedWrongPasswordsAreThrottled()
{
    const QString email = QStringLiteral("rui@example.pt");
    _server->registerUser(email);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(email, QStringLiteral("guess %1").arg(i)))
                     .status,
                 401);
    QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(email, kPassword)).status, 429);

    _server->clock().advance(15min);
    QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(email, kPassword)).status, 200);
}

// The attempt is counted before the password is checked, in the database: a
// burst of guesses gets five checks, and neither the right password nor a
// restart lifts the block before its time.
void TestAccountRoutes::concurrentWrongPasswordsAreCheckedFiveTimesAtMost()
{
    // Replaces the server from init(). All 100 requests come from one address, so the limits per
    // client are raised; otherwise those could refuse requests and hide the limit under test.
    _server = std::make_unique<TestServer>(
        QJsonObject{{QStringLiteral("rate_limits"), QJsonObject{{QStringLiteral("sign_ins_per_client"), 1000}}}},
        [](server::QuintaraService::Settings& settings) { settings.http.maxConnectionsPerClient = 200; });
    const QString email = QStringLiteral("rui@example.pt");
    _server->registerUser(email);
    const QByteArray guess = QJsonDocument(credentials(email, QStringLiteral("guess"))).toJson(QJsonDocument::Compact);
    const QByteArray request = "POST /api/auth/login HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                               "Content-Type: application/json\r\nContent-Length: " +
                               QByteArray::number(guess.size()) + "\r\n\r\n" + guess;
    std::vector<std::future<int>> answers;
    // launch::async gives each request a thread of its own. The lambdas refer to request, so it
    // must outlive them; the get() calls below wait for all of them.
    for (int i = 0; i < 100; ++i)
        answers.push_back(
            std::async(std::launch::async, [&] { return httpExchange(_server->port(), request).status; }));
    std::map<int, int> statuses;
    for (auto& answer : answers)
        ++statuses[answer.get()];
    // 5 and 95 make up the full 100, so no request ended in another way.
    QCOMPARE(statuses[401], 5);
    QCOMPARE(statuses[429], 95);

    const auto signIn = [&] {
        return _server->post(QStringLiteral("/api/auth/login"), credentials(email, kPassword));
    };
    const TestReply blocked = signIn();
    QCOMPARE(blocked.status, 429);
    // Retry-After is in seconds: more than 840 of the block's 900 must remain, as the test clock
    // has not been advanced since the guesses.
    QVERIFY(blocked.header("retry-after").toInt() > 14 * 60);
    _server->restart();
    QCOMPARE(signIn().status, 429);
    _server->clock().advance(15min);
    QCOMPARE(signIn().status, 200);
}

void TestAccountRoutes::emailsWithControlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("status");

    const QString nul = QStringLiteral("ana@example.pt") + QChar(0);
    const QString inside = QStringLiteral("ana") + QChar(0) + QStringLiteral("@example.pt");
    const QString bell = QStringLiteral("ana@exa") + QChar(7) + QStringLiteral("mple.pt");
    // U+200B is not a control character in the narrow sense but shows nothing on screen, so the
    // address would look like another one.
    const QString invisible = QStringLiteral("ana") + QChar(0x200b) + QStringLiteral("@example.pt");
    QTest::newRow("registration, NUL at the end") << QStringLiteral("/api/auth/register") << nul << 422;
    QTest::newRow("registration, NUL inside") << QStringLiteral("/api/auth/register") << inside << 422;
    QTest::newRow("registration, bell") << QStringLiteral("/api/auth/register") << bell << 422;
    QTest::newRow("registration, zero-width space") << QStringLiteral("/api/auth/register") << invisible << 422;
    QTest::newRow("code e-mail, NUL") << QStringLiteral("/api/auth/magic-link") << nul << 422;
    QTest::newRow("code e-mail, bell") << QStringLiteral("/api/auth/magic-link") << bell << 422;
    QTest::newRow("code sign-in, NUL") << QStringLiteral("/api/auth/verify-code") << nul << 422;
    // The password sign-in answers 422 here, not the 401 it gives to the malformed address rui in
    // passwordSignIn_data().
    QTest::newRow("password sign-in, NUL") << QStringLiteral("/api/auth/login") << nul << 422;
}

void TestAccountRoutes::emailsWithControlCharactersAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, email);
    QFETCH(int, status);
    _server->registerUser(QStringLiteral("ana@example.pt"));
    const qsizetype mails = _server->outboxMessages().size(); // the registration's notice
    QJsonObject body = credentials(email, kPassword);
    body.insert(QStringLiteral("code"), QStringLiteral("123456"));
    const TestReply reply = _server->post(path, body);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.detail().isEmpty());
    QCOMPARE(userCount(), 1);
    QCOMPARE(_server->outboxMessages().size(), mails);
}

void TestAccountRoutes::secretsAreStoredOnlyAsHashes()
{
    const QString token = _server->registerUser(QStringLiteral("rui@example.pt"));
    QVERIFY(requestCode(QStringLiteral("rui@example.pt")).status == 200);
    const QString code = _server->latestCodeFor(QStringLiteral("rui@example.pt"));
    // Stopped before the database is inspected, so no request writes while the files are read.
    _server->service().stop();

    auto& db = _server->service().database();
    {
        // The block ends the statement and the lock before the checkpoint, which an unfinished
        // read would hold back.
        auto guard = db.lock();
        auto hash = db.prepare("SELECT password_hash FROM users");
        QVERIFY(hash.step());
        QVERIFY(hash.text(0).startsWith(QLatin1String("$argon2id$")));
    }
    if (db.engine() != server::Database::Engine::Sqlite)
        return; // the files below are SQLite's; a PostgreSQL server keeps its own
    // Moves the write-ahead log into the main file and empties it, so the bytes searched below are
    // the current ones.
    db.exec("PRAGMA wal_checkpoint(TRUNCATE)");

    QByteArray files;
    for (const QString& name : QDir(_server->dataDir()).entryList(QDir::Files)) {
        QFile file(QDir(_server->dataDir()).filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        files += file.readAll();
    }
    QVERIFY(!files.contains(kPassword.toUtf8()));
    QVERIFY(!files.contains(token.toUtf8()));
    // Six bare digits could occur by chance in the bytes, so only the code preceded by "é: "
    // counts as a hit.
    QVERIFY(code.size() == 6 && !files.contains("é: " + code.toUtf8()));
}

void TestAccountRoutes::codeSignInCreatesTheAccountOnce()
{
    const QString email = QStringLiteral("joana@example.pt");
    const TestReply requested = requestCode(QStringLiteral("Joana@Example.pt"));
    QCOMPARE(requested.status, 200);
    QCOMPARE(requested.object()[QStringLiteral("success")].toBool(), true);
    QVERIFY(!requested.object()[QStringLiteral("request_id")].toString().isEmpty());
    QVERIFY(!requested.object()[QStringLiteral("message")].toString().isEmpty());
    const QString code = _server->latestCodeFor(email);
    QCOMPARE(code.size(), 6);

    const TestReply signedIn = _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, code));
    QCOMPARE(signedIn.status, 200);
    QCOMPARE(signedIn.object()[QStringLiteral("user")][QStringLiteral("auth_provider")].toString(),
             QStringLiteral("email_code"));
    QCOMPARE(verifyToken(signedIn.object()[QStringLiteral("token")].toString()).status, 200);

    // Used once: the same code again is refused, as any try without an open
    // code is, with the one message; a new code signs in the same account.
    const TestReply reused = _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, code));
    QCOMPARE(reused.status, 401);
    QCOMPARE(reused.detail(), kInvalidCode);
    QCOMPARE(requestCode(email).status, 200);
    const TestReply again =
        _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, _server->latestCodeFor(email)));
    QCOMPARE(again.status, 200);
    // The same id and a count of 1 show that the second sign-in found the account and did not make
    // another.
    QCOMPARE(again.object()[QStringLiteral("user")][QStringLiteral("id")],
             signedIn.object()[QStringLiteral("user")][QStringLiteral("id")]);
    QCOMPARE(userCount(), 1);
}

void TestAccountRoutes::codeExpiresAfterTenMinutes()
{
    const QString email = QStringLiteral("joana@example.pt");
    QCOMPARE(requestCode(email).status, 200);
    const QString code = _server->latestCodeFor(email);
    // Exactly ten minutes is already too late: a code is good for less than that.
    _server->clock().advance(10min);

    const TestReply reply = _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, code));

    QCOMPARE(reply.status, 401);
    QCOMPARE(reply.detail(), kInvalidCode);
    // A refused code must not create the account as a side effect.
    QCOMPARE(userCount(), 0);
}

void TestAccountRoutes::sixthTryFailsEvenWithTheRightCode()
{
    const QString email = QStringLiteral("joana@example.pt");
    QCOMPARE(requestCode(email).status, 200);
    const QString code = _server->latestCodeFor(email);
    // Each wrong try counts against the code; after five it is dead, and the right digits get the
    // same answer as a wrong guess.
    for (int i = 0; i < 5; ++i) {
        const TestReply wrong =
            _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, wrongCode(code)));
        QCOMPARE(wrong.status, 401);
        QCOMPARE(wrong.detail(), kInvalidCode); // never how many tries are left
    }
    const TestReply right = _server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, code));
    QCOMPARE(right.status, 401);
    QCOMPARE(right.detail(), kInvalidCode);
    QCOMPARE(userCount(), 0);
}

void TestAccountRoutes::aNewCodeVoidsTheOldOne()
{
    const QString email = QStringLiteral("joana@example.pt");
    QCOMPARE(requestCode(email).status, 200);
    const QString first = _server->latestCodeFor(email);
    QCOMPARE(requestCode(email).status, 200);
    const QString second = _server->latestCodeFor(email);
    QCOMPARE(_server->outboxMessages().size(), 2);
    // Two codes can turn out equal; the first would then be valid, so its check is left out.
    if (first != second)
        QCOMPARE(_server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, first)).status, 401);
    // The failed try with the old code has not used up the new one.
    QCOMPARE(_server->post(QStringLiteral("/api/auth/verify-code"), codeBody(email, second)).status, 200);
}

void TestAccountRoutes::codeRequestsAreLimitedPerHour()
{
    const QString email = QStringLiteral("joana@example.pt");
    // Requests go out at minutes 0, 1, 2, 3 and 4, and the clock ends at minute 5, when the sixth
    // is refused.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(requestCode(email).status, 200);
        _server->clock().advance(1min);
    }
    const TestReply refused = requestCode(email);
    QCOMPARE(refused.status, 429);
    // The refused request sends no mail, and the count belongs to the address: another one still
    // gets its code.
    QCOMPARE(_server->outboxMessages().size(), 5);
    QCOMPARE(requestCode(QStringLiteral("other@example.pt")).status, 200);

    // Minute 5 plus 56 is minute 61, when the first request is more than an hour old and there is
    // room for one more.
    _server->clock().advance(56min);
    QCOMPARE(requestCode(email).status, 200);
}

void TestAccountRoutes::logoutRevokesTheToken()
{
    // Two sessions of one user: registration gives the first token, a password sign-in the second.
    const QString token = _server->registerUser(QStringLiteral("rui@example.pt"));
    const QString other =
        _server->post(QStringLiteral("/api/auth/login"), credentials(QStringLiteral("rui@example.pt"), kPassword))
            .object()[QStringLiteral("token")]
            .toString();

    QCOMPARE(_server->postRaw(QStringLiteral("/api/auth/logout"), {}, TestServer::bearer(token)).status, 200);

    QCOMPARE(verifyToken(token).status, 401);
    QCOMPARE(verifyToken(token).object()[QStringLiteral("success")].toBool(true), false);
    // The token is dead, so a second logout with it is itself unauthorised.
    QCOMPARE(_server->postRaw(QStringLiteral("/api/auth/logout"), {}, TestServer::bearer(token)).status, 401);
    QCOMPARE(verifyToken(other).status, 200); // another session of the same user lives on
    QCOMPARE(_server->get(QStringLiteral("/api/auth/verify")).status, 401);
}

void TestAccountRoutes::bodylessPostsAreAnsweredAtOnce_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("logout, as the client sends it") << QByteArray("/api/auth/logout") << 200;
    QTest::newRow("a route that needs a body") << QByteArray("/api/support/send") << 400;
    QTest::newRow("unknown route") << QByteArray("/api/nothing") << 404;
}

// A POST without Content-Length or Transfer-Encoding has an empty body; Qt
// sends its body-less POSTs that way.
void TestAccountRoutes::bodylessPostsAreAnsweredAtOnce()
{
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    const QString token = _server->registerUser(QStringLiteral("rui@example.pt"));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(_server->port()));
    QVERIFY(socket.waitForConnected(2000));
    socket.write("POST " + path +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                 "Authorization: Bearer " +
                 token.toLatin1() + "\r\nConnection: Keep-Alive\r\n\r\n");
    QByteArray answer;
    // Headers, then the body of the announced length.
    const auto complete = [&answer] {
        const qsizetype end = answer.indexOf("\r\n\r\n");
        const qsizetype at = answer.toLower().indexOf("content-length: ");
        return end >= 0 && at >= 0 && answer.size() >= end + 4 + answer.mid(at + 16, 10).split('\r').first().toInt();
    };
    while (!complete() && socket.waitForReadyRead(3000))
        answer += socket.readAll();
    QVERIFY2(complete(), answer.constData()); // the whole answer, not held back on the kept-alive connection
    QVERIFY2(answer.startsWith("HTTP/1.1 " + QByteArray::number(status)), answer.constData());
    QVERIFY(answer.contains("\"detail\"") || status == 200);
    QCOMPARE(verifyToken(token).status, status == 200 ? 401 : 200);
}

void TestAccountRoutes::sessionsEndAfterTheConfiguredDays()
{
    const QString token = signInByCode(QStringLiteral("rui@example.pt")).object()[QStringLiteral("token")].toString();
    _server->clock().advance(std::chrono::hours(24 * 90) - 1s);
    QCOMPARE(verifyToken(token).status, 200);
    _server->clock().advance(1s);
    QCOMPARE(verifyToken(token).status, 401);
}

// Someone registers an address that is not theirs. When the owner of the
// address signs in with a code, the account is hers alone: the registrant's
// password and sessions end, and she may choose a password without knowing
// the old one.
void TestAccountRoutes::aCodeSignInTakesAnAccountRegisteredByAStranger()
{
    const QString ana = QStringLiteral("ana@example.pt");
    const QString planted = _server->registerUser(ana);
    const TestReply again = _server->post(QStringLiteral("/api/auth/login"), credentials(ana, kPassword));
    QCOMPARE(again.status, 200);
    QCOMPARE(again.object()[QStringLiteral("user")][QStringLiteral("confirmed")].toBool(), false);

    const TestReply owner = signInByCode(ana);
    QCOMPARE(owner.status, 200);
    QCOMPARE(owner.object()[QStringLiteral("password_discarded")].toBool(), true);
    QCOMPARE(owner.object()[QStringLiteral("user")][QStringLiteral("confirmed")].toBool(), true);
    QCOMPARE(owner.object()[QStringLiteral("user")][QStringLiteral("has_password")].toBool(), false);
    QCOMPARE(userCount(), 1);
    QCOMPARE(verifyToken(planted).status, 401);
    QCOMPARE(verifyToken(again.object()[QStringLiteral("token")].toString()).status, 401);
    QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(ana, kPassword)).status, 401);

    const QString token = owner.object()[QStringLiteral("token")].toString();
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/auth/password"), {{QStringLiteral("new_password"), "her own horse"}},
                        TestServer::bearer(token))
                 .status,
             200);
    QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(ana, QStringLiteral("her own horse"))).status,
             200);
    // Confirmed once: later code sign-ins take nothing away.
    const TestReply later = signInByCode(ana);
    QCOMPARE(later.status, 200);
    QVERIFY(!later.object().contains(QStringLiteral("password_discarded")));
    QCOMPARE(verifyToken(token).status, 200);
}

// Registration signs in at once, but until a code sent to the address is
// entered the account's password and sessions last a day; the address is
// told how to confirm.
void TestAccountRoutes::anUnconfirmedPasswordLastsADay()
{
    const QString rui = QStringLiteral("rui@example.pt");
    const QString token = _server->registerUser(rui);
    QVERIFY(_server->outboxMessages().constLast().contains(QStringLiteral("Confirma a tua conta")));
    QVERIFY(_server->outboxMessages().constLast().contains(QStringLiteral("To: ") + rui));
    _server->clock().advance(24h - 1s);
    QCOMPARE(verifyToken(token).status, 200);
    const TestReply late = _server->post(QStringLiteral("/api/auth/login"), credentials(rui, kPassword));
    QCOMPARE(late.status, 200);
    _server->clock().advance(1s);
    QCOMPARE(verifyToken(token).status, 401);
    QCOMPARE(verifyToken(late.object()[QStringLiteral("token")].toString()).status, 401);
    const TestReply refused =
        _server->post(QStringLiteral("/api/auth/login"), credentials(rui, kPassword), {{"Accept-Language", "en"}});
    QCOMPARE(refused.status, 403);
    QCOMPARE(refused.detail(), QStringLiteral("This account is not confirmed yet. Sign in with a code sent to your "
                                              "e-mail."));
    QCOMPARE(_server->post(QStringLiteral("/api/auth/login"), credentials(rui, QStringLiteral("wrong"))).status, 401);

    const TestReply confirmed = signInByCode(rui);
    QCOMPARE(confirmed.status, 200);
    QCOMPARE(confirmed.object()[QStringLiteral("password_discarded")].toBool(), true);
}

// Guesses are counted per pair of client and account, and those from
// addresses the account never signed in from also per account: strangers
// exhaust their own tries and then the account's, never the owner's.
void TestAccountRoutes::strangersCannotLockTheOwnerOut()
{
    const QString ana = QStringLiteral("ana@example.pt");
    const TestReply owner = signInByCode(ana); // from 127.0.0.1, her address from now on
    QCOMPARE(owner.status, 200);
    const QString token = owner.object()[QStringLiteral("token")].toString();
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/auth/password"), {{QStringLiteral("new_password"), kPassword}},
                        TestServer::bearer(token))
                 .status,
             200);
    const auto login = [this, &ana](const QString& password, const char* from) {
        return _server->post(QStringLiteral("/api/auth/login"), credentials(ana, password), TestServer::from(from))
            .status;
    };
    for (int i = 0; i < 5; ++i)
        QCOMPARE(login(QStringLiteral("guess %1").arg(i), "127.0.0.2"), 401);
    QCOMPARE(login(kPassword, "127.0.0.2"), 429); // that stranger is done
    QCOMPARE(login(kPassword, "127.0.0.1"), 200); // the owner is not

    // Many strangers together reach the account's own limit; then only the
    // owner's addresses and code sign-in still get in.
    int guesses = 5;
    for (int address = 10; guesses < 100; ++address)
        for (int i = 0; i < 5 && guesses < 100; ++i, ++guesses)
            QCOMPARE(login(QStringLiteral("guess"), QStringLiteral("127.0.%1.1").arg(address).toLatin1().constData()),
                     401);
    QCOMPARE(login(kPassword, "127.0.200.1"), 429);
    QCOMPARE(login(kPassword, "127.0.0.1"), 200);
    QCOMPARE(
        _server
            ->post(QStringLiteral("/api/auth/password"),
                   {{QStringLiteral("current_password"), kPassword}, {QStringLiteral("new_password"), "new horse"}},
                   TestServer::bearer(token))
            .status,
        200);
    QCOMPARE(requestCode(ana).status, 200);
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/auth/verify-code"), codeBody(ana, _server->latestCodeFor(ana)),
                        TestServer::from("127.0.201.1"))
                 .status,
             200);
    QCOMPARE(login(QStringLiteral("new horse"), "127.0.201.1"), 200); // known now: it entered her code

    // The owner's own address still has its five tries.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(login(QStringLiteral("typo %1").arg(i), "127.0.0.1"), 401);
    QCOMPARE(login(QStringLiteral("new horse"), "127.0.0.1"), 429);
}

void TestAccountRoutes::aTakeOverDuringACheckedPasswordLeavesTheRegistrantNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::newRow("password sign-in") << QStringLiteral("/api/auth/login") << 401;
    QTest::newRow("password change") << QStringLiteral("/api/auth/password") << 401;
    QTest::newRow("deletion") << QStringLiteral("/api/auth/account/delete") << 401;
}

// The registrant's request has found the password right, and while it is on
// its way the owner signs in with her code: the request then gets nothing
// (no session, no new password, no deletion).
void TestAccountRoutes::aTakeOverDuringACheckedPasswordLeavesTheRegistrantNothing()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    const QString ana = QStringLiteral("ana@example.pt");
    const QString planted = _server->registerUser(ana);
    QCOMPARE(requestCode(ana).status, 200);
    const QString code = _server->latestCodeFor(ana);
    auto& accounts = _server->service().accounts();
    std::optional<server::AccountService::SignIn> owner;
    accounts.setPasswordCheckedHookForTests([&] {
        if (!owner)
            owner = accounts.verifyCode(ana, code, QStringLiteral("127.0.0.9"));
    });
    const QJsonObject body{{QStringLiteral("email"), ana},
                           {QStringLiteral("password"), kPassword},
                           {QStringLiteral("current_password"), kPassword},
                           {QStringLiteral("new_password"), QStringLiteral("registrant's own")},
                           {QStringLiteral("confirm"), true}};
    const TestReply reply = _server->post(path, body, TestServer::bearer(planted));
    accounts.setPasswordCheckedHookForTests({});
    QVERIFY(owner);
    QCOMPARE(reply.status, status);
    QVERIFY(!reply.object().contains(QStringLiteral("token")));
    QCOMPARE(userCount(), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM users WHERE password_hash IS NULL"), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM sessions WHERE revoked_us IS NULL"), 1); // the owner's
    QCOMPARE(verifyToken(owner->token).status, 200);
}

// Makes a main() with a QCoreApplication, which the sockets need, but no GUI. The .moc include
// below supplies the meta-object code for a Q_OBJECT class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestAccountRoutes)
#include "tst_account_routes.moc"
