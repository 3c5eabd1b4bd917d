#pragma once

#include "limits/limit_store.h"

#include <atomic>

namespace server {

class SqliteDb;

// The limit counters as rows of one table (limit_events): one row per
// counted event with the moment it leaves its window. A bucket never holds
// more rows than its limit; rows past their window are removed as buckets
// are used, and all of them now and then.
class SqliteLimitStore final : public LimitStore {
public:
    explicit SqliteLimitStore(SqliteDb& db)
        : _db(db)
    {
    }

    Decision take(const QString& bucket, int limit, std::int64_t windowUs, std::int64_t nowUs) override;
    void clear(const QString& bucket) override;

private:
    SqliteDb& _db;
    std::atomic<int> _sinceSweep{0};
};

} // namespace server
