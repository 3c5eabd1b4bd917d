#pragma once

#include "platform/user_verification.h"

#include <QString>

#include <QCoroTask>

#include <optional>

struct BiometricLoginResult {
    bool success = false;
    std::optional<QString> token;
    std::optional<QString> error;

    static BiometricLoginResult succeeded(QString token) { return {true, std::move(token), std::nullopt}; }
    static BiometricLoginResult failed(QString reason) { return {false, std::nullopt, std::move(reason)}; }
};

// Sign-in with Windows Hello: keeps the e-mail and a protected copy of the
// session token once the user switched it on, and hands the token back after
// the system verified the user.
class BiometricService {
public:
    static BiometricService& instance();

    QCoro::Task<bool> isSupported();
    bool isEnabled();
    QCoro::Task<QList<UserVerification::BiometricKind>> getAvailableBiometrics();
    QCoro::Task<QString> getBiometricName();
    QCoro::Task<bool> authenticate(QString reason = QStringLiteral("Autentica-te para aceder à app"));
    QCoro::Task<bool> enable(QString email, QString token);
    void disable();
    std::optional<QString> getSavedEmail();
    std::optional<QString> getSavedToken();
    QCoro::Task<BiometricLoginResult> login();
};
