#include "routes/key_routes.h"

#include "accounts/account_service.h"
#include "accounts/email_address.h"
#include "app/service_context.h"
#include "domain/key_fingerprint.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "keys/key_store.h"
#include "limits/rate_limits.h"
#include "models/date_time.h"
#include "platform/clock.h"
#include "routes/key_fields.h"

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

// A moment the client sends. A text without a zone is the client's local
// wall-clock time, as the application writes it: it is ordered by its own
// fields, never shifted by this server's time zone (nor refused where that
// zone skips an hour).
std::optional<std::int64_t> clientMoment(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QString& floating : {trimmed + u'Z', trimmed + QStringLiteral("T00:00:00Z")})
        if (const auto moment = DateTime::parseLenient(floating))
            return moment->microsSinceEpoch();
    const auto zoned = DateTime::parseLenient(trimmed);
    if (zoned && zoned->isUtc())
        return zoned->microsSinceEpoch();
    return std::nullopt;
}

// "since" is either this service's own "server_time" sent back, or the
// client's clock as a local time without zone, in a zone this service cannot
// know: that one is answered from 15 hours before its wall-clock fields (the
// widest zone is 14 hours ahead of UTC, plus an hour of clock difference), so
// that no key is missed. The client keeps only the keys it lacks.
std::optional<std::int64_t> sinceMoment(const QString& text)
{
    constexpr std::int64_t kUnknownZoneMarginUs = 15LL * 3600 * 1000000;
    const auto moment = clientMoment(text);
    if (!moment)
        return std::nullopt;
    const auto zoned = DateTime::parseLenient(text.trimmed());
    return zoned && zoned->isUtc() ? *moment : *moment - kUnknownZoneMarginUs;
}

// Keys are generated from the first draws on; the client's clock may run a
// little ahead of this one, and its local time is up to 14 hours ahead of UTC.
bool isPlausibleGenerationTime(std::int64_t momentUs, std::int64_t nowUs)
{
    constexpr std::int64_t kEarliestUs = 1072915200LL * 1000000; // 2004-01-01T00:00:00Z
    constexpr std::int64_t kAheadUs = 48LL * 3600 * 1000000;
    return momentUs >= kEarliestUs && momentUs <= nowUs + kAheadUs;
}

// Keys are attributed to a user only through the session token; the e-mail
// header the client also sends is not proof of anything.
Reply submit(ServiceContext& context, const ApiRequest& request)
{
    const auto user = sessionUser(context, request);
    if (user)
        context.limits.check(RateLimiter::Kind::AccountKey, QString::number(user->id));
    else
        context.limits.check(RateLimiter::Kind::AnonymousKey, request.client());
    const JsonFields body = request.jsonBody();
    KeyStore::Submission submission;
    const KeyFields::Key key = KeyFields::read(body);
    submission.numbers = key.numbers;
    submission.stars = key.stars;
    submission.source = body.requiredString("source", 20);
    if (!QRegularExpression(QStringLiteral("^[a-z_]+$")).match(submission.source).hasMatch())
        throw ApiError::invalid(QStringLiteral("O campo \"source\" deve ser um identificador (ex.: local, cloud)."));
    submission.deviceId = nonEmpty(body.optionalString("device_id", 200));
    submission.generatedAt = body.requiredString("generated_at", 40);
    const auto generated = clientMoment(submission.generatedAt);
    if (!generated)
        throw ApiError::invalid(QStringLiteral("O campo \"generated_at\" deve ser uma data-hora ISO-8601."));
    if (!isPlausibleGenerationTime(*generated, context.clock.nowMicros()))
        throw ApiError::invalid(QStringLiteral("O campo \"generated_at\" está fora do período possível."));
    submission.generatedUs = *generated;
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

// With a session the fingerprints belong to the account, whatever device
// sends them; a device identifier alone reaches only that device's own set,
// never one that belongs to an account.
Reply syncFavorites(ServiceContext& context, const ApiRequest& request)
{
    const auto user = sessionUser(context, request);
    if (!user)
        context.limits.check(RateLimiter::Kind::FavoriteSync, request.client());
    const JsonFields body = request.jsonBody();
    // Each fingerprint is judged on its own: one that is not a key's is refused, the others are kept.
    const QJsonArray hashes = body.list("hashes", KeyStore::kMaxFavoritesPerOwner);
    const auto deviceId = nonEmpty(body.optionalString("device_id", 200));
    if (!deviceId && !user)
        throw ApiError::invalid(QStringLiteral("Falta o identificador do dispositivo (\"device_id\")."));
    std::vector<QString> accepted;
    for (const QJsonValue& hash : hashes)
        if (hash.isString() && KeyFingerprint::isValid(hash.toString()))
            accepted.push_back(hash.toString());
    const QString owner = user ? QStringLiteral("user:%1").arg(user->id) : QStringLiteral("device:") + *deviceId;
    context.keys.replaceFavorites(owner, user ? std::optional<qint64>(user->id) : std::nullopt, accepted,
                                  context.clock.nowMicros(), request.client());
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
