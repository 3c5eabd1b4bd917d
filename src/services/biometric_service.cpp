#include "services/biometric_service.h"

#include "i18n/app_texts.h"
#include "platform/data_protection.h"
#include "services/http_client.h"
#include "services/log_line.h"
#include "services/settings.h"

QCoro::Task<bool> BiometricService::isSupported()
{
    try {
        UserVerification& verification = UserVerification::instance();
        // The second query runs only when the first says no: false followed by true still yields
        // true.
        if (co_await verification.canCheckBiometrics()) {
            co_return true;
        }
        co_return co_await verification.isDeviceSupported();
    } catch (const UserVerificationError&) {
        co_return false;
    }
}

bool BiometricService::isEnabled()
{
    return Settings::read(Settings::kBiometricEnabled);
}

QCoro::Task<QList<UserVerification::BiometricKind>> BiometricService::getAvailableBiometrics()
{
    try {
        co_return co_await UserVerification::instance().availableBiometrics();
    } catch (const UserVerificationError&) {
        co_return QList<UserVerification::BiometricKind>{};
    }
}

QCoro::Task<QString> BiometricService::getBiometricName()
{
    co_await getAvailableBiometrics();
    co_return QStringLiteral("Windows Hello");
}

// False stands for both a refused verification and one that failed with an error; only the error
// leaves a log line.
QCoro::Task<bool> BiometricService::authenticate(QString reason)
{
    try {
        co_return co_await UserVerification::instance().verify(reason);
    } catch (const UserVerificationError& error) {
        logLine(QStringLiteral("[Biometric] Error: ") + errorText(error));
    }
    co_return false;
}

QCoro::Task<bool> BiometricService::enable(QString email, QString token)
{
    if (!co_await authenticate(AppTexts::get("account_biometric_reason_enable"))) {
        co_return false;
    }
    const QString protectedToken = DataProtection::instance().protectText(token);
    if (protectedToken.isEmpty()) {
        logLine(QStringLiteral("[Biometric] Error: the token could not be protected"));
        co_return false;
    }
    Settings::write(Settings::kBiometricEnabled, true);
    Settings::write(Settings::kBiometricEmail, email);
    Settings::write(Settings::kBiometricToken, protectedToken);
    co_return true;
}

void BiometricService::disable()
{
    Settings::write(Settings::kBiometricEnabled, false);
    Settings::forget(Settings::kBiometricEmail);
    Settings::forget(Settings::kBiometricToken);
}

std::optional<QString> BiometricService::getSavedEmail()
{
    return Settings::find(Settings::kBiometricEmail);
}

std::optional<QString> BiometricService::getSavedToken()
{
    const auto stored = Settings::find(Settings::kBiometricToken);
    return stored ? DataProtection::instance().unprotectText(*stored) : std::nullopt;
}

QCoro::Task<BiometricLoginResult> BiometricService::login()
{
    if (!isEnabled()) {
        co_return BiometricLoginResult::failed(AppTexts::get("account_biometric_off"));
    }
    if (!co_await authenticate(AppTexts::get("account_biometric_reason_login"))) {
        co_return BiometricLoginResult::failed(AppTexts::get("account_biometric_cancelled"));
    }
    const auto email = getSavedEmail();
    const auto token = getSavedToken();
    // The e-mail is needed only to be present: the result carries the token alone, and a caller
    // wanting the address asks getSavedEmail().
    if (!email || !token) {
        co_return BiometricLoginResult::failed(AppTexts::get("account_biometric_no_credentials"));
    }
    co_return BiometricLoginResult::succeeded(*token);
}
