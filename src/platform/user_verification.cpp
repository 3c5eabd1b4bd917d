/*
 * Holds the process-wide verifier, which is the unsupported one until another is installed.
 */
#include "platform/user_verification.h"

namespace {

std::shared_ptr<UserVerification>& installed()
{
    static std::shared_ptr<UserVerification> verification = std::make_shared<UnsupportedUserVerification>();
    return verification;
}

} // namespace

UserVerification& UserVerification::instance()
{
    // The reference does not share ownership: it lasts only until setInstance() replaces the
    // verifier, unless the caller holds the pointer elsewhere.
    return *installed();
}

void UserVerification::setInstance(std::shared_ptr<UserVerification> verification)
{
    // Null brings back the unsupported verifier, so instance() has an object to return.
    installed() = verification ? std::move(verification) : std::make_shared<UnsupportedUserVerification>();
}

QCoro::Task<bool> UnsupportedUserVerification::canCheckBiometrics()
{
    co_return false;
}

QCoro::Task<bool> UnsupportedUserVerification::isDeviceSupported()
{
    co_return false;
}

QCoro::Task<QList<UserVerification::BiometricKind>> UnsupportedUserVerification::availableBiometrics()
{
    co_return QList<BiometricKind>{};
}

QCoro::Task<bool> UnsupportedUserVerification::verify(QString)
{
    co_return false;
}
