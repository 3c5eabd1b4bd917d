#pragma once

#include "platform/user_verification.h"

#include <QStringList>

// A user-verification service whose answers a test sets, recording every
// reason it was asked to show.
class ScriptedUserVerification final : public UserVerification {
public:
    bool canCheck = true;
    bool deviceSupported = true;
    QList<BiometricKind> enrolled{BiometricKind::Fingerprint};
    bool verifies = true;
    bool fails = false; // every call reports a failure of the service
    QStringList reasons;

    QCoro::Task<bool> canCheckBiometrics() override;
    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<QList<BiometricKind>> availableBiometrics() override;
    QCoro::Task<bool> verify(QString reason) override;
};
