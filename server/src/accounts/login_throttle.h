#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <deque>
#include <mutex>

namespace server {

// Failed password sign-ins per e-mail address within a sliding window; past
// the limit further attempts are refused until the window has moved on.
class LoginThrottle {
public:
    static constexpr int kMaxFailures = 5;
    static constexpr std::int64_t kWindowUs = 15LL * 60 * 1000000;

    bool isBlocked(const QString& email, std::int64_t nowUs);
    void recordFailure(const QString& email, std::int64_t nowUs);
    void clear(const QString& email);

private:
    void prune(std::deque<std::int64_t>& failures, std::int64_t nowUs) const;

    std::mutex _mutex;
    QHash<QString, std::deque<std::int64_t>> _failures;
};

} // namespace server
