/*
 * Maps an e-mail address to a key in the limit store and turns a refused attempt into a Portuguese
 * 429 answer.
 */
#include "accounts/login_throttle.h"

#include "http/api_error.h"
#include "limits/limit_store.h"

namespace server {

namespace {

QString bucketOf(const QString& email)
{
    return QStringLiteral("sign-in-email:") + email;
}

} // namespace

void LoginThrottle::reserve(const QString& email, std::int64_t nowUs)
{
    const auto decision = _store.take(bucketOf(email), kMaxAttempts, kWindowUs, nowUs);
    if (decision.allowed)
        return;
    // Both divisions round up so the answer doesn't invite a retry too early: 60000001
    // microseconds left become 61 seconds, and those become 2 minutes.
    const auto seconds = static_cast<int>((decision.retryAfterUs + 999999) / 1000000);
    const int minutes = (seconds + 59) / 60;
    throw ApiError::tooMany(
        minutes == 1
            ? QStringLiteral("Demasiadas tentativas falhadas. Tenta novamente dentro de 1 minuto.")
            : QStringLiteral("Demasiadas tentativas falhadas. Tenta novamente dentro de %1 minutos.").arg(minutes),
        seconds);
}

void LoginThrottle::clear(const QString& email)
{
    _store.clear(bucketOf(email));
}

} // namespace server
