#pragma once

#include "services/auth_service.h"

#include <QString>

#include <QCoroTask>

#include <optional>

// Signing in, each way the sign-in page offers: a successful sign-in has
// stored its session (AuthService) before it returns.
namespace SignIn {

QCoro::Task<AuthResult> withPassword(QString email, QString password);
QCoro::Task<AuthResult> registerAccount(RegistrationForm form);
// Asks the service to e-mail a six-digit code; the result carries its request identifier.
QCoro::Task<AuthResult> requestCode(QString email, QString language);
QCoro::Task<AuthResult> withCode(QString email, QString code);
// The user's biometric check unlocks the token kept for it, which becomes the
// session again once the service still accepts it; the message of a failure
// says why (the check's reason or the service's refusal).
QCoro::Task<AuthResult> withBiometrics();

// Whether the page offers the biometric sign-in: the device supports it and the user turned it on.
QCoro::Task<bool> biometricsOffered();
// The name of the device's biometric check when the page should offer to turn
// it on after a sign-in: supported and not yet on; none otherwise.
QCoro::Task<std::optional<QString>> biometricSetupOffer();
// Keeps the session's token for the biometric sign-in; false when it could not be kept.
QCoro::Task<bool> rememberForBiometrics(QString email, QString token);

} // namespace SignIn
