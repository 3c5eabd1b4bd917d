#pragma once

// Plain C++ (no Qt): Windows Hello through the system's user-consent verifier
// (Windows.Security.Credentials.UI.UserConsentVerifier). Kept free of Qt, and
// this header free of Windows headers, so that the layer builds with a bare
// MinGW toolchain and its adapter compiles anywhere.
//
// A request is started here and then polled to its end by the caller, so that
// the thread that asked (the interface thread) never blocks while the system
// shows its own verification prompt.

#include <cstdint>
#include <memory>
#include <string>

namespace hello {

// UserConsentVerifierAvailability, numbered as the system numbers it.
enum class Availability : std::int32_t {
    Available = 0,
    DeviceNotPresent = 1,
    NotConfiguredForUser = 2,
    DisabledByPolicy = 3,
    DeviceBusy = 4,
};

// UserConsentVerificationResult, numbered as the system numbers it.
enum class Verification : std::int32_t {
    Verified = 0,
    DeviceNotPresent = 1,
    NotConfiguredForUser = 2,
    DisabledByPolicy = 3,
    DeviceBusy = 4,
    RetriesExhausted = 5,
    Canceled = 6,
};

// English descriptions for logs; "unknown" for a value the system added later.
const char* describe(Availability availability);
const char* describe(Verification verification);

// One asynchronous request to the verifier.
class Request {
public:
    enum class State { Pending, Done, Failed };

    // Whether Windows Hello can verify the user on this machine.
    static Request checkAvailability();
    // Asks the user to verify; the system shows `reason` in its prompt.
    static Request requestVerification(const std::wstring& reason);

    Request(Request&& other) noexcept;
    Request& operator=(Request&& other) noexcept;
    ~Request(); // cancels a request still pending

    // Looks once at the request without waiting. Done: answer() holds the
    // system's value (an Availability or a Verification); Failed: error()
    // holds the HRESULT. A request that could not even start is Failed.
    State poll();
    std::int32_t answer() const { return _answer; }
    std::uint32_t error() const { return _error; }

private:
    struct Operation;

    Request();
    static Request notStarted(long result);
    void finish(State state);

    std::unique_ptr<Operation> _operation;
    State _state = State::Failed;
    std::int32_t _answer = -1;
    std::uint32_t _error = 0;
};

} // namespace hello
