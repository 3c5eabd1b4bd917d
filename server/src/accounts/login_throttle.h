#pragma once

#include <QString>

#include <cstdint>

namespace server {

class LimitStore;

// The limit of password sign-ins per e-mail address: five attempts within a
// sliding window of fifteen minutes, a successful sign-in forgetting them.
// An attempt is counted before its password is checked, so concurrent
// guesses cannot slip past the limit; the count is kept in the database.
class LoginThrottle {
public:
    static constexpr int kMaxAttempts = 5;
    static constexpr std::int64_t kWindowUs = 15LL * 60 * 1000000;

    explicit LoginThrottle(LimitStore& store)
        : _store(store)
    {
    }

    // Counts one attempt; throws ApiError 429 (with Retry-After) while the address is blocked.
    void reserve(const QString& email, std::int64_t nowUs);
    void clear(const QString& email);

private:
    LimitStore& _store;
};

} // namespace server
