#include "test_server.h"

#include "storage/sqlite_db.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <httplib.h>

namespace {

// 2026-09-01T10:00:00Z, a Tuesday after the last shipped draw.
constexpr std::int64_t kStartMicros = 1788256800LL * 1000000LL;

TestReply toReply(const httplib::Result& result)
{
    TestReply reply;
    if (!result)
        return reply;
    reply.status = result->status;
    reply.body = QByteArray::fromStdString(result->body);
    reply.json = QJsonDocument::fromJson(reply.body);
    return reply;
}

httplib::Headers toHeaders(const TestServer::Headers& headers)
{
    httplib::Headers out;
    for (const auto& [name, value] : headers)
        out.emplace(name, value);
    return out;
}

} // namespace

TestServer::TestServer(const QJsonObject& config)
    : _clock(std::make_shared<ManualClock>(kStartMicros))
{
    if (!config.isEmpty()) {
        QFile file(QDir(_dir.path()).filePath(QStringLiteral("quintara-server.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0)
            qFatal("cannot write the test configuration");
    }
    server::QuintaraService::Settings settings;
    settings.dataDir = _dir.path();
    settings.seedDir = QStringLiteral(QUINTARA_SERVER_SEED_DIR);
    settings.clock = _clock;
    settings.refreshSeconds = 0;
    settings.http.threads = 4;
    settings.fastPasswordHashing = true;
    settings.precomputeEngines = false;
    QString error;
    _service = server::QuintaraService::create(settings, &error);
    if (!_service)
        qFatal("test server did not start: %s", qPrintable(error));
    _port = _service->bind(QStringLiteral("127.0.0.1"), 0);
    if (_port <= 0)
        qFatal("test server could not bind a port");
    _service->start();
}

TestServer::~TestServer()
{
    _service->stop();
}

QString TestServer::outboxDir() const
{
    return QDir(_dir.path()).filePath(QStringLiteral("outbox"));
}

TestReply TestServer::get(const QString& path, const Headers& headers) const
{
    httplib::Client client("127.0.0.1", _port);
    return toReply(client.Get(path.toStdString(), toHeaders(headers)));
}

TestReply TestServer::post(const QString& path, const QJsonObject& body, const Headers& headers) const
{
    return postRaw(path, QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
}

TestReply TestServer::postRaw(const QString& path, const QByteArray& body, const Headers& headers) const
{
    httplib::Client client("127.0.0.1", _port);
    return toReply(client.Post(path.toStdString(), toHeaders(headers), body.toStdString(), "application/json"));
}

TestServer::Headers TestServer::bearer(const QString& token)
{
    return {{"Authorization", "Bearer " + token.toStdString()}};
}

QStringList TestServer::outboxMessages() const
{
    QStringList texts;
    const QDir outbox(outboxDir());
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
    static const QRegularExpression pattern(QStringLiteral("código de acesso é: (\\d{6})"));
    for (const QString& text : outboxMessages()) {
        const auto match = pattern.match(text);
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
    if (reply.status != 200)
        qFatal("registration failed: %s", reply.body.constData());
    return reply.object()[QStringLiteral("token")].toString();
}

int TestServer::scalar(const char* sql) const
{
    auto& db = _service->database();
    auto guard = db.lock();
    auto query = db.prepare(sql);
    return query.step() ? query.integer(0) : -1;
}
