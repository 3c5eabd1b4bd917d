#include "platform/user_verification_win32.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <asyncinfo.h>
#include <inspectable.h>
#include <roapi.h>
#include <utility>
#include <winstring.h>

namespace hello {
namespace {

// ---- Declarations the MinGW headers lack ----------------------------------
//
// From windows.security.credentials.ui.idl: the static side of the runtime
// class UserConsentVerifier.
constexpr wchar_t kVerifierClass[] = L"Windows.Security.Credentials.UI.UserConsentVerifier";
// {AF4F3F91-564C-4DDC-B8B5-973447627C65}
constexpr IID kVerifierStaticsIid = {0xaf4f3f91, 0x564c, 0x4ddc, {0xb8, 0xb5, 0x97, 0x34, 0x47, 0x62, 0x7c, 0x65}};

// IAsyncOperation<T> (windows.foundation.idl) for the two enumeration results
// above: both have the same layout, a 32-bit result. The identifiers of these
// parameterised interfaces follow the WinRT rule (a name-based UUID, version
// 5, in the namespace 11f47ad5-7b73-42c0-abae-878b1e16adee) from
//   pinterface({9fc2b0bb-e446-44e2-aa61-9cab8f636af2};enum(<full type name>;i4))
// COM interfaces are released, never deleted: they have no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
struct IAsyncEnumOperation : public IInspectable {
    // Calls go by position in the virtual table, so these methods must keep the system interface's
    // order, including the two that are not called here.
    virtual HRESULT STDMETHODCALLTYPE put_Completed(IUnknown* handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Completed(IUnknown** handler) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetResults(std::int32_t* results) = 0;
};
// IAsyncOperation<Windows.Security.Credentials.UI.UserConsentVerifierAvailability>
constexpr IID kAvailabilityOperationIid = {
    0xddd384f3, 0xd818, 0x5d83, {0xab, 0x4b, 0x32, 0x11, 0x9c, 0x28, 0x58, 0x7c}};
// IAsyncOperation<Windows.Security.Credentials.UI.UserConsentVerificationResult>
constexpr IID kVerificationOperationIid = {
    0xfd596ffd, 0x2318, 0x558f, {0x9d, 0xbe, 0xd2, 0x1d, 0xf4, 0x37, 0x64, 0xa5}};

struct IUserConsentVerifierStatics : public IInspectable {
    virtual HRESULT STDMETHODCALLTYPE CheckAvailabilityAsync(IAsyncEnumOperation** result) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestVerificationAsync(HSTRING message, IAsyncEnumOperation** result) = 0;
};
#pragma GCC diagnostic pop

// IAsyncInfo (asyncinfo.h): {00000036-0000-0000-C000-000000000046}
constexpr IID kAsyncInfoIid = {0x00000036, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

constexpr HRESULT kCancelled = static_cast<HRESULT>(0x800704C7);   // HRESULT_FROM_WIN32(ERROR_CANCELLED)
constexpr HRESULT kChangedMode = static_cast<HRESULT>(0x80010106); // RPC_E_CHANGED_MODE

bool failed(HRESULT result)
{
    // The top bit marks failure: 0x800704C7 is negative as an HRESULT, while S_OK (0) and S_FALSE
    // (1) are both successes.
    return result < 0;
}

// An owned reference to a COM interface.
template <typename T> class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Com(Com&& other) noexcept
        : _p(std::exchange(other._p, nullptr))
    {
    }
    Com& operator=(Com&& other) noexcept
    {
        // The reference held before moves into `other` and is released when that is destroyed.
        std::swap(_p, other._p);
        return *this;
    }
    ~Com()
    {
        if (_p) {
            _p->Release();
        }
    }

    T* operator->() const { return _p; }
    T* get() const { return _p; }
    // For out-parameters. The pointer must still be null, as a reference already held would be
    // overwritten without its Release().
    T** put() { return &_p; }
    void** putVoid() { return reinterpret_cast<void**>(&_p); }

private:
    T* _p = nullptr;
};

// An owned Windows Runtime string.
class RuntimeString {
public:
    explicit RuntimeString(const std::wstring& text)
    {
        _result = WindowsCreateString(text.c_str(), static_cast<UINT32>(text.size()), &_string);
    }
    RuntimeString(const RuntimeString&) = delete;
    RuntimeString& operator=(const RuntimeString&) = delete;
    ~RuntimeString()
    {
        if (_string) {
            WindowsDeleteString(_string);
        }
    }

    // Failure shows here and not in the handle: an empty text succeeds with a null HSTRING.
    HRESULT result() const { return _result; }
    HSTRING get() const { return _string; }

private:
    HSTRING _string = nullptr;
    HRESULT _result = S_OK;
};

// The calling thread must belong to an apartment. The interface thread
// usually joined one already (as a single-threaded apartment); any apartment
// will do, so a different mode is not a failure.
HRESULT joinApartment()
{
    // Runs once per thread and remembers the result, so a thread that failed to join keeps getting
    // the same error.
    thread_local HRESULT joined = [] {
        const HRESULT result = RoInitialize(RO_INIT_SINGLETHREADED);
        return result == kChangedMode ? S_OK : result;
    }();
    return joined;
}

HRESULT verifierStatics(Com<IUserConsentVerifierStatics>& statics)
{
    if (const HRESULT joined = joinApartment(); failed(joined)) {
        return joined;
    }
    const RuntimeString name(kVerifierClass);
    if (failed(name.result())) {
        return name.result();
    }
    // Static methods of a runtime class are reached through its activation factory, requested here
    // directly as the statics interface.
    return RoGetActivationFactory(name.get(), kVerifierStaticsIid, statics.putVoid());
}

} // namespace

// Two interfaces of one running operation: `operation` delivers the result, `info` the status,
// error code, cancelling and closing. Both are set whenever a Request keeps an Operation.
struct Request::Operation {
    Com<IAsyncEnumOperation> operation;
    Com<IAsyncInfo> info;
};

Request::Request() = default;
Request::Request(Request&& other) noexcept = default;

Request& Request::operator=(Request&& other) noexcept
{
    // The request given up is cancelled when `other` goes.
    std::swap(_operation, other._operation);
    std::swap(_state, other._state);
    std::swap(_answer, other._answer);
    std::swap(_error, other._error);
    return *this;
}

Request::~Request()
{
    // finish() drops the operation, so only a request still pending is cancelled here.
    if (_operation) {
        _operation->info->Cancel();
        _operation->info->Close();
    }
}

Request Request::notStarted(long result)
{
    Request request;
    request._state = State::Failed;
    request._error = static_cast<std::uint32_t>(result);
    return request;
}

namespace {

// Takes the started operation under its typed interface; the interface check
// also proves the identifiers above right.
HRESULT adopt(IAsyncEnumOperation* started, const IID& typed, Com<IAsyncEnumOperation>& operation,
              Com<IAsyncInfo>& info)
{
    HRESULT result = started->QueryInterface(typed, operation.putVoid());
    if (!failed(result)) {
        result = started->QueryInterface(kAsyncInfoIid, info.putVoid());
    }
    // Gives up the caller's reference on failure too; each successful query took a reference of
    // its own.
    started->Release();
    return result;
}

} // namespace

Request Request::checkAvailability()
{
    Com<IUserConsentVerifierStatics> statics;
    HRESULT result = verifierStatics(statics);
    IAsyncEnumOperation* started = nullptr;
    if (!failed(result)) {
        result = statics->CheckAvailabilityAsync(&started);
    }
    if (failed(result) || !started) {
        // A call that reports success but delivers no operation becomes E_POINTER, so that a
        // Failed request does not carry a success code.
        return notStarted(failed(result) ? result : E_POINTER);
    }
    Request request;
    request._operation = std::make_unique<Operation>();
    result = adopt(started, kAvailabilityOperationIid, request._operation->operation, request._operation->info);
    if (failed(result)) {
        // Must go before the return: `info` may still be null, and the destructor of `request`
        // would call Cancel() through it.
        request._operation.reset();
        return notStarted(result);
    }
    request._state = State::Pending;
    return request;
}

Request Request::requestVerification(const std::wstring& reason)
{
    Com<IUserConsentVerifierStatics> statics;
    HRESULT result = verifierStatics(statics);
    const RuntimeString message(reason);
    // The message's result counts only if the statics were obtained, so the first error is the one
    // reported.
    if (!failed(result)) {
        result = message.result();
    }
    IAsyncEnumOperation* started = nullptr;
    if (!failed(result)) {
        result = statics->RequestVerificationAsync(message.get(), &started);
    }
    if (failed(result) || !started) {
        return notStarted(failed(result) ? result : E_POINTER);
    }
    Request request;
    request._operation = std::make_unique<Operation>();
    // Differs from the availability check in the identifier: each result type has its own
    // interface, though the layout is shared.
    result = adopt(started, kVerificationOperationIid, request._operation->operation, request._operation->info);
    if (failed(result)) {
        request._operation.reset();
        return notStarted(result);
    }
    request._state = State::Pending;
    return request;
}

// Ends a pending request. The answer or error must be taken from the operation beforehand, as it
// is closed and released here; `_operation` must not be null.
void Request::finish(State state)
{
    _state = state;
    _operation->info->Close();
    _operation.reset();
}

Request::State Request::poll()
{
    // Finished or never started: the recorded state is returned again, so polling once more does
    // no harm.
    if (!_operation) {
        return _state;
    }
    AsyncStatus status = Started;
    HRESULT result = _operation->info->get_Status(&status);
    if (failed(result)) {
        _error = static_cast<std::uint32_t>(result);
        finish(State::Failed);
        return _state;
    }
    switch (status) {
    case Started:
        return State::Pending;
    case Completed:
        // The result may be fetched only once the status is Completed, and before finish() closes
        // the operation.
        result = _operation->operation->GetResults(&_answer);
        if (failed(result)) {
            _error = static_cast<std::uint32_t>(result);
            finish(State::Failed);
        } else {
            finish(State::Done);
        }
        return _state;
    case Canceled:
        // The operation itself was cancelled, which is a failure. A user's refusal has its own
        // value, Verification::Canceled, and belongs to a completed operation.
        _error = static_cast<std::uint32_t>(kCancelled);
        finish(State::Failed);
        return _state;
    case Error:
    // A status outside the known four is handled as an error, so polling cannot go on for ever.
    default: {
        // Stays the reported code if get_ErrorCode() fails without setting one.
        HRESULT code = E_FAIL;
        _operation->info->get_ErrorCode(&code);
        _error = static_cast<std::uint32_t>(code);
        finish(State::Failed);
        return _state;
    }
    }
}

const char* describe(Availability availability)
{
    // Without a default label the compiler can warn when an enumerator is missing; a number cast
    // from outside the enumeration falls through to "unknown".
    switch (availability) {
    case Availability::Available:
        return "available";
    case Availability::DeviceNotPresent:
        return "no Windows Hello device";
    case Availability::NotConfiguredForUser:
        return "Windows Hello is not set up for this user";
    case Availability::DisabledByPolicy:
        return "Windows Hello is disabled by policy";
    case Availability::DeviceBusy:
        return "the Windows Hello device is busy";
    }
    return "unknown";
}

const char* describe(Verification verification)
{
    switch (verification) {
    case Verification::Verified:
        return "verified";
    case Verification::DeviceNotPresent:
        return "no Windows Hello device";
    case Verification::NotConfiguredForUser:
        return "Windows Hello is not set up for this user";
    case Verification::DisabledByPolicy:
        return "Windows Hello is disabled by policy";
    case Verification::DeviceBusy:
        return "the Windows Hello device is busy";
    case Verification::RetriesExhausted:
        return "too many failed attempts";
    case Verification::Canceled:
        return "cancelled by the user";
    }
    return "unknown";
}

} // namespace hello
