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

// "since" is either this service's own "server_time" sent back, or the
// client's clock as a local time without zone, in a zone this service cannot
// know. That one is answered from 15 hours before its wall-clock fields read
// as UTC (the widest zone is 14 hours ahead of UTC, plus an hour of clock
// difference), so that no key is missed: the client keeps only those it lacks.
std::optional<std::int64_t> sinceMoment(const QString& text)
{
    constexpr std::int64_t kUnknownZoneMarginUs = 15LL * 3600 * 1000000;
    const QString trimmed = text.trimmed();
    if (const auto floating = DateTime::parseLenient(trimmed + u'Z'))
        return floating->microsSinceEpoch() - kUnknownZoneMarginUs;
    if (const auto zoned = DateTime::parseLenient(trimmed))
        return zoned->microsSinceEpoch();
    return std::nullopt;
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
        since = sinceMoment(request.query("since"));
        if (!since)
            throw ApiError::invalid(QStringLiteral("O parâmetro \"since\" deve ser uma data-hora ISO-8601."));
    }
    const KeyStore::History history = context.keys.history(user->id, since);
    return Reply::json(QJsonObject{
        {QStringLiteral("history"), history.keys},
        {QStringLiteral("count"), history.keys.size()},
        {QStringLiteral("server_time"), DateTime::fromMicrosSinceEpoch(history.serverUs, true).toIsoString()}});
}

Reply syncFavorites(ServiceContext& context, const ApiRequest& request)
{
    const JsonFields body = request.jsonBody();
    const std::vector<QString> hashes = body.stringList("hashes", 1000, 40);
    const auto deviceId = nonEmpty(body.optionalString("device_id", 200));
    const auto user = sessionUser(context, request);
    if (!deviceId && !user)
        throw ApiError::invalid(QStringLiteral("Falta o identificador do dispositivo (\"device_id\")."));
    std::vector<QString> accepted;
    for (const QString& hash : hashes)
        if (KeyFingerprint::isValid(hash))
            accepted.push_back(hash);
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
