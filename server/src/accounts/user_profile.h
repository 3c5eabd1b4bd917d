#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace server {

// A registered user as the account answers show it ("user").
struct UserProfile {
    qint64 id = 0;
    QString email; // lower case
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> phone;
    std::optional<QString> countryCode;
    QString authProvider;     // "password" or "email_code"
    QString createdAt;        // ISO-8601, UTC
    bool hasPassword = false; // accounts made by code sign-in have none until one is set
    // Whether the owner of the address has entered a code sent to it. An
    // account registered with a password is unconfirmed until then.
    bool confirmed = true;

    // id, email, first_name, last_name, phone, country_code, auth_provider,
    // created_at, has_password, confirmed; unknown optional fields as null.
    QJsonObject toJson() const;
};

} // namespace server
