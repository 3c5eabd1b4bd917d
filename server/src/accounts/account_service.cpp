#include "accounts/account_service.h"

#include "accounts/password_hasher.h"
#include "accounts/password_rule.h"
#include "accounts/secrets.h"
#include "app/server_config.h"
#include "http/api_error.h"
#include "mail/email_change_mail.h"
#include "mail/sign_in_code_mail.h"
#include "models/date_time.h"
#include "platform/clock.h"
#include "storage/database.h"

#include <algorithm>

namespace server {

namespace {

// The LL suffix matters: a day is 86,400,000,000 microseconds, more than a 32-bit int holds.
constexpr std::int64_t kDayUs = 24LL * 3600 * 1000000;

// One answer for an unknown address, an account without a password and a wrong password, so that
// the reply does not tell which it was.
ApiError wrongCredentials()
{
    return ApiError::unauthorized(QStringLiteral("Email ou password incorretos"));
}

// Compares with ASCII digits, so "012345" passes, while "12345", "12 456" and digits of other
// scripts fail.
bool isSixDigits(const QString& code)
{
    if (code.size() != 6)
        return false;
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

AccountService::AccountService(Database& db, const Clock& clock, PasswordHasher& hasher, const Outbox& outbox,
                               const ServerConfig& config, QByteArray serverKey, LimitStore& limits)
    : _db(db)
    , _clock(clock)
    , _hasher(hasher)
    , _outbox(outbox)
    , _config(config)
    , _serverKey(std::move(serverKey))
    , _store(db)
    , _throttle(limits)
{
}

std::int64_t AccountService::now() const
{
    return _clock.nowMicros();
}

AccountService::SignIn AccountService::openSession(const UserProfile& user, std::int64_t createdUs)
{
    const QString token = Secrets::newSessionToken();
    std::int64_t expiresUs = now() + _config.sessionDays * kDayUs;
    if (!user.confirmed)
        expiresUs = std::min(expiresUs, createdUs + kUnconfirmedLifetimeUs);
    _store.insertSession(user.id, Secrets::tokenDigest(token), now(), expiresUs);
    return {token, user};
}

AccountService::SignIn AccountService::registerUser(const Registration& registration, const QString& language)
{
    if (const auto problem = PasswordRule::problem(registration.password))
        throw ApiError::invalid(*problem);
    if (_store.userByEmail(registration.email))
        throw ApiError::conflict(QStringLiteral("Já existe uma conta com este email."));
    const QString hash = _hasher.hash(registration.password);

    UserProfile user;
    user.email = registration.email;
    user.firstName = registration.firstName;
    user.lastName = registration.lastName;
    user.phone = registration.phone;
    user.countryCode = registration.countryCode;
    user.authProvider = QStringLiteral("password");
    user.hasPassword = true;
    user.confirmed = false; // until a code sent to the address is entered
    const std::int64_t createdUs = now();
    user.createdAt = DateTime::fromMicrosSinceEpoch(createdUs, true).toIsoString();
    SignIn result;
    _db.transaction([&] {
        if (_store.userByEmail(registration.email)) // registered meanwhile by a concurrent request
            throw ApiError::conflict(QStringLiteral("Já existe uma conta com este email."));
        user.id = _store.insertUser(user, hash, std::nullopt);
        result = openSession(user, createdUs);
        if (!_outbox.write(SignInCodeMail::composeRegistration(language, _config.mailFrom, registration.email),
                           createdUs))
            throw ApiError(503, QStringLiteral("Não foi possível enviar o email. Tenta novamente."),
                           kStorageRetrySeconds);
    });
    return result;
}

bool AccountService::isKnownClient(const QString& email, const QString& client)
{
    const auto user = _store.userByEmail(email);
    return user && _store.isKnownClient(user->profile.id, client, now() - _config.sessionDays * kDayUs);
}

AccountService::SignIn AccountService::login(const QString& email, const QString& password, const QString& client)
{
    const auto user = _store.userByEmail(email);
    _throttle.reserve(email, client,
                      user && _store.isKnownClient(user->profile.id, client, now() - _config.sessionDays * kDayUs),
                      now());
    bool ok = false;
    if (user && user->passwordHash)
        ok = _hasher.verify(*user->passwordHash, password);
    else
        _hasher.verifyNothing(password);
    if (!ok)
        throw wrongCredentials();
    if (_passwordChecked)
        _passwordChecked();
    if (!user->profile.confirmed && now() >= user->createdUs + kUnconfirmedLifetimeUs)
        throw ApiError(403, QStringLiteral("Esta conta ainda não foi confirmada. Entra com um código enviado para o "
                                           "teu email."));
    _throttle.clear(email, client);
    SignIn result;
    // The password was checked outside any transaction (hashing is slow): a
    // code sign-in that confirmed the account meanwhile discarded it, and
    // then it opens nothing.
    _db.transaction([&] {
        if (_store.passwordHashOf(user->profile.id) != user->passwordHash)
            throw wrongCredentials();
        _store.rememberClient(user->profile.id, client, now());
        result = openSession(user->profile, user->createdUs);
    });
    return result;
}

AccountService::CodeRequest AccountService::requestCode(const QString& email, const QString& language)
{
    const QString code = Secrets::newSignInCode();
    const QString requestId = Secrets::newRequestId();
    _db.transaction([&] {
        _store.closeOpenCodes(email);
        _store.insertCode(email, requestId, Secrets::codeDigest(code, requestId, _serverKey), now(),
                          now() + kCodeLifetimeUs);
        if (!_outbox.write(SignInCodeMail::compose(code, language, _config.mailFrom, email), now()))
            throw ApiError(503, QStringLiteral("Não foi possível enviar o email. Tenta novamente."),
                           kStorageRetrySeconds);
    });
    return {requestId,
            QStringLiteral("Enviámos um código de 6 dígitos para %1. É válido durante 10 minutos.").arg(email)};
}

AccountService::SignIn AccountService::verifyCode(const QString& email, const QString& code, const QString& client)
{
    std::optional<SignIn> result;
    // The try is spent in the same transaction that compares the code, so
    // concurrent tries are counted one by one, whatever process takes them.
    _db.transaction([&] {
        const auto stored = _store.openCode(email);
        if (!stored)
            return;
        if (now() >= stored->expiresUs) {
            _store.updateCode(stored->id, stored->attempts, true);
            return;
        }
        const int attempts = stored->attempts + 1;
        const bool matches =
            isSixDigits(code) &&
            Secrets::equalDigests(Secrets::codeDigest(code, stored->requestId, _serverKey), stored->digest);
        if (!matches) {
            _store.updateCode(stored->id, attempts, attempts >= kCodeTries);
            return;
        }
        _store.updateCode(stored->id, attempts, true);
        auto existing = _store.userByEmail(email);
        UserProfile user;
        bool discarded = false;
        if (existing) {
            user = existing->profile;
            if (!user.confirmed) {
                // The address's owner is here: whatever the registrant set up
                // to get in (password, sessions) ends now.
                discarded = existing->passwordHash.has_value();
                _store.confirm(user.id, now(), true);
                _store.revokeAllSessions(user.id, now());
                user.confirmed = true;
                user.hasPassword = false;
            }
        } else {
            user.email = email;
            user.authProvider = QStringLiteral("email_code");
            user.createdAt = DateTime::fromMicrosSinceEpoch(now(), true).toIsoString();
            user.id = _store.insertUser(user, std::nullopt, now());
        }
        result = openSession(user, now());
        result->passwordDiscarded = discarded;
        _store.rememberClient(user.id, client, now());
    });
    if (!result)
        throw ApiError::unauthorized(QStringLiteral("Código inválido ou expirado."));
    return *result;
}

std::optional<UserProfile> AccountService::userForToken(const QString& token)
{
    const auto userId = _store.sessionUser(Secrets::tokenDigest(token), now());
    if (!userId)
        return std::nullopt;
    return _store.userById(*userId);
}

bool AccountService::logout(const QString& token)
{
    return _store.revokeSession(Secrets::tokenDigest(token), now());
}

// Replaces all four fields together: one that is absent in the request clears the stored value, so
// a caller must send the unchanged ones as well.
UserProfile AccountService::updateProfile(const UserProfile& user, const ProfileFields& fields)
{
    UserProfile changed = user;
    changed.firstName = fields.firstName;
    changed.lastName = fields.lastName;
    changed.phone = fields.phone;
    changed.countryCode = fields.countryCode;
    _store.updateProfile(user.id, changed);
    return _store.userById(user.id).value_or(changed);
}

AccountService::CodeRequest AccountService::requestEmailChange(const UserProfile& user, const QString& newEmail,
                                                               const QString& language)
{
    if (newEmail == user.email)
        throw ApiError::invalid(QStringLiteral("O novo email é igual ao atual."));
    const QString code = Secrets::newSignInCode();
    const QString requestId = Secrets::newRequestId();
    _db.transaction([&] {
        if (_store.userByEmail(newEmail))
            throw ApiError::conflict(QStringLiteral("Já existe uma conta com este email."));
        _store.closeOpenEmailChanges(user.id);
        _store.insertEmailChange(user.id, newEmail, requestId, Secrets::codeDigest(code, requestId, _serverKey), now(),
                                 now() + kCodeLifetimeUs);
        if (!_outbox.write(EmailChangeMail::compose(code, language, _config.mailFrom, newEmail), now()))
            throw ApiError(503, QStringLiteral("Não foi possível enviar o email. Tenta novamente."),
                           kStorageRetrySeconds);
    });
    return {requestId, QStringLiteral("Enviámos um código de 6 dígitos para %1 para confirmar o novo email. "
                                      "É válido durante 10 minutos.")
                           .arg(newEmail)};
}

UserProfile AccountService::confirmEmailChange(const UserProfile& user, const QString& newEmail, const QString& code)
{
    std::optional<UserProfile> result;
    bool taken = false;
    _db.transaction([&] {
        const auto stored = _store.openEmailChange(user.id);
        if (!stored || stored->newEmail != newEmail)
            return;
        if (now() >= stored->code.expiresUs) {
            _store.updateEmailChange(stored->code.id, stored->code.attempts, true);
            return;
        }
        const int attempts = stored->code.attempts + 1;
        const bool matches =
            isSixDigits(code) &&
            Secrets::equalDigests(Secrets::codeDigest(code, stored->code.requestId, _serverKey), stored->code.digest);
        if (!matches) {
            _store.updateEmailChange(stored->code.id, attempts, attempts >= kCodeTries);
            return;
        }
        _store.updateEmailChange(stored->code.id, attempts, true);
        if (_store.userByEmail(newEmail)) { // taken meanwhile
            taken = true;
            return;
        }
        _store.setEmail(user.id, newEmail);
        _store.confirm(user.id, now(), false); // the code proved the new address
        // Sign-in codes sent to the old address no longer open this account.
        _store.closeOpenCodes(user.email);
        result = _store.userById(user.id);
    });
    if (taken)
        throw ApiError::conflict(QStringLiteral("Já existe uma conta com este email."));
    if (!result)
        throw ApiError::unauthorized(QStringLiteral("Código inválido ou expirado."));
    return *result;
}

std::optional<QString> AccountService::checkPassword(const UserProfile& user, const std::optional<QString>& password,
                                                     const QString& client)
{
    const auto hash = _store.passwordHashOf(user.id);
    if (!hash)
        return std::nullopt; // an account made by code sign-in: the session is the proof
    if (!password || password->isEmpty())
        throw ApiError::invalid(QStringLiteral("Indica a password atual."));
    _throttle.reserve(user.email, client, _store.isKnownClient(user.id, client, now() - _config.sessionDays * kDayUs),
                      now());
    if (!_hasher.verify(*hash, *password))
        throw ApiError::invalid(QStringLiteral("A password atual está incorreta."));
    _throttle.clear(user.email, client);
    if (_passwordChecked)
        _passwordChecked();
    return hash;
}

void AccountService::ensureUnchanged(const UserProfile& user, const QString& token,
                                     const std::optional<QString>& checkedHash)
{
    if (_store.sessionUser(Secrets::tokenDigest(token), now()) != user.id)
        throw ApiError::unauthorized(QStringLiteral("Sessão inválida ou expirada."));
    if (_store.passwordHashOf(user.id) != checkedHash)
        throw ApiError::invalid(QStringLiteral("A password atual está incorreta."));
}

UserProfile AccountService::changePassword(const UserProfile& user, const QString& token,
                                           const std::optional<QString>& current, const QString& newPassword,
                                           const QString& client)
{
    if (const auto problem = PasswordRule::problem(newPassword))
        throw ApiError::invalid(*problem);
    const auto checked = checkPassword(user, current, client);
    const QString hash = _hasher.hash(newPassword);
    _db.transaction([&] {
        ensureUnchanged(user, token, checked);
        _store.setPassword(user.id, hash);
        _store.revokeOtherSessions(user.id, Secrets::tokenDigest(token), now());
    });
    return _store.userById(user.id).value_or(user);
}

QJsonObject AccountService::exportAccount(const UserProfile& user)
{
    // One transaction around all the reads, so the parts of the export belong to the same moment.
    QJsonObject data;
    _db.transaction([&] { data = _store.exportAccount(user.id, now()); });
    data.insert(QStringLiteral("exported_at"), DateTime::fromMicrosSinceEpoch(now(), true).toIsoString());
    return data;
}

QList<QPair<QString, qint64>> AccountService::deleteAccount(const UserProfile& user, const QString& token,
                                                            const std::optional<QString>& password,
                                                            const QString& client)
{
    const auto checked = checkPassword(user, password, client);
    QList<QPair<QString, qint64>> removed;
    _db.transaction([&] {
        ensureUnchanged(user, token, checked);
        removed = _store.deleteAccount(user.id, user.email);
    });
    return removed;
}

} // namespace server
