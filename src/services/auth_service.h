#pragma once

#include "models/date_time.h"
#include "models/ordered_record.h"
#include "services/http_client.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <memory>
#include <optional>

class BiometricService;
class LocalDatabase;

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
    // Whether the account has a password (accounts made by code sign-in have
    // none until one is set); none when the server did not say.
    std::optional<bool> hasPassword;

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
    // A code sign-in confirmed an account that someone had registered with a
    // password: the service discarded that password, and the owner should
    // choose one ("password_discarded" in the answer).
    bool passwordDiscarded = false;

    static AuthResult succeeded(QString token) { return {true, std::nullopt, std::move(token), std::nullopt}; }
    static AuthResult error(QString message) { return {false, std::move(message), std::nullopt, std::nullopt}; }
};

// The personal data the user edits on the account page.
struct ProfileChange {
    QString firstName;
    QString lastName;
    QString phone;
    QString countryCode;
};

// What deleting an account removed on the service, by kind ("sessions",
// "keys", "favorites", "support_messages", ...), as it answered.
struct AccountDeletion {
    bool success = false;
    QString message;
    QList<QPair<QString, qint64>> removed;
};

// The account's data as the service holds it, as JSON text.
struct AccountData {
    bool success = false;
    QString message; // on failure
    QByteArray json;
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

    // What the accounts are handed: the client its requests go through, the
    // service's address, the settings box that keeps the profile's fields, and
    // the biometric sign-in that goes with a deleted account.
    struct Dependencies {
        HttpClient& http;
        QUrl backendUrl;
        LocalDatabase& database;
        BiometricService& biometric;
    };
    explicit AuthService(Dependencies dependencies);

    QCoro::Task<AuthResult> login(QString email, QString password);
    QCoro::Task<AuthResult> registerUser(RegistrationForm form);
    QCoro::Task<AuthResult> requestMagicLink(QString email, QString lang);
    QCoro::Task<AuthResult> verifyCode(QString email, QString code);
    // The start-up check: a session refused by the service (401 or 403) is
    // cleared; one the service could not judge (no answer, a time-out, a
    // server error) is kept as unconfirmed and counts as signed in.
    enum class SessionCheck { Confirmed, NotConfirmed, Refused, Unknown, NoSession };
    QCoro::Task<SessionCheck> checkSession();
    QCoro::Task<bool> isLoggedIn();
    // The last check could not reach a verdict; the shell asks again later.
    bool isSessionUnconfirmed() const { return _unconfirmed; }
    // Signs in again with a token kept from an earlier session (biometric
    // sign-in): stores it as the session only once the server confirms it.
    QCoro::Task<AuthResult> restoreSession(QString email, QString token);
    QCoro::Task<> logout();

    // The signed-in user's own account. Each needs the session token and
    // yields the service's message on refusal.
    QCoro::Task<AuthResult> updateProfile(ProfileChange change);
    // Sends a code to the new address; the e-mail changes only once
    // confirmEmailChange gets that code.
    QCoro::Task<AuthResult> requestEmailChange(QString newEmail, QString lang);
    QCoro::Task<AuthResult> confirmEmailChange(QString newEmail, QString code);
    // `currentPassword` is none for an account that has no password yet.
    QCoro::Task<AuthResult> changePassword(std::optional<QString> currentPassword, QString newPassword);
    QCoro::Task<AccountData> downloadAccountData();
    // Deletes the account on the service and, once it did, the local session
    // and the biometric sign-in kept for that account.
    QCoro::Task<AccountDeletion> deleteAccount(std::optional<QString> password);

    std::optional<QString> getToken();
    std::optional<UserProfile> getCachedUser();

    // Keeps the session: the token protected, the user's answer, and the
    // profile's fields in the box (`profile` is `user` read and checked).
    void _saveSession(const QString& token, const QJsonObject& user, const UserProfile& profile);
    void _saveSession(const QString& token, const QJsonObject& user);
    void _clearSession();

    // Every account request waits at most this long (a slow server must not
    // hold the start-up forever).
    static constexpr std::chrono::seconds kRequestTimeout{15};

private:
    // A request of the signed-in user; throws HttpError without a session.
    QCoro::Task<HttpResponse> _accountRequest(QByteArray method, QByteArray path, std::optional<QByteArray> body);
    // A profile answer's "user" becomes the cached user and the settings-box
    // fields; the text of a local storage failure, if one happened.
    std::optional<QString> _storeUser(const QJsonObject& answer);
    QCoro::Task<HttpResponse> _request(QByteArray method, QByteArray path, std::optional<QByteArray> body,
                                       std::optional<QString> bearer = std::nullopt);
    QCoro::Task<AuthResult> _signIn(QByteArray path, QByteArray body, QString fallback, bool tryMessage);

    HttpClient& _http;
    QUrl _backendUrl;
    LocalDatabase& _database;
    BiometricService& _biometric;
    bool _unconfirmed = false;
    // Expires with this instance: a check still waiting for its answer when the
    // instance goes (tests replace it) must not write into it.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};
