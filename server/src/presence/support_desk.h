#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace server {

class Outbox;
class Database;
struct ServerConfig;

// Contact and bug-report messages: stored, and written to the outbox
// addressed to the support address of the configuration.
class SupportDesk {
public:
    struct Message {
        QString topic;
        QString subject;
        QString text;
        std::optional<qint64> userId;     // the account of the session token that sent it
        std::optional<QString> userEmail; // a valid address, used as Reply-To
        std::optional<QString> userName;
        std::optional<QString> deviceId;
        std::optional<QString> diagnostics; // version, system and log lines a bug report attaches
    };

    SupportDesk(Database& db, const Outbox& outbox, const ServerConfig& config)
        : _db(db)
        , _outbox(outbox)
        , _config(config)
    {
    }

    // Returns the message's number; throws ApiError when it cannot be delivered
    // to the outbox (then nothing is stored either).
    qint64 receive(const Message& message, std::int64_t nowUs, const QString& nowIso);

private:
    Database& _db;
    const Outbox& _outbox;
    const ServerConfig& _config;
};

} // namespace server
