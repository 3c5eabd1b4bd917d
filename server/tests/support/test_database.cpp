#include "test_database.h"

#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/seed_loader.h"

#include <QDir>
#include <QUrl>

#include <atomic>
#include <unistd.h>

namespace TestDatabase {

namespace {

// Seeding over the network costs seconds; every test database is instead
// copied from one seeded template, made by the first test that needs it.
constexpr char kTemplate[] = "quintara_seeded";

QString urlOf(const QString& database)
{
    QUrl url(postgresUrl());
    url.setPath(QLatin1Char('/') + database);
    return url.toString();
}

void ensureTemplate(server::Database& admin)
{
    admin.exec("SELECT pg_advisory_lock(51517)");
    try {
        auto exists = admin.prepare("SELECT count(*) FROM pg_database WHERE datname = ?");
        exists.bind(1, QString::fromLatin1(kTemplate));
        if (!(exists.step() && exists.integer(0) == 1)) {
            admin.exec((std::string("CREATE DATABASE ") + kTemplate).c_str());
            const auto seeded = server::Database::open(urlOf(QString::fromLatin1(kTemplate)));
            server::Migrations::apply(*seeded);
            QStringList errors;
            if (!server::SeedLoader::ensureSeeded(*seeded, QStringLiteral(QUINTARA_SERVER_SEED_DIR), &errors))
                qFatal("cannot seed the template database: %s", qPrintable(errors.join(u'\n')));
        }
    } catch (...) {
        admin.exec("SELECT pg_advisory_unlock(51517)");
        throw;
    }
    admin.exec("SELECT pg_advisory_unlock(51517)");
}

} // namespace

QString postgresUrl()
{
    return qEnvironmentVariable("QUINTARA_TEST_DATABASE");
}

Fresh::Fresh(const QString& sqliteDir, bool seeded)
{
    if (!onPostgres()) {
        _url = QStringLiteral("sqlite:") + QDir(sqliteDir).filePath(QStringLiteral("quintara.sqlite3"));
        return;
    }
    static std::atomic<int> counter{0};
    _database = QStringLiteral("t%1_%2").arg(::getpid()).arg(++counter);
    const auto admin = server::Database::open(postgresUrl());
    // The name is made of digits of our own, never input.
    if (seeded) {
        ensureTemplate(*admin);
        admin->exec(
            ("CREATE DATABASE " + _database.toStdString() + " TEMPLATE " + kTemplate + " STRATEGY FILE_COPY").c_str());
    } else {
        admin->exec(("CREATE DATABASE " + _database.toStdString()).c_str());
    }
    _url = urlOf(_database);
}

void Fresh::setConnectionsAllowed(bool allowed)
{
    if (_database.isEmpty())
        return;
    const auto admin = server::Database::open(postgresUrl());
    const std::string name = _database.toStdString(); // digits of our own, never input
    admin->exec(("ALTER DATABASE " + name + " ALLOW_CONNECTIONS " + (allowed ? "true" : "false")).c_str());
    if (!allowed)
        admin->exec(("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + name + "'").c_str());
}

Fresh::~Fresh()
{
    if (_database.isEmpty())
        return;
    try {
        server::Database::open(postgresUrl())
            ->exec(("DROP DATABASE " + _database.toStdString() + " WITH (FORCE)").c_str());
    } catch (const server::DbError&) {
        // The whole server is thrown away at the end of the run anyway.
    }
}

} // namespace TestDatabase
