#pragma once

#include <QString>

#include <stdexcept>

namespace server {

// How long a client is asked to wait when the storage (the database, the
// mail outbox) cannot serve.
inline constexpr int kStorageRetrySeconds = 5;

// A refusal of a request: thrown by handlers, answered as {"detail": ...}
// with the status. Nothing is changed by a request that ends this way.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, QString detail, int retryAfterSeconds = 0)
        : std::runtime_error("api error")
        , _status(status)
        , _detail(std::move(detail))
        , _retryAfterSeconds(retryAfterSeconds)
    {
    }

    int status() const { return _status; }
    const QString& detail() const { return _detail; }
    // Sent as Retry-After when above 0.
    int retryAfterSeconds() const { return _retryAfterSeconds; }

    static ApiError badRequest(const QString& detail) { return {400, detail}; }
    static ApiError unauthorized(const QString& detail) { return {401, detail}; }
    static ApiError notFound(const QString& detail) { return {404, detail}; }
    static ApiError conflict(const QString& detail) { return {409, detail}; }
    static ApiError invalid(const QString& detail) { return {422, detail}; }
    static ApiError tooMany(const QString& detail, int retryAfterSeconds) { return {429, detail, retryAfterSeconds}; }

private:
    int _status;
    QString _detail;
    int _retryAfterSeconds;
};

} // namespace server
