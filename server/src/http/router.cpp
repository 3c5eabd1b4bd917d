#include "http/router.h"

#include "http/api_error.h"
#include "http/api_request.h"
#include "storage/database.h"

#include <algorithm>
#include <cstdio>

namespace server {

namespace {

std::string joined(const std::vector<std::string>& methods)
{
    std::string text;
    for (const std::string& method : methods)
        text += (text.empty() ? "" : ", ") + method;
    return text;
}

// The first handler registered for a method stays; a second one is ignored. The methods vector
// keeps registration order for the Allow header, which the unordered map cannot.
void insert(std::unordered_map<std::string, Router::Route>& byMethod, std::vector<std::string>& methods,
            const std::string& method, Router::Route route)
{
    if (byMethod.emplace(method, std::move(route)).second)
        methods.push_back(method);
}

} // namespace

QString defaultDetail(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("Pedido inválido.");
    case 404:
        return QStringLiteral("Recurso não encontrado.");
    case 405:
        return QStringLiteral("Método não permitido.");
    case 408:
        return QStringLiteral("O pedido demorou demasiado a chegar.");
    // The 64 KB is fixed text that matches the default of HttpServer::Settings::maxBodyBytes; it
    // is not computed from the setting.
    case 413:
        return QStringLiteral("Pedido demasiado grande (máximo 64 KB).");
    case 431:
        return QStringLiteral("Cabeçalhos do pedido demasiado grandes.");
    case 503:
        return QStringLiteral("Serviço ocupado. Tenta novamente dentro de momentos.");
    default:
        return status >= 500 ? QStringLiteral("Erro interno do servidor.") : QStringLiteral("Pedido recusado.");
    }
}

void Router::add(const std::string& method, const std::string& pattern, Handler handler, Dispatch dispatch,
                 FastPath fastPath)
{
    Route route{std::move(handler), dispatch, std::move(fastPath)};
    if (pattern.find('(') == std::string::npos) {
        Exact& exact = _exact[pattern];
        insert(exact.byMethod, exact.methods, method, std::move(route));
        return;
    }
    // Methods sharing a pattern must share one entry: find() stops at the first expression that
    // matches, so a second entry with the same source would never be reached.
    for (auto& [source, compiled] : _patterns)
        if (source == pattern) {
            insert(compiled.byMethod, compiled.methods, method, std::move(route));
            return;
        }
    // std::regex throws std::regex_error on a malformed pattern, so the mistake shows at
    // registration.
    Pattern compiled{std::regex(pattern), {}, {}};
    insert(compiled.byMethod, compiled.methods, method, std::move(route));
    _patterns.emplace_back(pattern, std::move(compiled));
}

const Router::Route* Router::find(HttpRequest& request) const
{
    if (const auto exact = _exact.find(request.path); exact != _exact.end()) {
        const auto route = exact->second.byMethod.find(request.method);
        // A known path without this method ends the search; the patterns are not tried, and
        // unrouted() then answers 405.
        if (route == exact->second.byMethod.end())
            return nullptr;
        // Group 0 is the whole path, as in a regex match, so handlers count captures from 1 for
        // both kinds of route.
        request.pathGroups = {request.path};
        return &route->second;
    }
    for (const auto& [source, pattern] : _patterns) {
        std::smatch groups;
        if (!std::regex_match(request.path, groups, pattern.expression))
            continue;
        const auto route = pattern.byMethod.find(request.method);
        if (route == pattern.byMethod.end())
            return nullptr;
        request.pathGroups.clear();
        // For "/item/(\d+)" and "/item/42" this stores "/item/42" and "42". A group that took no
        // part in the match is stored as an empty string.
        for (const auto& group : groups)
            request.pathGroups.push_back(group.str());
        return &route->second;
    }
    return nullptr;
}

std::string Router::allowed(const std::string& path) const
{
    if (const auto exact = _exact.find(path); exact != _exact.end())
        return joined(exact->second.methods);
    for (const auto& [source, pattern] : _patterns)
        if (std::regex_match(path, pattern.expression))
            return joined(pattern.methods);
    return {};
}

std::vector<std::pair<std::string, std::string>> Router::routes() const
{
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& [path, exact] : _exact)
        for (const std::string& method : exact.methods)
            all.emplace_back(method, path);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& [source, pattern] : _patterns)
        for (const std::string& method : pattern.methods)
            all.emplace_back(method, source);
    return all;
}

namespace {

// The detail in the language the client asked for.
Reply refusalOf(const ApiError& error, const ApiRequest& request)
{
    Reply reply = Reply::json(
        QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("detail"), request.text(error.detail())}},
        error.status());
    // Zero or less means no waiting time to announce, so the header is left out.
    if (error.retryAfterSeconds() > 0)
        reply.headers.emplace_back("Retry-After", QByteArray::number(error.retryAfterSeconds()));
    return reply;
}

} // namespace

ApiError storageUnavailable()
{
    return ApiError(
        503,
        QStringLiteral("Os dados do serviço estão indisponíveis neste momento. Tenta novamente dentro de momentos."),
        kStorageRetrySeconds);
}

// A refusal thrown by the fast path is a final answer; nullopt means the route's handler still has
// to run.
std::optional<Reply> Router::respondFast(const Route& route, const HttpRequest& request)
{
    if (!route.fastPath)
        return std::nullopt;
    const ApiRequest api(request);
    try {
        return route.fastPath(api);
    } catch (const ApiError& error) {
        return refusalOf(error, api);
    } catch (const std::exception&) {
        return std::nullopt; // the handler on the worker pool answers, and logs
    }
}

Reply Router::respond(const Route& route, const HttpRequest& request)
{
    const ApiRequest api(request);
    try {
        return route.handler(api);
    } catch (const ApiError& error) {
        return refusalOf(error, api);
    } catch (const DbError& error) {
        std::fprintf(stderr, "[server] %s %s failed: %s\n", request.method.c_str(), request.path.c_str(), error.what());
        if (!error.unavailable())
            return Reply::refusal(500, defaultDetail(500));
        return refusalOf(storageUnavailable(), api);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "[server] %s %s failed: %s\n", request.method.c_str(), request.path.c_str(), error.what());
        return Reply::refusal(500, defaultDetail(500));
    }
}

Reply Router::unrouted(const HttpRequest& request) const
{
    // Every entry add() creates holds a method, so an empty list means that no entry matches the
    // path.
    const std::string methods = allowed(request.path);
    if (methods.empty())
        return Reply::refusal(404, defaultDetail(404));
    Reply reply = Reply::refusal(405, defaultDetail(405));
    reply.headers.emplace_back("Allow", QByteArray::fromStdString(methods));
    return reply;
}

} // namespace server
