#include "routes/account_routes.h"

#include "accounts/account_service.h"
#include "accounts/email_address.h"
#include "app/service_context.h"
#include "http/api_error.h"
#include "http/api_request.h"
#include "http/http_server.h"
#include "limits/rate_limits.h"

namespace server::AccountRoutes {

namespace {

// Throws when the address does not normalize, so callers work with the normalized form alone, both
// for the limits and for the service.
QString requiredEmail(const JsonFields& body)
{
    const auto email = EmailAddress::normalize(body.requiredString("email", 320));
    if (!email)
        throw ApiError::invalid(QStringLiteral("Email inválido."));
    return *email;
}

// Absent, empty and blank values all become nullopt: "  Ana " gives "Ana", "   " gives nothing.
std::optional<QString> optionalTrimmed(const JsonFields& body, const char* name)
{
    const auto value = body.optionalString(name, 100);
    if (!value || value->trimmed().isEmpty())
        return std::nullopt;
    return value->trimmed();
}

Reply signedIn(const AccountService::SignIn& signIn, const QString& message)
{
    QJsonObject answer{{QStringLiteral("success"), true},
                       {QStringLiteral("token"), signIn.token},
                       {QStringLiteral("user"), signIn.user.toJson()},
                       {QStringLiteral("message"), message}};
    // The page then asks the owner to choose a password of their own.
    if (signIn.passwordDiscarded)
        answer.insert(QStringLiteral("password_discarded"), true);
    return Reply::json(answer);
}

// Puts message through request.text, so callers pass the Portuguese source text. The user key
// appears only when a profile is given.
Reply done(const ApiRequest& request, const QString& message, const std::optional<UserProfile>& user = std::nullopt)
{
    QJsonObject answer{{QStringLiteral("success"), true}, {QStringLiteral("message"), request.text(message)}};
    if (user)
        answer.insert(QStringLiteral("user"), user->toJson());
    return Reply::json(answer);
}

// Callers throw the result. A missing token and one without a user get the same answer, so a
// client cannot tell them apart.
ApiError invalidSession()
{
    return ApiError::unauthorized(QStringLiteral("Sessão inválida ou expirada."));
}

// A taken address is told apart, as the application's flow needs; the
// limits per client and per address keep that from serving as a fast oracle.
Reply registerUser(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::Registration, request.client());
    const JsonFields body = request.jsonBody();
    AccountService::Registration registration;
    registration.email = requiredEmail(body);
    context.limits.check(RateLimiter::Kind::RegistrationForAddress, registration.email);
    registration.password = body.requiredString("password", 1024);
    registration.firstName = optionalTrimmed(body, "first_name");
    registration.lastName = optionalTrimmed(body, "last_name");
    registration.phone = optionalTrimmed(body, "phone");
    registration.countryCode = optionalTrimmed(body, "country_code");
    return signedIn(context.accounts.registerUser(registration, request.language()),
                    request.text(QStringLiteral("Conta criada com sucesso.")));
}

Reply login(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::SignIn, request.client());
    const JsonFields body = request.jsonBody();
    const QString password = body.requiredString("password", 1024);
    const auto email = EmailAddress::normalize(body.requiredString("email", 320));
    if (!email)
        throw ApiError::unauthorized(QStringLiteral("Email ou password incorretos"));
    return signedIn(context.accounts.login(*email, password, request.client()),
                    request.text(QStringLiteral("Sessão iniciada.")));
}

Reply requestCode(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::CodeEmail, request.client());
    const JsonFields body = request.jsonBody();
    const QString email = requiredEmail(body);
    const QString language = body.optionalString("lang", 10).value_or(QStringLiteral("pt"));
    body.optionalString("platform", 40);
    // The limit per e-mail address keeps strangers from flooding a mailbox;
    // the addresses its owner signs in from are not held to it, so that
    // nobody can keep her from getting a code.
    if (!context.accounts.isKnownClient(email, request.client()))
        context.limits.check(RateLimiter::Kind::CodeEmailForAddress, email);
    const auto sent = context.accounts.requestCode(email, language);
    return Reply::json(QJsonObject{{QStringLiteral("success"), true},
                                   {QStringLiteral("message"), request.text(sent.message)},
                                   {QStringLiteral("request_id"), sent.requestId},
                                   {QStringLiteral("expires_in"), 600}});
}

Reply verifyCode(ServiceContext& context, const ApiRequest& request)
{
    context.limits.check(RateLimiter::Kind::SignIn, request.client());
    const JsonFields body = request.jsonBody();
    const QString email = requiredEmail(body);
    QString code = body.requiredString("code", 20);
    code.remove(u' ');
    return signedIn(context.accounts.verifyCode(email, code, request.client()),
                    request.text(QStringLiteral("Sessão iniciada.")));
}

// Needs just the bearer token and, unlike the handlers that use sessionUser, checks no rate limit
// here.
Reply verify(ServiceContext& context, const ApiRequest& request)
{
    const auto token = request.bearerToken();
    const auto user = token ? context.accounts.userForToken(*token) : std::nullopt;
    if (!user)
        throw invalidSession();
    return Reply::json(QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("user"), user->toJson()}});
}

Reply logout(ServiceContext& context, const ApiRequest& request)
{
    const auto token = request.bearerToken();
    // The order matters: *token is read only once a token is known to be there. A false from the
    // service is answered like a missing token.
    if (!token || !context.accounts.logout(*token))
        throw invalidSession();
    return done(request, QStringLiteral("Sessão terminada."));
}

// The user of the request's session token; 401 otherwise. Counted against
// the client's limit of account requests.
UserProfile sessionUser(ServiceContext& context, const ApiRequest& request)
{
    // Comes before the token check, so requests with a bad token fall under the limit too.
    context.limits.check(RateLimiter::Kind::AccountChange, request.client());
    const auto token = request.bearerToken();
    const auto user = token ? context.accounts.userForToken(*token) : std::nullopt;
    if (!user)
        throw invalidSession();
    return *user;
}

// Fields left out and fields sent blank both reach the service as nullopt, so it cannot tell one
// from the other.
Reply updateProfile(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    const JsonFields body = request.jsonBody();
    AccountService::ProfileFields fields;
    fields.firstName = optionalTrimmed(body, "first_name");
    fields.lastName = optionalTrimmed(body, "last_name");
    fields.phone = optionalTrimmed(body, "phone");
    fields.countryCode = optionalTrimmed(body, "country_code");
    return done(request, QStringLiteral("Dados guardados."), context.accounts.updateProfile(user, fields));
}

// Works like requiredEmail but reads new_email; the present account is known from the session, not
// from the body.
QString newEmailOf(const JsonFields& body)
{
    const auto email = EmailAddress::normalize(body.requiredString("new_email", 320));
    if (!email)
        throw ApiError::invalid(QStringLiteral("Email inválido."));
    return *email;
}

Reply requestEmailChange(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    const JsonFields body = request.jsonBody();
    const QString email = newEmailOf(body);
    const QString language = body.optionalString("lang", 10).value_or(request.language());
    // Two more limits on top of the one in sessionUser. Both kinds are shared with requestCode, so
    // sign-in and address-change mails are limited together, per client and per address.
    context.limits.check(RateLimiter::Kind::CodeEmail, request.client());
    context.limits.check(RateLimiter::Kind::CodeEmailForAddress, email);
    const auto sent = context.accounts.requestEmailChange(user, email, language);
    return Reply::json(QJsonObject{{QStringLiteral("success"), true},
                                   {QStringLiteral("message"), request.text(sent.message)},
                                   {QStringLiteral("request_id"), sent.requestId},
                                   {QStringLiteral("expires_in"), 600}});
}

Reply confirmEmailChange(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    // A try at a code is treated as a sign-in attempt, on top of the AccountChange limit already
    // checked in sessionUser.
    context.limits.check(RateLimiter::Kind::SignIn, request.client());
    const JsonFields body = request.jsonBody();
    const QString email = newEmailOf(body);
    QString code = body.requiredString("code", 20);
    code.remove(u' ');
    return done(request, QStringLiteral("Email alterado."), context.accounts.confirmEmailChange(user, email, code));
}

Reply changePassword(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    const JsonFields body = request.jsonBody();
    const auto current = body.optionalString("current_password", 1024);
    const QString next = body.requiredString("new_password", 1024);
    return done(request, QStringLiteral("Password alterada."),
                context.accounts.changePassword(user, *request.bearerToken(), current, next, request.client()));
}

Reply exportAccount(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    QJsonObject data = context.accounts.exportAccount(user);
    // Inserted last, so it replaces any key of that name in the exported data.
    data.insert(QStringLiteral("success"), true);
    return Reply::json(data);
}

Reply deleteAccount(ServiceContext& context, const ApiRequest& request)
{
    const UserProfile user = sessionUser(context, request);
    const JsonFields body = request.jsonBody();
    const auto password = body.optionalString("password", 1024);
    if (body.object().value(QStringLiteral("confirm")) != QJsonValue(true))
        throw ApiError::invalid(QStringLiteral("Confirma a eliminação da conta."));
    QJsonObject removed;
    for (const auto& [kind, count] :
         context.accounts.deleteAccount(user, *request.bearerToken(), password, request.client()))
        removed.insert(kind, QJsonValue(count));
    return Reply::json(QJsonObject{{QStringLiteral("success"), true},
                                   {QStringLiteral("message"), request.text(QStringLiteral("Conta eliminada."))},
                                   {QStringLiteral("removed"), removed}});
}

} // namespace

// The handlers keep a reference to context, so it must stay alive for as long as http can call
// them.
void install(HttpServer& http, ServiceContext& context)
{
    http.post("/api/auth/register", [&context](const ApiRequest& r) { return registerUser(context, r); });
    http.post("/api/auth/login", [&context](const ApiRequest& r) { return login(context, r); });
    http.post("/api/auth/magic-link", [&context](const ApiRequest& r) { return requestCode(context, r); });
    http.post("/api/auth/verify-code", [&context](const ApiRequest& r) { return verifyCode(context, r); });
    http.get("/api/auth/verify", [&context](const ApiRequest& r) { return verify(context, r); });
    http.post("/api/auth/logout", [&context](const ApiRequest& r) { return logout(context, r); });
    http.post("/api/auth/profile", [&context](const ApiRequest& r) { return updateProfile(context, r); });
    http.post("/api/auth/email/change", [&context](const ApiRequest& r) { return requestEmailChange(context, r); });
    http.post("/api/auth/email/confirm", [&context](const ApiRequest& r) { return confirmEmailChange(context, r); });
    http.post("/api/auth/password", [&context](const ApiRequest& r) { return changePassword(context, r); });
    http.get("/api/auth/account/export", [&context](const ApiRequest& r) { return exportAccount(context, r); });
    http.post("/api/auth/account/delete", [&context](const ApiRequest& r) { return deleteAccount(context, r); });
}

} // namespace server::AccountRoutes
