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
    explicit Fresh(const QString& sqliteDir);
    ~Fresh();
    Fresh(const Fresh&) = delete;
    Fresh& operator=(const Fresh&) = delete;

    QString url() const { return _url; }

private:
    QString _url;
    QString _database;
};

} // namespace TestDatabase
