#include "limits/rate_limits.h"

#include "http/api_error.h"
#include "limits/limit_store.h"
#include "platform/clock.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server {

namespace {

constexpr std::int64_t kHourUs = 3600LL * 1000000;
// Also keeps each accepted value well inside int, so the cast in fromJson() cannot overflow.
constexpr int kMaxLimit = 1'000'000;

struct Member {
    const char* name;
    int RateLimits::*field;
};

constexpr std::array kMembers = {
    Member{"registrations_per_client", &RateLimits::registrationsPerClient},
    Member{"registrations_per_address", &RateLimits::registrationsPerAddress},
    Member{"code_emails_per_client", &RateLimits::codeEmailsPerClient},
    Member{"code_emails_per_address", &RateLimits::codeEmailsPerAddress},
    Member{"sign_ins_per_client", &RateLimits::signInsPerClient},
    Member{"support_messages_per_client", &RateLimits::supportMessagesPerClient},
    Member{"anonymous_keys_per_client", &RateLimits::anonymousKeysPerClient},
    Member{"heartbeats_per_client", &RateLimits::heartbeatsPerClient},
    Member{"account_changes_per_client", &RateLimits::accountChangesPerClient},
    Member{"favorite_syncs_per_client", &RateLimits::favoriteSyncsPerClient},
    Member{"keys_per_account", &RateLimits::keysPerAccount},
};

struct Rule {
    const char* bucket;
    int RateLimits::*field;
    const char* detail;
};

Rule ruleFor(RateLimiter::Kind kind)
{
    switch (kind) {
    case RateLimiter::Kind::Registration:
        return {"register", &RateLimits::registrationsPerClient,
                "Demasiados registos a partir deste endereço. Tenta novamente mais tarde."};
    case RateLimiter::Kind::RegistrationForAddress:
        return {"register-email", &RateLimits::registrationsPerAddress,
                "Demasiadas tentativas de registo com este email. Tenta novamente mais tarde."};
    case RateLimiter::Kind::CodeEmail:
        return {"code", &RateLimits::codeEmailsPerClient, "Demasiados pedidos de código. Tenta novamente mais tarde."};
    case RateLimiter::Kind::CodeEmailForAddress:
        return {"code-email", &RateLimits::codeEmailsPerAddress,
                "Demasiados pedidos de código. Tenta novamente mais tarde."};
    case RateLimiter::Kind::SignIn:
        return {"sign-in", &RateLimits::signInsPerClient,
                "Demasiadas tentativas de início de sessão. Tenta novamente mais tarde."};
    case RateLimiter::Kind::SupportMessage:
        return {"support", &RateLimits::supportMessagesPerClient,
                "Demasiadas mensagens enviadas. Tenta novamente mais tarde."};
    case RateLimiter::Kind::AnonymousKey:
        return {"key", &RateLimits::anonymousKeysPerClient, "Demasiadas chaves enviadas. Tenta novamente mais tarde."};
    case RateLimiter::Kind::AccountChange:
        return {"account", &RateLimits::accountChangesPerClient,
                "Demasiados pedidos sobre a conta. Tenta novamente mais tarde."};
    case RateLimiter::Kind::FavoriteSync:
        return {"favorites", &RateLimits::favoriteSyncsPerClient,
                "Demasiadas sincronizações de chaves pessoais. Tenta novamente mais tarde."};
    case RateLimiter::Kind::AccountKey:
        return {"account-key", &RateLimits::keysPerAccount, "Demasiadas chaves enviadas. Tenta novamente mais tarde."};
    case RateLimiter::Kind::Heartbeat:
        return {"heartbeat", &RateLimits::heartbeatsPerClient, "Demasiados pedidos. Tenta novamente mais tarde."};
    }
    return {"other", &RateLimits::heartbeatsPerClient, "Demasiados pedidos. Tenta novamente mais tarde."};
}

} // namespace

QJsonObject RateLimits::toJson() const
{
    QJsonObject object;
    for (const Member& member : kMembers)
        object.insert(QLatin1String(member.name), this->*member.field);
    return object;
}

std::optional<RateLimits> RateLimits::fromJson(const QJsonObject& object, QString* error)
{
    // Starts from the defaults, so an empty object yields them all. One bad member discards the
    // whole result.
    RateLimits limits;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const Member* member = nullptr;
        for (const Member& candidate : kMembers)
            if (it.key() == QLatin1String(candidate.name))
                member = &candidate;
        if (!member) {
            *error = QStringLiteral("rate_limits.%1 is not a known limit").arg(it.key());
            return std::nullopt;
        }
        // JSON numbers arrive as doubles, so wholeness is tested with floor: 20.0 is accepted as
        // 20, while 2.5, 0 and the text "20" are refused.
        const double value = it.value().toDouble(-1);
        if (!it.value().isDouble() || value < 1 || value > kMaxLimit || value != std::floor(value)) {
            *error = QStringLiteral("rate_limits.%1 must be an integer from 1 to %2").arg(it.key()).arg(kMaxLimit);
            return std::nullopt;
        }
        limits.*member->field = static_cast<int>(value);
    }
    return limits;
}

void RateLimiter::check(Kind kind, const QString& who)
{
    const Rule rule = ruleFor(kind);
    // The request is counted here, before its outcome is known, so one that fails later still uses
    // up a place.
    const auto decision =
        _store.take(QLatin1String(rule.bucket) + u':' + who, _limits.*rule.field, kHourUs, _clock.nowMicros());
    if (decision.allowed)
        return;
    // Rounds up, so the client is not told to return too early: 1,500,000 microseconds give 2
    // seconds, and 1 microsecond gives 1. The lower bound of 1 keeps a zero wait from being
    // announced.
    const auto seconds = static_cast<int>((decision.retryAfterUs + 999999) / 1000000);
    throw ApiError::tooMany(QString::fromUtf8(rule.detail), std::max(1, seconds));
}

} // namespace server
