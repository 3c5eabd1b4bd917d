#pragma once

#include "http/reply.h"

#include <QString>

#include <functional>
#include <memory>

namespace server {

class ApiRequest;

// The HTTP front: cpp-httplib with a fixed pool of worker threads, bodies
// limited in size, and every refusal answered as JSON {"detail": ...}.
class HttpServer {
public:
    struct Settings {
        int threads = 64;
        std::size_t maxBodyBytes = 64 * 1024;
        bool accessLog = false;
    };
    using Handler = std::function<Reply(const ApiRequest&)>;

    explicit HttpServer(const Settings& settings);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Patterns are regular expressions over the path, as in cpp-httplib;
    // earlier registrations win.
    void get(const char* pattern, Handler handler);
    void post(const char* pattern, Handler handler);

    // Binds host:port (0 = any free port); returns the bound port, or -1.
    int bind(const QString& host, int port);
    // Serves until stop(); false when the server could not run.
    bool run();
    void stop();
    bool isRunning() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace server
