#pragma once

#include "models/draw_record.h"
#include "models/draw_result.h"
#include "models/draw_statistics.h"
#include "models/engine_records.h"
#include "models/generated_key.h"
#include "models/key_explanation.h"
#include "models/randomness_report.h"
#include "services/api_records.h"
#include "services/http_client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class LocalDatabase;

// The program's client of its backend. Every operation catches every failure,
// logs one line and yields its empty result (none, false, 0, empty list).
// Answers are decoded and checked here, once, into the records of models/:
// callers never read JSON. An element of a list that is malformed is left
// out with one log line; the rest of the answer is kept.
class ApiService {
public:
    static ApiService& instance();
    // Test seam: the next instance() starts afresh from AppConfig.
    static void resetForTests();

    ApiService();

    QUrl baseUrl() const { return _baseUrl; }

    // Identity headers; none until the shell sets them.
    void setApiKey(std::optional<QString> value) { _apiKey = std::move(value); }
    void setDeviceId(std::optional<QString> value) { _deviceId = std::move(value); }
    void setUserEmail(std::optional<QString> value) { _userEmail = std::move(value); }
    const std::optional<QString>& apiKey() const { return _apiKey; }
    const std::optional<QString>& deviceId() const { return _deviceId; }
    const std::optional<QString>& userEmail() const { return _userEmail; }

    // Where the session token comes from for the requests that carry the user's
    // own data (history, submissions, favourites). Set once at start-up; none until then.
    using TokenSource = std::function<std::optional<QString>()>;
    void setTokenSource(TokenSource source) { _tokenSource = std::move(source); }

    // Draws.
    QCoro::Task<std::optional<DrawResult>> getLatestDraw();
    // Newest first. With `since`, the draws on or after that date, the limit
    // keeping the oldest of them (so that paging forward skips none).
    QCoro::Task<std::optional<QList<DrawRecord>>> getDrawsList(int limit, std::optional<int> year = std::nullopt,
                                                               std::optional<QDate> since = std::nullopt);
    QCoro::Task<std::optional<NextJackpot>> getNextJackpot();
    QCoro::Task<bool> checkHealth();
    // The opened local database, or nullptr when it cannot be opened.
    QCoro::Task<LocalDatabase*> _getLocalDb();

    // Generation and engines.
    QCoro::Task<std::optional<GeneratedKey>> generateSimpleKey();
    QCoro::Task<std::optional<GeneratedKey>> generateMultipleKey(int numbersCount, int starsCount);
    QCoro::Task<std::optional<QList<EngineData>>> getAIEngines();
    QCoro::Task<std::optional<QString>> getBestEngine();
    QCoro::Task<std::optional<KeyExplanation>> getXAIExplanation(QList<int> numbers, QList<int> stars);
    QCoro::Task<> submitKeyForLearning(GeneratedKey key);

    // Analysis.
    QCoro::Task<std::optional<DrawStatistics>> getFullStatistics(DateTime startDate);
    // None when the answer has no "engines".
    QCoro::Task<std::optional<ScientificComparison>> getScientificComparison();
    QCoro::Task<std::optional<RandomnessReport>> getRandomnessTest();
    QCoro::Task<std::optional<QList<BattleDraw>>> getBattleDraws();
    QCoro::Task<std::optional<BattleResult>> getBattleResults(QString drawDate);
    QCoro::Task<QList<M1lhaoResult>> getM1lhaoResults(QString countryCode);
    QCoro::Task<std::optional<M1lhaoResult>> getM1lhaoLatest(QString countryCode);
    QCoro::Task<std::optional<M1lhaoSearchResult>> searchM1lhaoCode(QString code);

    // Keys, favourites, presence, support.
    QCoro::Task<int> syncLocalKeysToServer();
    QCoro::Task<QList<GeneratedKey>> getCloudHistory(std::optional<DateTime> since = std::nullopt);
    QCoro::Task<bool> syncFavoriteHashes(QStringList hashes);
    QCoro::Task<> sendHeartbeat();
    QCoro::Task<SupportResult> sendSupportMessage(QString message, QString subject, QString topic,
                                                  std::optional<QString> userEmail, std::optional<QString> userName,
                                                  std::optional<QString> diagnostics = std::nullopt);

    // The common headers, in their fixed order, only those that are set.
    HttpHeaders _headers() const;

private:
    // Sends to baseUrl + pathAndQuery (already encoded) with a JSON body text. Throws HttpError.
    QCoro::Task<HttpResponse> _send(QByteArray method, QByteArray pathAndQuery, std::optional<QByteArray> body,
                                    std::chrono::milliseconds timeout, bool withUserToken = false);
    QJsonValue _deviceIdOrNull() const;
    // One log line per list element left out of an operation's answer.
    static void _logSkipped(const char* operation, const RecordSkips& skips);

    QUrl _baseUrl;
    std::optional<QString> _apiKey;
    std::optional<QString> _deviceId;
    std::optional<QString> _userEmail;
    TokenSource _tokenSource;
    HttpClient _http;
};
