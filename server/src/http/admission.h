#pragma once

#include <chrono>
#include <functional>

namespace server {

// What the work of a request may ask about it while it runs on a worker: how
// long it waited for the worker and whether its client is still there. Set for
// the length of the request by the server (Scope); absent for work that no
// client waits for.
struct Admission {
    std::chrono::steady_clock::duration queued{0};
    // True once the client has closed its connection: nobody would read the answer.
    std::function<bool()> clientGone;

    static const Admission* current();

    class Scope {
    public:
        explicit Scope(const Admission& admission);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const Admission* _previous;
    };
};

} // namespace server
