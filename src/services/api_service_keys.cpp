#include "i18n/app_texts.h"
#include "models/record_reader.h"
#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"

using namespace std::chrono_literals;

namespace {

// One key of the user's cloud history.
GeneratedKey cloudHistoryKey(const QJsonObject& item)
{
    const RecordReader read(item);
    GeneratedKey::Fields f;
    f.numbers = read.integers("numbers");
    f.stars = read.integers("stars");
    const auto createdText = read.optionalText("created_at");
    if (createdText) {
        f.createdAt = DateTime::parseLenient(*createdText);
        f.date = createdText->section(QLatin1Char('T'), 0, 0);
    } else {
        f.date = read.optionalText("date");
    }
    f.source = read.optionalText("source").value_or(QStringLiteral("cloud"));
    if (f.createdAt) {
        f.targetDrawDate = GeneratedKey::getNextDrawDate(*f.createdAt);
    }
    return GeneratedKey(std::move(f));
}

// The "detail" text of a refusal, when the answer has one.
std::optional<QString> refusalReason(const HttpResponse& response)
{
    try {
        const QJsonValue answer = response.json();
        if (answer.isObject()) {
            return RecordReader(answer.toObject()).optionalText("detail");
        }
    } catch (const std::exception&) {
        // Not JSON, or not a text: the general text stands.
    }
    return std::nullopt;
}

} // namespace

QCoro::Task<LocalDatabase*> ApiService::_getLocalDb()
{
    try {
        _database.init();
        co_return &_database;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Sync] Erro ao obter LocalDatabase: ") + errorText(error));
    }
    co_return nullptr;
}

bool ApiService::_hasSession() const
{
    // The source has to be tested before it is called, since it may not have been set. No source,
    // no token and an empty token all count as no session.
    if (!_tokenSource) {
        return false;
    }
    const auto token = _tokenSource();
    return token && !token->isEmpty();
}

// Delivers one key and sorts the answer. Delivered means that the key is finished with, Pending
// that it must be sent again, and an exception that the attempt failed and may be repeated.
// Callers must handle the exception as well as the two results.
QCoro::Task<KeySubmission> ApiService::_submitKey(QList<int> numbers, QList<int> stars, QString source,
                                                  QJsonValue generatedAt, std::chrono::milliseconds timeout)
{
    OrderedRecord body;
    body.append(QStringLiteral("numbers"), toJsonArray(numbers));
    body.append(QStringLiteral("stars"), toJsonArray(stars));
    body.append(QStringLiteral("source"), source);
    body.append(QStringLiteral("device_id"), _deviceIdOrNull());
    body.append(QStringLiteral("generated_at"), generatedAt);
    const HttpResponse response = co_await _send("POST", "/api/keys/submit", body.toJsonText(), timeout, true);
    // A server error or a "too many requests" may be passing: the key stays
    // pending. Any other refusal is final: sending again cannot help it.
    if (response.status >= 500 || response.status == 429) {
        // Thrown rather than returned, so that the sync loop logs the status and goes on with the
        // next key, while submitKeyForLearning turns it into Pending.
        throw HttpError("HTTP " + std::to_string(response.status));
    }
    // Delivered here means "do not send again", not "accepted": a 400 ends the key's wait, a 503
    // has already thrown above, and a 201 goes on to the check below.
    if (response.status < 200 || response.status >= 300) {
        co_return KeySubmission::Delivered;
    }
    // A key kept without an account is sent again once a session can claim it.
    try {
        // Only an explicit false keeps the key pending. With the entry missing or true, the key is
        // delivered.
        const QJsonValue attributed = requireObject(response.json()).value(QStringLiteral("attributed"));
        if (attributed.isBool() && !attributed.toBool()) {
            co_return KeySubmission::Pending;
        }
    } catch (const HttpError&) {
        // An accepted key whose answer says nothing more counts as delivered.
    }
    co_return KeySubmission::Delivered;
}

// Returns how many keys were delivered in this run. Zero covers several cases: no database,
// nothing to send, no session, no delivery or a general failure; only the log tells them apart.
QCoro::Task<int> ApiService::syncLocalKeysToServer()
{
    LocalDatabase* database = co_await _getLocalDb();
    if (!database) {
        co_return 0;
    }
    try {
        // The keys are read before the session is tested so that the log can say how many are left
        // waiting.
        const QList<LocalDatabase::UnsyncedKey> keys = database->getUnsyncedLocalKeys();
        if (keys.isEmpty()) {
            logLine(QStringLiteral("[Sync] Nenhuma chave local para sincronizar"));
            co_return 0;
        }
        if (!_hasSession()) {
            logLine(QStringLiteral("[Sync] Sem sessão: %1 chaves ficam por sincronizar").arg(keys.size()));
            co_return 0;
        }
        logLine(QStringLiteral("[Sync] Sincronizando %1 chaves locais...").arg(keys.size()));
        QList<int> delivered;
        int unattributed = 0;
        // Keys are sent one after another, each with its own try, so one failure does not hold
        // back the rest. With a limit of 5 seconds each, ten unanswered keys can take about 50
        // seconds.
        for (const LocalDatabase::UnsyncedKey& key : keys) {
            try {
                const KeySubmission outcome =
                    co_await _submitKey(key.numbers, key.stars, key.source, key.createdAt, 5s);
                if (outcome == KeySubmission::Delivered) {
                    delivered.append(key.index);
                } else {
                    ++unattributed;
                }
            } catch (const std::exception& error) {
                logLine(QStringLiteral("[Sync] Erro ao sincronizar chave: ") + errorText(error));
            }
        }
        if (unattributed > 0) {
            logLine(QStringLiteral("[Sync] %1 chaves sem conta associada ficam por sincronizar").arg(unattributed));
        }
        // Marking happens once, after the loop, and with the delivered keys only. A run that is
        // cut short earlier has marked nothing, so its keys are sent again.
        if (!delivered.isEmpty()) {
            database->markLocalKeysSynced(delivered);
            logLine(QStringLiteral("[Sync] %1 chaves sincronizadas com sucesso").arg(delivered.size()));
        }
        co_return static_cast<int>(delivered.size());
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Sync] Erro geral: ") + errorText(error));
    }
    co_return 0;
}

QCoro::Task<CloudHistory> ApiService::getCloudHistory(std::optional<DateTime> since)
{
    try {
        QByteArray path = "/api/keys/history?email=" + encodeUriComponent(_userEmail.value_or(QString()));
        if (since) {
            path += "&since=" + encodeUriComponent(since->toIsoString());
        }
        const HttpResponse response = co_await _send("GET", path, std::nullopt, 10s, true);
        if (response.status != 200) {
            co_return CloudHistory{};
        }
        const QJsonValue answer = response.json();
        CloudHistory result;
        QJsonValue history = answer;
        if (answer.isObject()) {
            const QJsonObject object = answer.toObject();
            if (const auto serverTime = RecordReader(object).optionalText("server_time")) {
                result.serverTime = DateTime::parseLenient(*serverTime);
            }
            history = object.value(QStringLiteral("history"));
            if (history.isNull() || history.isUndefined()) {
                co_return result;
            }
        }
        for (const QJsonValue& item : requireArray(history)) {
            result.keys.append(cloudHistoryKey(requireObject(item)));
        }
        co_return result;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error getting cloud history: ") + errorText(error));
    }
    co_return CloudHistory{};
}

QCoro::Task<bool> ApiService::syncFavoriteHashes(QStringList hashes)
{
    if (hashes.isEmpty()) {
        co_return true;
    }
    try {
        OrderedRecord body;
        body.append(QStringLiteral("hashes"), QJsonArray::fromStringList(hashes));
        body.append(QStringLiteral("device_id"), _deviceIdOrNull());
        const HttpResponse response = co_await _send("POST", "/api/keys/favorites/sync", body.toJsonText(), 15s, true);
        if (response.status != 200) {
            logLine(QStringLiteral("[Favorites Sync] Failed: %1").arg(response.status));
            co_return false;
        }
        const QJsonObject answer = requireObject(response.json());
        logLine(QStringLiteral("[Favorites Sync] Synced %1 hashes")
                    .arg(RecordReader::render(answer.value(QStringLiteral("synced")))));
        co_return true;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error syncing favorite hashes: ") + errorText(error));
    }
    co_return false;
}

QCoro::Task<> ApiService::sendHeartbeat()
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("email"), _userEmail.value_or(QString()));
        body.append(QStringLiteral("device_id"), _deviceId.value_or(QString()));
        body.append(QStringLiteral("platform"), QStringLiteral("windows"));
        // With the session token: the service ties the device to the account only on its proof.
        co_await _send("POST", "/api/heartbeat", body.toJsonText(), 5s, true);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Heartbeat error: ") + errorText(error));
    }
}

QCoro::Task<SupportResult> ApiService::sendSupportMessage(QString message, QString subject, QString topic,
                                                          std::optional<QString> userEmail,
                                                          std::optional<QString> userName,
                                                          std::optional<QString> diagnostics)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("topic"), topic);
        body.append(QStringLiteral("subject"), subject);
        body.append(QStringLiteral("message"), message);
        body.append(QStringLiteral("user_email"), orNull(userEmail));
        body.append(QStringLiteral("user_name"), orNull(userName));
        if (diagnostics) {
            body.append(QStringLiteral("diagnostics"), *diagnostics);
        }
        const HttpResponse response = co_await _send("POST", "/api/support/send", body.toJsonText(), 30s, true);
        if (response.status != 200) {
            logLine(QStringLiteral("[Support] Failed: %1").arg(response.status));
            // The service's own reason, when it gives one, tells the user what to change.
            co_return SupportResult{false, refusalReason(response).value_or(AppTexts::get("support_result_failed")),
                                    std::nullopt};
        }
        const QJsonObject answer = requireObject(response.json());
        const QJsonValue success = answer.value(QStringLiteral("success"));
        if (!success.isUndefined() && !success.isBool()) {
            throw RecordFormatError("entry \"success\" is not a boolean");
        }
        const auto text = RecordReader(answer).optionalText("message");
        // Only an answer that says so is a success: the message may not have been kept otherwise.
        if (!success.toBool()) {
            const auto detail = RecordReader(answer).optionalText("detail");
            co_return SupportResult{false, detail.value_or(text.value_or(AppTexts::get("support_result_failed"))),
                                    std::nullopt};
        }
        co_return SupportResult{true, text.value_or(AppTexts::get("support_result_sent")),
                                RecordReader(answer).optionalInteger("id")};
    } catch (const std::exception& error) {
        logLine(QStringLiteral("Error sending support message: ") + errorText(error));
    }
    co_return SupportResult{false, AppTexts::get("support_result_offline"), std::nullopt};
}
