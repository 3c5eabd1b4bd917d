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
//
// Rows are bounded: at most kMaxDevices devices per account, and as many
// without a session per client address; a device silent for kLifetimeUs is
// forgotten.
class PresenceStore {
public:
    static constexpr int kMaxDevices = 50;
    static constexpr std::int64_t kLifetimeUs = 180LL * 24 * 3600 * 1000000;

    struct Beat {
        QString deviceId;
        std::optional<qint64> userId; // the account of the beat's session token, if any
        QString email;                // that account's address, or an empty text
        QString platform;
        QString client; // the sender's address
    };

    explicit PresenceStore(Database& db)
        : _db(db)
    {
    }

    // Records the beat; a device new to its account (or, without a session,
    // to its client address) is refused (429) once kMaxDevices are kept there.
    void beat(const Beat& beat, std::int64_t nowUs, const QString& nowIso);
    // Heartbeats received from the device so far, of any account or none (0 for an unknown device).
    int beats(const QString& deviceId);

private:
    Database& _db;
};

} // namespace server
