#pragma once

#include "models/draw_record.h"
#include "models/draw_result.h"
#include "models/draw_statistics.h"
#include "models/engine_choice.h"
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
#include <utility>

class AnswerStore;
class ConnectionState;
class LocalDatabase;

// The user's cloud history as one answer gave it, with the service's clock at
// that answer when it sent it ("server_time"): the "since" of the next request.
struct CloudHistory {
    QList<GeneratedKey> keys;
    std::optional<DateTime> serverTime;
};

// What became of one key submission. Delivered: the service keeps the key for
// the signed-in user, or refused it for good. Pending: no answer, a passing
// server error, or a key the service could not attribute to an account; it is
// sent again at the next start.
enum class KeySubmission { Delivered, Pending };

// An answer of the service or, when none could be had, the last one kept from
// an earlier request (AnswerStore) with the time it was received.
template <typename T> struct KeptAnswer {
    std::optional<T> value;
    // Set only when `value` is the kept answer, not a fresh one.
    std::optional<DateTime> keptFrom;

    bool isKept() const { return keptFrom.has_value(); }
};

// The program's client of its backend. Every operation catches every failure,
// logs one line and yields its empty result (none, false, 0, empty list).
// Answers are decoded and checked here, once, into the records of models/:
// callers never read JSON. An element of a list that is malformed is left
// out with one log line; the rest of the answer is kept.
class ApiService {
public:
    static ApiService& instance();

    // Where the session token comes from for the requests that carry the user's
    // own data (history, submissions, favourites); none when it gives none.
    using TokenSource = std::function<std::optional<QString>()>;

    // What the client is handed: the service's address, where it reports
    // whether the service answers, where it keeps answers to show offline, the
    // local key store the upward synchronisation reads, and the session token.
    struct Dependencies {
        QUrl baseUrl;
        ConnectionState& connection;
        AnswerStore& answers;
        LocalDatabase& database;
        TokenSource tokenSource;
    };
    explicit ApiService(Dependencies dependencies);

    // Ends the requests still under way (each fails; its caller resumes once the
    // events are processed); whether any is.
    void abortRequests() { _http.abortAll(); }
    bool hasRequestsUnderWay() const { return _http.hasRequestsUnderWay(); }

    QUrl baseUrl() const { return _baseUrl; }
    // Points the client at another service; snapshot mode uses it to show a page
    // whose service cannot be reached. Requests already sent are not affected.
    void setBaseUrl(QUrl url) { _baseUrl = std::move(url); }

    // Identity headers; none until the shell sets them.
    void setApiKey(std::optional<QString> value) { _apiKey = std::move(value); }
    void setDeviceId(std::optional<QString> value) { _deviceId = std::move(value); }
    void setUserEmail(std::optional<QString> value) { _userEmail = std::move(value); }
    const std::optional<QString>& apiKey() const { return _apiKey; }
    const std::optional<QString>& deviceId() const { return _deviceId; }
    const std::optional<QString>& userEmail() const { return _userEmail; }

    // Replaces the token source it was made with.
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
    // The engine is sent with the request: an engine identifier of the list,
    // or EngineChoice::kAuto for the one the service rates best.
    QCoro::Task<std::optional<GeneratedKey>> generateSimpleKey(QString engineId = EngineChoice::kAuto);
    QCoro::Task<std::optional<GeneratedKey>> generateMultipleKey(int numbersCount, int starsCount,
                                                                 QString engineId = EngineChoice::kAuto);
    QCoro::Task<std::optional<QList<EngineData>>> getAIEngines();
    QCoro::Task<std::optional<QString>> getBestEngine();
    // Explained by the engine that made the key (EngineChoice::kAuto when not known).
    QCoro::Task<std::optional<KeyExplanation>> getXAIExplanation(QList<int> numbers, QList<int> stars,
                                                                 QString engineId = EngineChoice::kAuto);
    // Reports a key with the creation time it is stored with ("generated_at").
    QCoro::Task<KeySubmission> submitKeyForLearning(GeneratedKey key);

    // Analysis.
    // The draws from the start date's day on; with `endDate`, up to that day (included).
    QCoro::Task<std::optional<DrawStatistics>> getFullStatistics(DateTime startDate,
                                                                 std::optional<QDate> endDate = std::nullopt);
    // The same; a good answer is kept under "statistics_<keepAs>", and given
    // back, marked, when a later request for it fails.
    QCoro::Task<KeptAnswer<DrawStatistics>> getFullStatisticsOrKept(DateTime startDate, std::optional<QDate> endDate,
                                                                    QString keepAs);
    // None when the answer has no "engines".
    QCoro::Task<std::optional<ScientificComparison>> getScientificComparison();
    QCoro::Task<std::optional<RandomnessReport>> getRandomnessTest();
    QCoro::Task<std::optional<QList<BattleDraw>>> getBattleDraws();
    QCoro::Task<std::optional<BattleResult>> getBattleResults(QString drawDate);
    QCoro::Task<QList<M1lhaoResult>> getM1lhaoResults(QString countryCode);
    QCoro::Task<std::optional<M1lhaoResult>> getM1lhaoLatest(QString countryCode);
    QCoro::Task<std::optional<M1lhaoSearchResult>> searchM1lhaoCode(QString code);
    // The same, saying why when there is no result.
    QCoro::Task<M1lhaoSearchOutcome> searchM1lhaoCodeWithReason(QString code);

    // Keys, favourites, presence, support.
    // Sends every key record not yet delivered, each with its own source and
    // stored creation time; the number delivered. Without a session nothing is
    // sent: no key could be attributed, and all stay pending.
    QCoro::Task<int> syncLocalKeysToServer();
    QCoro::Task<CloudHistory> getCloudHistory(std::optional<DateTime> since = std::nullopt);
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
    bool _hasSession() const;
    // One POST /api/keys/submit. Throws HttpError when no answer came.
    QCoro::Task<KeySubmission> _submitKey(QList<int> numbers, QList<int> stars, QString source, QJsonValue generatedAt,
                                          std::chrono::milliseconds timeout);
    // The statistics answer as received and as read; none on failure (logged).
    QCoro::Task<std::optional<std::pair<QJsonValue, DrawStatistics>>> _statistics(DateTime startDate,
                                                                                  std::optional<QDate> endDate);
    // One log line per list element left out of an operation's answer.
    static void _logSkipped(const char* operation, const RecordSkips& skips);

    QUrl _baseUrl;
    std::optional<QString> _apiKey;
    std::optional<QString> _deviceId;
    std::optional<QString> _userEmail;
    ConnectionState& _connection;
    AnswerStore& _answers;
    LocalDatabase& _database;
    TokenSource _tokenSource;
    HttpClient _http;
};
