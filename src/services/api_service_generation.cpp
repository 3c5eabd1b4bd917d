#include "models/record_reader.h"
#include "services/api_service.h"
#include "services/key_generator.h"
#include "services/log_line.h"

using namespace std::chrono_literals;

namespace {

// The first key of a generation answer as a cloud key; none without keys.
std::optional<GeneratedKey> cloudKeyFrom(const QJsonValue& answer)
{
    const QJsonValue keys = requireObject(answer).value(QStringLiteral("keys"));
    if (keys.isNull() || keys.isUndefined()) {
        return std::nullopt;
    }
    if (!keys.isArray()) {
        throw RecordFormatError("entry \"keys\" is not a list");
    }
    const QJsonArray list = keys.toArray();
    if (list.isEmpty()) {
        return std::nullopt;
    }
    if (!list.first().isObject()) {
        throw RecordFormatError("a key is not an object");
    }
    const RecordReader read(list.first().toObject());
    const DateTime now = DateTime::now();
    GeneratedKey::Fields f;
    f.numbers = read.integers("numbers");
    f.stars = read.integers("stars");
    f.date = now.toDateString();
    f.source = QStringLiteral("cloud");
    f.createdAt = now;
    f.targetDrawDate = GeneratedKey::getNextDrawDate(now);
    f.exclusivityScore = read.optionalReal("exclusivity_score");
    f.exclusivityLevel = read.optionalText("exclusivity_level");
    return GeneratedKey(std::move(f));
}

// The counts are sent as given, without a range check, so the caller answers for them. A simple
// key always asks for 5 numbers and 2 stars.
QByteArray generationBody(const char* betType, int numbersCount, int starsCount, const QString& engineId)
{
    OrderedRecord body;
    body.append(QStringLiteral("count"), 1);
    body.append(QStringLiteral("bet_type"), QLatin1String(betType));
    body.append(QStringLiteral("selected_nums_count"), numbersCount);
    body.append(QStringLiteral("selected_stars_count"), starsCount);
    body.append(QStringLiteral("engine_id"), engineId);
    return body.toJsonText();
}

} // namespace

// The engine id is taken by value because a coroutine may outlive its caller's variables: a
// reference could dangle once the request suspends.
QCoro::Task<std::optional<GeneratedKey>> ApiService::generateSimpleKey(QString engineId)
{
    try {
        const HttpResponse response =
            co_await _send("POST", "/predict/next", generationBody("simples", 5, 2, engineId), 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        co_return cloudKeyFrom(response.json());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error generating key: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<GeneratedKey>> ApiService::generateMultipleKey(int numbersCount, int starsCount,
                                                                         QString engineId)
{
    try {
        logLine(
            QStringLiteral("[API] Generating multipla key: %1 numbers, %2 stars").arg(numbersCount).arg(starsCount));
        // A multiple key is given 30 seconds, twice the limit of a simple one.
        const HttpResponse response = co_await _send(
            "POST", "/predict/next", generationBody("multipla", numbersCount, starsCount, engineId), 30s);
        logLine(QStringLiteral("[API] Multipla response status: %1").arg(response.status));
        logLine(QStringLiteral("[API] Multipla response body: ") + response.text());
        if (response.status != 200) {
            co_return std::nullopt;
        }
        co_return cloudKeyFrom(response.json());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error generating multiple key: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QList<EngineData>>> ApiService::getAIEngines()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/ai/engines", std::nullopt, 15s);
        if (response.status == 200) {
            const QJsonValue list = response.json();
            // An answer that is a list gives the caller a list, even an empty one. A different
            // status or an answer of another shape falls through to the nullopt at the end,
            // without a log line of its own.
            if (list.isArray()) {
                RecordSkips skips;
                QList<EngineData> engines = RecordReader::elements<EngineData>(
                    list.toArray(), {}, skips,
                    [](const QJsonValue& value, const QString& path) { return EngineData::fromJson(value, path); });
                _logSkipped("getAIEngines", skips);
                co_return engines;
            }
        }
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting AI engines: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> ApiService::getBestEngine()
{
    try {
        const HttpResponse response = co_await _send("GET", "/public/draws/ai/best", std::nullopt, 10s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        const QJsonObject answer = requireObject(response.json());
        co_return RecordReader(answer).optionalText("engine_id");
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting best engine: ") + errorText(error));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<KeyExplanation>> ApiService::getXAIExplanation(QList<int> numbers, QList<int> stars,
                                                                         QString engineId)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("numbers"), toJsonArray(numbers));
        body.append(QStringLiteral("stars"), toJsonArray(stars));
        body.append(QStringLiteral("engine_id"), engineId);
        const HttpResponse response = co_await _send("POST", "/public/draws/ai/explain", body.toJsonText(), 15s);
        if (response.status != 200) {
            co_return std::nullopt;
        }
        RecordSkips skips;
        KeyExplanation explanation = KeyExplanation::fromJson(response.json(), skips);
        _logSkipped("getXAIExplanation", skips);
        co_return explanation;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting XAI explanation: ") + errorText(error));
    }
    co_return std::nullopt;
}

// Sends the key once through _submitKey. The exception thrown there for status 429 or 500 and
// above is caught here and becomes Pending, the same result as for a key that no account has
// claimed. Only Delivered tells the caller that the key need not be sent again.
QCoro::Task<KeySubmission> ApiService::submitKeyForLearning(GeneratedKey key)
{
    try {
        co_return co_await _submitKey(key.numbers(), key.stars(), key.source(), key.createdAt().toIsoString(), 10s);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error submitting key for learning: ") + errorText(error));
    }
    co_return KeySubmission::Pending;
}
