#pragma once

#include "http/service_texts.h"

#include <QString>

#include <stdexcept>

namespace server {

// How long a client is asked to wait when the storage (the database, the
// mail outbox) cannot serve.
inline constexpr int kStorageRetrySeconds = 5;

// A refusal of a request: thrown by handlers, answered as {"detail": ...}
// with the status, the text in the request's language. Nothing is changed by
// a request that ends this way.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, ServiceText message, int retryAfterSeconds = 0)
        : std::runtime_error("api error")
        , _status(status)
        , _message(std::move(message))
        , _retryAfterSeconds(retryAfterSeconds)
    {
    }

    int status() const { return _status; }
    const ServiceText& message() const { return _message; }
    // The text in Portuguese (for logs and tests).
    QString detail() const { return ServiceTexts::text(_message, QStringLiteral("pt")); }
    // Sent as Retry-After when above 0.
    int retryAfterSeconds() const { return _retryAfterSeconds; }

    static ApiError badRequest(ServiceText message) { return {400, std::move(message)}; }
    static ApiError unauthorized(ServiceText message) { return {401, std::move(message)}; }
    static ApiError notFound(ServiceText message) { return {404, std::move(message)}; }
    static ApiError conflict(ServiceText message) { return {409, std::move(message)}; }
    static ApiError invalid(ServiceText message) { return {422, std::move(message)}; }
    static ApiError tooMany(ServiceText message, int retryAfterSeconds)
    {
        return {429, std::move(message), retryAfterSeconds};
    }

private:
    int _status;
    ServiceText _message;
    int _retryAfterSeconds;
};

} // namespace server
