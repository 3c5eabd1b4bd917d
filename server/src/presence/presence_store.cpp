#include "presence/presence_store.h"

#include "storage/database.h"

namespace server {

void PresenceStore::beat(const QString& deviceId, std::optional<qint64> userId, const QString& email,
                         const QString& platform, const QString& nowIso)
{
    auto guard = _db.lock();
    auto upsert = _db.prepare("INSERT INTO devices (device_id, user_id, email, platform, first_seen, last_seen, beats) "
                              "VALUES (?, ?, ?, ?, ?, ?, 1) ON CONFLICT (device_id, user_id) DO UPDATE SET "
                              "email = excluded.email, platform = excluded.platform, last_seen = excluded.last_seen, "
                              "beats = devices.beats + 1");
    upsert.bind(1, deviceId).bind(2, static_cast<std::int64_t>(userId.value_or(0))).bind(3, email);
    upsert.bind(4, platform).bind(5, nowIso).bind(6, nowIso).run();
}

int PresenceStore::beats(const QString& deviceId)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT coalesce(sum(beats), 0) FROM devices WHERE device_id = ?");
    query.bind(1, deviceId);
    return query.step() ? query.integer(0) : 0;
}

} // namespace server
