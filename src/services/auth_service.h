#pragma once

#include "models/date_time.h"
#include "models/ordered_record.h"
#include "services/http_client.h"

#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <optional>

// The signed-in user as the server describes them.
struct UserProfile {
    qint64 id = 0;
    QString email;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> phone;
    std::optional<QString> countryCode;
    std::optional<QString> authProvider;
    std::optional<DateTime> createdAt;

    // Throws RecordFormatError for a value of the wrong kind.
    static UserProfile fromJson(const QJsonObject& json);
    OrderedRecord toJson() const;
    // First and last name (those present and not empty), else the e-mail.
    QString fullName() const;
};

struct AuthResult {
    bool success = false;
    std::optional<QString> message;
    std::optional<QString> token;
    std::optional<QString> requestId;

    static AuthResult succeeded(QString token) { return {true, std::nullopt, std::move(token), std::nullopt}; }
    static AuthResult error(QString message) { return {false, std::move(message), std::nullopt, std::nullopt}; }
};

struct RegistrationForm {
    QString email;
    QString password;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> phone;
    std::optional<QString> countryCode;
};

// Accounts: sign-in, registration, sign-in by e-mailed code, the session check
// and sign-out. The session lives in the preferences store (the token only in
// protected form) and in the settings box. No operation lets a failure out.
class AuthService {
public:
    static AuthService& instance();
    // Test seam: the next instance() starts afresh.
    static void resetForTests();

    QCoro::Task<AuthResult> login(QString email, QString password);
    QCoro::Task<AuthResult> registerUser(RegistrationForm form);
    QCoro::Task<AuthResult> requestMagicLink(QString email, QString lang);
    QCoro::Task<AuthResult> verifyCode(QString email, QString code);
    QCoro::Task<bool> isLoggedIn();
    // Signs in again with a token kept from an earlier session (biometric
    // sign-in): stores it as the session only once the server confirms it.
    QCoro::Task<AuthResult> restoreSession(QString email, QString token);
    QCoro::Task<> logout();

    std::optional<QString> getToken();
    std::optional<UserProfile> getCachedUser();

    void _saveSession(const QString& token, const QJsonObject& user);
    void _clearSession();

    // Every account request waits at most this long (a slow server must not
    // hold the start-up forever).
    static constexpr std::chrono::seconds kRequestTimeout{15};

private:
    QCoro::Task<HttpResponse> _request(QByteArray method, QByteArray path, std::optional<QByteArray> body,
                                       std::optional<QString> bearer = std::nullopt);
    QCoro::Task<AuthResult> _signIn(QByteArray path, QByteArray body, QString fallback, bool tryMessage);
};
