#pragma once

#include "app/quintara_service.h"
#include "http_exchange.h"
#include "manual_clock.h"
#include "test_database.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>

// A quintara-server running inside the test process on a free loopback port,
// with a fresh data folder seeded from the shipped files and a clock the test
// moves by hand (it starts at 2026-09-01T10:00:00Z).
class TestServer {
public:
    using Tuning = std::function<void(server::QuintaraService::Settings&)>;

    // config: written as quintara-server.json before the start, when not empty;
    // tune: changes the service's settings (deadlines, caps) before it starts.
    explicit TestServer(const QJsonObject& config = {}, Tuning tune = {});
    ~TestServer();

    int port() const { return _port; }
    ManualClock& clock() { return *_clock; }
    server::QuintaraService& service() { return *_service; }
    QString dataDir() const { return _dir.path(); }
    QString outboxDir() const;
    // Stops the service and starts a new one on the same data folder (and clock).
    void restart();
    // Builds the engines' backtest now, outside any request (the service
    // builds it on the first request that needs it: seconds of work, and many
    // more on a loaded machine, that no answer should wait for).
    void buildEngineBacktest();

    using Headers = std::multimap<std::string, std::string>;
    TestReply get(const QString& path, const Headers& headers = {}) const;
    TestReply post(const QString& path, const QJsonObject& body, const Headers& headers = {}) const;
    TestReply postRaw(const QString& path, const QByteArray& body, const Headers& headers = {}) const;

    static Headers bearer(const QString& token);
    // Sends the request from another loopback address: another client to the limits.
    static Headers from(const char* sourceAddress) { return {{kSourceHeader, sourceAddress}}; }

    // Makes the storage refuse the service (SQLite: every write refused, as
    // on a read-only or full disk; PostgreSQL: the server unreachable), or
    // serve it again.
    void setStorageAvailable(bool available);

    // The first column of the first row of a read-only query on the service's database.
    int scalar(const char* sql) const;

    // The .eml files written so far, oldest first, and the sign-in code of the
    // newest one addressed to an e-mail address (empty when there is none).
    QStringList outboxMessages() const;
    QString latestCodeFor(const QString& email) const;
    // A registered user's session token (password "correct horse").
    QString registerUser(const QString& email);

private:
    static constexpr const char* kSourceHeader = "x-test-source-address";

    void start();
    TestReply send(const QByteArray& method, const QString& path, const QByteArray& body, const Headers& headers) const;

    QTemporaryDir _dir;
    TestDatabase::Fresh _database{_dir.path()};
    std::shared_ptr<ManualClock> _clock;
    Tuning _tune;
    std::unique_ptr<server::QuintaraService> _service;
    int _port = -1;
};
