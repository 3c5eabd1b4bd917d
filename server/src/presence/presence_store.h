#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace server {

class Database;

// Last sign of life per installation (device identifier) and account, from
// the heartbeats. A device signed in to an account has a row of that account
// (by its id, with the account's address); beats without a session count on
// the device's row of no account, which no account's data includes.
class PresenceStore {
public:
    explicit PresenceStore(Database& db)
        : _db(db)
    {
    }

    // userId and email: the account of the beat's session token, or none and an empty text.
    void beat(const QString& deviceId, std::optional<qint64> userId, const QString& email, const QString& platform,
              const QString& nowIso);
    // Heartbeats received from the device so far, of any account or none (0 for an unknown device).
    int beats(const QString& deviceId);

private:
    Database& _db;
};

} // namespace server
