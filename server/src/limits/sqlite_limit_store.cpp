#include "limits/sqlite_limit_store.h"

#include "storage/sqlite_db.h"

#include <algorithm>

namespace server {

namespace {

constexpr int kSweepEvery = 1000;

} // namespace

LimitStore::Decision SqliteLimitStore::take(const QString& bucket, int limit, std::int64_t windowUs, std::int64_t nowUs)
{
    Decision decision;
    // BEGIN IMMEDIATE holds the database's write lock from the count to the
    // insert, for every process that uses the file.
    _db.transaction([&] {
        if (++_sinceSweep >= kSweepEvery) {
            _sinceSweep = 0;
            _db.prepare("DELETE FROM limit_events WHERE expires_us <= ?").bind(1, nowUs).run();
        }
        _db.prepare("DELETE FROM limit_events WHERE bucket = ? AND expires_us <= ?")
            .bind(1, bucket)
            .bind(2, nowUs)
            .run();
        auto count = _db.prepare("SELECT count(*) FROM limit_events WHERE bucket = ?");
        count.bind(1, bucket);
        const int counted = count.step() ? count.integer(0) : 0;
        if (counted < limit) {
            _db.prepare("INSERT INTO limit_events (bucket, at_us, expires_us) VALUES (?, ?, ?)")
                .bind(1, bucket)
                .bind(2, nowUs)
                .bind(3, nowUs + windowUs)
                .run();
            return;
        }
        // The window frees a place when the oldest of the last `limit` events leaves it.
        auto leaving = _db.prepare("SELECT expires_us FROM limit_events WHERE bucket = ? ORDER BY expires_us DESC "
                                   "LIMIT 1 OFFSET ?");
        leaving.bind(1, bucket).bind(2, limit - 1);
        decision.allowed = false;
        decision.retryAfterUs = leaving.step() ? std::max<std::int64_t>(leaving.int64(0) - nowUs, 1) : windowUs;
    });
    return decision;
}

void SqliteLimitStore::clear(const QString& bucket)
{
    auto guard = _db.lock();
    _db.prepare("DELETE FROM limit_events WHERE bucket = ?").bind(1, bucket).run();
}

} // namespace server
