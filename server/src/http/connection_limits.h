#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

// Open connections in total and per client, each under its cap.
class ConnectionLimits {
public:
    ConnectionLimits(int total, int perClient)
        : _total(total)
        , _perClient(perClient)
    {
    }

    // Counts a new connection of the client; false (and nothing counted) past a cap.
    bool admit(const std::string& client);
    // The end of a connection that admit() counted.
    void release(const std::string& client);

private:
    int _total;
    int _perClient;
    std::mutex _mutex;
    int _open = 0;
    std::unordered_map<std::string, int> _byClient;
};

} // namespace server
