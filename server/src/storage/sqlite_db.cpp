/*
 * Runs the storage layer's SQL on SQLite. SqliteDb owns the one connection and sets it up; a
 * Statement borrows that handle, is bound from index 1, stepped until no row is left and read by
 * column from 0. Errors turn into DbError, and transaction() rolls back and passes them on.
 * Statements must be gone before the SqliteDb, since sqlite3_close() refuses to close a connection
 * that still has them.
 */
#include "storage/sqlite_db.h"

#include <QByteArray>

namespace server {

namespace {

std::string message(sqlite3* db, const char* what)
{
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

} // namespace

// When prepare fails SQLite leaves _stmt null, so although the destructor of a half-built object
// does not run, nothing is left to finalise.
Statement::Statement(sqlite3* db, const char* sql)
    : _db(db)
{
    check(sqlite3_prepare_v2(_db, sql, -1, &_stmt, nullptr), "prepare");
}

Statement::~Statement()
{
    sqlite3_finalize(_stmt);
}

void Statement::check(int rc, const char* what) const
{
    if (rc != SQLITE_OK)
        throw DbError(message(_db, what));
}

Statement& Statement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, double value)
{
    check(sqlite3_bind_double(_stmt, index, value), "bind");
    return *this;
}

Statement& Statement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which go when this function returns.
    check(sqlite3_bind_text(_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT), "bind");
    return *this;
}

Statement& Statement::bind(int index, const QByteArray& blob)
{
    check(sqlite3_bind_blob(_stmt, index, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT), "bind");
    return *this;
}

Statement& Statement::bindNull(int index)
{
    check(sqlite3_bind_null(_stmt, index), "bind");
    return *this;
}

Statement& Statement::bind(int index, const std::optional<QString>& text)
{
    return text ? bind(index, *text) : bindNull(index);
}

Statement& Statement::bind(int index, const std::optional<std::int64_t>& value)
{
    return value ? bind(index, *value) : bindNull(index);
}

bool Statement::step()
{
    const int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DbError(sqlite3_errmsg(_db));
}

// Steps to the end and drops any rows; a statement that changes data has to be stepped to take
// effect.
void Statement::run()
{
    while (step()) {
    }
}

// sqlite3_reset() keeps the bindings, so they are cleared too: a parameter not bound again is
// NULL, not the old value.
void Statement::reset()
{
    sqlite3_reset(_stmt);
    sqlite3_clear_bindings(_stmt);
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(_stmt, column) == SQLITE_NULL;
}

std::int64_t Statement::int64(int column) const
{
    return sqlite3_column_int64(_stmt, column);
}

double Statement::real(int column) const
{
    return sqlite3_column_double(_stmt, column);
}

QString Statement::text(int column) const
{
    // The text must be fetched first: the call may convert the value, and the size is that of the
    // converted form. An SQL NULL gives a null pointer and so a null QString.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
    const int size = sqlite3_column_bytes(_stmt, column);
    return data ? QString::fromUtf8(data, size) : QString();
}

std::optional<QString> Statement::optionalText(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return text(column);
}

std::optional<std::int64_t> Statement::optionalInt64(int column) const
{
    if (isNull(column))
        return std::nullopt;
    return int64(column);
}

QByteArray Statement::blob(int column) const
{
    // SQLite returns a null pointer for an empty blob as well as for NULL; isNull() tells them
    // apart.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(_stmt, column));
    const int size = sqlite3_column_bytes(_stmt, column);
    return data ? QByteArray(data, size) : QByteArray();
}

SqliteDb::SqliteDb(const QString& path)
{
    const QByteArray file = path.toUtf8();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.constData(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
        // A failed open usually still leaves a handle, which holds the message and must be closed.
        sqlite3_close(_db);
        _db = nullptr;
        throw DbError("cannot open database " + file.toStdString() + ": " + error);
    }
    // Set first, so that the statements below wait up to 5 seconds for another connection's lock.
    sqlite3_busy_timeout(_db, 5000);
    exec("PRAGMA journal_mode = WAL");
    // FULL syncs the WAL at every commit: an acknowledged write survives a
    // power loss, not only the death of the process.
    exec("PRAGMA synchronous = FULL");
    // SQLite's usual default leaves foreign keys unchecked, and the setting belongs to the
    // connection, not the file.
    exec("PRAGMA foreign_keys = ON");
}

SqliteDb::~SqliteDb()
{
    sqlite3_close(_db);
}

void SqliteDb::exec(const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw DbError(text);
    }
}

std::int64_t SqliteDb::lastInsertId() const
{
    return sqlite3_last_insert_rowid(_db);
}

int SqliteDb::changes() const
{
    return sqlite3_changes(_db);
}

int SqliteDb::userVersion()
{
    Statement statement(_db, "PRAGMA user_version");
    return statement.step() ? statement.integer(0) : 0;
}

void SqliteDb::setUserVersion(int version)
{
    // PRAGMA takes no parameters; the value is an integer of our own, never input.
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    exec(sql.c_str());
}

void SqliteDb::transaction(const std::function<void()>& fn)
{
    auto guard = lock();
    // Nested calls become savepoints of the outer transaction.
    const bool outermost = sqlite3_get_autocommit(_db) != 0;
    // IMMEDIATE takes the write lock now; a deferred BEGIN could fail at its first write, after
    // reads.
    exec(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        fn();
        exec(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        if (outermost) {
            // Called directly, since exec() would throw over the error being passed on.
            sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            // ROLLBACK TO keeps the savepoint on the stack; RELEASE takes it off.
            sqlite3_exec(_db, "ROLLBACK TO nested", nullptr, nullptr, nullptr);
            sqlite3_exec(_db, "RELEASE nested", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

} // namespace server
