#pragma once

#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Clock;

namespace server {

class Database;

// Keys reported by the client (generated or synchronised) and the personal
// key fingerprints of each device.
//
// One key is one row per owner (the account, or the device for a key sent
// without a session), numbers, stars and creation time: sending it again adds
// nothing, and sending with a session a key that the same device sent before
// without one gives that row to the account. Each row keeps when it was
// received, by this store's clock: the history answers "since" by that time.
class KeyStore {
public:
    struct Submission {
        std::optional<qint64> userId; // set only from a valid session token
        std::vector<int> numbers;
        std::vector<int> stars;
        QString source;
        std::optional<QString> deviceId;
        QString generatedAt;      // the client's text, kept as sent
        std::int64_t generatedUs; // the same moment: with numbers and stars, the key's identity
    };
    struct Stored {
        qint64 id = 0;
        bool duplicate = false; // the same key was already stored; nothing was added
    };
    struct History {
        QJsonArray keys;
        // This store's clock when the answer was read: every key received up
        // to then is in it, or in an earlier one.
        std::int64_t serverUs = 0;
    };

    KeyStore(Database& db, const Clock& clock)
        : _db(db)
        , _clock(clock)
    {
    }

    Stored submit(const Submission& submission);
    // The user's keys newest first; with sinceUs, those received after it.
    History history(qint64 userId, std::optional<std::int64_t> sinceUs);
    // Fingerprints sent without a session are kept per device, at most
    // kMaxDevicesPerClient devices per client address, and forgotten when
    // their device has sent nothing for kAnonymousLifetimeUs.
    static constexpr int kMaxFavoritesPerOwner = 1000;
    static constexpr int kMaxDevicesPerClient = 50;
    static constexpr std::int64_t kAnonymousLifetimeUs = 180LL * 24 * 3600 * 1000000;

    // Replaces the fingerprints kept for an owner ("device:<id>" or
    // "user:<id>"). For a device (no userId) client is the sender's address;
    // a device new to this store is refused (429) once its client already
    // holds kMaxDevicesPerClient device sets.
    void replaceFavorites(const QString& owner, std::optional<qint64> userId, const std::vector<QString>& hashes,
                          std::int64_t nowUs, const QString& client = {});

private:
    Stored submitOnce(const Submission& submission);

    Database& _db;
    const Clock& _clock;
};

} // namespace server
