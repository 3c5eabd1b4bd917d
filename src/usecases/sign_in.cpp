#include "usecases/sign_in.h"

#include "services/biometric_service.h"

namespace SignIn {

QCoro::Task<AuthResult> withPassword(QString email, QString password)
{
    co_return co_await AuthService::instance().login(std::move(email), std::move(password));
}

QCoro::Task<AuthResult> registerAccount(RegistrationForm form)
{
    co_return co_await AuthService::instance().registerUser(std::move(form));
}

QCoro::Task<AuthResult> requestCode(QString email, QString language)
{
    co_return co_await AuthService::instance().requestMagicLink(std::move(email), std::move(language));
}

QCoro::Task<AuthResult> withCode(QString email, QString code)
{
    co_return co_await AuthService::instance().verifyCode(std::move(email), std::move(code));
}

QCoro::Task<AuthResult> withBiometrics()
{
    BiometricService& biometrics = BiometricService::instance();
    const BiometricLoginResult verified = co_await biometrics.login();
    if (!verified.success || !verified.token) {
        AuthResult failed;
        failed.message = verified.error;
        co_return failed;
    }
    const QString email = biometrics.getSavedEmail().value_or(QString());
    co_return co_await AuthService::instance().restoreSession(email, *verified.token);
}

QCoro::Task<bool> biometricsOffered()
{
    BiometricService& biometrics = BiometricService::instance();
    const bool supported = co_await biometrics.isSupported();
    co_return supported&& BiometricService::instance().isEnabled();
}

QCoro::Task<std::optional<QString>> biometricSetupOffer()
{
    if (!co_await BiometricService::instance().isSupported() || BiometricService::instance().isEnabled()) {
        co_return std::nullopt;
    }
    co_return co_await BiometricService::instance().getBiometricName();
}

QCoro::Task<bool> rememberForBiometrics(QString email, QString token)
{
    co_return co_await BiometricService::instance().enable(std::move(email), std::move(token));
}

} // namespace SignIn
