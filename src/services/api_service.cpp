#include "services/api_service.h"

#include "platform/app_config.h"
#include "services/log_line.h"

#include <QDebug>

#include <memory>

using namespace std::chrono_literals;

namespace {

std::unique_ptr<ApiService>& sharedService()
{
    static std::unique_ptr<ApiService> service;
    return service;
}

} // namespace

ApiService& ApiService::instance()
{
    auto& service = sharedService();
    if (!service) {
        service = std::make_unique<ApiService>();
    }
    return *service;
}

void ApiService::resetForTests()
{
    sharedService().reset();
}

ApiService::ApiService()
    : _baseUrl(AppConfig::instance().backendUrl)
{
}

HttpHeaders ApiService::_headers() const
{
    // An empty value is still sent: the header is set. (A null QByteArray would drop it.)
    const auto value = [](const QString& text) {
        return text.isEmpty() ? QByteArray("") : text.toUtf8();
    };
    HttpHeaders headers{{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    if (_apiKey) {
        headers.append({"X-API-Key", value(*_apiKey)});
    }
    if (_userEmail) {
        headers.append({"X-User-Email", value(*_userEmail)});
    }
    if (_deviceId) {
        headers.append({"X-Device-ID", value(*_deviceId)});
    }
    return headers;
}

QJsonValue ApiService::_deviceIdOrNull() const
{
    return _deviceId ? QJsonValue(*_deviceId) : QJsonValue(QJsonValue::Null);
}

QCoro::Task<HttpResponse> ApiService::_send(QByteArray method, QByteArray pathAndQuery, std::optional<QByteArray> body,
                                            std::chrono::milliseconds timeout, bool withUserToken)
{
    const QUrl url = backendRequestUrl(_baseUrl, pathAndQuery);
    HttpHeaders headers = _headers();
    if (withUserToken && _tokenSource) {
        if (const auto token = _tokenSource(); token && !token->isEmpty()) {
            headers.append({"Authorization", "Bearer " + token->toUtf8()});
        }
    }
    co_return co_await _http.send(method, url, headers, body, timeout);
}

QCoro::Task<std::optional<QJsonObject>> ApiService::getLatestDraw()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/latest", std::nullopt, 10s);
        logLine(QStringLiteral("[API] getLatestDraw - Status: %1").arg(response.status));
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getLatestDraw - Error body: ") + response.text());
            co_return std::nullopt;
        }
        co_return requireObject(response.json());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting latest draw: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QJsonArray>> ApiService::getDrawsList(int limit, std::optional<int> year)
{
    try {
        logLine(QStringLiteral("[API] getDrawsList - year: %1, limit: %2")
                    .arg(year ? QString::number(*year) : QStringLiteral("null"))
                    .arg(limit));
        QByteArray path = "/public/draws/resultados?limit=" + QByteArray::number(limit);
        if (year) {
            path += "&year=" + QByteArray::number(*year);
        }
        const HttpResponse response = co_await _send("GET", path, std::nullopt, 15s);
        logLine(QStringLiteral("[API] getDrawsList - Status: %1").arg(response.status));
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getDrawsList - Error: ") + response.text());
            co_return std::nullopt;
        }
        const QJsonArray draws = requireArray(response.json());
        if (!draws.isEmpty()) {
            const QJsonObject first = draws.first().toObject();
            const auto field = [&](const char* name) {
                return RecordRead::render(first.value(QLatin1String(name)));
            };
            logLine(QStringLiteral("[API] getDrawsList - First draw: date=%1, draw_number=%2, machine=%3, ball_set=%4")
                        .arg(field("draw_date"), field("draw_number"), field("machine"), field("ball_set")));
        }
        co_return draws;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting draws list: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QJsonObject>> ApiService::getNextJackpot()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/next-jackpot", std::nullopt, 20s);
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getNextJackpot - Error: ") + response.text());
            co_return std::nullopt;
        }
        const QJsonObject jackpot = requireObject(response.json());
        logLine(QStringLiteral("[API] getNextJackpot - jackpot: %1, source: %2")
                    .arg(RecordRead::render(jackpot.value(QStringLiteral("jackpot_euros"))),
                         RecordRead::render(jackpot.value(QStringLiteral("source")))));
        co_return jackpot;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting next jackpot: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<bool> ApiService::checkHealth()
{
    try {
        const HttpResponse response = co_await _send("GET", "/health", std::nullopt, 5s);
        co_return response.status == 200;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error checking health: ") + errorText(error));
    }
    co_return false;
}
