#pragma once

#include "http/api_error.h"
#include "http/http_request.h"
#include "http/reply.h"

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

namespace server {

class ApiRequest;

// The route table: which handler answers a method and path. Knows nothing of
// the HTTP library.
class Router {
public:
    using Handler = std::function<Reply(const ApiRequest&)>;
    // Answers from memory on the network thread when it can; nullopt hands the
    // request to the route's handler on the worker pool.
    using FastPath = std::function<std::optional<Reply>(const ApiRequest&)>;
    // Inline handlers run on a network thread: they may only read data held in
    // memory and must finish in microseconds. The others (SQL, password
    // hashing, computations) run on the worker pool.
    enum class Dispatch { Worker, Inline };
    struct Route {
        Handler handler;
        Dispatch dispatch = Dispatch::Worker;
        FastPath fastPath; // only for Dispatch::Worker; may be empty
    };

    // A pattern is a path, or a regular expression over the path when it holds
    // a group. Paths are looked up first, then the patterns in the order given.
    void add(const std::string& method, const std::string& pattern, Handler handler, Dispatch dispatch,
             FastPath fastPath = {});

    // The route of the request, its capture groups stored in the request; null
    // when none answers. Then allowed() tells 404 (empty) from 405.
    const Route* find(HttpRequest& request) const;
    // The methods the path answers to ("GET, POST"), empty for an unknown path.
    std::string allowed(const std::string& path) const;
    // Every route as method and pattern, paths first, then patterns in their order.
    std::vector<std::pair<std::string, std::string>> routes() const;

    // The handler's answer; a refusal or failure becomes its JSON answer.
    static Reply respond(const Route& route, const HttpRequest& request);
    // The fast path's answer (a refusal included), or nullopt.
    static std::optional<Reply> respondFast(const Route& route, const HttpRequest& request);
    // The answer when no route takes the request: 404, or 405 with Allow.
    Reply unrouted(const HttpRequest& request) const;

private:
    struct Pattern {
        std::regex expression;
        std::unordered_map<std::string, Route> byMethod;
        std::vector<std::string> methods;
    };
    struct Exact {
        std::unordered_map<std::string, Route> byMethod;
        std::vector<std::string> methods;
    };

    std::unordered_map<std::string, Exact> _exact;
    std::vector<std::pair<std::string, Pattern>> _patterns; // source text, compiled
};

// The detail answered for a status when nothing more precise is known.
QString defaultDetail(int status);

// The refusal (503, Retry-After) answered while the storage cannot serve:
// unreachable, locked by someone else, full or refusing writes.
ApiError storageUnavailable();

} // namespace server
