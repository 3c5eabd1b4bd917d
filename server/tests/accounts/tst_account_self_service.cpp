#include "test_server.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

// Must equal the password registerUser gives its accounts: the tests log in with it although they
// never pass it at registration.
const QString kPassword = QStringLiteral("correct horse");
const QString kAna = QStringLiteral("ana@example.pt");

// Takes the headers by value, so a caller can pass {} or an existing set and get back an extended
// copy. An empty string leaves the header out altogether, which is how the default language is
// tested. The pointer is read at once and so must not be null; constData() of a null QByteArray
// meets this, as it points to an empty string.
TestServer::Headers withLanguage(TestServer::Headers headers, const char* language)
{
    if (*language)
        headers.emplace("Accept-Language", language);
    return headers;
}

} // namespace

// What a signed-in user does with the account: the profile, a new e-mail
// confirmed by a code, the password, the data held and the deletion; and the
// service's messages in the client's language.
class TestAccountSelfService : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        _server = std::make_unique<TestServer>();
        // Registration already yields a live session, so tests start signed in without a login.
        // This is the one session counted by the export and deletion tests.
        _token = _server->registerUser(kAna);
    }
    // Qt calls this even when a QCOMPARE has ended the test early, so a failed case leaves no
    // server behind for the next one.
    void cleanup() { _server.reset(); }

    void profileChangesOnlyTheNamesAndPhone();
    void emailChangesOnlyWithTheCodeSentToTheNewAddress();
    void emailChangeRefusals_data();
    void emailChangeRefusals();
    void emailChangeCodeExpiresAndAllowsFiveTries();
    void passwordChangeNeedsTheCurrentOneAndEndsOtherSessions();
    void passwordRule_data();
    void passwordRule();
    void exportHoldsTheAccountsDataAndNoSecret();
    void deletionRemovesEverythingOnlyWithPasswordAndConfirmation();
    void dataFollowsTheAccountNotTheAddress();
    void everyAccountRequestNeedsALiveToken_data();
    void everyAccountRequestNeedsALiveToken();
    void messagesFollowAcceptLanguage_data();
    void messagesFollowAcceptLanguage();

private:
    TestReply post(const QString& path, const QJsonObject& body, const QString& token) const
    {
        return _server->post(path, body, TestServer::bearer(token));
    }
    TestReply requestChange(const QString& email) const
    {
        return post(QStringLiteral("/api/auth/email/change"),
                    {{QStringLiteral("new_email"), email}, {QStringLiteral("lang"), QStringLiteral("pt")}}, _token);
    }
    TestReply confirmChange(const QString& email, const QString& code) const
    {
        return post(QStringLiteral("/api/auth/email/confirm"),
                    {{QStringLiteral("new_email"), email}, {QStringLiteral("code"), code}}, _token);
    }
    // A successful login opens a further session next to _token. A test that counts sessions must
    // therefore do its counting before it calls this.
    int login(const QString& email, const QString& password) const
    {
        return _server
            ->post(QStringLiteral("/api/auth/login"),
                   {{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
            .status;
    }
    int verify(const QString& token) const
    {
        return _server->get(QStringLiteral("/api/auth/verify"), TestServer::bearer(token)).status;
    }

    std::unique_ptr<TestServer> _server;
    QString _token;
};

void TestAccountSelfService::profileChangesOnlyTheNamesAndPhone()
{
    // One request covers four rules: names are trimmed (" Ana " is stored as "Ana"), an empty
    // phone clears the field, the country code is kept as sent, and an e-mail in the body is
    // ignored without refusing the request.
    const TestReply reply = post(QStringLiteral("/api/auth/profile"),
                                 {{QStringLiteral("first_name"), QStringLiteral(" Ana ")},
                                  {QStringLiteral("last_name"), QStringLiteral("Silva")},
                                  {QStringLiteral("phone"), QStringLiteral("")},
                                  {QStringLiteral("country_code"), QStringLiteral("+34")},
                                  {QStringLiteral("email"), QStringLiteral("other@example.pt")}},
                                 _token);
    QCOMPARE(reply.status, 200);
    const QJsonObject user = reply.object()[QStringLiteral("user")].toObject();
    QCOMPARE(user[QStringLiteral("first_name")].toString(), QStringLiteral("Ana"));
    QCOMPARE(user[QStringLiteral("country_code")].toString(), QStringLiteral("+34"));
    // isNull() is true for a JSON null but not for a missing key, so the reply has to carry the
    // phone field even when it is empty.
    QVERIFY(user[QStringLiteral("phone")].isNull());
    QCOMPARE(user[QStringLiteral("email")].toString(), kAna);
    QCOMPARE(user[QStringLiteral("has_password")].toBool(), true);
}

void TestAccountSelfService::emailChangesOnlyWithTheCodeSentToTheNewAddress()
{
    const QString next = QStringLiteral("ana.nova@example.pt");
    // Spaces and capitals are sent on purpose. Looking up the code under the plain lower-case
    // address then succeeds only if the service trimmed and lowered the address before mailing it.
    const TestReply requested = requestChange(QStringLiteral(" Ana.Nova@Example.PT "));
    QCOMPARE(requested.status, 200);
    const QString code = _server->latestCodeFor(next);
    QCOMPARE(code.size(), 6);
    // The code does not sign anyone in to the new address.
    QCOMPARE(_server
                 ->post(QStringLiteral("/api/auth/verify-code"),
                        {{QStringLiteral("email"), next}, {QStringLiteral("code"), code}})
                 .status,
             401);

    // Picks a code sure to differ from the real one: normally 000000, or 000001 in the case where
    // 000000 is what was issued.
    const QString wrong = code == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
    QCOMPARE(confirmChange(next, wrong).status, 401);
    QCOMPARE(_server->scalar("SELECT count(*) FROM users WHERE email = 'ana@example.pt'"), 1);

    // The code still works after the refused sign-in and the one wrong guess above, so neither of
    // them may use it up.
    const TestReply confirmed = confirmChange(next, code);
    QCOMPARE(confirmed.status, 200);
    QCOMPARE(confirmed.object()[QStringLiteral("user")][QStringLiteral("email")].toString(), next);
    QCOMPARE(login(next, kPassword), 200);
    QCOMPARE(login(kAna, kPassword), 401);
    // The session belongs to the account and not to the address, so the token issued under the old
    // e-mail stays valid.
    QCOMPARE(verify(_token), 200);
    // Used once.
    QCOMPARE(confirmChange(next, code).status, 401);
}

void TestAccountSelfService::emailChangeRefusals_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<int>("status");
    QTest::newRow("taken by another account") << QStringLiteral("RUI@example.pt") << 409;
    QTest::newRow("the same address") << QStringLiteral("Ana@Example.pt") << 422;
    QTest::newRow("not an address") << QStringLiteral("ana.example.pt") << 422;
}

void TestAccountSelfService::emailChangeRefusals()
{
    QFETCH(QString, email);
    QFETCH(int, status);
    _server->registerUser(QStringLiteral("rui@example.pt"));
    const qsizetype mails = _server->outboxMessages().size(); // the registrations' notices
    QCOMPARE(requestChange(email).status, status);
    QCOMPARE(_server->scalar("SELECT count(*) FROM email_changes"), 0);
    QCOMPARE(_server->outboxMessages().size(), mails);
}

void TestAccountSelfService::emailChangeCodeExpiresAndAllowsFiveTries()
{
    const QString next = QStringLiteral("nova@example.pt");
    QCOMPARE(requestChange(next).status, 200);
    QString code = _server->latestCodeFor(next);
    // Exactly ten minutes, not a moment more, so this fixes the boundary: a code is already dead
    // when its age reaches 10 minutes. The session has to outlive this jump, because the next
    // request uses the same token.
    _server->clock().advance(10min);
    QCOMPARE(confirmChange(next, code).status, 401);

    // A second request issues a fresh code with its own count of tries, so the expired one does
    // not affect what follows.
    QCOMPARE(requestChange(next).status, 200);
    code = _server->latestCodeFor(next);
    const QString wrong = code == QLatin1String("000000") ? QStringLiteral("000001") : QStringLiteral("000000");
    for (int i = 0; i < 5; ++i)
        QCOMPARE(confirmChange(next, wrong).status, 401);
    // After five wrong guesses the correct code is refused too. The clock has not moved since it
    // was issued, so the limit on tries is the cause and not its age.
    QCOMPARE(confirmChange(next, code).status, 401);
    QCOMPARE(_server->scalar("SELECT count(*) FROM users WHERE email = 'nova@example.pt'"), 0);
}

void TestAccountSelfService::passwordChangeNeedsTheCurrentOneAndEndsOtherSessions()
{
    // A second session for the same account, opened before the change, so the test can tell the
    // session that makes the change from the others.
    const QString other = _server
                              ->post(QStringLiteral("/api/auth/login"),
                                     {{QStringLiteral("email"), kAna}, {QStringLiteral("password"), kPassword}})
                              .object()[QStringLiteral("token")]
                              .toString();
    // The current password is a QJsonValue so that a JSON null can be sent as well as text.
    const auto change = [this](const QJsonValue& current, const QString& next) {
        return post(QStringLiteral("/api/auth/password"),
                    {{QStringLiteral("current_password"), current}, {QStringLiteral("new_password"), next}}, _token);
    };
    // Three refusals with one cause each: a wrong current password, a null one, and a new password
    // of five characters given with the right current one. The login after them shows that the old
    // password still holds.
    QCOMPARE(change(QStringLiteral("wrong horse"), QStringLiteral("battery staple")).status, 422);
    QCOMPARE(change(QJsonValue::Null, QStringLiteral("battery staple")).status, 422);
    QCOMPARE(change(kPassword, QStringLiteral("12345")).status, 422);
    QCOMPARE(login(kAna, kPassword), 200);

    QCOMPARE(change(kPassword, QStringLiteral("battery staple")).status, 200);
    QCOMPARE(login(kAna, kPassword), 401);
    QCOMPARE(login(kAna, QStringLiteral("battery staple")), 200);
    // The session that made the change stays open while the other one is ended, so the user is not
    // signed out on the device in hand.
    QCOMPARE(verify(_token), 200);
    QCOMPARE(verify(other), 401);
}

void TestAccountSelfService::passwordRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("status");
    // The first two rows mark the length limit, refused at five characters and accepted at six.
    // The last two are long enough, with six and nine characters, so their refusal can only come
    // from the check for common passwords, which ignores case.
    QTest::newRow("five characters") << QStringLiteral("abcde") << 422;
    QTest::newRow("six characters, as the form accepts") << QStringLiteral("abc!ef") << 200;
    QTest::newRow("a common one") << QStringLiteral("123456") << 422;
    QTest::newRow("a common one, other case") << QStringLiteral("PassWord1") << 422;
}

void TestAccountSelfService::passwordRule()
{
    QFETCH(QString, password);
    QFETCH(int, status);
    // The same address can be registered in each row because init gives the row a new server;
    // otherwise the accepted row could make a later one fail as a duplicate.
    const TestReply reply = _server->post(
        QStringLiteral("/api/auth/register"),
        {{QStringLiteral("email"), QStringLiteral("new@example.pt")}, {QStringLiteral("password"), password}});
    QCOMPARE(reply.status, status);
}

void TestAccountSelfService::exportHoldsTheAccountsDataAndNoSecret()
{
    _server->post(QStringLiteral("/api/keys/submit"),
                  {{QStringLiteral("numbers"), QJsonArray{3, 17, 22, 40, 45}},
                   {QStringLiteral("stars"), QJsonArray{2, 9}},
                   {QStringLiteral("source"), QStringLiteral("local")},
                   {QStringLiteral("device_id"), QStringLiteral("device-1")},
                   {QStringLiteral("generated_at"), QStringLiteral("2026-09-01T11:00:00.000")}},
                  TestServer::bearer(_token));
    _server->post(QStringLiteral("/api/support/send"),
                  {{QStringLiteral("topic"), QStringLiteral("general")},
                   {QStringLiteral("subject"), QStringLiteral("Olá")},
                   {QStringLiteral("message"), QStringLiteral("Uma pergunta")},
                   {QStringLiteral("diagnostics"), QStringLiteral("Versão: 2.5.9")},
                   {QStringLiteral("user_email"), kAna}},
                  TestServer::bearer(_token));
    QVERIFY(_server->outboxMessages().constLast().contains(QStringLiteral("Versão: 2.5.9")));

    const TestReply reply = _server->get(QStringLiteral("/api/auth/account/export"), TestServer::bearer(_token));
    QCOMPARE(reply.status, 200);
    const QJsonObject data = reply.object();
    QCOMPARE(data[QStringLiteral("account")][QStringLiteral("email")].toString(), kAna);
    QCOMPARE(data[QStringLiteral("keys")].toArray().size(), 1);
    QCOMPARE(data[QStringLiteral("support_messages")].toArray().size(), 1);
    QCOMPARE(data[QStringLiteral("support_messages")][0][QStringLiteral("diagnostics")].toString(),
             QStringLiteral("Versão: 2.5.9"));
    QCOMPARE(data[QStringLiteral("sessions")].toArray().size(), 1);
    QVERIFY(!reply.body.contains(_token.toUtf8()));
    QVERIFY(!reply.body.contains("argon2"));
    QVERIFY(!reply.body.contains(kPassword.toUtf8()));
}

void TestAccountSelfService::deletionRemovesEverythingOnlyWithPasswordAndConfirmation()
{
    _server->post(QStringLiteral("/api/keys/favorites/sync"),
                  {{QStringLiteral("hashes"), QJsonArray{QStringLiteral("3-17-22-40-45_2-9")}},
                   {QStringLiteral("device_id"), QStringLiteral("device-1")}},
                  TestServer::bearer(_token));
    _server->post(QStringLiteral("/api/support/send"),
                  {{QStringLiteral("topic"), QStringLiteral("bug")},
                   {QStringLiteral("subject"), QStringLiteral("[Outro] Bug Report")},
                   {QStringLiteral("message"), QStringLiteral("Algo")},
                   {QStringLiteral("user_email"), kAna}},
                  TestServer::bearer(_token));
    const QString other = _server->registerUser(QStringLiteral("rui@example.pt"));
    const auto remove = [this](const QJsonValue& password, const QJsonValue& confirm) {
        return post(QStringLiteral("/api/auth/account/delete"),
                    {{QStringLiteral("password"), password}, {QStringLiteral("confirm"), confirm}}, _token);
    };
    QCOMPARE(remove(QStringLiteral("wrong horse"), true).status, 422);
    QCOMPARE(remove(kPassword, false).status, 422);
    QCOMPARE(remove(kPassword, QJsonValue::Null).status, 422);
    QCOMPARE(_server->scalar("SELECT count(*) FROM users"), 2);

    const TestReply reply = remove(kPassword, true);
    QCOMPARE(reply.status, 200);
    const QJsonObject removed = reply.object()[QStringLiteral("removed")].toObject();
    QCOMPARE(removed[QStringLiteral("account")].toInt(), 1);
    QCOMPARE(removed[QStringLiteral("favorites")].toInt(), 1);
    QCOMPARE(removed[QStringLiteral("support_messages")].toInt(), 1);
    QCOMPARE(removed[QStringLiteral("sessions")].toInt(), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM users"), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM favorite_hashes WHERE user_id IS NOT NULL"), 0);
    QCOMPARE(_server->scalar("SELECT count(*) FROM support_messages"), 0);
    QCOMPARE(verify(_token), 401);
    QCOMPARE(verify(other), 200);
    QCOMPARE(login(kAna, kPassword), 401);
}

// Messages and devices belong to the account whose session sent them, by
// its id: an address named without a session joins nothing, the data stays
// with its owner through a change of address, and whoever takes the old
// address later gets none of it.
void TestAccountSelfService::dataFollowsTheAccountNotTheAddress()
{
    const auto message = [this](const QString& text, const TestServer::Headers& headers) {
        return _server
            ->post(QStringLiteral("/api/support/send"),
                   {{QStringLiteral("topic"), QStringLiteral("general")},
                    {QStringLiteral("subject"), QStringLiteral("Olá")},
                    {QStringLiteral("message"), text},
                    {QStringLiteral("user_email"), kAna}},
                   headers)
            .status;
    };
    const auto beat = [this](const QString& device, const TestServer::Headers& headers) {
        return _server
            ->post(QStringLiteral("/api/heartbeat"),
                   {{QStringLiteral("email"), kAna},
                    {QStringLiteral("device_id"), device},
                    {QStringLiteral("platform"), QStringLiteral("windows")}},
                   headers)
            .status;
    };
    const auto exported = [this](const QString& token) {
        return _server->get(QStringLiteral("/api/auth/account/export"), TestServer::bearer(token)).object();
    };
    QCOMPARE(message(QStringLiteral("O meu telefone é 912345678"), TestServer::bearer(_token)), 200);
    QCOMPARE(beat(QStringLiteral("ana-pc"), TestServer::bearer(_token)), 200);
    QCOMPARE(message(QStringLiteral("Sem sessão"), {}), 200);
    QCOMPARE(beat(QStringLiteral("stranger-pc"), {}), 200);
    QCOMPARE(beat(QStringLiteral("ana-pc"), {}), 200); // relabels nothing

    const QString moved = QStringLiteral("ana.nova@example.pt");
    QCOMPARE(requestChange(moved).status, 200);
    QCOMPARE(confirmChange(moved, _server->latestCodeFor(moved)).status, 200);
    const QJsonObject ana = exported(_token);
    QCOMPARE(ana[QStringLiteral("support_messages")].toArray().size(), 1);
    QCOMPARE(ana[QStringLiteral("support_messages")][0][QStringLiteral("message")].toString(),
             QStringLiteral("O meu telefone é 912345678"));
    QCOMPARE(ana[QStringLiteral("devices")].toArray().size(), 1);
    QCOMPARE(ana[QStringLiteral("devices")][0][QStringLiteral("device_id")].toString(), QStringLiteral("ana-pc"));
    QCOMPARE(ana[QStringLiteral("devices")][0][QStringLiteral("beats")].toInt(), 1);

    const QString stranger = _server->registerUser(kAna);
    QCOMPARE(beat(QStringLiteral("stranger-pc"), TestServer::bearer(stranger)), 200);
    const QJsonObject taken = exported(stranger);
    QCOMPARE(taken[QStringLiteral("support_messages")].toArray().size(), 0);
    QCOMPARE(taken[QStringLiteral("devices")].toArray().size(), 1);
    QCOMPARE(taken[QStringLiteral("devices")][0][QStringLiteral("device_id")].toString(),
             QStringLiteral("stranger-pc"));

    const TestReply removed =
        post(QStringLiteral("/api/auth/account/delete"),
             {{QStringLiteral("password"), kPassword}, {QStringLiteral("confirm"), true}}, _token);
    QCOMPARE(removed.status, 200);
    QCOMPARE(removed.object()[QStringLiteral("removed")][QStringLiteral("support_messages")].toInt(), 1);
    QCOMPARE(removed.object()[QStringLiteral("removed")][QStringLiteral("devices")].toInt(), 1);
    QCOMPARE(_server->scalar("SELECT count(*) FROM support_messages"), 1); // the one sent without a session
    QCOMPARE(_server->scalar("SELECT count(*) FROM devices WHERE device_id = 'ana-pc'"), 1);
    QCOMPARE(exported(stranger)[QStringLiteral("devices")].toArray().size(), 1);
}

void TestAccountSelfService::everyAccountRequestNeedsALiveToken_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("get");
    QTest::newRow("profile") << QStringLiteral("/api/auth/profile") << false;
    QTest::newRow("e-mail change") << QStringLiteral("/api/auth/email/change") << false;
    QTest::newRow("e-mail confirm") << QStringLiteral("/api/auth/email/confirm") << false;
    QTest::newRow("password") << QStringLiteral("/api/auth/password") << false;
    QTest::newRow("export") << QStringLiteral("/api/auth/account/export") << true;
    QTest::newRow("delete") << QStringLiteral("/api/auth/account/delete") << false;
}

void TestAccountSelfService::everyAccountRequestNeedsALiveToken()
{
    QFETCH(QString, path);
    QFETCH(bool, get);
    // Holds the fields of all the POST requests together, with the correct password and a true
    // confirmation. A 401 then comes from the token and not from a bad body, and a request let
    // through by mistake could really change or delete the account, which the closing checks would
    // show.
    const QJsonObject body{{QStringLiteral("new_email"), QStringLiteral("x@example.pt")},
                           {QStringLiteral("code"), QStringLiteral("123456")},
                           {QStringLiteral("new_password"), QStringLiteral("battery staple")},
                           {QStringLiteral("current_password"), kPassword},
                           {QStringLiteral("password"), kPassword},
                           {QStringLiteral("confirm"), true}};
    const auto send = [&](const TestServer::Headers& headers) {
        return get ? _server->get(path, headers) : _server->post(path, body, headers);
    };
    QCOMPARE(send({}).status, 401);
    QCOMPARE(send(TestServer::bearer(QStringLiteral("forged"))).status, 401);
    // Logging out turns a token that was valid into a dead one, the third case after no token and
    // an invented one.
    _server->postRaw(QStringLiteral("/api/auth/logout"), {}, TestServer::bearer(_token));
    QCOMPARE(send(TestServer::bearer(_token)).status, 401);
    // The account still exists and its password is unchanged, so none of the refused requests took
    // effect before the answer.
    QCOMPARE(_server->scalar("SELECT count(*) FROM users"), 1);
    QCOMPARE(login(kAna, kPassword), 200);
}

void TestAccountSelfService::messagesFollowAcceptLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("sent");
    QTest::newRow("none: Portuguese") << QByteArray() << QStringLiteral("Email ou password incorretos")
                                      << QStringLiteral("Enviámos um código de 6 dígitos para ana@example.pt. "
                                                        "É válido durante 10 minutos.");
    QTest::newRow("English") << QByteArray("en") << QStringLiteral("Incorrect e-mail or password")
                             << QStringLiteral("We sent a 6-digit code to ana@example.pt. It is valid for 10 minutes.");
    // The region is dropped, so fr-FR is answered in French, the first choice at full weight,
    // ahead of English at 0.8.
    QTest::newRow("French with a region and weights")
        << QByteArray("fr-FR,fr;q=0.9,en;q=0.8") << QStringLiteral("E-mail ou mot de passe incorrect")
        << QStringLiteral("Nous avons envoyé un code à 6 chiffres à ana@example.pt. Il est valable 10 minutes.");
    // A language without a q value has weight 1, so es beats de at 0.5 although it is listed
    // second. Order alone must not decide.
    QTest::newRow("the higher weight wins")
        << QByteArray("de;q=0.5, es") << QStringLiteral("Correo o contraseña incorrectos")
        << QStringLiteral("Hemos enviado un código de 6 dígitos a ana@example.pt. Es válido durante 10 minutos.");
    QTest::newRow("unsupported: Portuguese")
        << QByteArray("ja, zh;q=0.5") << QStringLiteral("Email ou password incorretos")
        << QStringLiteral("Enviámos um código de 6 dígitos para ana@example.pt. É válido durante 10 minutos.");
}

void TestAccountSelfService::messagesFollowAcceptLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, refusal);
    QFETCH(QString, sent);
    const TestReply refused =
        _server->post(QStringLiteral("/api/auth/login"),
                      {{QStringLiteral("email"), kAna}, {QStringLiteral("password"), QStringLiteral("wrong horse")}},
                      withLanguage({}, language.constData()));
    QCOMPARE(refused.detail(), refusal);
    // The body asks for "pt" in every row, yet the expected reply follows the header: the English
    // row gets English text. The lang field therefore does not choose the language of the reply.
    const TestReply requested =
        _server->post(QStringLiteral("/api/auth/magic-link"),
                      {{QStringLiteral("email"), kAna}, {QStringLiteral("lang"), QStringLiteral("pt")}},
                      withLanguage({}, language.constData()));
    QCOMPARE(requested.object()[QStringLiteral("message")].toString(), sent);
}

// Builds a main function with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestAccountSelfService)
#include "tst_account_self_service.moc"
