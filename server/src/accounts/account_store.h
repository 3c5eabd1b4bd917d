#pragma once

#include "accounts/user_profile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>

#include <cstdint>
#include <optional>

namespace server {

class Database;

// The account tables: users, sessions (by token digest) and sign-in codes.
class AccountStore {
public:
    struct StoredUser {
        UserProfile profile;
        std::optional<QString> passwordHash; // absent for accounts made by code sign-in
        std::int64_t createdUs = 0;          // from created_at
    };
    struct StoredCode {
        qint64 id = 0;
        QString requestId;
        QByteArray digest;
        std::int64_t expiresUs = 0;
        int attempts = 0;
    };

    explicit AccountStore(Database& db)
        : _db(db)
    {
    }

    std::optional<StoredUser> userByEmail(const QString& email);
    std::optional<UserProfile> userById(qint64 id);
    // Returns the new user's id; the e-mail must not be registered yet. The
    // account is confirmed at confirmedUs, or unconfirmed when that is none.
    qint64 insertUser(const UserProfile& profile, const std::optional<QString>& passwordHash,
                      std::optional<std::int64_t> confirmedUs);
    // The owner of the address has entered a code: the account is confirmed
    // and the password its registrant chose is discarded.
    void confirm(qint64 userId, std::int64_t nowUs, bool discardPassword);
    // Ends every live session of the user.
    int revokeAllSessions(qint64 userId, std::int64_t nowUs);

    // The client addresses the user signed in from, for the sign-in limits.
    void rememberClient(qint64 userId, const QString& client, std::int64_t nowUs);
    bool isKnownClient(qint64 userId, const QString& client, std::int64_t sinceUs);

    void insertSession(qint64 userId, const QByteArray& tokenDigest, std::int64_t createdUs, std::int64_t expiresUs);
    // The user of a session that is neither revoked nor expired at nowUs.
    std::optional<qint64> sessionUser(const QByteArray& tokenDigest, std::int64_t nowUs);
    // False when no live session has that digest.
    bool revokeSession(const QByteArray& tokenDigest, std::int64_t nowUs);

    void closeOpenCodes(const QString& email);
    void insertCode(const QString& email, const QString& requestId, const QByteArray& digest, std::int64_t createdUs,
                    std::int64_t expiresUs);
    // The newest code of that e-mail that is still open (not used, not voided).
    std::optional<StoredCode> openCode(const QString& email);
    void updateCode(qint64 id, int attempts, bool closed);

    // The account's own changes.
    void updateProfile(qint64 userId, const UserProfile& profile);
    std::optional<QString> passwordHashOf(qint64 userId);
    void setPassword(qint64 userId, const QString& passwordHash);
    void setEmail(qint64 userId, const QString& email);
    // Revokes every live session of the user but the one with keepDigest.
    int revokeOtherSessions(qint64 userId, const QByteArray& keepDigest, std::int64_t nowUs);

    // E-mail changes: the same life as sign-in codes, per user.
    void closeOpenEmailChanges(qint64 userId);
    void insertEmailChange(qint64 userId, const QString& newEmail, const QString& requestId, const QByteArray& digest,
                           std::int64_t createdUs, std::int64_t expiresUs);
    struct StoredEmailChange {
        StoredCode code;
        QString newEmail;
    };
    std::optional<StoredEmailChange> openEmailChange(qint64 userId);
    void updateEmailChange(qint64 id, int attempts, bool closed);

    // Everything kept about the user, for the user (no secrets: no password
    // hash, no token or code digests).
    QJsonObject exportAccount(qint64 userId, std::int64_t nowUs);
    // Removes the user and everything kept about the account; the number of
    // rows removed, by kind. Run inside a transaction.
    QList<QPair<QString, qint64>> deleteAccount(qint64 userId, const QString& email);

private:
    Database& _db;
};

} // namespace server
