#pragma once

#include "storage/database.h"

#include <sqlite3.h>

namespace server {

// A single SQLite connection shared by the request threads; lock() serialises them.
class SqliteDb final : public Database {
public:
    explicit SqliteDb(const QString& path);
    ~SqliteDb() override;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    Engine engine() const override { return Engine::Sqlite; }
    std::unique_lock<std::recursive_mutex> lock() override { return std::unique_lock(_mutex); }
    void exec(const char* sql) override;
    Statement prepare(const char* sql) override;
    int changes() override;
    int schemaVersion() override;
    void setSchemaVersion(int version) override;
    // BEGIN IMMEDIATE ... COMMIT: the write lock is taken at the start.
    void transaction(const std::function<void()>& fn) override;

private:
    sqlite3* _db = nullptr;
    std::recursive_mutex _mutex;
};

} // namespace server
