#pragma once

#include <QString>

// The engine the suite runs on. With QUINTARA_TEST_DATABASE set to a
// "postgresql://..." URL the service's tests run on that server, each
// database of its own; otherwise on SQLite files.
namespace TestDatabase {

QString postgresUrl();
inline bool onPostgres()
{
    return !postgresUrl().isEmpty();
}

// A new, empty database for one test: a fresh schema on the PostgreSQL
// server (a copy of a seeded template, dropped again at the end), or a
// file in sqliteDir.
class Fresh {
public:
    // seeded false: on PostgreSQL an empty database, as a new server holds.
    explicit Fresh(const QString& sqliteDir, bool seeded = true);
    ~Fresh();
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    QString url() const { return _url; }
    // PostgreSQL only: refuses new connections to the database and ends the
    // open ones (an outage as the service sees it), or lets them in again.
    void setConnectionsAllowed(bool allowed);

private:
    QString _url;
    QString _database;
};

} // namespace TestDatabase
