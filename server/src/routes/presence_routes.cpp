#include "routes/presence_routes.h"

#include "accounts/account_service.h"
#include "accounts/email_address.h"
#include "app/service_context.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "limits/rate_limits.h"
#include "models/date_time.h"
#include "platform/clock.h"
#include "presence/presence_store.h"
#include "presence/support_desk.h"

namespace server::PresenceRoutes {

namespace {

QString nowIso(const ServiceContext& context)
{
    return DateTime::fromMicrosSinceEpoch(context.clock.nowMicros(), true).toIsoString();
}

// An e-mail address, or an empty text; 422 for anything else.
QString optionalEmail(const JsonFields& body, const char* name)
{
    const QString text = body.optionalString(name, 320).value_or(QString());
    // Absent, empty and blank values are all accepted as no address; only text that has content
    // and fails to normalize is an error.
    if (text.trimmed().isEmpty())
        return {};
    const auto email = EmailAddress::normalize(text);
    if (!email)
        throw ApiError::invalid(QStringLiteral("O campo \"%1\" não é um endereço de email.").arg(QLatin1String(name)));
    // The normalized form is returned, not the text as sent.
    return *email;
}

// The account of the request's session token, if it has a live one.
std::optional<UserProfile> sessionUser(ServiceContext& context, const ApiRequest& request)
{
    const auto token = request.bearerToken();
    return token ? context.accounts.userForToken(*token) : std::nullopt;
}

// A device joins an account only with that account's session token: the
// e-mail address in the body is believed when the token's account has it,
// and is otherwise left out, so that nobody can label a device with
// someone else's address.
Reply heartbeat(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::Heartbeat, request.client());
    const JsonFields body = request.jsonBody();
    const QString claimed = optionalEmail(body, "email");
    const auto user = sessionUser(context, request);
    const bool believed = user && user->email == claimed;
    const QString deviceId = body.optionalString("device_id", 200).value_or(QString()).trimmed();
    const QString platform = body.optionalString("platform", 40).value_or(QString());
    // A client without its device identifier yet (its very first beat) is not recorded.
    if (deviceId.isEmpty())
        return Reply::json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("recorded"), false}});
    context.presence.beat(deviceId, believed ? std::optional<qint64>(user->id) : std::nullopt,
                          believed ? claimed : QString(), platform, nowIso(context));
    return Reply::json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("recorded"), true}});
}

// Returns the trimmed text, or throws with the message the caller supplies. The length limit
// applies to the text before trimming.
QString requiredText(const JsonFields& body, const char* name, int maxLength, const QString& missing)
{
    const QString text = body.optionalString(name, maxLength).value_or(QString()).trimmed();
    if (text.isEmpty())
        throw ApiError::invalid(missing);
    return text;
}

Reply support(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::SupportMessage, request.client());
    const JsonFields body = request.jsonBody();
    SupportDesk::Message message;
    message.topic = requiredText(body, "topic", 40, QStringLiteral("Falta o tema da mensagem."));
    message.subject = requiredText(body, "subject", 200, QStringLiteral("Por favor, insira o assunto"));
    message.text = requiredText(body, "message", 10000, QStringLiteral("Por favor, insira a mensagem"));
    const QString userEmail = optionalEmail(body, "user_email");
    if (!userEmail.isEmpty())
        message.userEmail = userEmail;
    // A message joins an account only through its session token; then the
    // account's own address is the one answered.
    if (const auto user = sessionUser(context, request)) {
        message.userId = user->id;
        message.userEmail = user->email;
    }
    const QString name = body.optionalString("user_name", 200).value_or(QString()).trimmed();
    if (!name.isEmpty())
        message.userName = name;
    const QString diagnostics = body.optionalString("diagnostics", 40000).value_or(QString()).trimmed();
    if (!diagnostics.isEmpty())
        message.diagnostics = diagnostics;
    const QString device = request.header("X-Device-ID").trimmed().left(200);
    if (!device.isEmpty())
        message.deviceId = device;
    const qint64 id = context.support.receive(message, context.clock.nowMicros(), nowIso(context));
    return Reply::json(QJsonObject{
        {QStringLiteral("success"), true},
        {QStringLiteral("message"), request.text(QStringLiteral("Mensagem enviada! Responderemos brevemente."))},
        {QStringLiteral("id"), QJsonValue(id)}});
}

} // namespace

void install(HttpServer& http, ServiceContext& context)
{
    http.post("/api/heartbeat", [&context](const ApiRequest& r) { return heartbeat(context, r); });
    http.post("/api/support/send", [&context](const ApiRequest& r) { return support(context, r); });
}

} // namespace server::PresenceRoutes
