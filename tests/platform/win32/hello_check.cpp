// Asks Windows Hello, through the plain user-consent layer, whether it can
// verify the user here and prints the answer; with "--verify" it then asks the
// user to verify. Exits 0 when every request reached an answer from the
// system, 1 when one failed (its HRESULT is printed).

#include "platform/user_verification_win32.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// Polls the request to its end, dispatching this thread's messages meanwhile;
// gives up after two minutes (the user may take a while to verify).
bool finish(hello::Request& request)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (request.poll() == hello::Request::State::Pending) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::printf("FAIL: no answer within two minutes\n");
            return false;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
    if (request.poll() == hello::Request::State::Failed) {
        std::printf("FAIL: the verifier reported 0x%08lX\n", static_cast<unsigned long>(request.error()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    hello::Request availability = hello::Request::checkAvailability();
    if (!finish(availability)) {
        return 1;
    }
    const auto available = static_cast<hello::Availability>(availability.answer());
    std::printf("availability: %d (%s)\n", availability.answer(), hello::describe(available));

    if (argc > 1 && std::strcmp(argv[1], "--verify") == 0) {
        hello::Request verification =
            hello::Request::requestVerification(L"Quintara Pro: verifica\u00e7\u00e3o de teste do Windows Hello");
        if (!finish(verification)) {
            return 1;
        }
        const auto verified = static_cast<hello::Verification>(verification.answer());
        std::printf("verification: %d (%s)\n", verification.answer(), hello::describe(verified));
    }
    std::printf("ok\n");
    return 0;
}
