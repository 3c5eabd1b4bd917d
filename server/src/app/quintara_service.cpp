#include "app/quintara_service.h"

#include "accounts/account_service.h"
#include "accounts/password_hasher.h"
#include "accounts/secrets.h"
#include "app/service_context.h"
#include "domain/snapshot_holder.h"
#include "feed/results_feed.h"
#include "keys/key_store.h"
#include "limits/database_limit_store.h"
#include "limits/rate_limits.h"
#include "mail/outbox.h"
#include "platform/clock.h"
#include "presence/presence_store.h"
#include "presence/support_desk.h"
#include "routes/account_routes.h"
#include "routes/addon_routes.h"
#include "routes/analysis_routes.h"
#include "routes/check_routes.h"
#include "routes/draw_routes.h"
#include "routes/engine_routes.h"
#include "routes/generation_routes.h"
#include "routes/key_routes.h"
#include "routes/presence_routes.h"
#include "routes/system_routes.h"
#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/private_files.h"
#include "storage/seed_loader.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <cstdio>

namespace server {

std::unique_ptr<QuintaraService> QuintaraService::create(const Settings& settings, QString* error)
{
    // When open() fails, the half-built service is destroyed on return, so stop() has to cope with
    // a null _http and threads that never started.
    std::unique_ptr<QuintaraService> service(new QuintaraService(settings));
    if (!service->open(error))
        return nullptr;
    return service;
}

QuintaraService::QuintaraService(const Settings& settings)
    : _settings(settings)
    , _clock(settings.clock ? settings.clock : std::make_shared<SystemClock>())
{
}

QuintaraService::~QuintaraService()
{
    // Destroying a std::thread that is still joinable terminates the process, so the threads are
    // joined before the members go.
    stop();
}

bool QuintaraService::open(QString* error)
{
    if (!PrivateFiles::makeFolder(_settings.dataDir, error))
        return false;
    if (_settings.outboxDir.isEmpty())
        _settings.outboxDir = QDir(_settings.dataDir).filePath(QStringLiteral("outbox"));
    if (!PrivateFiles::makeFolder(_settings.outboxDir, error))
        return false;
    const QString configPath = _settings.configPath.isEmpty()
                                   ? QDir(_settings.dataDir).filePath(QStringLiteral("quintara-server.json"))
                                   : _settings.configPath;
    const auto config = ServerConfig::loadOrCreate(configPath, error);
    if (!config)
        return false;
    _config = *config;
    _db = openDatabase(databaseUrl(_settings.database, _settings.dataDir), error,
                       hasRunBefore(_settings.dataDir) && !_settings.initialise);
    if (!_db)
        return false;
    try {
        QStringList seedErrors;
        if (!SeedLoader::ensureSeeded(*_db, _settings.seedDir, &seedErrors)) {
            *error = QStringLiteral("cannot load the shipped data from %1:\n%2")
                         .arg(_settings.seedDir, seedErrors.join(u'\n'));
            return false;
        }
        _data = std::make_unique<SnapshotHolder>(*_db);
        _data->reload();
    } catch (const DbError& failure) {
        *error = QString::fromStdString(failure.what());
        return false;
    }
    const QByteArray serverKey =
        Secrets::loadOrCreateServerKey(QDir(_settings.dataDir).filePath(QStringLiteral("server.key")), error);
    if (serverKey.isEmpty())
        return false;
    _hasher = std::make_unique<PasswordHasher>(_settings.fastPasswordHashing ? PasswordHasher::Cost::Minimal
                                                                             : PasswordHasher::Cost::Interactive);
    _outbox = std::make_unique<Outbox>(_settings.outboxDir);
    _limitStore = std::make_unique<DatabaseLimitStore>(*_db);
    _rateLimiter = std::make_unique<RateLimiter>(*_limitStore, _config.rateLimits, *_clock);
    _accounts = std::make_unique<AccountService>(*_db, *_clock, *_hasher, *_outbox, _config, serverKey, *_limitStore);
    _keys = std::make_unique<KeyStore>(*_db, *_clock);
    _presence = std::make_unique<PresenceStore>(*_db);
    _support = std::make_unique<SupportDesk>(*_db, *_outbox, _config);
    if (!_config.resultsSource.isEmpty()) {
        const auto source = ResultsSource::parse(_config.resultsSource, error);
        if (!source)
            return false;
        _feed = std::make_unique<ResultsFeed>(*source);
    }
    _context = std::make_unique<ServiceContext>(ServiceContext{*_db, *_data, _config, *_clock, _settings.geoCountry,
                                                               *_accounts, *_keys, *_presence, *_support, *_rateLimiter,
                                                               _feed.get()});
    _http = std::make_unique<HttpServer>(_settings.http);
    SystemRoutes::install(*_http, *_context);
    DrawRoutes::install(*_http, *_context);
    CheckRoutes::install(*_http, *_context);
    AnalysisRoutes::install(*_http, *_context);
    EngineRoutes::install(*_http, *_context);
    GenerationRoutes::install(*_http, *_context);
    AddonRoutes::install(*_http, *_context);
    AccountRoutes::install(*_http, *_context);
    KeyRoutes::install(*_http, *_context);
    PresenceRoutes::install(*_http, *_context);
    if (_settings.precomputeEngines) {
        // The snapshot keeps the result; this thread only pays for it early.
        _precompute =
            std::thread([this, snapshot = _data->current()] { snapshot->precomputeBacktest(stopRequested()); });
    }
    if (_settings.refreshSeconds > 0)
        _watcher = std::thread([this] { watchForImports(); });
    if (_feed)
        _feedThread = std::thread([this] { pollResultsSource(); });
    return true;
}

void QuintaraService::pollResultsSource()
{
    std::unique_lock lock(_stopMutex);
    std::chrono::seconds delay{0};
    while (!_stopSignal.wait_for(lock, delay, [this] { return _stopping; })) {
        lock.unlock();
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(_clock->nowMicros() / 1000);
        delay = _feed->check(*_db, now);
        // What was added reaches this instance's snapshot at once, and the others' through the revision.
        try {
            _data->refreshIfChanged();
        } catch (const DbError& failure) {
            std::fprintf(stderr, "[server] reading imported data failed: %s\n", failure.what());
        }
        lock.lock();
    }
}

std::function<bool()> QuintaraService::stopRequested()
{
    return [this] {
        const std::lock_guard guard(_stopMutex);
        return _stopping;
    };
}

void QuintaraService::watchForImports()
{
    std::unique_lock lock(_stopMutex);
    while (!_stopSignal.wait_for(lock, std::chrono::seconds(_settings.refreshSeconds), [this] { return _stopping; })) {
        lock.unlock();
        try {
            if (_data->refreshIfChanged()) {
                const auto snapshot = _data->current();
                std::fprintf(stderr, "[server] data changed, %zu draws loaded\n", snapshot->draws().size());
                if (_settings.precomputeEngines)
                    snapshot->precomputeBacktest(stopRequested());
            }
        } catch (const DbError& failure) {
            std::fprintf(stderr, "[server] reading imported data failed: %s\n", failure.what());
        }
        lock.lock();
    }
}

int QuintaraService::bind(const QString& host, int port)
{
    return _http->bind(host, port);
}

bool QuintaraService::run()
{
    return _http->run();
}

void QuintaraService::start()
{
    // The flag is shared with the thread because the lambda may still write to it long after
    // start() has returned.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    _serving = std::thread([this, ended] {
        _http->run();
        *ended = true;
    });
    // Testing the flag as well ends the wait when run() returns before the server was ever seen
    // running; otherwise this loop would never finish.
    while (!_http->isRunning() && !*ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void QuintaraService::stop()
{
    {
        std::lock_guard guard(_stopMutex);
        if (_stopping)
            return;
        _stopping = true;
    }
    _stopSignal.notify_all();
    if (_http)
        _http->stop();
    if (_serving.joinable())
        _serving.join();
    if (_watcher.joinable())
        _watcher.join();
    if (_precompute.joinable())
        _precompute.join();
    if (_feedThread.joinable())
        _feedThread.join();
}

QString QuintaraService::databasePath(const QString& dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("quintara.sqlite3"));
}

QString QuintaraService::databaseUrl(const QString& database, const QString& dataDir)
{
    return database.isEmpty() ? QStringLiteral("sqlite:") + databasePath(dataDir) : database;
}

bool QuintaraService::hasRunBefore(const QString& dataDir)
{
    return QFileInfo::exists(QDir(dataDir).filePath(QStringLiteral("server.key")));
}

namespace {

// SQLite's quick check: the first problem it finds, or nothing.
std::optional<QString> damageOf(Database& db)
{
    auto guard = db.lock();
    auto check = db.prepare("PRAGMA quick_check(1)");
    if (!check.step())
        return QStringLiteral("no answer");
    const QString answer = check.text(0);
    if (answer == QLatin1String("ok"))
        return std::nullopt;
    return answer.simplified(); // one line: the check's answer may hold several
}

} // namespace

std::unique_ptr<Database> QuintaraService::openDatabase(const QString& url, QString* error, bool refuseEmpty)
{
    const QString sqlitePath = Database::sqlitePath(url);
    // SQLite gives the WAL and shared-memory files the database file's mode.
    if (!sqlitePath.isEmpty() && (!PrivateFiles::makeFile(sqlitePath, error) ||
                                  !PrivateFiles::restrictIfPresent(sqlitePath + QStringLiteral("-wal"), error) ||
                                  !PrivateFiles::restrictIfPresent(sqlitePath + QStringLiteral("-shm"), error)))
        return nullptr;
    // The URL of a PostgreSQL server may hold a password: never part of a message.
    const QString where = sqlitePath.isEmpty() ? QStringLiteral("the PostgreSQL database") : sqlitePath;
    try {
        auto db = Database::open(url);
        if (!sqlitePath.isEmpty()) {
            if (const auto damage = damageOf(*db)) {
                *error = QStringLiteral("the database %1 is damaged (integrity check: %2); restore it from a backup")
                             .arg(where, *damage);
                return nullptr;
            }
        }
        if (refuseEmpty && db->schemaVersion() == 0) {
            *error = QStringLiteral("the database %1 is missing or empty, but this data folder belongs to a service "
                                    "that has run before (its server.key is there); restore the database from a "
                                    "backup, or start once with --init to begin with an empty one")
                         .arg(where);
            return nullptr;
        }
        Migrations::apply(*db);
        return db;
    } catch (const DbError& failure) {
        *error = QString::fromStdString(failure.what());
        return nullptr;
    }
}

Database& QuintaraService::database()
{
    return *_db;
}

SnapshotHolder& QuintaraService::data()
{
    return *_data;
}

AccountService& QuintaraService::accounts()
{
    return *_accounts;
}

std::vector<std::pair<std::string, std::string>> QuintaraService::routes() const
{
    return _http->routes();
}

} // namespace server
