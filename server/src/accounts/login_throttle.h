#pragma once

#include <QString>

#include <cstdint>

namespace server {

class LimitStore;

// The limits on password guesses. Each attempt counts against its pair of
// client address and e-mail address: five within a sliding window of fifteen
// minutes. Attempts from addresses that have never signed in to the account
// also count against the account as a whole: a hundred a day. So guesses
// from anywhere stay bounded, while strangers cannot lock the owner out: the
// addresses she signed in from keep their own five tries, and signing in
// with an e-mailed code is never limited here. An attempt is counted before
// its password is checked, so concurrent guesses cannot slip past the limit;
// the counts are kept in the database.
class LoginThrottle {
public:
    static constexpr int kMaxAttempts = 5;
    static constexpr std::int64_t kWindowUs = 15LL * 60 * 1000000;
    static constexpr int kMaxAccountAttempts = 100;
    static constexpr std::int64_t kAccountWindowUs = 24LL * 3600 * 1000000;

    explicit LoginThrottle(LimitStore& store)
        : _store(store)
    {
    }

    // Counts one attempt of client on the account of email; knownClient: the
    // client has signed in to that account before. Throws ApiError 429 (with
    // Retry-After) while either limit is reached.
    void reserve(const QString& email, const QString& client, bool knownClient, std::int64_t nowUs);
    // A right password forgets the pair's failed attempts.
    void clear(const QString& email, const QString& client);

private:
    LimitStore& _store;
};

} // namespace server
