#include "usecases/generate_keys.h"

#include "models/ordered_record.h"
#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/settings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace GenerateKeys {

namespace {

constexpr std::int64_t kMicrosPerHour = 3'600'000'000;

Generated keptNow(std::optional<GeneratedKey> key)
{
    Generated generated;
    if (key) {
        generated.keeping = KeepKey::keep(*key);
    }
    generated.key = std::move(key);
    identifyUser();
    return generated;
}

} // namespace

void identifyUser()
{
    ApiService& api = ApiService::instance();
    api.setApiKey(QString());
    try {
        api.setUserEmail(LocalDatabase::instance().getEffectiveEmail());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Generate] Error reading the user's e-mail: ") + errorText(error));
    }
}

QCoro::Task<Generated> simple(QString engine)
{
    co_return keptNow(co_await ApiService::instance().generateSimpleKey(std::move(engine)));
}

QCoro::Task<Generated> multiple(int numbers, int stars, QString engine)
{
    co_return keptNow(co_await ApiService::instance().generateMultipleKey(numbers, stars, std::move(engine)));
}

QCoro::Task<EngineChoice> engineOffer()
{
    ApiService& api = ApiService::instance();
    const std::optional<QList<EngineData>> list = co_await api.getAIEngines();
    const std::optional<QString> best = co_await api.getBestEngine();
    EngineChoice choice =
        EngineChoice::fromAnswers(list, best, EngineChoice::fromKept(Settings::read(Settings::kKeptEngines)));
    if (!choice.offline && !choice.engines.isEmpty()) {
        Settings::write(Settings::kKeptEngines, QString::fromUtf8(EngineChoice::toKept(choice.engines)));
    }
    co_return choice;
}

QCoro::Task<std::optional<KeyExplanation>> explain(QList<int> numbers, QList<int> stars, QString engine)
{
    // The client logs its own failures and answers none.
    co_return co_await ApiService::instance().getXAIExplanation(std::move(numbers), std::move(stars),
                                                                std::move(engine));
}

bool isFresh(const DateTime& written, const DateTime& now)
{
    return (now.microsSinceEpoch() - written.microsSinceEpoch()) / kMicrosPerHour < 1;
}

void remember(const QList<GeneratedKey>& keys)
{
    if (keys.isEmpty()) {
        Settings::forget(Settings::kGeneratedKeysCache);
        return;
    }
    QByteArray array = "[";
    for (const GeneratedKey& key : keys) {
        if (array.size() > 1) {
            array += ',';
        }
        array += key.toJson().toJsonText();
    }
    array += ']';
    Settings::write(Settings::kGeneratedKeysCache, QString::fromUtf8(array));
}

QList<GeneratedKey> recall(const DateTime& now)
{
    try {
        const std::optional<QString> text = Settings::find(Settings::kGeneratedKeysCache);
        if (!text || text->isEmpty()) {
            return {};
        }
        QJsonParseError parse{};
        const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &parse);
        if (parse.error != QJsonParseError::NoError || !document.isArray()) {
            throw RecordFormatError("the cache is not a JSON array");
        }
        QList<GeneratedKey> keys;
        for (const QJsonValue& item : document.array()) {
            if (!item.isObject()) {
                throw RecordFormatError("a cached key is not an object");
            }
            keys.append(GeneratedKey::fromJson(item.toObject()));
        }
        if (!keys.isEmpty() && isFresh(keys.first().createdAt(), now)) {
            return keys;
        }
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error restoring keys: ") + errorText(error));
    }
    return {};
}

} // namespace GenerateKeys
