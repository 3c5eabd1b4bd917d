#pragma once

#include <QString>

#include <cstdint>

namespace server {

// The counters behind the service's limits: sign-in attempts per address and
// requests per client. They live in the database, never in one process's
// memory, so that every instance of the service counts together and a
// restart lifts no limit.
class LimitStore {
public:
    struct Decision {
        bool allowed = true;
        // When refused: how long until one more event fits in the window.
        std::int64_t retryAfterUs = 0;
    };

    virtual ~LimitStore() = default;

    // Counts one event under the bucket, unless `limit` events already fall in
    // the `windowUs` before nowUs; then nothing is counted. Atomic: of many
    // concurrent calls, at most `limit` are allowed.
    virtual Decision take(const QString& bucket, int limit, std::int64_t windowUs, std::int64_t nowUs) = 0;
    // Forgets every event of the bucket.
    virtual void clear(const QString& bucket) = 0;
};

} // namespace server
