#include "services/auth_service.h"

#include "i18n/app_texts.h"
#include "models/ordered_record.h"
#include "models/record_reader.h"
#include "platform/data_protection.h"
#include "services/biometric_service.h"
#include "services/http_client.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/settings.h"

#include <QJsonDocument>

#include <utility>

AuthService::AuthService(Dependencies dependencies)
    : _http(dependencies.http)
    , _backendUrl(std::move(dependencies.backendUrl))
    , _database(dependencies.database)
    , _biometric(dependencies.biometric)
{
}

namespace {

QString sessionRefused()
{
    return AppTexts::get("account_session_expired");
}

QString connectionError(const std::exception& error)
{
    return AppTexts::get("account_connection_error", {{"error", errorText(error)}});
}

// The failure text of an answer: the first of the named entries that is
// present; it must be a text.
std::optional<QString> failureText(const QJsonObject& answer, std::initializer_list<const char*> names)
{
    // The order of the names is their priority. With "detail" null and "message" set to "Try
    // later", the result is "Try later". A "detail" that is a number throws and does not give way
    // to "message".
    for (const char* name : names) {
        const QJsonValue value = answer.value(QLatin1String(name));
        if (value.isUndefined() || value.isNull()) {
            continue;
        }
        if (!value.isString()) {
            throw RecordFormatError(std::string("entry \"") + name + "\" is not a text");
        }
        return value.toString();
    }
    return std::nullopt;
}

// Both signs are needed: status 200 and a "success" entry that is the JSON value true. A missing
// entry, the text "true" or the number 1 is not enough.
bool succeeded(const HttpResponse& response, const QJsonObject& answer)
{
    return response.status == 200 && answer.value(QStringLiteral("success")) == QJsonValue(true);
}

// Thrown by an account request made without a session.
class SignedOut : public std::runtime_error {
public:
    // A type of its own lets the account methods tell a missing session from a failed request.
    // Their handler for it must stand before the one for std::exception, which would otherwise
    // catch it and report a connection error.
    SignedOut()
        : std::runtime_error("no session")
    {
    }
};

// The answer as a JSON object; a refusal whose body is not JSON (a proxy's
// error page) counts as an empty one, a success must be JSON.
QJsonObject answerObject(const HttpResponse& response)
{
    if (response.status == 200) {
        return requireObject(response.json());
    }
    try {
        const QJsonValue answer = response.json();
        // A refusal that is valid JSON but not an object, such as a bare text, is also treated as
        // empty, so the caller's fallback text is used.
        return answer.isObject() ? answer.toObject() : QJsonObject();
    } catch (const HttpError&) {
        return {};
    }
}

// The service's reason for a refusal, else the text of `fallbackKey`.
QString refusal(const QJsonObject& answer, const char* fallbackKey)
{
    return failureText(answer, {"detail", "message"}).value_or(AppTexts::get(fallbackKey));
}

} // namespace

UserProfile UserProfile::fromJson(const QJsonObject& json)
{
    const RecordReader read(json);
    UserProfile profile;
    profile.id = read.optionalInteger("id").value_or(0);
    profile.email = read.text("email");
    profile.firstName = read.optionalText("first_name");
    profile.lastName = read.optionalText("last_name");
    profile.phone = read.optionalText("phone");
    profile.countryCode = read.optionalText("country_code");
    profile.authProvider = read.optionalText("auth_provider");
    if (const auto created = read.optionalText("created_at")) {
        profile.createdAt = DateTime::parseLenient(*created);
    }
    const QJsonValue hasPassword = json.value(QStringLiteral("has_password"));
    if (hasPassword.isBool()) {
        profile.hasPassword = hasPassword.toBool();
    }
    return profile;
}

OrderedRecord UserProfile::toJson() const
{
    OrderedRecord json;
    json.append(QStringLiteral("id"), id);
    json.append(QStringLiteral("email"), email);
    json.append(QStringLiteral("first_name"), orNull(firstName));
    json.append(QStringLiteral("last_name"), orNull(lastName));
    json.append(QStringLiteral("phone"), orNull(phone));
    json.append(QStringLiteral("country_code"), orNull(countryCode));
    json.append(QStringLiteral("auth_provider"), orNull(authProvider));
    json.append(QStringLiteral("created_at"),
                createdAt ? QJsonValue(createdAt->toIsoString()) : QJsonValue(QJsonValue::Null));
    return json;
}

QString UserProfile::fullName() const
{
    QStringList parts;
    // Empty parts are left out so that no stray space appears: "Ana" without a last name gives
    // "Ana". With neither part, the e-mail address stands for the name.
    for (const auto& part : {firstName, lastName}) {
        if (part && !part->isEmpty()) {
            parts.append(*part);
        }
    }
    return parts.isEmpty() ? email : parts.join(QLatin1Char(' '));
}

QCoro::Task<HttpResponse> AuthService::_request(QByteArray method, QByteArray path, std::optional<QByteArray> body,
                                                std::optional<QString> bearer)
{
    HttpHeaders headers{{"Content-Type", "application/json"}};
    if (bearer) {
        headers.append({"Authorization", "Bearer " + bearer->toUtf8()});
    }
    const QUrl url = backendRequestUrl(_backendUrl, path);
    co_return co_await _http.send(method, url, headers, body, kRequestTimeout);
}

QCoro::Task<AuthResult> AuthService::_signIn(QByteArray path, QByteArray body, QString fallback, bool tryMessage)
{
    try {
        const HttpResponse response = co_await _request("POST", path, body);
        const QJsonObject answer = requireObject(response.json());
        if (succeeded(response, answer)) {
            const QJsonValue token = answer.value(QStringLiteral("token"));
            const QJsonValue user = answer.value(QStringLiteral("user"));
            if (!token.isString() || !user.isObject()) {
                throw RecordFormatError("the answer has no token or user");
            }
            // The whole answer is checked before anything of it is kept.
            const UserProfile profile = UserProfile::fromJson(user.toObject());
            try {
                _saveSession(token.toString(), user.toObject(), profile);
            } catch (const std::exception&) {
                // A session half kept (the token without its user) would sign the next start in.
                Settings::forget(Settings::kAuthToken);
                Settings::forget(Settings::kAuthUser);
                throw;
            }
            AuthResult result = AuthResult::succeeded(token.toString());
            result.passwordDiscarded = answer.value(QStringLiteral("password_discarded")) == QJsonValue(true);
            co_return result;
        }
        const auto text = tryMessage ? failureText(answer, {"detail", "message"}) : failureText(answer, {"detail"});
        co_return AuthResult::error(text.value_or(fallback));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<AuthResult> AuthService::login(QString email, QString password)
{
    OrderedRecord body;
    body.append(QStringLiteral("email"), email);
    body.append(QStringLiteral("password"), password);
    co_return co_await _signIn("/api/auth/login", body.toJsonText(), AppTexts::get("account_login_failed"), false);
}

QCoro::Task<AuthResult> AuthService::registerUser(RegistrationForm form)
{
    OrderedRecord body;
    body.append(QStringLiteral("email"), form.email);
    body.append(QStringLiteral("password"), form.password);
    body.append(QStringLiteral("first_name"), orNull(form.firstName));
    body.append(QStringLiteral("last_name"), orNull(form.lastName));
    body.append(QStringLiteral("phone"), orNull(form.phone));
    body.append(QStringLiteral("country_code"), orNull(form.countryCode));
    co_return co_await _signIn("/api/auth/register", body.toJsonText(), AppTexts::get("account_register_failed"),
                               false);
}

QCoro::Task<AuthResult> AuthService::verifyCode(QString email, QString code)
{
    OrderedRecord body;
    body.append(QStringLiteral("email"), email);
    body.append(QStringLiteral("code"), code);
    co_return co_await _signIn("/api/auth/verify-code", body.toJsonText(), AppTexts::get("signin_code_invalid"), true);
}

QCoro::Task<AuthResult> AuthService::requestMagicLink(QString email, QString lang)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("email"), email);
        body.append(QStringLiteral("lang"), lang);
        body.append(QStringLiteral("platform"), QStringLiteral("desktop"));
        const HttpResponse response = co_await _request("POST", "/api/auth/magic-link", body.toJsonText());
        const QJsonObject answer = requireObject(response.json());
        if (succeeded(response, answer)) {
            AuthResult result;
            result.success = true;
            result.message = RecordReader(answer).optionalText("message");
            result.requestId = RecordReader(answer).optionalText("request_id");
            co_return result;
        }
        co_return AuthResult::error(
            failureText(answer, {"detail", "message"}).value_or(AppTexts::get("account_email_send_failed")));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

// Asks the service about the stored token and reports one of five verdicts. Only Refused clears
// the session; NotConfirmed and Unknown leave it in place. Callers that just need a yes or no use
// isLoggedIn.
QCoro::Task<AuthService::SessionCheck> AuthService::checkSession()
{
    const auto token = getToken();
    if (!token || token->isEmpty()) {
        // Without a token there is nothing left to confirm, so a mark from an earlier check is
        // taken back.
        _unconfirmed = false;
        co_return SessionCheck::NoSession;
    }
    // Unknown stands until a status decides otherwise. A 500, a timeout or an unreadable answer
    // therefore never signs the user out.
    SessionCheck verdict = SessionCheck::Unknown;
    // Taken before the wait as the only way to learn afterwards whether this object still exists,
    // for instance after resetForTests.
    const std::weak_ptr<int> alive = _lifetime;
    try {
        const HttpResponse response = co_await _request("GET", "/api/auth/verify", std::nullopt, *token);
        if (response.status == 401 || response.status == 403) {
            verdict = SessionCheck::Refused;
        } else if (response.status == 200) {
            const QJsonValue answer = response.json();
            // A 200 without a true "success" is not a refusal: isLoggedIn will say no, yet the
            // stored session remains.
            verdict = answer.isObject() && answer.toObject().value(QStringLiteral("success")) == QJsonValue(true)
                          ? SessionCheck::Confirmed
                          : SessionCheck::NotConfirmed;
        } else {
            logLine(QStringLiteral("[AuthService] Session not checked, status %1").arg(response.status));
        }
    } catch (const std::exception& error) {
        // No answer: a signed-in user may start offline.
        logLine(QStringLiteral("[AuthService] Session not checked: ") + errorText(error));
    }
    // From the wait up to this point no member may be touched, because the object may be gone. The
    // code below uses members, so the test has to stay ahead of it.
    if (alive.expired()) {
        co_return SessionCheck::Unknown;
    }
    // Remembers that the session was neither accepted nor turned down by the service; the next
    // check that brings a clear verdict resets it.
    _unconfirmed = verdict == SessionCheck::Unknown;
    if (verdict == SessionCheck::Refused) {
        // Outside the request's handling: a storage failure here never reads as "no answer".
        try {
            _clearSession();
        } catch (const std::exception& error) {
            logLine(QStringLiteral("[AuthService] The refused session could not be cleared: ") + errorText(error));
        }
    }
    co_return verdict;
}

QCoro::Task<bool> AuthService::isLoggedIn()
{
    const SessionCheck verdict = co_await checkSession();
    // Unknown counts as signed in, so a user without a connection can still start. The other three
    // verdicts count as signed out.
    co_return verdict == SessionCheck::Confirmed || verdict == SessionCheck::Unknown;
}

QCoro::Task<AuthResult> AuthService::restoreSession(QString email, QString token)
{
    try {
        const HttpResponse response = co_await _request("GET", "/api/auth/verify", std::nullopt, token);
        if (response.status != 200) {
            co_return AuthResult::error(sessionRefused());
        }
        const QJsonObject answer = requireObject(response.json());
        if (!succeeded(response, answer)) {
            co_return AuthResult::error(sessionRefused());
        }
        // The check need not describe the user; the kept e-mail then stands for them.
        const QJsonValue sent = answer.value(QStringLiteral("user"));
        const QJsonObject user = sent.isObject() ? sent.toObject() : QJsonObject{{QStringLiteral("email"), email}};
        _saveSession(token, user);
        co_return AuthResult::succeeded(token);
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<> AuthService::logout()
{
    // The token has to be read before the session is cleared, since the service needs it to know
    // which session ends.
    if (const auto token = getToken()) {
        try {
            co_await _request("POST", "/api/auth/logout", std::nullopt, *token);
        } catch (const std::exception&) {
            // Signing out locally does not depend on the server.
        }
    }
    // Runs whether or not there was a token and whatever the service answered. It stands outside
    // the try, so a storage failure reaches the caller.
    _clearSession();
}

// The token is read anew for each request, so a session that ended in the meantime is noticed. The
// exception appears where the caller awaits the result, so that await belongs inside a try.
QCoro::Task<HttpResponse> AuthService::_accountRequest(QByteArray method, QByteArray path,
                                                       std::optional<QByteArray> body)
{
    const auto token = getToken();
    if (!token || token->isEmpty()) {
        throw SignedOut();
    }
    co_return co_await _request(method, path, body, *token);
}

std::optional<QString> AuthService::_storeUser(const QJsonObject& answer)
{
    const QJsonValue user = answer.value(QStringLiteral("user"));
    const auto token = getToken();
    if (!user.isObject() || !token) {
        throw RecordFormatError("the answer has no user");
    }
    const UserProfile profile = UserProfile::fromJson(user.toObject());
    try {
        _saveSession(*token, user.toObject(), profile);
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[AuthService] The account's new data could not be kept here: ") + errorText(error));
        return AppTexts::get("profile_saved_remote_only", {{"error", errorText(error)}});
    }
    return std::nullopt;
}

QCoro::Task<AuthResult> AuthService::updateProfile(ProfileChange change)
{
    try {
        OrderedRecord body;
        // The four entries go out with each request, changed or not.
        body.append(QStringLiteral("first_name"), change.firstName);
        body.append(QStringLiteral("last_name"), change.lastName);
        body.append(QStringLiteral("phone"), change.phone);
        body.append(QStringLiteral("country_code"), change.countryCode);
        const HttpResponse response = co_await _accountRequest("POST", "/api/auth/profile", body.toJsonText());
        const QJsonObject answer = answerObject(response);
        if (!succeeded(response, answer)) {
            co_return AuthResult::error(refusal(answer, "profile_save_refused"));
        }
        // A failed local save is reported as an error with its own text, even though the service
        // holds the new data.
        if (const auto problem = _storeUser(answer)) {
            co_return AuthResult::error(*problem);
        }
        AuthResult result;
        result.success = true;
        co_return result;
    } catch (const SignedOut&) {
        co_return AuthResult::error(AppTexts::get("profile_no_session"));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<AuthResult> AuthService::requestEmailChange(QString newEmail, QString lang)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("new_email"), newEmail);
        body.append(QStringLiteral("lang"), lang);
        const HttpResponse response = co_await _accountRequest("POST", "/api/auth/email/change", body.toJsonText());
        const QJsonObject answer = answerObject(response);
        if (!succeeded(response, answer)) {
            co_return AuthResult::error(refusal(answer, "profile_email_refused"));
        }
        AuthResult result;
        result.success = true;
        result.message = RecordReader(answer).optionalText("message");
        result.requestId = RecordReader(answer).optionalText("request_id");
        co_return result;
    } catch (const SignedOut&) {
        co_return AuthResult::error(AppTexts::get("profile_no_session"));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<AuthResult> AuthService::confirmEmailChange(QString newEmail, QString code)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("new_email"), newEmail);
        body.append(QStringLiteral("code"), code);
        const HttpResponse response = co_await _accountRequest("POST", "/api/auth/email/confirm", body.toJsonText());
        const QJsonObject answer = answerObject(response);
        if (!succeeded(response, answer)) {
            co_return AuthResult::error(refusal(answer, "profile_code_refused"));
        }
        if (const auto problem = _storeUser(answer)) {
            co_return AuthResult::error(*problem);
        }
        AuthResult result;
        result.success = true;
        result.message = RecordReader(answer).optionalText("message");
        co_return result;
    } catch (const SignedOut&) {
        co_return AuthResult::error(AppTexts::get("profile_no_session"));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<AuthResult> AuthService::changePassword(std::optional<QString> currentPassword, QString newPassword)
{
    try {
        OrderedRecord body;
        body.append(QStringLiteral("current_password"), orNull(currentPassword));
        body.append(QStringLiteral("new_password"), newPassword);
        const HttpResponse response = co_await _accountRequest("POST", "/api/auth/password", body.toJsonText());
        const QJsonObject answer = answerObject(response);
        if (!succeeded(response, answer)) {
            co_return AuthResult::error(refusal(answer, "profile_password_refused"));
        }
        if (answer.value(QStringLiteral("user")).isObject()) {
            // The password changed on the service either way; a local copy of the user is secondary.
            _storeUser(answer);
        }
        AuthResult result;
        result.success = true;
        result.message = RecordReader(answer).optionalText("message");
        co_return result;
    } catch (const SignedOut&) {
        co_return AuthResult::error(AppTexts::get("profile_no_session"));
    } catch (const std::exception& error) {
        co_return AuthResult::error(connectionError(error));
    }
}

QCoro::Task<AccountData> AuthService::downloadAccountData()
{
    try {
        const HttpResponse response = co_await _accountRequest("GET", "/api/auth/account/export", std::nullopt);
        const QJsonObject answer = answerObject(response);
        // Only the status is tested, not a "success" entry, because the answer as a whole is the
        // data the user asked for.
        if (response.status != 200) {
            co_return AccountData{false, refusal(answer, "profile_download_refused"), {}};
        }
        // The bytes are written afresh from the parsed answer, indented for reading, so their
        // layout may differ from what was sent.
        co_return AccountData{true, QString(), QJsonDocument(answer).toJson(QJsonDocument::Indented)};
    } catch (const SignedOut&) {
        co_return AccountData{false, AppTexts::get("profile_no_session"), {}};
    } catch (const std::exception& error) {
        co_return AccountData{false, connectionError(error), {}};
    }
}

QCoro::Task<AccountDeletion> AuthService::deleteAccount(std::optional<QString> password)
{
    AccountDeletion deletion;
    try {
        const QString email = getCachedUser().value_or(UserProfile{}).email;
        OrderedRecord body;
        body.append(QStringLiteral("password"), orNull(password));
        body.append(QStringLiteral("confirm"), true);
        const HttpResponse response = co_await _accountRequest("POST", "/api/auth/account/delete", body.toJsonText());
        const QJsonObject answer = answerObject(response);
        if (!succeeded(response, answer)) {
            deletion.message = refusal(answer, "profile_delete_refused");
            co_return deletion;
        }
        const QJsonObject removed = answer.value(QStringLiteral("removed")).toObject();
        for (auto it = removed.begin(); it != removed.end(); ++it) {
            if (!RecordReader::isInteger(it.value())) {
                RecordReader(answer).fail("removed", "an integer");
            }
            deletion.removed.append({it.key(), static_cast<qint64>(it.value().toDouble())});
        }
        deletion.success = true;
        deletion.message = RecordReader(answer).optionalText("message").value_or(AppTexts::get("profile_deleted"));
        // The account is gone: so are its session here and a biometric sign-in kept for it.
        if (!email.isEmpty() &&
            _biometric.getSavedEmail().value_or(QString()).compare(email, Qt::CaseInsensitive) == 0) {
            _biometric.disable();
        }
    } catch (const SignedOut&) {
        deletion.message = AppTexts::get("profile_no_session");
        co_return deletion;
    } catch (const std::exception& error) {
        deletion.message = connectionError(error);
        co_return deletion;
    }
    try {
        _clearSession();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[AuthService] The deleted account's session could not be cleared: ") +
                errorText(error));
    }
    co_return deletion;
}

std::optional<QString> AuthService::getToken()
{
    const auto stored = Settings::find(Settings::kAuthToken);
    if (!stored) {
        return std::nullopt;
    }
    return DataProtection::instance().unprotectText(*stored);
}

std::optional<UserProfile> AuthService::getCachedUser()
{
    const auto stored = Settings::find(Settings::kAuthUser);
    if (!stored) {
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    if (!document.isObject()) {
        return std::nullopt;
    }
    try {
        return UserProfile::fromJson(document.object());
    } catch (const RecordFormatError&) {
        return std::nullopt;
    }
}

void AuthService::_saveSession(const QString& token, const QJsonObject& user, const UserProfile& profile)
{
    const QList<std::pair<Settings::BoxText, QString>> settings{
        {Settings::kUserEmail, profile.email},
        {Settings::kUserFirstName, profile.firstName.value_or(QString())},
        {Settings::kUserLastName, profile.lastName.value_or(QString())},
        {Settings::kUserPhone, profile.phone.value_or(QString())},
        {Settings::kUserCountryCode, profile.countryCode.value_or(Settings::kUserCountryCode.fallback)},
    };
    const QString protectedToken = DataProtection::instance().protectText(token);
    if (protectedToken.isEmpty()) {
        throw RecordFormatError("the session token could not be protected");
    }

    Settings::write(Settings::kAuthToken, protectedToken);
    Settings::write(Settings::kAuthUser, QString::fromUtf8(QJsonDocument(user).toJson(QJsonDocument::Compact)));
    _database.init();
    _database.setSettings(settings);
}

void AuthService::_saveSession(const QString& token, const QJsonObject& user)
{
    _saveSession(token, user, UserProfile::fromJson(user));
}

void AuthService::_clearSession()
{
    Settings::forget(Settings::kAuthToken);
    Settings::forget(Settings::kAuthUser);
    _database.init();
    _database.setSettings({
        {Settings::kUserEmail, QString()},
        {Settings::kUserFirstName, QString()},
        {Settings::kUserLastName, QString()},
        {Settings::kUserPhone, QString()},
        {Settings::kUserCountryCode, Settings::kUserCountryCode.fallback},
    });
}
