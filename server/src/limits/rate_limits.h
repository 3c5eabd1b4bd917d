#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

class Clock;

namespace server {

class LimitStore;

// How many requests of each unauthenticated kind one client (its address)
// may make per hour, and per e-mail address where an address is named. The
// defaults are far above what one person does; they are set in the
// configuration file under "rate_limits".
struct RateLimits {
    int registrationsPerClient = 20;
    int registrationsPerAddress = 5;
    int codeEmailsPerClient = 20;
    int codeEmailsPerAddress = 5;
    int signInsPerClient = 100; // password and code sign-ins alike
    int supportMessagesPerClient = 10;
    int anonymousKeysPerClient = 1000;
    int heartbeatsPerClient = 1200;
    int favoriteSyncsPerClient = 300; // personal-key fingerprints sent without a session
    // Keys sent with a session, per account whatever the address: accounts
    // are cheap to make, and each key is a row kept.
    int keysPerAccount = 10000;
    int accountChangesPerClient = 60; // profile, e-mail, password, export and deletion requests

    QJsonObject toJson() const;
    // Members absent from the object keep their defaults; nullopt and *error
    // when one is not an integer from 1 to 1,000,000 or is unknown.
    static std::optional<RateLimits> fromJson(const QJsonObject& object, QString* error);
};

// Applies the rate limits: each check counts one request, and past the limit
// refuses it with 429, a Portuguese detail and Retry-After.
class RateLimiter {
public:
    enum class Kind {
        Registration,
        RegistrationForAddress,
        CodeEmail,
        CodeEmailForAddress,
        SignIn,
        SupportMessage,
        AnonymousKey,
        Heartbeat,
        AccountChange,
        FavoriteSync,
        AccountKey,
    };

    RateLimiter(LimitStore& store, const RateLimits& limits, const Clock& clock)
        : _store(store)
        , _limits(limits)
        , _clock(clock)
    {
    }

    // who: the client (ApiRequest::client), for the ...ForAddress kinds the
    // e-mail address, for AccountKey the account's id.
    void check(Kind kind, const QString& who);

private:
    LimitStore& _store;
    const RateLimits& _limits;
    const Clock& _clock;
};

} // namespace server
