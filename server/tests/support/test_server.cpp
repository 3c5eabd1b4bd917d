#include "test_server.h"

#include "domain/data_snapshot.h"
#include "domain/snapshot_holder.h"
#include "storage/database.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// 2026-09-01T10:00:00Z, a Tuesday after the last shipped draw.
constexpr std::int64_t kStartMicros = 1788256800LL * 1000000LL;

} // namespace

TestServer::TestServer(const QJsonObject& config, Tuning tune)
    : _clock(std::make_shared<ManualClock>(kStartMicros))
    , _tune(std::move(tune))
{
    // The file has to be in place before start() creates the service on this folder.
    if (!config.isEmpty()) {
        QFile file(QDir(_dir.path()).filePath(QStringLiteral("quintara-server.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0)
            qFatal("cannot write the test configuration");
    }
    start();
}

void TestServer::buildEngineBacktest()
{
    _service->data().current()->backtest();
}

void TestServer::start()
{
    server::QuintaraService::Settings settings;
    settings.dataDir = _dir.path();
    if (TestDatabase::onPostgres())
        settings.database = _database.url(); // else the default: a file in the data folder
    settings.seedDir = QStringLiteral(QUINTARA_SERVER_SEED_DIR);
    settings.clock = _clock;
    settings.refreshSeconds = 0;
    settings.http.networkThreads = 2;
    settings.http.workerThreads = 4;
    settings.fastPasswordHashing = true;
    settings.precomputeEngines = false;
    // Runs after the defaults above, so a test can override any of them; it is applied again on
    // each restart.
    if (_tune)
        _tune(settings);
    QString error;
    _service = server::QuintaraService::create(settings, &error);
    if (!_service)
        qFatal("test server did not start: %s", qPrintable(error));
    // Port 0 lets the system choose a free port, so the number can differ after restart() and
    // tests should ask port() again.
    _port = _service->bind(QStringLiteral("127.0.0.1"), 0);
    if (_port <= 0)
        qFatal("test server could not bind a port");
    _service->start();
}

TestServer::~TestServer()
{
    _service->stop();
}

void TestServer::restart()
{
    // The old service is stopped and destroyed before the new one is created, so two never work on
    // the same data folder.
    _service->stop();
    _service.reset();
    start();
}

QString TestServer::outboxDir() const
{
    return QDir(_dir.path()).filePath(QStringLiteral("outbox"));
}

TestReply TestServer::get(const QString& path, const Headers& headers) const
{
    return send("GET", path, {}, headers);
}

TestReply TestServer::post(const QString& path, const QJsonObject& body, const Headers& headers) const
{
    return postRaw(path, QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
}

TestReply TestServer::postRaw(const QString& path, const QByteArray& body, const Headers& headers) const
{
    return send("POST", path, body, headers);
}

TestReply TestServer::send(const QByteArray& method, const QString& path, const QByteArray& body,
                           const Headers& headers) const
{
    QByteArray request = method + ' ' + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    // The length counts the UTF-8 bytes of the body, and an empty POST body still announces 0.
    if (method == "POST")
        request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    std::string source = "127.0.0.1";
    for (const auto& [name, value] : headers) {
        // This entry is never sent: its value becomes the address the socket binds to, which is
        // how from() poses as another client.
        if (name == kSourceHeader)
            source = value;
        else
            request += QByteArray::fromStdString(name + ": " + value + "\r\n");
    }
    return httpExchange(_port, request + "\r\n" + body, source.c_str());
}

TestServer::Headers TestServer::bearer(const QString& token)
{
    return {{"Authorization", "Bearer " + token.toStdString()}};
}

QStringList TestServer::outboxMessages() const
{
    QStringList texts;
    const QDir outbox(outboxDir());
    // Sorting by file name sets the order of the result, and latestCodeFor() relies on the newest
    // message coming last.
    for (const QString& name : outbox.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile file(outbox.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

QString TestServer::latestCodeFor(const QString& email) const
{
    QString code;
    // Matches either of two message wordings; the only capturing group is the six-digit code.
    static const QRegularExpression pattern(QStringLiteral("(?:código de acesso é|código na aplicação): (\\d{6})"));
    for (const QString& text : outboxMessages()) {
        const auto match = pattern.match(text);
        // Later matches overwrite earlier ones, so the last message for the address wins.
        if (text.contains(QStringLiteral("To: ") + email) && match.hasMatch())
            code = match.captured(1);
    }
    return code;
}

QString TestServer::registerUser(const QString& email)
{
    const TestReply reply = post(
        QStringLiteral("/api/auth/register"),
        QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), QStringLiteral("correct horse")}});
    // A failed registration ends the test run here, so callers need not check the token for it.
    if (reply.status != 200)
        qFatal("registration failed: %s", reply.body.constData());
    return reply.object()[QStringLiteral("token")].toString();
}

void TestServer::setStorageAvailable(bool available)
{
    if (TestDatabase::onPostgres()) {
        _database.setConnectionsAllowed(available);
        return;
    }
    auto& db = _service->database();
    auto guard = db.lock();
    db.exec(available ? "PRAGMA query_only = OFF" : "PRAGMA query_only = ON");
}

int TestServer::scalar(const char* sql) const
{
    auto& db = _service->database();
    // Declared before the query, so the statement is destroyed while the lock is still held. A
    // result of -1 means that no row came back, unless the query itself yields -1.
    auto guard = db.lock();
    auto query = db.prepare(sql);
    return query.step() ? query.integer(0) : -1;
}
