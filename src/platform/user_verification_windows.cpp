#include "platform/user_verification_windows.h"

#include "platform/user_verification_win32.h"

#include <QCoroTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// How often a pending request is looked at; the interface stays responsive meanwhile.
constexpr auto kPollInterval = 50ms;

QString hresultText(std::uint32_t error)
{
    return QStringLiteral("0x") + QString::number(error, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

// The system's answer to the request; a failure of the verifier is thrown.
QCoro::Task<std::int32_t> answerOf(hello::Request request, const char* what)
{
    hello::Request::State state = request.poll();
    while (state == hello::Request::State::Pending) {
        co_await QCoro::sleepFor(kPollInterval);
        state = request.poll();
    }
    if (state == hello::Request::State::Failed) {
        throw UserVerificationError(std::string(what) + " failed: " + hresultText(request.error()).toStdString());
    }
    co_return request.answer();
}

QCoro::Task<hello::Availability> availability()
{
    const std::int32_t answer = co_await answerOf(hello::Request::checkAvailability(), "the availability check");
    co_return static_cast<hello::Availability>(answer);
}

} // namespace

QCoro::Task<bool> WindowsUserVerification::canCheckBiometrics()
{
    co_return co_await availability() == hello::Availability::Available;
}

QCoro::Task<bool> WindowsUserVerification::isDeviceSupported()
{
    // A busy device is there and set up; it only cannot answer this moment.
    const hello::Availability answer = co_await availability();
    co_return answer == hello::Availability::Available || answer == hello::Availability::DeviceBusy;
}

QCoro::Task<QList<UserVerification::BiometricKind>> WindowsUserVerification::availableBiometrics()
{
    if (co_await availability() == hello::Availability::Available) {
        co_return QList<BiometricKind>{BiometricKind::Strong};
    }
    co_return QList<BiometricKind>{};
}

QCoro::Task<bool> WindowsUserVerification::verify(QString reason)
{
    const auto result = static_cast<hello::Verification>(
        co_await answerOf(hello::Request::requestVerification(reason.toStdWString()), "the verification request"));
    switch (result) {
    case hello::Verification::Verified:
        co_return true;
    case hello::Verification::Canceled:
    case hello::Verification::RetriesExhausted:
        co_return false;
    default:
        // The verifier could not ask at all: a failure of the service.
        throw UserVerificationError(hello::describe(result));
    }
}
