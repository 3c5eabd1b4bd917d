#include "platform/preferences_store.h"
#include "services/auth_service.h"
#include "services/local_database.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"

#include <QJsonDocument>
#include <QTest>

#include <QCoroTask>

using namespace std::chrono_literals;

namespace {

// The null last_name and the absent country_code are deliberate inputs: the login test expects an
// empty last name and "+351" from them. The same bytes serve as the "user" part of server replies
// and as the object passed straight to _saveSession.
const QByteArray kUser = R"({"id":7,"email":"ana@exemplo.pt","first_name":"Ana","last_name":null,)"
                         R"("phone":"912345678","auth_provider":"email","created_at":"2025-03-04T10:00:00Z"})";

// The token is spliced into the JSON without escaping, so it must not contain quotes or
// backslashes.
QByteArray signedIn(const QByteArray& token = "tok-abc")
{
    return R"({"success":true,"token":")" + token + R"(","user":)" + kUser + "}";
}

} // namespace

class TestAuthService : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so rows cannot see one
    // another's requests or stored session. The backend has to exist first because the profile is
    // built from its URL.
    void init()
    {
        _backend = std::make_unique<FakeBackend>();
        _profile = std::make_unique<IsolatedProfile>(_backend->url());
    }
    // Runs even when a check failed and returned early from the test, which is why the timeout
    // override is cleared here and not at the end of the test that sets it. The profile goes
    // before the backend whose URL it was given.
    void cleanup()
    {
        HttpClient::setTimeoutOverrideForTests(std::nullopt);
        _profile.reset();
        _backend.reset();
    }

    void loginStoresTheSessionProtected()
    {
        _backend->on("POST", "/api/auth/login", FakeBackend::json(200, signedIn()));
        const AuthResult result =
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("ana@exemplo.pt"), QStringLiteral("pw")));
        QVERIFY(result.success);
        QCOMPARE(result.token, QStringLiteral("tok-abc"));

        const auto& request = _backend->requests().first();
        QCOMPARE(request.body, QByteArray(R"({"email":"ana@exemplo.pt","password":"pw"})"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QVERIFY(!request.hasHeader("X-Device-ID"));

        QCOMPARE(AuthService::instance().getToken(), QStringLiteral("tok-abc"));
        QFile file(_profile->appDataDir() + QStringLiteral("/preferences.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("tok-abc"));

        LocalDatabase& db = LocalDatabase::instance();
        QCOMPARE(db.getSetting(Settings::kUserEmail), QStringLiteral("ana@exemplo.pt"));
        QCOMPARE(db.getSetting(Settings::kUserFirstName), QStringLiteral("Ana"));
        QCOMPARE(db.getSetting(Settings::kUserLastName), QString());
        QCOMPARE(db.getSetting(Settings::kUserCountryCode), QStringLiteral("+351"));
        const auto cached = AuthService::instance().getCachedUser();
        QVERIFY(cached);
        QCOMPARE(cached->fullName(), QStringLiteral("Ana"));
        QCOMPARE(cached->createdAt->toIsoString(), QStringLiteral("2025-03-04T10:00:00.000Z"));
    }

    // Each row fixes which text the user sees: a string "detail" or "message" from the server is
    // shown as is, otherwise a fallback specific to the operation applies.
    void failureTexts_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("login refused with detail")
            << QByteArray("/api/auth/login") << 401 << QByteArray(R"({"detail":"Conta bloqueada"})")
            << "Conta bloqueada";
        QTest::newRow("login success false") << QByteArray("/api/auth/login") << 200
                                             << QByteArray(R"({"success":false})") << "Email ou password incorretos";
        // The body is a complete successful sign-in, so only the 201 status can cause the failure;
        // registration accepts 200 but not 201.
        QTest::newRow("register 201 is a failure")
            << QByteArray("/api/auth/register") << 201 << signedIn() << "Erro ao registar";
        QTest::newRow("code uses message") << QByteArray("/api/auth/verify-code") << 400
                                           << QByteArray(R"({"message":"Código expirado"})") << "Código expirado";
        QTest::newRow("code fallback") << QByteArray("/api/auth/verify-code") << 400 << QByteArray("{}")
                                       << "Código inválido";
        QTest::newRow("magic link fallback")
            << QByteArray("/api/auth/magic-link") << 429 << QByteArray("{}") << "Erro ao enviar email";
    }
    void failureTexts()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        _backend->on("POST", path, FakeBackend::json(status, body));
        AuthResult result;
        const QString email = QStringLiteral("ana@exemplo.pt");
        // The path suffix picks the service call. Anything unrecognised falls through to
        // requestMagicLink, so a row for a new endpoint needs its own branch here.
        if (path.endsWith("login")) {
            result = QCoro::waitFor(AuthService::instance().login(email, QStringLiteral("x")));
        } else if (path.endsWith("register")) {
            result = QCoro::waitFor(AuthService::instance().registerUser({email, QStringLiteral("x"), {}, {}, {}, {}}));
        } else if (path.endsWith("verify-code")) {
            result = QCoro::waitFor(AuthService::instance().verifyCode(email, QStringLiteral("123456")));
        } else {
            result = QCoro::waitFor(AuthService::instance().requestMagicLink(email, QStringLiteral("pt")));
        }
        QVERIFY(!result.success);
        QCOMPARE(result.message, expected);
        // Matters most for the 201 row, whose body does contain a token: a refused reply must not
        // leave it stored.
        QVERIFY(!AuthService::instance().getToken());
    }

    // Replies that cannot be read as the expected JSON object count as connection errors, not as
    // refusals. Compare the "{}" rows in failureTexts, which are readable and get the operation's
    // fallback text.
    void connectionErrors_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("html page") << QByteArray("text/html") << QByteArray("<html>502</html>");
        // Valid JSON, but "detail" is a list where a string is expected, so it cannot be shown as
        // the message.
        QTest::newRow("detail is a list")
            << QByteArray("application/json") << QByteArray(R"({"detail":[{"msg":"field required"}]})");
        QTest::newRow("array") << QByteArray("application/json") << QByteArray("[]");
    }
    void connectionErrors()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        _backend->on("POST", "/api/auth/login", FakeBackend::Reply{422, body, contentType});
        const AuthResult result =
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("a@b.pt"), QStringLiteral("x")));
        QVERIFY(!result.success);
        // Only the prefix is checked, since the rest of the text depends on the underlying error.
        QVERIFY2(result.message->startsWith(QStringLiteral("Erro de ligação: ")), qPrintable(*result.message));
    }

    // Fields left empty are sent as explicit nulls instead of being omitted. The braces fill the
    // registration data by position: email, password, first name, last name, phone, country code.
    void registrationSendsNullsForMissingFields()
    {
        _backend->on("POST", "/api/auth/register", FakeBackend::json(200, signedIn()));
        const auto result = QCoro::waitFor(AuthService::instance().registerUser({QStringLiteral("ana@exemplo.pt"),
                                                                                 QStringLiteral("segredo1"),
                                                                                 QStringLiteral("Ana"),
                                                                                 {},
                                                                                 {},
                                                                                 QStringLiteral("+34")}));
        QVERIFY(result.success);
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"email":"ana@exemplo.pt","password":"segredo1","first_name":"Ana",)"
                            R"("last_name":null,"phone":null,"country_code":"+34"})"));
    }

    void magicLinkWithoutRequestId()
    {
        _backend->on("POST", "/api/auth/magic-link", FakeBackend::json(200, R"({"success":true,"message":"Enviado"})"));
        const auto result = QCoro::waitFor(
            AuthService::instance().requestMagicLink(QStringLiteral("ana@exemplo.pt"), QStringLiteral("fr")));
        QVERIFY(result.success);
        // The reply has no request id, and that alone must not turn a successful request into a
        // failure.
        QVERIFY(!result.requestId);
        QCOMPARE(result.message, QStringLiteral("Enviado"));
        QCOMPARE(_backend->requests().first().body,
                 QByteArray(R"({"email":"ana@exemplo.pt","lang":"fr","platform":"desktop"})"));
    }

    void sessionCheck_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<bool>("sessionKept");
        QTest::newRow("confirmed") << 200 << QByteArray(R"({"success":true})") << false << true << true;
        QTest::newRow("200 success false") << 200 << QByteArray(R"({"success":false})") << false << false << true;
        QTest::newRow("401 ends the session") << 401 << QByteArray("{}") << false << false << false;
        QTest::newRow("403 ends the session") << 403 << QByteArray("{}") << false << false << false;
        QTest::newRow("500 is no verdict") << 500 << QByteArray(R"({"detail":"x"})") << false << true << true;
        QTest::newRow("503 is no verdict") << 503 << QByteArray() << false << true << true;
        QTest::newRow("no answer starts offline") << 0 << QByteArray() << true << true << true;
    }
    void sessionCheck()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, unreachable);
        QFETCH(bool, expected);
        QFETCH(bool, sessionKept);
        AuthService::instance()._saveSession(QStringLiteral("tok-abc"), QJsonDocument::fromJson(kUser).object());
        if (unreachable) {
            FakeBackend::Reply hang;
            hang.closeWithoutAnswer = true;
            _backend->on("GET", "/api/auth/verify", hang);
        } else {
            _backend->on("GET", "/api/auth/verify", FakeBackend::json(status, body));
        }
        QCOMPARE(QCoro::waitFor(AuthService::instance().isLoggedIn()), expected);
        QCOMPARE(_backend->requests().first().header("Authorization"), QByteArray("Bearer tok-abc"));
        QCOMPARE(AuthService::instance().getToken().has_value(), sessionKept);
        QCOMPARE(PreferencesStore::instance().contains(QStringLiteral("auth_user")), sessionKept);
        if (!sessionKept) {
            LocalDatabase& db = LocalDatabase::instance();
            QCOMPARE(db.getSetting(Settings::kUserEmail), QString());
            QCOMPARE(db.getSetting(Settings::kUserCountryCode), QStringLiteral("+351"));
        }
    }

    void restoreSession_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<QString>("message"); // empty: restored
        QTest::addColumn<QString>("storedEmail");
        QTest::addColumn<QString>("storedFirstName");
        const QString refused = "Sessão expirada. Entra com o teu email e password";
        QTest::newRow("confirmed, kept e-mail")
            << 200 << QByteArray(R"({"success":true})") << false << QString() << "kept@exemplo.pt" << QString();
        QTest::newRow("confirmed with the user")
            << 200 << QByteArray(R"({"success":true,"user":)" + kUser + "}") << false << QString() << "ana@exemplo.pt"
            << "Ana";
        QTest::newRow("200 success false")
            << 200 << QByteArray(R"({"success":false})") << false << refused << QString() << QString();
        QTest::newRow("401") << 401 << QByteArray(R"({"success":true})") << false << refused << QString() << QString();
        QTest::newRow("no answer") << 0 << QByteArray() << true << "Erro de ligação: " << QString() << QString();
    }
    void restoreSession()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, unreachable);
        QFETCH(QString, message);
        QFETCH(QString, storedEmail);
        QFETCH(QString, storedFirstName);
        FakeBackend::Reply reply = FakeBackend::json(status, body);
        reply.closeWithoutAnswer = unreachable;
        _backend->on("GET", "/api/auth/verify", reply);

        const AuthResult result = QCoro::waitFor(
            AuthService::instance().restoreSession(QStringLiteral("kept@exemplo.pt"), QStringLiteral("kept-tok")));
        QVERIFY(!_backend->requests().isEmpty());
        QCOMPARE(_backend->requests().first().method, QByteArray("GET"));
        QCOMPARE(_backend->requests().first().header("Authorization"), QByteArray("Bearer kept-tok"));
        QCOMPARE(result.success, message.isEmpty());
        LocalDatabase& db = LocalDatabase::instance();
        if (message.isEmpty()) {
            QCOMPARE(result.token, QStringLiteral("kept-tok"));
            QCOMPARE(AuthService::instance().getToken(), QStringLiteral("kept-tok"));
            QCOMPARE(AuthService::instance().getCachedUser()->email, storedEmail);
            QCOMPARE(db.getSetting(Settings::kUserEmail), storedEmail);
            QCOMPARE(db.getSetting(Settings::kUserFirstName), storedFirstName);
        } else {
            QVERIFY2(result.message->startsWith(message), qPrintable(*result.message));
            QVERIFY(!AuthService::instance().getToken());
            QVERIFY(!PreferencesStore::instance().contains(QStringLiteral("auth_user")));
        }
    }

    void noTokenMeansNoRequest()
    {
        QVERIFY(!QCoro::waitFor(AuthService::instance().isLoggedIn()));
        // A stored value that cannot be unprotected counts as no token, so isLoggedIn answers
        // false without contacting the server.
        PreferencesStore::instance().setString(QStringLiteral("auth_token"), QStringLiteral("not-protected-garbage"));
        QVERIFY(!AuthService::instance().getToken());
        QVERIFY(!QCoro::waitFor(AuthService::instance().isLoggedIn()));
        QVERIFY(_backend->requests().isEmpty());
    }

    // The reply would be a valid sign-in but comes after 800 ms against a 200 ms limit, so the
    // timeout alone causes the failure. The last check pins the regular limit at 15 seconds, which
    // the override does not alter.
    void slowServerIsAConnectionFailure()
    {
        HttpClient::setTimeoutOverrideForTests(200ms);
        FakeBackend::Reply slow = FakeBackend::json(200, signedIn());
        slow.delayMs = 800;
        _backend->on("POST", "/api/auth/login", slow);
        const auto result =
            QCoro::waitFor(AuthService::instance().login(QStringLiteral("a@b.pt"), QStringLiteral("x")));
        QVERIFY(result.message->startsWith(QStringLiteral("Erro de ligação: ")));
        QCOMPARE(AuthService::kRequestTimeout, std::chrono::seconds(15));
    }

    // The local session is removed despite the 500. The bearer header also shows that the token is
    // read for the request before it is cleared.
    void logoutClearsEvenWhenTheServerFails()
    {
        AuthService::instance()._saveSession(QStringLiteral("tok-abc"), QJsonDocument::fromJson(kUser).object());
        _backend->on("POST", "/api/auth/logout", FakeBackend::json(500, "{}"));
        QCoro::waitFor(AuthService::instance().logout());
        QCOMPARE(_backend->requests().first().header("Authorization"), QByteArray("Bearer tok-abc"));
        QVERIFY(_backend->requests().first().body.isEmpty());
        QVERIFY(!AuthService::instance().getToken());
        QVERIFY(!AuthService::instance().getCachedUser());
    }

    void malformedAnswersStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("user");
        QTest::newRow("login, id a text")
            << QByteArray("/api/auth/login") << QByteArray(R"({"id":"seven","email":"a@b.pt"})");
        QTest::newRow("login, e-mail a number") << QByteArray("/api/auth/login") << QByteArray(R"({"id":7,"email":5})");
        QTest::newRow("register, phone a list")
            << QByteArray("/api/auth/register") << QByteArray(R"({"id":7,"email":"a@b.pt","phone":["9"]})");
        QTest::newRow("code, country code an object")
            << QByteArray("/api/auth/verify-code") << QByteArray(R"({"email":"a@b.pt","country_code":{}})");
        QTest::newRow("code, user a text") << QByteArray("/api/auth/verify-code") << QByteArray(R"("a@b.pt")");
    }
    void malformedAnswersStoreNothing()
    {
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, user);
        LocalDatabase::instance().init();
        LocalDatabase::instance().setSettings({{Settings::kUserEmail, QStringLiteral("before@b.pt")}});
        _backend->on("POST", path, FakeBackend::json(200, R"({"success":true,"token":"t2","user":)" + user + "}"));
        AuthService& auth = AuthService::instance();
        const QString email = QStringLiteral("a@b.pt");
        const AuthResult result = path.endsWith("login") ? QCoro::waitFor(auth.login(email, QStringLiteral("x")))
                                  : path.endsWith("register")
                                      ? QCoro::waitFor(auth.registerUser({email, QStringLiteral("x"), {}, {}, {}, {}}))
                                      : QCoro::waitFor(auth.verifyCode(email, QStringLiteral("123456")));
        QVERIFY(!result.success);
        QVERIFY(result.message->startsWith(QStringLiteral("Erro de ligação: ")));
        QVERIFY(!auth.getToken());
        QVERIFY(!PreferencesStore::instance().getString(QStringLiteral("auth_user")));
        QCOMPARE(LocalDatabase::instance().getSetting(Settings::kUserEmail), QStringLiteral("before@b.pt"));
        // The next start finds no session.
        _profile->restart();
        QVERIFY(!QCoro::waitFor(AuthService::instance().isLoggedIn()));
    }

    // Empty names behave like missing ones, and with neither name present the e-mail is used
    // instead.
    void fullName_data()
    {
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << QByteArray(R"({"email":"a@b.pt","first_name":"Ana","last_name":"Silva"})")
                              << "Ana Silva";
        QTest::newRow("first only") << QByteArray(R"({"email":"a@b.pt","first_name":"Ana"})") << "Ana";
        QTest::newRow("empty names") << QByteArray(R"({"email":"a@b.pt","first_name":"","last_name":""})") << "a@b.pt";
        QTest::newRow("none") << QByteArray(R"({"email":"a@b.pt"})") << "a@b.pt";
    }
    void fullName()
    {
        QFETCH(QByteArray, user);
        QFETCH(QString, expected);
        QCOMPARE(UserProfile::fromJson(QJsonDocument::fromJson(user).object()).fullName(), expected);
    }

private:
    // Declared before the profile so that implicit destruction, which runs in reverse order,
    // matches the order in cleanup.
    std::unique_ptr<FakeBackend> _backend;
    std::unique_ptr<IsolatedProfile> _profile;
};

// Supplies a main with a QCoreApplication, enough for the event loop that waitFor needs, without
// requiring a display. The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TestAuthService)
#include "tst_auth_service.moc"
