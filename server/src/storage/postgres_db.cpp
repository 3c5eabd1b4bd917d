#include "storage/postgres_db.h"

#include <cstdlib>
#include <libpq-fe.h>
#include <vector>

namespace server {

namespace {

// Type identifiers of the parameters we send (pg_type.oid); text goes untyped
// so the server reads it as whatever the column is.
constexpr Oid kInt8 = 20;
constexpr Oid kFloat8 = 701;
constexpr Oid kBytea = 17;
// Any constant will do as long as every instance uses the same one.
constexpr const char* kWriterLock = "SELECT pg_advisory_xact_lock(5151720)";

// Without this libpq prints notices to stderr, such as the one for a table that IF NOT EXISTS
// finds in place.
void ignoreNotice(void*, const char*) {}

std::string errorOf(PGconn* conn)
{
    std::string text = PQerrorMessage(conn);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Connection loss (class 08), insufficient resources such as a full disk
// (53), the server shutting down or restarting (57P01-57P03), a standby or
// read-only database (25006) and lock time-outs (55P03): the server cannot
// serve now. Everything else is a fault of the request or of this program.
DbError::Kind kindOf(const char* sqlState)
{
    if (!sqlState || !*sqlState)
        return DbError::Kind::Unavailable; // no answer from the server at all
    const std::string state(sqlState);
    if (state.rfind("08", 0) == 0 || state.rfind("53", 0) == 0 || state == "57P01" || state == "57P02" ||
        state == "57P03" || state == "25006" || state == "55P03")
        return DbError::Kind::Unavailable;
    return DbError::Kind::Fault;
}

} // namespace

struct PgConnection {
    Database* owner = nullptr;
    PGconn* conn = nullptr;
    int depth = 0;   // open transaction levels
    int changes = 0; // rows changed by the last command

    ~PgConnection() { PQfinish(conn); }

    void check(PGresult* result)
    {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
            changes = std::atoi(PQcmdTuples(result));
            return;
        }
        std::string text = result ? PQresultErrorMessage(result) : errorOf(conn);
        const DbError::Kind kind = PQstatus(conn) != CONNECTION_OK
                                       ? DbError::Kind::Unavailable
                                       : kindOf(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
        PQclear(result);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
            text.pop_back();
        throw owner->noted(DbError(text, kind));
    }

    void exec(const char* sql)
    {
        PGresult* result = PQexec(conn, sql);
        check(result);
        PQclear(result);
    }
};

namespace {

class PgStatement final : public StatementBackend {
public:
    PgStatement(PgConnection& connection, const char* sql)
        : _connection(connection)
        , _sql(PostgresDb::numberPlaceholders(sql))
    {
    }
    ~PgStatement() override { PQclear(_result); }
    PgStatement(const PgStatement&) = delete;
    PgStatement& operator=(const PgStatement&) = delete;

    void bindInt64(int index, std::int64_t value) override { set(index, std::to_string(value), kInt8, 0); }
    void bindDouble(int index, double value) override
    {
        char text[64];
        // 17 significant digits bring a finite double back exactly: 0.1 travels as
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", value);
        set(index, text, kFloat8, 0);
    }
    void bindText(int index, const QByteArray& utf8) override { set(index, utf8.toStdString(), 0, 0); }
    // Format 1 is binary: the raw bytes go with their length, zeros included, and need no
    // escaping.
    void bindBlob(int index, const QByteArray& blob) override { set(index, blob.toStdString(), kBytea, 1); }
    void bindNull(int index) override
    {
        slot(index);
        _params[static_cast<std::size_t>(index - 1)] = Param{};
    }

    bool step() override
    {
        if (!_result) {
            const std::size_t count = _params.size();
            std::vector<const char*> values(count);
            std::vector<int> lengths(count);
            std::vector<int> formats(count);
            std::vector<Oid> types(count);
            for (std::size_t i = 0; i < count; ++i) {
                const Param& param = _params[i];
                values[i] = param.isNull ? nullptr : param.value.data();
                lengths[i] = static_cast<int>(param.value.size());
                formats[i] = param.format;
                types[i] = param.type;
            }
            // The final 0 asks for text results, which is why the getters parse strings and blob()
            // has to unescape.
            PGresult* result = PQexecParams(_connection.conn, _sql.c_str(), static_cast<int>(count), types.data(),
                                            values.data(), lengths.data(), formats.data(), 0);
            _connection.check(result);
            // Stored only after check(): a failed result is already freed, and the destructor
            // would free it twice.
            _result = result;
            _row = -1;
        }
        return ++_row < PQntuples(_result);
    }

    // Forgets the bindings as well as the rows: bind everything again, and the next step() sends
    // the query anew.
    void reset() override
    {
        PQclear(_result);
        _result = nullptr;
        _params.clear();
    }

    bool isNull(int column) const override { return PQgetisnull(_result, _row, column) != 0; }
    std::int64_t int64(int column) const override
    {
        const char* value = PQgetvalue(_result, _row, column);
        if (value[0] == 't' || value[0] == 'f') // a boolean, which SQLite would give as 1 or 0
            return value[0] == 't' ? 1 : 0;
        return std::strtoll(value, nullptr, 10);
    }
    double real(int column) const override { return std::strtod(PQgetvalue(_result, _row, column), nullptr); }
    QString text(int column) const override
    {
        return QString::fromUtf8(PQgetvalue(_result, _row, column), PQgetlength(_result, _row, column));
    }
    QByteArray blob(int column) const override
    {
        if (isNull(column))
            return {};
        std::size_t size = 0;
        unsigned char* bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(_result, _row, column)), &size);
        if (!bytes)
            throw DbError("cannot decode a bytea value");
        QByteArray out(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
        PQfreemem(bytes);
        return out;
    }

private:
    struct Param {
        std::string value;
        Oid type = 0;
        int format = 0;
        // An index skipped by the binds goes out as NULL: binding 3 alone sends $1 and $2 as NULL.
        bool isNull = true;
    };

    void slot(int index)
    {
        if (index < 1 || index > 65535)
            throw DbError("bind: parameter index out of range");
        if (static_cast<std::size_t>(index) > _params.size())
            _params.resize(static_cast<std::size_t>(index));
    }
    void set(int index, std::string value, Oid type, int format)
    {
        slot(index);
        _params[static_cast<std::size_t>(index - 1)] = Param{std::move(value), type, format, false};
    }

    PgConnection& _connection;
    std::string _sql;
    std::vector<Param> _params;
    PGresult* _result = nullptr;
    int _row = -1;
};

} // namespace

PostgresDb::PostgresDb(std::string conninfo)
    : _conninfo(std::move(conninfo))
{
    connection();
}

// Defined here because the map's unique_ptr needs the complete PgConnection to delete it.
PostgresDb::~PostgresDb() = default;

PgConnection& PostgresDb::connection()
{
    std::unique_lock guard(_mutex);
    auto& slot = _connections[std::this_thread::get_id()];
    if (!slot) {
        guard.unlock();
        auto fresh = std::make_unique<PgConnection>();
        fresh->owner = this;
        fresh->conn = PQconnectdb(_conninfo.c_str());
        if (PQstatus(fresh->conn) != CONNECTION_OK)
            throw noted(DbError("cannot connect to PostgreSQL: " + errorOf(fresh->conn), DbError::Kind::Unavailable));
        PQsetNoticeProcessor(fresh->conn, ignoreNotice, nullptr);
        guard.lock();
        slot = std::move(fresh);
    }
    PgConnection& connection = *slot;
    guard.unlock();
    if (PQstatus(connection.conn) != CONNECTION_OK && connection.depth == 0) {
        // The server restarted or the link dropped between two requests.
        PQreset(connection.conn);
        if (PQstatus(connection.conn) != CONNECTION_OK)
            throw noted(
                DbError("cannot reconnect to PostgreSQL: " + errorOf(connection.conn), DbError::Kind::Unavailable));
    }
    return connection;
}

// Turns "a = ? AND b = '?'" into "a = $1 AND b = '?'"; a doubled quote flips the flag twice and so
// stays inside the text.
std::string PostgresDb::numberPlaceholders(const char* sql)
{
    std::string out;
    int next = 0;
    bool quoted = false;
    for (const char* c = sql; *c; ++c) {
        if (*c == '\'')
            quoted = !quoted;
        if (*c == '?' && !quoted)
            out += '$' + std::to_string(++next);
        else
            out += *c;
    }
    return out;
}

void PostgresDb::exec(const char* sql)
{
    connection().exec(sql);
}

Statement PostgresDb::prepare(const char* sql)
{
    return Statement(std::make_unique<PgStatement>(connection(), sql));
}

int PostgresDb::changes()
{
    return connection().changes;
}

int PostgresDb::schemaVersion()
{
    PgConnection& c = connection();
    c.exec("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    auto query = prepare("SELECT max(version) FROM schema_version");
    // max() over an empty table still gives one row, holding NULL, so a new database reports 0.
    return query.step() && !query.isNull(0) ? query.integer(0) : 0;
}

void PostgresDb::setSchemaVersion(int version)
{
    exec("DELETE FROM schema_version");
    prepare("INSERT INTO schema_version (version) VALUES (?)").bind(1, version).run();
}

void PostgresDb::transaction(const std::function<void()>& fn)
{
    PgConnection& c = connection();
    const bool outermost = c.depth == 0;
    if (outermost) {
        try {
            c.exec("BEGIN");
        } catch (const DbError&) {
            // A connection the server dropped while it sat idle (a restart,
            // an outage now over) shows only when used: nothing has run on
            // it yet, so one new connection may take the transaction.
            if (PQstatus(c.conn) == CONNECTION_OK)
                throw;
            PQreset(c.conn);
            if (PQstatus(c.conn) != CONNECTION_OK)
                throw noted(DbError("cannot reconnect to PostgreSQL: " + errorOf(c.conn), DbError::Kind::Unavailable));
            c.exec("BEGIN");
        }
        try {
            c.exec(kWriterLock);
        } catch (...) {
            PQclear(PQexec(c.conn, "ROLLBACK"));
            throw;
        }
    } else {
        c.exec("SAVEPOINT nested");
    }
    const int depthBefore = c.depth++;
    try {
        fn();
        c.depth = depthBefore;
        c.exec(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        c.depth = depthBefore;
        if (outermost) {
            PQclear(PQexec(c.conn, "ROLLBACK"));
        } else {
            PQclear(PQexec(c.conn, "ROLLBACK TO nested"));
            PQclear(PQexec(c.conn, "RELEASE nested"));
        }
        throw;
    }
}

} // namespace server
