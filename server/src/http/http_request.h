#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// One request as the HTTP front end hands it to the routes, free of the HTTP
// library's types. The path and the query are percent-decoded; the rest is
// as received.
struct HttpRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;
    Pairs query;
    Pairs headers;
    std::string body;
    // Who the limits count the request against: the client's IPv4 address, or
    // the /64 network of an IPv6 address (one subscriber holds a whole /64).
    std::string client;
    // The capture groups of the route pattern; [0] is the whole path.
    std::vector<std::string> pathGroups;

    // The first header of that name (compared without case), or null.
    const std::string* header(std::string_view name) const;
    // The first query parameter of that name, or null.
    const std::string* queryValue(std::string_view name) const;

    // Splits a request target ("/path?a=1&b=2") into the decoded path and query.
    void setTarget(std::string_view target);
};

// %XX escapes decoded; with plusIsSpace also "+" as a blank (query texts).
// A malformed escape is kept as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace);

} // namespace server
