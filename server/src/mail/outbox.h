#pragma once

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>

namespace server {

// An e-mail to write out.
struct MailMessage {
    QString from;
    QString to;
    std::optional<QString> replyTo;
    QString subject;
    QString body; // plain text
    QString kind; // part of the file name: "login-code", "support"
};

// The service sends no e-mail itself: each message is written to the outbox
// folder as one RFC 5322 .eml file (UTF-8 text), for a mail transfer agent or
// a person to pick up. Files are readable by their owner only. Nothing of a
// message is logged.
class Outbox {
public:
    explicit Outbox(QString folder)
        : _folder(std::move(folder))
    {
    }

    const QString& folder() const { return _folder; }
    // Writes the message dated at nowMicros; returns the file's path, or
    // nullopt when it could not be written.
    std::optional<QString> write(const MailMessage& message, std::int64_t nowMicros) const;

    // The message as it is written (exposed for tests of the header encoding).
    static QByteArray render(const MailMessage& message, std::int64_t nowMicros, const QString& messageId);

private:
    QString _folder;
    mutable std::atomic<int> _sequence{0}; // orders files written within one second
};

} // namespace server
