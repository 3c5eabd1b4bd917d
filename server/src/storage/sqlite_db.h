#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace server {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One prepared statement. Parameters are bound by position (1-based), so every
// value reaches SQLite as data, never as SQL text.
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QString& text);
    Statement& bind(int index, const QByteArray& blob);
    Statement& bindNull(int index);
    Statement& bind(int index, const std::optional<QString>& text);
    Statement& bind(int index, const std::optional<std::int64_t>& value);

    // Advances to the next row; false when the statement is done.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    void reset();

    bool isNull(int column) const;
    std::int64_t int64(int column) const;
    int integer(int column) const { return static_cast<int>(int64(column)); }
    double real(int column) const;
    QString text(int column) const;
    std::optional<QString> optionalText(int column) const;
    std::optional<std::int64_t> optionalInt64(int column) const;
    QByteArray blob(int column) const;

private:
    void check(int rc, const char* what) const;

    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

// A single SQLite connection shared by the request threads. Every use goes
// through lock(), which serialises access; a statement or transaction must not
// outlive the guard it was made under.
class SqliteDb {
public:
    explicit SqliteDb(const QString& path);
    ~SqliteDb();
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(_mutex); }

    void exec(const char* sql);
    Statement prepare(const char* sql) { return Statement(_db, sql); }
    std::int64_t lastInsertId() const;
    int changes() const;

    int userVersion();
    void setUserVersion(int version);

    // Runs fn inside BEGIN IMMEDIATE ... COMMIT (a savepoint when already inside
    // a transaction); any exception rolls back and propagates.
    void transaction(const std::function<void()>& fn);

    sqlite3* handle() { return _db; }

private:
    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
};

} // namespace server
