#pragma once

#include <QString>

#include <cstdint>

namespace server {

class Database;

// Last sign of life per installation (device identifier), from the heartbeats.
class PresenceStore {
public:
    explicit PresenceStore(Database& db)
        : _db(db)
    {
    }

    void beat(const QString& deviceId, const QString& email, const QString& platform, const QString& nowIso);
    // Heartbeats received from the device so far (0 for an unknown device).
    int beats(const QString& deviceId);

private:
    Database& _db;
};

} // namespace server
