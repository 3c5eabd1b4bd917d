#include "presence/presence_store.h"

#include "http/api_error.h"
#include "http/service_texts.h"
#include "storage/database.h"

#include <algorithm>

namespace server {

void PresenceStore::beat(const Beat& beat, std::int64_t nowUs, const QString& nowIso)
{
    auto guard = _db.lock();
    const auto owner = static_cast<std::int64_t>(beat.userId.value_or(0));
    _db.transaction([&] {
        _db.prepare("DELETE FROM devices WHERE seen_us <= ?").bind(1, nowUs - kLifetimeUs).run();
        auto known = _db.prepare("SELECT count(*) FROM devices WHERE device_id = ? AND user_id = ?");
        known.bind(1, beat.deviceId).bind(2, owner);
        if (!(known.step() && known.integer(0) > 0)) {
            auto kept = _db.prepare(beat.userId ? "SELECT count(*), min(seen_us) FROM devices WHERE user_id = ?"
                                                : "SELECT count(*), min(seen_us) FROM devices WHERE user_id = 0 "
                                                  "AND client = ?");
            if (beat.userId)
                kept.bind(1, owner);
            else
                kept.bind(1, beat.client);
            if (kept.step() && kept.integer(0) >= kMaxDevices) {
                // A place frees when the longest silent of them is forgotten.
                const std::int64_t waitUs = kept.int64(1) + kLifetimeUs - nowUs;
                const int seconds = static_cast<int>(std::max<std::int64_t>(1, (waitUs + 999999) / 1000000));
                if (beat.userId)
                    throw ApiError::tooMany(serviceText("limit_devices_account"), seconds);
                throw ApiError::tooMany(serviceText("limit_devices_address"), seconds);
            }
        }
        auto upsert = _db.prepare(
            "INSERT INTO devices (device_id, user_id, email, platform, first_seen, last_seen, beats, client, seen_us) "
            "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?) ON CONFLICT (device_id, user_id) DO UPDATE SET "
            "email = excluded.email, platform = excluded.platform, last_seen = excluded.last_seen, "
            "beats = devices.beats + 1, client = excluded.client, seen_us = excluded.seen_us");
        upsert.bind(1, beat.deviceId).bind(2, owner).bind(3, beat.email).bind(4, beat.platform);
        upsert.bind(5, nowIso).bind(6, nowIso).bind(7, beat.client).bind(8, nowUs).run();
    });
}

int PresenceStore::beats(const QString& deviceId)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT coalesce(sum(beats), 0) FROM devices WHERE device_id = ?");
    query.bind(1, deviceId);
    return query.step() ? query.integer(0) : 0;
}

} // namespace server
