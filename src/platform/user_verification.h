#pragma once

#include <QList>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <stdexcept>

// The operating system's user verification (Windows Hello). A failure the
// service reports is thrown as UserVerificationError.
class UserVerification {
public:
    enum class BiometricKind { Face, Fingerprint, Iris, Strong, Weak };

    virtual ~UserVerification() = default;

    virtual QCoro::Task<bool> canCheckBiometrics() = 0;
    virtual QCoro::Task<bool> isDeviceSupported() = 0;
    virtual QCoro::Task<QList<BiometricKind>> availableBiometrics() = 0;
    // Shows the reason and answers whether the user was verified (a PIN may do).
    virtual QCoro::Task<bool> verify(QString reason) = 0;

    static UserVerification& instance();
    // Replaces the platform's implementation (tests, or the Windows one at start).
    static void setInstance(std::shared_ptr<UserVerification> verification);
};

class UserVerificationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where no verifier exists: nothing is supported and nobody is verified.
class UnsupportedUserVerification final : public UserVerification {
public:
    QCoro::Task<bool> canCheckBiometrics() override;
    QCoro::Task<bool> isDeviceSupported() override;
    QCoro::Task<QList<BiometricKind>> availableBiometrics() override;
    QCoro::Task<bool> verify(QString reason) override;
};
