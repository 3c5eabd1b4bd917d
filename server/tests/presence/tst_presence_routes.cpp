#include "mail/outbox.h"
#include "presence/presence_store.h"
#include "test_server.h"

#include <QTest>

using namespace server;

// Heartbeats and support messages, and the e-mail files they produce.
class TestPresenceRoutes : public QObject {
    Q_OBJECT

private slots:
    void heartbeatsAreCountedPerDevice();
    void supportMessageIsStoredAndWrittenToTheOutbox();
    void incompleteSupportMessagesAreRefused_data();
    void incompleteSupportMessagesAreRefused();
    void mailHeadersCannotBeInjected();
    void addressesWithControlCharactersAreRefused_data();
    void addressesWithControlCharactersAreRefused();
    void devicesArePerAddressAndAccountCapped();
    void silentDevicesAreForgotten(); // moves the clock: last

private:
    TestReply beat(const QString& device, TestServer::Headers headers, const QString& email = {}) const
    {
        return _server.post(QStringLiteral("/api/heartbeat"),
                            {{QStringLiteral("email"), email},
                             {QStringLiteral("device_id"), device},
                             {QStringLiteral("platform"), QStringLiteral("windows")}},
                            headers);
    }

    // Lives as long as the test object, so beats and mails from one test or row are still there in
    // the next.
    TestServer _server;
};

void TestPresenceRoutes::heartbeatsAreCountedPerDevice()
{
    const QJsonObject beat{{QStringLiteral("email"), QString()},
                           {QStringLiteral("device_id"), QStringLiteral("device-9")},
                           {QStringLiteral("platform"), QStringLiteral("windows")}};
    // The count of 3 below is absolute, so no earlier test may send a heartbeat for this device.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(_server.post(QStringLiteral("/api/heartbeat"), beat).object()[QStringLiteral("recorded")].toBool(),
                 true);
    QCOMPARE(PresenceStore(_server.service().database()).beats(QStringLiteral("device-9")), 3);

    // The very first beat of a client goes out before it knows its device identifier.
    const TestReply anonymous =
        _server.post(QStringLiteral("/api/heartbeat"), {{QStringLiteral("email"), QString()},
                                                        {QStringLiteral("device_id"), QString()},
                                                        {QStringLiteral("platform"), QStringLiteral("windows")}});
    // A beat without a device identifier is accepted but not counted: the client gets 200 with
    // recorded set to false, not an error.
    QCOMPARE(anonymous.status, 200);
    QCOMPARE(anonymous.object()[QStringLiteral("recorded")].toBool(), false);
    // A list where text is expected is refused, not converted.
    QCOMPARE(_server.postRaw(QStringLiteral("/api/heartbeat"), R"({"device_id":["a"]})").status, 422);
}

void TestPresenceRoutes::supportMessageIsStoredAndWrittenToTheOutbox()
{
    // Earlier tests may have left mails behind, so only the growth by one is checked.
    const int before = static_cast<int>(_server.outboxMessages().size());
    const TestReply reply =
        _server.post(QStringLiteral("/api/support/send"),
                     {{QStringLiteral("topic"), QStringLiteral("bug")},
                      {QStringLiteral("subject"), QStringLiteral("[Interface / Visual] Bug Report")},
                      {QStringLiteral("message"), QStringLiteral("O botão não responde.")},
                      {QStringLiteral("user_email"), QStringLiteral("Ana@Example.pt")},
                      {QStringLiteral("user_name"), QStringLiteral("Ana Silva")}},
                     {{"X-Device-ID", "device-9"}});
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.object()[QStringLiteral("success")].toBool(), true);
    QVERIFY(!reply.object()[QStringLiteral("message")].toString().isEmpty());

    const QStringList mails = _server.outboxMessages();
    QCOMPARE(mails.size(), before + 1);
    // Relies on the outbox listing its messages with the newest at the end.
    const QString mail = mails.last();
    QVERIFY(mail.contains(QLatin1String("To: suporte@quintara.invalid\r\n")));
    // The address was sent with capitals and comes back in lower case. The line end in the
    // searched text makes sure that nothing follows the address.
    QVERIFY(mail.contains(QLatin1String("Reply-To: ana@example.pt\r\n")));
    // The topic is put in brackets before the subject. The text can be searched as it stands
    // because it is plain ASCII; a subject with accents is encoded, as mailHeadersCannotBeInjected
    // shows.
    QVERIFY(mail.contains(QLatin1String("[bug] [Interface / Visual] Bug Report")));
    QVERIFY(mail.contains(QStringLiteral("O botão não responde.")));
    // The device identifier travels in the request header, not in the body, and still has to reach
    // the mail.
    QVERIFY(mail.contains(QLatin1String("device-9")));
}

void TestPresenceRoutes::incompleteSupportMessagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("blank subject") << QByteArray(R"({"topic":"general","subject":"  ","message":"Olá"})");
    QTest::newRow("no message") << QByteArray(R"({"topic":"general","subject":"Olá"})");
    QTest::newRow("message a number") << QByteArray(R"({"topic":"general","subject":"Olá","message":5})");
    QTest::newRow("no topic") << QByteArray(R"({"subject":"Olá","message":"Olá"})");
    QTest::newRow("NUL in the message") << QByteArray(R"({"topic":"general","subject":"Olá","message":"a\u0000b"})");
}

void TestPresenceRoutes::incompleteSupportMessagesAreRefused()
{
    QFETCH(QByteArray, body);
    const qsizetype before = _server.outboxMessages().size();
    const TestReply reply = _server.postRaw(QStringLiteral("/api/support/send"), body);
    QCOMPARE(reply.status, 422);
    QVERIFY(!reply.detail().isEmpty());
    // The refusal has to come before the mail is written, not after.
    QCOMPARE(_server.outboxMessages().size(), before);
}

void TestPresenceRoutes::mailHeadersCannotBeInjected()
{
    MailMessage message;
    message.from = QStringLiteral("Quintara <a@b.pt>");
    message.to = QStringLiteral("c@d.pt");
    // Written out as it stands, the line break would end the Subject line and turn the rest into a
    // header of its own.
    message.subject = QStringLiteral("Olá\r\nBcc: everyone@example.org");
    message.body = QStringLiteral("line one\nline two");
    const QByteArray text = Outbox::render(message, 0, QStringLiteral("id"));
    QVERIFY(!text.contains("\r\nBcc:"));
    // The carriage return and the line feed each become a space, hence the two spaces before
    // "Bcc". The accent then makes the whole subject an encoded word: UTF-8 in Base64.
    QVERIFY(text.contains("Subject: =?UTF-8?B?" + QStringLiteral("Olá  Bcc: everyone@example.org").toUtf8().toBase64() +
                          "?=\r\n"));
    // The empty line that ends the headers comes directly before the body, whose bare line feeds
    // become CRLF and whose last line gets a line end too.
    QVERIFY(text.endsWith("\r\n\r\nline one\r\nline two\r\n"));
}

void TestPresenceRoutes::addressesWithControlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonObject>("body");
    // The zero character is appended on its own; QString keeps it as an ordinary character, so it
    // reaches the server inside the JSON text.
    const QString nul = QStringLiteral("ana@example.pt") + QChar(0);
    QTest::newRow("heartbeat") << QStringLiteral("/api/heartbeat")
                               << QJsonObject{{"email", nul}, {"device_id", "device-7"}, {"platform", "windows"}};
    // No control character here: text that is not an address at all must be refused the same way.
    QTest::newRow("heartbeat, not an address")
        << QStringLiteral("/api/heartbeat")
        << QJsonObject{{"email", "ana"}, {"device_id", "device-7"}, {"platform", "windows"}};
    QTest::newRow("support message") << QStringLiteral("/api/support/send")
                                     << QJsonObject{{"topic", "general"},
                                                    {"subject", "Olá"},
                                                    {"message", "Olá"},
                                                    {"user_email", nul}};
}

void TestPresenceRoutes::addressesWithControlCharactersAreRefused()
{
    QFETCH(QString, path);
    QFETCH(QJsonObject, body);
    const qsizetype mails = _server.outboxMessages().size();
    const TestReply reply = _server.post(path, body);
    QCOMPARE(reply.status, 422);
    QVERIFY(!reply.detail().isEmpty());
    // No test sends an accepted heartbeat for this device, so zero shows that a refused beat is
    // not counted, even though its device identifier is in order.
    QCOMPARE(PresenceStore(_server.service().database()).beats(QStringLiteral("device-7")), 0);
    QCOMPARE(_server.outboxMessages().size(), mails);
}

// One address keeps beats for a bounded number of devices without a session,
// one account for as many of its own; the devices already kept go on beating
// and other addresses are not held back.
void TestPresenceRoutes::devicesArePerAddressAndAccountCapped()
{
    const QString email = QStringLiteral("many@example.pt");
    TestServer::Headers signedIn = TestServer::from("127.0.0.7");
    signedIn.merge(TestServer::bearer(_server.registerUser(email)));
    for (int i = 0; i < PresenceStore::kMaxDevices; ++i) {
        QCOMPARE(beat(QStringLiteral("anonymous-%1").arg(i), TestServer::from("127.0.0.7")).status, 200);
        QCOMPARE(beat(QStringLiteral("signed-in-%1").arg(i), signedIn, email).status, 200);
    }
    QCOMPARE(_server.scalar("SELECT count(*) FROM devices WHERE user_id <> 0"), PresenceStore::kMaxDevices);
    const int kept = _server.scalar("SELECT count(*) FROM devices");
    for (const QString& owner : {QString(), email}) {
        const TestReply refused =
            beat(QStringLiteral("one too many"), owner.isEmpty() ? TestServer::from("127.0.0.7") : signedIn, owner);
        QCOMPARE(refused.status, 429);
        QCOMPARE(refused.header("retry-after").toLongLong(), PresenceStore::kLifetimeUs / 1000000);
    }
    QCOMPARE(_server.scalar("SELECT count(*) FROM devices"), kept);
    QCOMPARE(beat(QStringLiteral("anonymous-0"), TestServer::from("127.0.0.7")).status, 200);
    QCOMPARE(beat(QStringLiteral("signed-in-0"), signedIn, email).status, 200);
    QCOMPARE(beat(QStringLiteral("one too many"), TestServer::from("127.0.0.8")).status, 200);
}

// A device silent for half a year is forgotten, with or without an account,
// and its place under the address's cap is free again.
void TestPresenceRoutes::silentDevicesAreForgotten()
{
    for (int i = 0; i < PresenceStore::kMaxDevices; ++i)
        QCOMPARE(beat(QStringLiteral("silent-%1").arg(i), TestServer::from("127.0.0.9")).status, 200);
    QCOMPARE(beat(QStringLiteral("newcomer"), TestServer::from("127.0.0.9")).status, 429);
    _server.clock().advance(std::chrono::hours(24 * 179));
    QCOMPARE(beat(QStringLiteral("silent-0"), TestServer::from("127.0.0.9")).status, 200);
    QCOMPARE(beat(QStringLiteral("newcomer"), TestServer::from("127.0.0.9")).status, 429);
    _server.clock().advance(std::chrono::hours(24 * 2));
    QCOMPARE(beat(QStringLiteral("newcomer"), TestServer::from("127.0.0.9")).status, 200);
    QCOMPARE(_server.scalar("SELECT count(*) FROM devices WHERE device_id LIKE 'silent-%'"), 1);
    QCOMPARE(_server.scalar("SELECT count(*) FROM devices WHERE device_id LIKE 'signed-in-%'"), 0);
}

QTEST_GUILESS_MAIN(TestPresenceRoutes)
#include "tst_presence_routes.moc"
