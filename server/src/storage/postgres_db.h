#pragma once

#include "storage/database.h"

#include <map>
#include <string>
#include <thread>

namespace server {

struct PgConnection;

// A PostgreSQL database reached through libpq. Each thread that uses it gets
// a connection of its own, opened on first use and kept until the database
// object goes; so request threads never wait on each other's statements.
class PostgresDb final : public Database {
public:
    // conninfo: a libpq URI or key=value string. Connects once to fail early.
    // A server that does not answer is given up after kConnectTimeoutSeconds
    // (unless conninfo sets its own connect_timeout): the request that met it
    // is answered as storage unavailable instead of waiting on TCP for minutes.
    static constexpr const char* kConnectTimeoutSeconds = "5";
    explicit PostgresDb(std::string conninfo);
    ~PostgresDb() override;
    PostgresDb(const PostgresDb&) = delete;
    PostgresDb& operator=(const PostgresDb&) = delete;

    Engine engine() const override { return Engine::Postgres; }
    std::unique_lock<std::recursive_mutex> lock() override { return {}; }
    void exec(const char* sql) override;
    Statement prepare(const char* sql) override;
    int changes() override;
    int schemaVersion() override;
    void setSchemaVersion(int version) override;
    // BEGIN, then a transaction-wide advisory lock that every writing
    // transaction of every instance takes: writers queue as on SQLite, readers
    // outside transactions never wait.
    void transaction(const std::function<void()>& fn) override;

    // "?" placeholders as PostgreSQL's "$1", "$2", ... (quoted text left alone).
    static std::string numberPlaceholders(const char* sql);

private:
    PgConnection& connection();

    std::string _conninfo;
    std::mutex _mutex;
    std::map<std::thread::id, std::unique_ptr<PgConnection>> _connections;
};

} // namespace server
