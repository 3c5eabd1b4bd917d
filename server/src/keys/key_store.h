#pragma once

#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace server {

class Database;

// Keys reported by the client (generated or synchronised) and the personal
// key fingerprints of each device.
class KeyStore {
public:
    struct Submission {
        std::optional<qint64> userId; // set only from a valid session token
        std::vector<int> numbers;
        std::vector<int> stars;
        QString source;
        std::optional<QString> deviceId;
        QString generatedAt;      // the client's text, kept as sent
        std::int64_t generatedUs; // the same moment, for ordering
        std::int64_t receivedUs;
    };
    struct Stored {
        qint64 id = 0;
        bool duplicate = false; // the same key was already stored; nothing was added
    };

    explicit KeyStore(Database& db)
        : _db(db)
    {
    }

    Stored submit(const Submission& submission);
    // The user's keys newest first, only those generated after sinceUs when given.
    QJsonArray history(qint64 userId, std::optional<std::int64_t> sinceUs);
    // Replaces the fingerprints kept for an owner ("device:<id>" or "user:<id>").
    void replaceFavorites(const QString& owner, std::optional<qint64> userId, const std::vector<QString>& hashes,
                          std::int64_t nowUs);
    int favoriteCount(const QString& owner);

private:
    Stored submitOnce(const Submission& submission);

    Database& _db;
};

} // namespace server
