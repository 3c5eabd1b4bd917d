#include "routes/key_routes.h"

#include "accounts/account_service.h"
#include "accounts/email_address.h"
#include "app/service_context.h"
#include "domain/key_fingerprint.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "keys/key_store.h"
#include "models/date_time.h"
#include "platform/clock.h"

#include <QRegularExpression>

namespace server::KeyRoutes {

namespace {

std::optional<UserProfile> sessionUser(ServiceContext& context, const ApiRequest& request)
{
    const auto token = request.bearerToken();
    return token ? context.accounts.userForToken(*token) : std::nullopt;
}

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->trimmed().isEmpty() ? text : std::nullopt;
}

// Keys are attributed to a user only through the session token; the e-mail
// header the client also sends is not proof of anything.
Reply submit(ServiceContext& context, const ApiRequest& request)
{
    const JsonFields body = request.jsonBody();
    KeyStore::Submission submission;
    submission.numbers = body.distinctInts("numbers", 1, 50, 5, 11);
    submission.stars = body.distinctInts("stars", 1, 12, 2, 12);
    submission.source = body.requiredString("source", 20);
    if (!QRegularExpression(QStringLiteral("^[a-z_]+$")).match(submission.source).hasMatch())
        throw ApiError::invalid(QStringLiteral("O campo \"source\" deve ser um identificador (ex.: local, cloud)."));
    submission.deviceId = nonEmpty(body.optionalString("device_id", 200));
    submission.generatedAt = body.requiredString("generated_at", 40);
    const auto generated = DateTime::parseLenient(submission.generatedAt);
    if (!generated)
        throw ApiError::invalid(QStringLiteral("O campo \"generated_at\" deve ser uma data-hora ISO-8601."));
    submission.generatedUs = generated->microsSinceEpoch();
    submission.receivedUs = context.clock.nowMicros();
    const auto user = sessionUser(context, request);
    if (user)
        submission.userId = user->id;
    const auto stored = context.keys.submit(submission);
    return Reply::json(QJsonObject{{QStringLiteral("success"), true},
                                   {QStringLiteral("id"), QJsonValue(stored.id)},
                                   {QStringLiteral("duplicate"), stored.duplicate},
                                   {QStringLiteral("attributed"), user.has_value()}});
}

Reply history(ServiceContext& context, const ApiRequest& request)
{
    const auto user = sessionUser(context, request);
    if (!user)
        throw ApiError::unauthorized(QStringLiteral("Sessão inválida ou expirada."));
    if (EmailAddress::normalize(request.query("email")) != user->email)
        throw ApiError::unauthorized(QStringLiteral("Este histórico pertence a outra conta."));
    std::optional<std::int64_t> since;
    if (request.hasQuery("since")) {
        const auto moment = DateTime::parseLenient(request.query("since"));
        if (!moment)
            throw ApiError::invalid(QStringLiteral("O parâmetro \"since\" deve ser uma data-hora ISO-8601."));
        since = moment->microsSinceEpoch();
    }
    const QJsonArray keys = context.keys.history(user->id, since);
    return Reply::json(QJsonObject{{QStringLiteral("history"), keys}, {QStringLiteral("count"), keys.size()}});
}

Reply syncFavorites(ServiceContext& context, const ApiRequest& request)
{
    const JsonFields body = request.jsonBody();
    // Each fingerprint is judged on its own: one that is not a key's is refused, the others are kept.
    const QJsonArray hashes = body.list("hashes", 1000);
    const auto deviceId = nonEmpty(body.optionalString("device_id", 200));
    const auto user = sessionUser(context, request);
    if (!deviceId && !user)
        throw ApiError::invalid(QStringLiteral("Falta o identificador do dispositivo (\"device_id\")."));
    std::vector<QString> accepted;
    for (const QJsonValue& hash : hashes)
        if (hash.isString() && KeyFingerprint::isValid(hash.toString()))
            accepted.push_back(hash.toString());
    const QString owner = deviceId ? QStringLiteral("device:") + *deviceId : QStringLiteral("user:%1").arg(user->id);
    context.keys.replaceFavorites(owner, user ? std::optional<qint64>(user->id) : std::nullopt, accepted,
                                  context.clock.nowMicros());
    return Reply::json(QJsonObject{{QStringLiteral("success"), true},
                                   {QStringLiteral("synced"), static_cast<int>(accepted.size())},
                                   {QStringLiteral("rejected"), static_cast<int>(hashes.size() - accepted.size())}});
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.post("/api/keys/submit", [&context](const ApiRequest& r) { return submit(context, r); });
    http.get("/api/keys/history", [&context](const ApiRequest& r) { return history(context, r); });
    http.post("/api/keys/favorites/sync", [&context](const ApiRequest& r) { return syncFavorites(context, r); });
}

} // namespace server::KeyRoutes
