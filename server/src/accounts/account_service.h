#pragma once

#include "accounts/account_store.h"
#include "accounts/login_throttle.h"
#include "accounts/user_profile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class Clock;

namespace server {

class LimitStore;
class Outbox;
class PasswordHasher;
class Database;
struct ServerConfig;

// The account rules: registration, password and code sign-in, sessions.
// Refusals are thrown as ApiError with a Portuguese detail; nothing is
// changed by a refused request (a wrong code or password counts as a spent
// try, which is the point of counting). Every decision is taken inside a
// database transaction, so that several processes sharing the database
// decide alike.
class AccountService {
public:
    static constexpr std::int64_t kCodeLifetimeUs = 10LL * 60 * 1000000;
    static constexpr int kCodeTries = 5;
    // How long the password of an unconfirmed account (and every session
    // opened with it) lasts after its registration.
    static constexpr std::int64_t kUnconfirmedLifetimeUs = 24LL * 3600 * 1000000;

    struct Registration {
        QString email;
        QString password;
        std::optional<QString> firstName, lastName, phone, countryCode;
    };
    struct SignIn {
        QString token;
        UserProfile user;
        // A code sign-in confirmed an account registered with a password:
        // that password is gone, and the owner should choose one.
        bool passwordDiscarded = false;
    };
    struct CodeRequest {
        QString requestId;
        QString message;
    };

    AccountService(Database& db, const Clock& clock, PasswordHasher& hasher, const Outbox& outbox,
                   const ServerConfig& config, QByteArray serverKey, LimitStore& limits);

    // The account starts unconfirmed: its session and password last
    // kUnconfirmedLifetimeUs, and a notice goes to the address.
    SignIn registerUser(const Registration& registration, const QString& language = QStringLiteral("pt"));
    // The attempt is counted against the address before the password is
    // checked. The password of an unconfirmed account older than
    // kUnconfirmedLifetimeUs no longer signs in (403).
    // client: the sender's address, for the limits on guesses (LoginThrottle).
    SignIn login(const QString& email, const QString& password, const QString& client);
    // Writes a six-digit code to the outbox, valid for ten minutes; earlier
    // codes of the address become void.
    CodeRequest requestCode(const QString& email, const QString& language);
    // One refusal for every failure ("Código inválido ou expirado."), so that
    // the answer tells nothing about the address or the tries left. The code
    // proves the address: an unconfirmed account is confirmed, the password
    // its registrant chose is discarded and every other session ends.
    SignIn verifyCode(const QString& email, const QString& code, const QString& client);
    // Whether client has signed in to the account of email lately (the
    // limits per address then leave the owner's own addresses alone).
    bool isKnownClient(const QString& email, const QString& client);

    // The user of a live session token.
    std::optional<UserProfile> userForToken(const QString& token);
    // False when the token names no live session.
    bool logout(const QString& token);

    // The signed-in user's own account; `user` comes from userForToken.
    struct ProfileFields {
        std::optional<QString> firstName, lastName, phone, countryCode;
    };
    UserProfile updateProfile(const UserProfile& user, const ProfileFields& fields);
    // Sends a code to the new address (409 when another account has it);
    // the address changes only when confirmEmailChange gets that code.
    CodeRequest requestEmailChange(const UserProfile& user, const QString& newEmail, const QString& language);
    // One refusal for every failure, as for sign-in codes; five tries, ten minutes.
    UserProfile confirmEmailChange(const UserProfile& user, const QString& newEmail, const QString& code);
    // `current` is required when the account has a password; its tries count
    // against the sign-in limits, as password sign-ins do. Other sessions end.
    UserProfile changePassword(const UserProfile& user, const QString& token, const std::optional<QString>& current,
                               const QString& newPassword, const QString& client);
    QJsonObject exportAccount(const UserProfile& user);
    // Removes the account and everything kept about it; what was removed, by kind.
    QList<QPair<QString, qint64>> deleteAccount(const UserProfile& user, const QString& token,
                                                const std::optional<QString>& password, const QString& client);

    // Tests only: runs right after a password was found right, before the
    // request acts on it, where a concurrent request may change the account.
    void setPasswordCheckedHookForTests(std::function<void()> hook) { _passwordChecked = std::move(hook); }

private:
    // createdUs: when the account was registered, which bounds the session of an unconfirmed one.
    SignIn openSession(const UserProfile& user, std::int64_t createdUs);
    // Checks the account's password (when it has one) against the sign-in limit.
    // The hash it checked the password against (none for an account without one).
    std::optional<QString> checkPassword(const UserProfile& user, const std::optional<QString>& password,
                                         const QString& client);
    // Inside the transaction that acts on a checked request: the session is
    // still live and the password still the one checked, which a code
    // sign-in confirming the account (or another change) may have ended
    // while the password was being hashed.
    void ensureUnchanged(const UserProfile& user, const QString& token, const std::optional<QString>& checkedHash);
    std::int64_t now() const;

    Database& _db;
    const Clock& _clock;
    PasswordHasher& _hasher;
    const Outbox& _outbox;
    const ServerConfig& _config;
    QByteArray _serverKey;
    AccountStore _store;
    LoginThrottle _throttle;
    std::function<void()> _passwordChecked;
};

} // namespace server
