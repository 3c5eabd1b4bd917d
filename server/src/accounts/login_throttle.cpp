#include "accounts/login_throttle.h"

namespace server {

void LoginThrottle::prune(std::deque<std::int64_t>& failures, std::int64_t nowUs) const
{
    while (!failures.empty() && failures.front() <= nowUs - kWindowUs)
        failures.pop_front();
}

bool LoginThrottle::isBlocked(const QString& email, std::int64_t nowUs)
{
    std::lock_guard guard(_mutex);
    auto it = _failures.find(email);
    if (it == _failures.end())
        return false;
    prune(*it, nowUs);
    if (it->empty()) {
        _failures.erase(it);
        return false;
    }
    return static_cast<int>(it->size()) >= kMaxFailures;
}

void LoginThrottle::recordFailure(const QString& email, std::int64_t nowUs)
{
    std::lock_guard guard(_mutex);
    auto& failures = _failures[email];
    prune(failures, nowUs);
    failures.push_back(nowUs);
}

void LoginThrottle::clear(const QString& email)
{
    std::lock_guard guard(_mutex);
    _failures.remove(email);
}

} // namespace server
