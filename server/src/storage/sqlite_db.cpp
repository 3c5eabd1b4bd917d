#include "storage/sqlite_db.h"

#include <string>

namespace server {

namespace {

std::string message(sqlite3* db, const char* what)
{
    return std::string(what) + ": " + sqlite3_errmsg(db);
}

// Locked by another process, out of disk or of memory, or unable to read or
// write its files: the database is there but cannot serve now.
DbError::Kind kindOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PROTOCOL:
        return DbError::Kind::Unavailable;
    default:
        return DbError::Kind::Fault;
    }
}

class SqliteStatement final : public StatementBackend {
public:
    SqliteStatement(Database& owner, sqlite3* db, const char* sql)
        : _owner(owner)
        , _db(db)
    {
        check(sqlite3_prepare_v2(_db, sql, -1, &_stmt, nullptr), "prepare");
    }
    ~SqliteStatement() override { sqlite3_finalize(_stmt); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void bindInt64(int index, std::int64_t value) override { check(sqlite3_bind_int64(_stmt, index, value), "bind"); }
    void bindDouble(int index, double value) override { check(sqlite3_bind_double(_stmt, index, value), "bind"); }
    void bindText(int index, const QByteArray& utf8) override
    {
        check(sqlite3_bind_text(_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT),
              "bind");
    }
    void bindBlob(int index, const QByteArray& blob) override
    {
        check(sqlite3_bind_blob(_stmt, index, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT),
              "bind");
    }
    void bindNull(int index) override { check(sqlite3_bind_null(_stmt, index), "bind"); }

    bool step() override
    {
        const int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw _owner.noted(DbError(sqlite3_errmsg(_db), kindOf(rc)));
    }
    void reset() override
    {
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
    }

    bool isNull(int column) const override { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }
    std::int64_t int64(int column) const override { return sqlite3_column_int64(_stmt, column); }
    double real(int column) const override { return sqlite3_column_double(_stmt, column); }
    QString text(int column) const override
    {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
        const int size = sqlite3_column_bytes(_stmt, column);
        return data ? QString::fromUtf8(data, size) : QString();
    }
    QByteArray blob(int column) const override
    {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(_stmt, column));
        const int size = sqlite3_column_bytes(_stmt, column);
        return data ? QByteArray(data, size) : QByteArray();
    }

private:
    void check(int rc, const char* what) const
    {
        if (rc != SQLITE_OK)
            throw _owner.noted(DbError(message(_db, what), kindOf(rc)));
    }

    Database& _owner;
    sqlite3* _db;
    sqlite3_stmt* _stmt = nullptr;
};

} // namespace

SqliteDb::SqliteDb(const QString& path)
{
    const QByteArray file = path.toUtf8();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.constData(), &_db, flags, nullptr) != SQLITE_OK) {
        const std::string error = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        _db = nullptr;
        throw DbError("cannot open database " + file.toStdString() + ": " + error, DbError::Kind::Unavailable);
    }
    sqlite3_busy_timeout(_db, 5000);
    exec("PRAGMA journal_mode = WAL");
    // FULL syncs the WAL at every commit: an acknowledged write survives a
    // power loss, not only the death of the process.
    exec("PRAGMA synchronous = FULL");
    exec("PRAGMA foreign_keys = ON");
}

SqliteDb::~SqliteDb()
{
    sqlite3_close(_db);
}

void SqliteDb::exec(const char* sql)
{
    char* error = nullptr;
    if (const int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &error); rc != SQLITE_OK) {
        const std::string text = error ? error : "unknown error";
        sqlite3_free(error);
        throw noted(DbError(text, kindOf(rc)));
    }
}

Statement SqliteDb::prepare(const char* sql)
{
    return Statement(std::make_unique<SqliteStatement>(*this, _db, sql));
}

int SqliteDb::changes()
{
    return sqlite3_changes(_db);
}

int SqliteDb::schemaVersion()
{
    auto statement = prepare("PRAGMA user_version");
    return statement.step() ? statement.integer(0) : 0;
}

void SqliteDb::setSchemaVersion(int version)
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
