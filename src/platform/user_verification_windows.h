#pragma once

#include "platform/user_verification.h"

// Windows Hello through the system's user-consent verifier. The verifier says
// only whether it can verify the user, not by which means: a configured
// Windows Hello counts as one strong verifier, whatever it uses (a face, a
// finger or a PIN).
class WindowsUserVerification final : public UserVerification {
public:
    QCoro::Task<bool> canCheckBiometrics() override;
    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<QList<BiometricKind>> availableBiometrics() override;
    QCoro::Task<bool> verify(QString reason) override;
};
