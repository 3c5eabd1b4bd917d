#include "models/record_reader.h"
#include "services/answer_store.h"
#include "services/api_service.h"
#include "services/log_line.h"

using namespace std::chrono_literals;

namespace {

// A fresh answer is kept; without one, the kept answer is read again (it was
// good when kept, but the reader may have grown stricter since).
template <typename T, typename Read>
KeptAnswer<T> keptOr(AnswerStore& store, std::optional<std::pair<QJsonValue, T>> fresh, const QString& key, Read read)
{
    if (fresh) {
        store.keep(key, fresh->first, DateTime::nowUtc());
        return {std::move(fresh->second), std::nullopt};
    }
    const auto kept = store.kept(key);
    if (!kept) {
        return {};
    }
    try {
        RecordSkips skips;
        return {read(kept->answer, skips), kept->receivedAt};
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[API] Kept answer ") + key + QStringLiteral(" unreadable: ") + errorText(error));
    }
    return {};
}

} // namespace

// Shared by both statistics operations, hence the log lines under the name of getFullStatistics.
// The pair carries the same answer twice, as JSON for the store and as a record for the caller.
QCoro::Task<std::optional<std::pair<QJsonValue, DrawStatistics>>> ApiService::_statistics(DateTime startDate,
                                                                                          std::optional<QDate> endDate)
{
    try {
        // The service takes whole days, so the time is cut off: "2024-03-15T10:30:00" becomes
        // "2024-03-15".
        const QString day = startDate.toIsoString().section(QLatin1Char('T'), 0, 0);
        QByteArray query = "/public/draws/statistics?start_date=" + day.toUtf8();
        if (endDate) {
            query += "&end_date=" + endDate->toString(Qt::ISODate).toUtf8();
        }
        const HttpResponse response = co_await _send("GET", query, std::nullopt, 30s);
        if (response.status != 200) {
            logLine(QStringLiteral("[API] getFullStatistics - Status: %1").arg(response.status));
            co_return std::nullopt;
        }
        RecordSkips skips;
        QJsonValue answer = response.json();
        // Decoding comes before the pair is made: an answer that the reader refuses throws here
        // and so can never replace a good one in the store. It must also precede the move of
        // `answer` below.
        DrawStatistics statistics = DrawStatistics::fromJson(answer, skips);
        _logSkipped("getFullStatistics", skips);
        co_return std::pair{std::move(answer), std::move(statistics)};
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting full statistics: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<DrawStatistics>> ApiService::getFullStatistics(DateTime startDate,
                                                                         std::optional<QDate> endDate)
{
    auto answer = co_await _statistics(startDate, endDate);
    if (!answer) {
        co_return std::nullopt;
    }
    // The raw JSON is dropped here, and nothing is stored.
    co_return std::move(answer->second);
}

QCoro::Task<KeptAnswer<DrawStatistics>>
ApiService::getFullStatisticsOrKept(DateTime startDate, std::optional<QDate> endDate, QString keepAs)
{
    auto fresh = co_await _statistics(startDate, endDate);
    co_return keptOr<DrawStatistics>(_answers, std::move(fresh), QStringLiteral("statistics_") + keepAs,
                                     DrawStatistics::fromJson);
}

QCoro::Task<std::optional<ScientificComparison>> ApiService::getScientificComparison()
{
    try {
        const HttpResponse response =
            co_await _send("GET", "/public/draws/ai/scientific-comparison", std::nullopt, 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        const QJsonValue answer = response.json();
        const QJsonValue engines = requireObject(answer).value(QStringLiteral("engines"));
        // value() gives Undefined for an absent field. Absent and null both mean that there is no
        // comparison, which is not logged as an error; an empty list is neither and goes on to the
        // reader.
        if (engines.isUndefined() || engines.isNull()) {
            co_return std::nullopt;
        }
        RecordSkips skips;
        ScientificComparison comparison = ScientificComparison::fromJson(answer, skips);
        _logSkipped("getScientificComparison", skips);
        co_return comparison;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting scientific comparison: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<RandomnessReport>> ApiService::getRandomnessTest()
{
    // A status other than 200 gives none without a log line; only thrown failures are logged.
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/ai/randomness-test", std::nullopt, 30s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        RecordSkips skips;
        RandomnessReport report = RandomnessReport::fromJson(response.json(), skips);
        _logSkipped("getRandomnessTest", skips);
        co_return report;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting randomness test: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<BattleDraw>>> ApiService::getBattleDraws()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/ai/battle/draws", std::nullopt, 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        RecordSkips skips;
        // The empty path marks the array as the root of the answer. When every element is skipped
        // the result is an empty list, not none.
        const QList<BattleDraw> draws =
            RecordReader::elements<BattleDraw>(requireArray(response.json()), {}, skips, BattleDraw::fromJson);
        _logSkipped("getBattleDraws", skips);
        co_return draws;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting battle draws: ") + errorText(error));
    }
    co_return std::nullopt;
}

// Encoding keeps the date within its segment: "2024-03-15" is unchanged, while the slashes of
// "15/03/2024" become "%2F" instead of starting new segments.
QCoro::Task<std::optional<BattleResult>> ApiService::getBattleResults(QString drawDate)
{
    try {
        // The draw date comes from the server: it is sent as one path segment, encoded.
        const HttpResponse response =
            co_await _send("GET", "/public/draws/ai/battle/" + QUrl::toPercentEncoding(drawDate), std::nullopt, 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        RecordSkips skips;
        BattleResult battle = BattleResult::fromJson(response.json(), skips);
        _logSkipped("getBattleResults", skips);
        co_return battle;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting battle results: ") + errorText(error));
    }
    co_return std::nullopt;
}

// Unlike the operations that return an optional, this one gives an empty list both for a failure
// and for a country without results, so callers cannot tell the two apart.
QCoro::Task<QList<M1lhaoResult>> ApiService::getM1lhaoResults(QString countryCode)
{
    try {
        const HttpResponse response = co_await _send(
            "GET", "/public/m1lhao/resultados?limit=50&country=" + countryCode.toUtf8(), std::nullopt, 15s);
        if (response.status != 200) {
            co_return QList<M1lhaoResult>{};
        }
        RecordSkips skips;
        const QList<M1lhaoResult> results = RecordReader::elements<M1lhaoResult>(
            requireArray(response.json()), {}, skips,
            [](const QJsonValue& value, const QString& path) { return M1lhaoResult::fromJson(value, path); });
        _logSkipped("getM1lhaoResults", skips);
        co_return results;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting M1lhão results: ") + errorText(error));
    }
    co_return QList<M1lhaoResult>{};
}

QCoro::Task<std::optional<M1lhaoResult>> ApiService::getM1lhaoLatest(QString countryCode)
{
    try {
        const HttpResponse response =
            co_await _send("GET", "/public/m1lhao/latest?country=" + countryCode.toUtf8(), std::nullopt, 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        const QJsonObject latest = requireObject(response.json());
        const QJsonValue code = latest.value(QStringLiteral("code"));
        // An answer without a code, such as {"code": null}, means that there is no latest result.
        // It gives none before the record is read and is not logged.
        if (code.isUndefined() || code.isNull()) {
            co_return std::nullopt;
        }
        co_return M1lhaoResult::fromJson(latest);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting M1lhão latest: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<M1lhaoSearchResult>> ApiService::searchM1lhaoCode(QString code)
{
    M1lhaoSearchOutcome outcome = co_await searchM1lhaoCodeWithReason(std::move(code));
    // The reason in outcome.failure is dropped: callers of this form see only that there is no
    // result.
    co_return std::move(outcome.result);
}

// Works in three stages, each with its own way to fail: sending (Unreachable), the status
// (Rejected or ServiceError) and decoding (Malformed). Every return fills exactly one of result
// and failure.
QCoro::Task<M1lhaoSearchOutcome> ApiService::searchM1lhaoCodeWithReason(QString code)
{
    using Kind = M1lhaoSearchFailure::Kind;
    // Declared outside the try so that the later stages can read it, and so that a decoding error
    // is not taken for a lost connection.
    HttpResponse response;
    try {
        response = co_await _send("GET", "/public/m1lhao/search?code=" + encodeUriComponent(code), std::nullopt, 15s);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error searching M1lhão code: ") + errorText(error));
        // Status 0 stands for no answer at all.
        co_return M1lhaoSearchOutcome{std::nullopt, M1lhaoSearchFailure{Kind::Unreachable, 0, {}}};
    }
    if (response.status != 200) {
        // 404 or 422 counts as Rejected; 503, but also a 302, falls to ServiceError.
        const bool rejected = response.status >= 400 && response.status < 500;
        QString detail;
        try {
            // toString() gives an empty text when "detail" is absent or is not a string, for
            // example a list of errors. The text is read for service errors too, not just for
            // refusals.
            detail = requireObject(response.json()).value(QStringLiteral("detail")).toString();
        } catch (const std::exception&) {
            // A refusal without a readable body is still a refusal.
        }
        co_return M1lhaoSearchOutcome{
            std::nullopt, M1lhaoSearchFailure{rejected ? Kind::Rejected : Kind::ServiceError, response.status, detail}};
    }
    try {
        RecordSkips skips;
        // An answer that says nothing was found is still a result, with `found` false, and not a
        // failure.
        M1lhaoSearchResult result = M1lhaoSearchResult::fromJson(requireObject(response.json()), skips);
        _logSkipped("searchM1lhaoCode", skips);
        co_return M1lhaoSearchOutcome{std::move(result), std::nullopt};
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error searching M1lhão code: ") + errorText(error));
    }
    // Reached only after a 200 whose body could not be read, so the failure carries status 200.
    co_return M1lhaoSearchOutcome{std::nullopt, M1lhaoSearchFailure{Kind::Malformed, response.status, {}}};
}
