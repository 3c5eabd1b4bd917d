#pragma once

#include "http/json_fields.h"
#include "http/service_texts.h"

#include <QDate>
#include <QString>

#include <optional>

namespace server {

struct HttpRequest;

// Read access to one HTTP request for the route handlers.
class ApiRequest {
public:
    explicit ApiRequest(const HttpRequest& request)
        : _request(request)
    {
    }

    bool hasQuery(const char* name) const;
    // The decoded query parameter, or an empty text when absent.
    QString query(const char* name) const;
    // An integer query parameter in [min, max]; nullopt when absent, 422 when malformed.
    std::optional<int> intQuery(const char* name, int min, int max) const;
    // A yyyy-MM-dd query parameter; nullopt when absent, 422 when malformed.
    std::optional<QDate> dateQuery(const char* name) const;
    // A capture group of the route pattern (1 = first).
    QString pathGroup(int index) const;
    QString header(const char* name) const;
    // The language of the service's messages for this client (Accept-Language).
    QString language() const;
    // A text of the service in that language.
    QString text(const ServiceText& message) const;
    // The token of an "Authorization: Bearer <token>" header.
    std::optional<QString> bearerToken() const;
    // The body as a JSON object; 400 when it is missing, malformed or not an object.
    JsonFields jsonBody() const;
    // Who the per-client limits count this request against.
    QString client() const;

private:
    const HttpRequest& _request;
};

} // namespace server
