#include "accounts/user_profile.h"

namespace server {

namespace {

QJsonValue orNull(const std::optional<QString>& value)
{
    // Only a missing value becomes null; an empty string held in the optional stays an empty
    // string, so clients can tell the two apart.
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject UserProfile::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), QJsonValue(id)},
                       {QStringLiteral("email"), email},
                       {QStringLiteral("first_name"), orNull(firstName)},
                       {QStringLiteral("last_name"), orNull(lastName)},
                       {QStringLiteral("phone"), orNull(phone)},
                       {QStringLiteral("country_code"), orNull(countryCode)},
                       {QStringLiteral("auth_provider"), authProvider},
                       {QStringLiteral("created_at"), createdAt},
                       {QStringLiteral("has_password"), hasPassword},
                       {QStringLiteral("confirmed"), confirmed}};
}

} // namespace server
