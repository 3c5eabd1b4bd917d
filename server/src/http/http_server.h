#pragma once

#include "http/reply.h"
#include "http/router.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace server {

class ApiRequest;

// The HTTP front: an event-driven server with one network thread per core and
// a bounded pool of worker threads for the handlers that do real work. Every
// connection has deadlines, so clients that send slowly or not at all cannot
// hold the service; bodies are capped whatever their framing; connections are
// capped per client and in total. Every refusal is answered as JSON
// {"detail": ...}.
class HttpServer {
public:
    struct Settings {
        int networkThreads = 0; // 0: one per core
        int workerThreads = 0;  // 0: four per core, at least 8
        // Requests waiting for a worker; past it the answer is 503 at once.
        std::size_t maxQueuedRequests = 1024;
        std::size_t maxBodyBytes = std::size_t{64} * 1024;
        std::size_t maxHeaderBytes = std::size_t{16} * 1024;
        // From the start of a request (its first byte; the connection's start for the first one).
        std::chrono::milliseconds headerDeadline{10'000};
        std::chrono::milliseconds bodyDeadline{30'000};
        // A kept-alive connection with no new request for this long is closed.
        std::chrono::milliseconds idleTimeout{30'000};
        std::chrono::milliseconds writeTimeout{30'000};
        int maxConnections = 10'000; // lowered to what the process's file limit allows
        int maxConnectionsPerClient = 32;
        bool accessLog = false;
        // Reverse proxies (IP addresses) whose X-Forwarded-For names the
        // client; their own connections are not held to the per-client cap.
        std::vector<std::string> trustedProxies;
        // What the deadlines are measured on; empty: the steady clock. A test
        // hands in a clock it moves itself and calls sweepDeadlines().
        std::function<std::chrono::steady_clock::time_point()> clock;
    };
    using Handler = Router::Handler;
    using Dispatch = Router::Dispatch;
    using FastPath = Router::FastPath;

    explicit HttpServer(const Settings& settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // A pattern is a path, or a regular expression over the path when it
    // holds a group (its captures are the request's path groups).
    void get(const char* pattern, Handler handler, Dispatch dispatch = Dispatch::Worker);
    // On the worker pool, unless fastPath answers from memory first.
    void get(const char* pattern, Handler handler, FastPath fastPath);
    void post(const char* pattern, Handler handler, Dispatch dispatch = Dispatch::Worker);
    // Every installed route as method and pattern.
    std::vector<std::pair<std::string, std::string>> routes() const;

    // Binds host:port (0 = any free port); returns the bound port, or -1.
    int bind(const QString& host, int port);
    // Serves until stop(); false when the server could not run.
    bool run();
    // Safe from any thread, before or during run().
    void stop();
    bool isRunning() const;
    // Closes the connections whose deadline has passed, at once (a sweep also
    // runs by itself every so often). Safe from any thread while run() serves.
    void sweepDeadlines();
    // Requests waiting for a worker.
    std::size_t queuedRequests() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace server
