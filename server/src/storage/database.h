#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace server {

class DbError : public std::runtime_error {
public:
    // Unavailable: the storage cannot be reached, is locked by someone else,
    // is full or refuses writes; the same request may succeed later. Fault:
    // anything else (a broken statement, a constraint, corrupt data).
    enum class Kind { Fault, Unavailable };

    explicit DbError(const std::string& what, Kind kind = Kind::Fault)
        : std::runtime_error(what)
        , _kind(kind)
    {
    }

    Kind kind() const { return _kind; }
    bool unavailable() const { return _kind == Kind::Unavailable; }

private:
    Kind _kind;
};

// What one engine does with one statement; Statement forwards to it.
class StatementBackend {
public:
    virtual ~StatementBackend() = default;
    virtual void bindInt64(int index, std::int64_t value) = 0;
    virtual void bindDouble(int index, double value) = 0;
    virtual void bindText(int index, const QByteArray& utf8) = 0;
    virtual void bindBlob(int index, const QByteArray& blob) = 0;
    virtual void bindNull(int index) = 0;
    virtual bool step() = 0;
    virtual void reset() = 0;
    virtual bool isNull(int column) const = 0;
    virtual std::int64_t int64(int column) const = 0;
    virtual double real(int column) const = 0;
    virtual QString text(int column) const = 0;
    virtual QByteArray blob(int column) const = 0;
};

// One statement. SQL is written once for both engines with '?' for each
// parameter; parameters are bound by position (1-based), so every value
// reaches the engine as data, never as SQL text.
class Statement {
public:
    explicit Statement(std::unique_ptr<StatementBackend> backend)
        : _backend(std::move(backend))
    {
    }

    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, const QString& text);
    Statement& bind(int index, const QByteArray& blob);
    Statement& bindNull(int index);
    Statement& bind(int index, const std::optional<QString>& text);
    Statement& bind(int index, const std::optional<std::int64_t>& value);

    // Advances to the next row; false when the statement is done.
    bool step() { return _backend->step(); }
    // Runs a statement that returns no rows.
    void run();
    // Makes the statement ready to run again; its parameters are cleared.
    void reset() { _backend->reset(); }

    bool isNull(int column) const { return _backend->isNull(column); }
    std::int64_t int64(int column) const { return _backend->int64(column); }
    int integer(int column) const { return static_cast<int>(int64(column)); }
    double real(int column) const { return _backend->real(column); }
    QString text(int column) const { return _backend->text(column); }
    std::optional<QString> optionalText(int column) const;
    std::optional<std::int64_t> optionalInt64(int column) const;
    QByteArray blob(int column) const { return _backend->blob(column); }

private:
    std::unique_ptr<StatementBackend> _backend;
};

// The service's database: an embedded SQLite file or a PostgreSQL server
// shared by several instances. Every store talks to it through this class.
//
// Use: take lock() for the span of a piece of work; a statement or transaction
// must not outlive the guard it was made under. On SQLite the guard serialises
// the threads on the one connection; on PostgreSQL each thread has a
// connection of its own and the guard holds nothing.
class Database {
public:
    enum class Engine { Sqlite, Postgres };

    virtual ~Database() = default;

    // "sqlite:PATH" or "postgresql://..." (also "postgres://...", any libpq URI).
    // Throws DbError when the URL is of neither kind or the database cannot be opened.
    static std::unique_ptr<Database> open(const QString& url);
    // PATH for a "sqlite:PATH" URL, empty for anything else.
    static QString sqlitePath(const QString& url);
    static bool isPostgresUrl(const QString& url);

    virtual Engine engine() const = 0;
    virtual std::unique_lock<std::recursive_mutex> lock() = 0;
    // Runs SQL without parameters (schema steps); several statements may be given.
    virtual void exec(const char* sql) = 0;
    virtual Statement prepare(const char* sql) = 0;
    // Rows changed by the last INSERT, UPDATE or DELETE of this thread's work.
    virtual int changes() = 0;

    // The schema version the migrations have reached.
    virtual int schemaVersion() = 0;
    virtual void setSchemaVersion(int version) = 0;

    // Runs fn as one transaction (a savepoint when already inside one); any
    // exception rolls back and propagates. Transactions that write are
    // serialised on both engines, across every instance sharing the database,
    // so a read followed by a write inside one sees no concurrent change.
    virtual void transaction(const std::function<void()>& fn) = 0;

    // How many operations found the storage unavailable so far, on any
    // thread; the health check probes again when this number has moved.
    unsigned unavailableSeen() const { return _unavailableSeen.load(std::memory_order_relaxed); }
    // The error to throw, counted when it is an Unavailable one (for the engines).
    DbError noted(DbError error)
    {
        if (error.unavailable())
            _unavailableSeen.fetch_add(1, std::memory_order_relaxed);
        return error;
    }

private:
    std::atomic<unsigned> _unavailableSeen{0};
};

} // namespace server
