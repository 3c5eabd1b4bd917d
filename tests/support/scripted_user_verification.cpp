/*
 * Answers each query from public fields read when the call runs. A scripted failure is thrown
 * inside the coroutine, so the caller meets it on awaiting the task.
 */
#include "support/scripted_user_verification.h"

namespace {

void failIf(bool fails)
{
    if (fails) {
        throw UserVerificationError("NotAvailable: the verifier is not ready");
    }
}

} // namespace

QCoro::Task<bool> ScriptedUserVerification::canCheckBiometrics()
{
    failIf(fails);
    co_return canCheck;
}

QCoro::Task<bool> ScriptedUserVerification::isDeviceSupported()
{
    failIf(fails);
    co_return deviceSupported;
}

QCoro::Task<QList<UserVerification::BiometricKind>> ScriptedUserVerification::availableBiometrics()
{
    failIf(fails);
    co_return enrolled;
}

QCoro::Task<bool> ScriptedUserVerification::verify(QString reason)
{
    // Recorded before the failure check, so failing calls leave their reason too.
    reasons.append(reason);
    failIf(fails);
    co_return verifies;
}
