/*
 * Keeps one total and a count per client under a single mutex, so checking both caps and counting
 * the connection are one step.
 */
#include "http/connection_limits.h"

namespace server {

bool ConnectionLimits::admit(const std::string& client)
{
    std::lock_guard guard(_mutex);
    if (_open >= _total)
        return false;
    int& count = _byClient[client];
    if (count >= _perClient) {
        // A count of 0 means the lookup above just created the entry.
        if (count == 0)
            _byClient.erase(client);
        return false;
    }
    ++count;
    ++_open;
    return true;
}

void ConnectionLimits::release(const std::string& client)
{
    std::lock_guard guard(_mutex);
    const auto it = _byClient.find(client);
    if (it == _byClient.end())
        return;
    --_open;
    if (--it->second <= 0)
        _byClient.erase(it);
}

} // namespace server
