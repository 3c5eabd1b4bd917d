#include "accounts/login_throttle.h"

#include "http/api_error.h"
#include "limits/limit_store.h"

namespace server {

namespace {

QString pairOf(const QString& email, const QString& client)
{
    return QStringLiteral("sign-in-pair:") + client + u'|' + email;
}

QString accountOf(const QString& email)
{
    return QStringLiteral("sign-in-account:") + email;
}

void refuse(const LimitStore::Decision& decision)
{
    const auto seconds = static_cast<int>((decision.retryAfterUs + 999999) / 1000000);
    const int minutes = (seconds + 59) / 60;
    throw ApiError::tooMany(
        minutes == 1
            ? QStringLiteral("Demasiadas tentativas falhadas. Tenta novamente dentro de 1 minuto.")
            : QStringLiteral("Demasiadas tentativas falhadas. Tenta novamente dentro de %1 minutos.").arg(minutes),
        seconds);
}

} // namespace

void LoginThrottle::reserve(const QString& email, const QString& client, bool knownClient, std::int64_t nowUs)
{
    const auto pair = _store.take(pairOf(email, client), kMaxAttempts, kWindowUs, nowUs);
    if (!pair.allowed)
        refuse(pair);
    if (knownClient)
        return;
    const auto account = _store.take(accountOf(email), kMaxAccountAttempts, kAccountWindowUs, nowUs);
    if (!account.allowed)
        refuse(account);
}

void LoginThrottle::clear(const QString& email, const QString& client)
{
    _store.clear(pairOf(email, client));
}

} // namespace server
