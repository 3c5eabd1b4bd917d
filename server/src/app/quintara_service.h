#pragma once

#include "app/server_config.h"
#include "http/http_server.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class Clock;

namespace server {

class ResultsFeed;

class AccountService;
class KeyStore;
class LimitStore;
class Outbox;
class PasswordHasher;
class PresenceStore;
class RateLimiter;
class SnapshotHolder;
class Database;
class SupportDesk;
struct ServiceContext;

// Everything a running service is made of: its database (opened, migrated,
// seeded on first start), the data snapshot, the stores behind the endpoints
// and the HTTP server with every route installed.
class QuintaraService {
public:
    struct Settings {
        QString dataDir;    // database and configuration file; created 0700
        QString seedDir;    // the shipped CSV files, loaded on first start
        QString outboxDir;  // e-mails are written here as .eml files
        QString configPath; // empty: quintara-server.json in dataDir
        // "sqlite:PATH" or "postgresql://..."; empty: SQLite in dataDir.
        QString database;
        QString geoCountry = QStringLiteral("PT");
        std::shared_ptr<const Clock> clock; // null: the system clock
        HttpServer::Settings http;
        // How often to look for data imported by another process; 0 disables it.
        int refreshSeconds = 5;
        // Tests only: the smallest Argon2id cost instead of the interactive one.
        bool fastPasswordHashing = false;
        // Run the engines' backtest in the background as soon as data are
        // loaded, rather than on the first request that needs it.
        bool precomputeEngines = true;
        // Allows starting with an empty (or missing) database in a data folder
        // that a service has used before (--init). Without it such a start is
        // refused: the database was lost, and a new empty one would silently
        // stand in for every account.
        bool initialise = false;
    };

    // nullopt-like: null and *error when the service cannot start.
    static std::unique_ptr<QuintaraService> create(const Settings& settings, QString* error);
    ~QuintaraService();

    // Binds host:port (0 picks a free port) and returns the port, or -1.
    int bind(const QString& host, int port);
    // Serves on the calling thread until stop().
    bool run();
    // Serves on a thread of its own; returns once requests are accepted.
    void start();
    void stop();

    static QString databasePath(const QString& dataDir);
    // The database URL in use when `database` is given as configured (empty: the default file).
    static QString databaseUrl(const QString& database, const QString& dataDir);
    // Opens and migrates the database named by url; a SQLite file and its
    // journal are made private to this user first. A SQLite file that fails
    // its quick integrity check is refused; with refuseEmpty, so is a database
    // that holds nothing yet.
    static std::unique_ptr<Database> openDatabase(const QString& url, QString* error, bool refuseEmpty = false);
    // Whether a service has already run with this data folder (its server key is there).
    static bool hasRunBefore(const QString& dataDir);

    Database& database();
    SnapshotHolder& data();
    AccountService& accounts();
    // Every route the service answers, as method and pattern.
    std::vector<std::pair<std::string, std::string>> routes() const;

private:
    explicit QuintaraService(const Settings& settings);
    bool open(QString* error);
    void watchForImports();
    // Answers true once stop() has begun: long work that nobody waits for ends early.
    std::function<bool()> stopRequested();
    void pollResultsSource();

    Settings _settings;
    ServerConfig _config;
    std::shared_ptr<const Clock> _clock;
    std::unique_ptr<Database> _db;
    std::unique_ptr<SnapshotHolder> _data;
    std::unique_ptr<PasswordHasher> _hasher;
    std::unique_ptr<Outbox> _outbox;
    std::unique_ptr<LimitStore> _limitStore;
    std::unique_ptr<RateLimiter> _rateLimiter;
    std::unique_ptr<AccountService> _accounts;
    std::unique_ptr<KeyStore> _keys;
    std::unique_ptr<PresenceStore> _presence;
    std::unique_ptr<SupportDesk> _support;
    std::unique_ptr<ResultsFeed> _feed;
    std::unique_ptr<ServiceContext> _context;
    std::unique_ptr<HttpServer> _http;
    std::thread _serving;
    std::thread _watcher;
    std::thread _precompute;
    std::thread _feedThread;
    std::mutex _stopMutex;
    std::condition_variable _stopSignal;
    bool _stopping = false;
};

} // namespace server
