#include "services/api_service.h"

#include "models/record_reader.h"
#include "services/connection_state.h"
#include "services/log_line.h"

#include <QDebug>
#include <QJsonArray>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

namespace {

// The latest draw's balls must be balls of the game.
DrawResult checkedBalls(DrawResult draw)
{
    // A ball of 50 and a star of 12 pass; 0, 51 or a star of 13 refuses the whole draw rather than
    // leaving out that one ball. Empty lists pass too, since all_of is true for them.
    const auto inRange = [](const QList<int>& values, int max) {
        return std::all_of(values.begin(), values.end(), [max](int v) { return v >= 1 && v <= max; });
    };
    if (!inRange(draw.numbers(), 50) || !inRange(draw.stars(), 12)) {
        throw RecordFormatError("the latest draw holds a ball out of range");
    }
    return draw;
}

// An answer that is not an array fails as a whole, while a malformed element only adds a note to
// `skips`.
QList<DrawRecord> drawList(const QJsonValue& answer, RecordSkips& skips)
{
    return RecordReader::elements<DrawRecord>(requireArray(answer), {}, skips, DrawRecord::fromJson);
}

} // namespace

ApiService::ApiService(Dependencies dependencies)
    : _baseUrl(std::move(dependencies.baseUrl))
    , _connection(dependencies.connection)
    , _answers(dependencies.answers)
    , _database(dependencies.database)
    , _tokenSource(std::move(dependencies.tokenSource))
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

// An unset device id becomes JSON null, so a body built with it still has the field; an empty id
// stays an empty string.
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
    // Whether the service answers follows every exchange; a gateway that could not reach it is no answer.
    try {
        HttpResponse response = co_await _http.send(method, url, headers, body, timeout);
        _connection.report(response.status != 502 && response.status != 504);
        co_return response;
    } catch (const HttpError&) {
        _connection.report(false);
        throw;
    }
}

void ApiService::_logSkipped(const char* operation, const RecordSkips& skips)
{
    for (const QString& note : skips.notes()) {
        logLine(QStringLiteral("[API] %1 - skipped %2").arg(QLatin1String(operation), note));
    }
}

QCoro::Task<std::optional<DrawResult>> ApiService::getLatestDraw()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/latest", std::nullopt, 10s);
        logLine(QStringLiteral("[API] getLatestDraw - Status: %1").arg(response.status));
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getLatestDraw - Error body: ") + response.text());
            co_return std::nullopt;
        }
        // The answer must be an object, then read as a draw, then hold balls in range; a throw at
        // any of these steps gives none.
        co_return checkedBalls(DrawResult::fromApiResponse(requireObject(response.json())));
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting latest draw: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<DrawRecord>>> ApiService::getDrawsList(int limit, std::optional<int> year,
                                                                       std::optional<QDate> since)
{
    try {
        logLine(QStringLiteral("[API] getDrawsList - year: %1, limit: %2")
                    .arg(year ? QString::number(*year) : QStringLiteral("null"))
                    .arg(limit));
        // With limit 20, year 2024 and since 2024-03-15 the query is
        // "limit=20&year=2024&since=2024-03-15". A filter that is not set is left out altogether.
        QByteArray path = "/public/draws/resultados?limit=" + QByteArray::number(limit);
        if (year) {
            path += "&year=" + QByteArray::number(*year);
        }
        if (since) {
            path += "&since=" + since->toString(Qt::ISODate).toLatin1();
        }
        const HttpResponse response = co_await _send("GET", path, std::nullopt, 15s);
        logLine(QStringLiteral("[API] getDrawsList - Status: %1").arg(response.status));
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getDrawsList - Error: ") + response.text());
            co_return std::nullopt;
        }
        RecordSkips skips;
        const QList<DrawRecord> draws = drawList(response.json(), skips);
        _logSkipped("getDrawsList", skips);
        // An empty list is a good answer, distinct from none, but first() must not be called on
        // it.
        if (!draws.isEmpty()) {
            const DrawRecord& first = draws.first();
            // One arg() call with four texts fills all the markers at once, so a "%1" inside a
            // value is not replaced in turn.
            logLine(QStringLiteral("[API] getDrawsList - First draw: date=%1, draw_number=%2, machine=%3, ball_set=%4")
                        .arg(first.dateText, first.drawNumber.value_or(QStringLiteral("null")),
                             first.machine.value_or(QStringLiteral("null")),
                             first.ballSet.value_or(QStringLiteral("null"))));
        }
        co_return draws;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting draws list: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<NextJackpot>> ApiService::getNextJackpot()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/next-jackpot", std::nullopt, 20s);
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getNextJackpot - Error: ") + response.text());
            co_return std::nullopt;
        }
        // A jackpot without an amount is still returned to the caller; only the log writes it as
        // "null".
        const NextJackpot jackpot = NextJackpot::fromJson(response.json());
        logLine(QStringLiteral("[API] getNextJackpot - jackpot: %1, source: %2")
                    .arg(jackpot.jackpotEuros ? QString::number(*jackpot.jackpotEuros) : QStringLiteral("null"),
                         jackpot.source));
        co_return jackpot;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Error getting next jackpot: ") + errorText(error));
    }
    co_return std::nullopt;
}

// Looks at the status alone and never reads the body. A status other than 200 gives false without
// a log line; a thrown failure, such as a time-out after 5 seconds, gives false with one.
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
