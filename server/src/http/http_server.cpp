#include "http/http_server.h"

#include "http/api_error.h"
#include "http/api_request.h"

#include <QJsonObject>

#include <httplib.h>

#include <cstdio>
#include <regex>
#include <sys/socket.h>
#include <utility>
#include <vector>

namespace server {

namespace {

constexpr char kJsonType[] = "application/json; charset=utf-8";

QString defaultDetail(int status)
{
    switch (status) {
    case 400:
        return QStringLiteral("Pedido inválido.");
    case 404:
        return QStringLiteral("Recurso não encontrado.");
    case 405:
        return QStringLiteral("Método não permitido.");
    case 413:
        return QStringLiteral("Pedido demasiado grande (máximo 64 KB).");
    case 414:
        return QStringLiteral("Endereço demasiado longo.");
    default:
        return status >= 500 ? QStringLiteral("Erro interno do servidor.") : QStringLiteral("Pedido recusado.");
    }
}

void writeJson(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body.constData(), static_cast<std::size_t>(reply.body.size()), kJsonType);
}

// The library fixes a listen backlog of 5; a burst of connections would see
// dropped SYNs and one-second retries. listen() again widens it.
class TunedServer : public httplib::Server {
public:
    void widenBacklog(int backlog) { ::listen(svr_sock_, backlog); }
};

} // namespace

class HttpServer::Impl {
public:
    TunedServer http;
    // The POST routes again, for requests that carry no body at all (below).
    std::vector<std::pair<std::regex, httplib::Server::Handler>> postRoutes;

    // A request with neither Content-Length nor Transfer-Encoding has an empty
    // body (RFC 9112, 6.3), as Qt sends a POST without data. The library would
    // wait for the connection to close instead and answer 400, so such POSTs
    // are dispatched here, before it tries to read a body.
    httplib::Server::HandlerResponse routeBodylessPost(const httplib::Request& request,
                                                       httplib::Response& response) const
    {
        if (request.method != "POST" || request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
            return httplib::Server::HandlerResponse::Unhandled;
        httplib::Request bodyless = request;
        for (const auto& [pattern, handler] : postRoutes)
            if (std::regex_match(bodyless.path, bodyless.matches, pattern)) {
                handler(bodyless, response);
                return httplib::Server::HandlerResponse::Handled;
            }
        response.status = 404;
        writeJson(response, Reply::json(QJsonObject{{QStringLiteral("detail"), defaultDetail(404)}}, 404));
        return httplib::Server::HandlerResponse::Handled;
    }

    httplib::Server::Handler wrap(Handler handler) const
    {
        return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            try {
                writeJson(response, handler(ApiRequest(request)));
            } catch (const ApiError& error) {
                writeJson(response, Reply::json(QJsonObject{{QStringLiteral("success"), false},
                                                            {QStringLiteral("detail"), error.detail()}},
                                                error.status()));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "[server] %s %s failed: %s\n", request.method.c_str(), request.path.c_str(),
                             error.what());
                writeJson(response, Reply::json(QJsonObject{{QStringLiteral("detail"), defaultDetail(500)}}, 500));
            }
        };
    }
};

HttpServer::HttpServer(const Settings& settings)
    : _impl(std::make_unique<Impl>())
{
    auto& http = _impl->http;
    const int threads = settings.threads;
    http.new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    http.set_payload_max_length(settings.maxBodyBytes);
    http.set_keep_alive_max_count(1000);
    http.set_tcp_nodelay(true);
    http.set_error_handler(
        httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty())
                return httplib::Server::HandlerResponse::Unhandled;
            writeJson(response, Reply::json(QJsonObject{{QStringLiteral("detail"), defaultDetail(response.status)}},
                                            response.status));
            return httplib::Server::HandlerResponse::Handled;
        }));
    http.set_pre_routing_handler([impl = _impl.get()](const httplib::Request& request, httplib::Response& response) {
        return impl->routeBodylessPost(request, response);
    });
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        writeJson(response, Reply::json(QJsonObject{{QStringLiteral("detail"), defaultDetail(500)}}, 500));
    });
    if (settings.accessLog) {
        // The path only: queries may carry e-mail addresses.
        http.set_logger([](const httplib::Request& request, const httplib::Response& response) {
            std::fprintf(stderr, "[server] %s %s %d\n", request.method.c_str(), request.path.c_str(), response.status);
        });
    }
}

HttpServer::~HttpServer() = default;

void HttpServer::get(const char* pattern, Handler handler)
{
    _impl->http.Get(pattern, _impl->wrap(std::move(handler)));
}

void HttpServer::post(const char* pattern, Handler handler)
{
    const httplib::Server::Handler wrapped = _impl->wrap(std::move(handler));
    _impl->http.Post(pattern, wrapped);
    _impl->postRoutes.emplace_back(std::regex(pattern), wrapped);
}

int HttpServer::bind(const QString& host, int port)
{
    const std::string address = host.toStdString();
    int bound = -1;
    if (port == 0)
        bound = _impl->http.bind_to_any_port(address);
    else if (_impl->http.bind_to_port(address, port))
        bound = port;
    if (bound > 0)
        _impl->http.widenBacklog(1024);
    return bound;
}

bool HttpServer::run()
{
    return _impl->http.listen_after_bind();
}

void HttpServer::stop()
{
    _impl->http.stop();
}

bool HttpServer::isRunning() const
{
    return _impl->http.is_running();
}

} // namespace server
