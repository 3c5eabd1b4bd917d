// Requests as a client on the internet may send them: the bytes go through
// the service's HTTP parser with its header and body limits, then through
// every reader the routes use on a request (target, query, headers, token,
// language, JSON body).
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_request.h"
#include "http/http_server.h"

#include <QCoreApplication>

#include <boost/beast/http.hpp>

#include <cstdint>

namespace http = boost::beast::http;

namespace {

template <typename Read> void attempt(Read&& read)
{
    try {
        read();
    } catch (const server::ApiError& error) {
        if (error.status() < 400 || error.status() > 499) {
            __builtin_trap(); // a malformed request is the client's fault, never a 5xx
        }
    }
}

void readAsTheRoutesDo(const server::HttpRequest& request)
{
    const server::ApiRequest api(request);
    attempt([&] { api.language(); });
    attempt([&] { api.text(QStringLiteral("Pedido inválido.")); });
    attempt([&] { api.bearerToken(); });
    attempt([&] { api.header("X-Device-ID"); });
    attempt([&] { api.query("email"); });
    attempt([&] { api.intQuery("limit", 1, 5000); });
    attempt([&] { api.dateQuery("start_date"); });
    attempt([&] { api.pathGroup(1); });
    attempt([&] {
        const server::JsonFields body = api.jsonBody();
        body.optionalString("email", 254);
        body.distinctInts("numbers", 1, 50, 5, 11);
    });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const server::HttpServer::Settings settings;
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(settings.maxHeaderBytes));
    parser.body_limit(settings.maxBodyBytes);
    parser.eager(true);
    boost::beast::error_code error;
    std::size_t used = 0;
    while (used < size && !parser.is_done()) {
        const std::size_t n = parser.put(boost::asio::buffer(data + used, size - used), error);
        if (error == http::error::need_more) {
            break;
        }
        if (error) {
            return 0;
        }
        if (n == 0) {
            break;
        }
        used += n;
    }
    if (!parser.is_done()) {
        return 0; // the service would wait for the rest until its deadline
    }
    auto& message = parser.get();
    server::HttpRequest request;
    request.method = std::string(message.method_string());
    request.setTarget(std::string_view(message.target().data(), message.target().size()));
    for (const auto& field : message) {
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    request.body = std::move(message.body());
    request.client = "203.0.113.7";
    request.pathGroups = {request.path, request.path};
    readAsTheRoutesDo(request);
    return 0;
}
