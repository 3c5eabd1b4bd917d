/*
 * Wraps the two Windows DPAPI calls behind functions that take and return byte vectors. Both pass
 * the same fixed entropy and forbid any dialog; take() then copies the output and releases the
 * system's buffer. A caller that supplies `error` receives a Windows error code, or ERROR_SUCCESS.
 */
#include "platform/data_protection_win32.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <dpapi.h>
#include <limits>
#include <wincrypt.h>

namespace dpapi {
namespace {

// Binds the blobs to this program: another program of the same user cannot
// unprotect them by a plain CryptUnprotectData call.
constexpr char kEntropy[] = "Quintara Pro credential protection v1";

// The blob borrows the vector's memory, so the vector must outlive it. The const_cast is needed
// because DATA_BLOB has no const pointer; the input is only read.
DATA_BLOB blobOf(const Bytes& bytes)
{
    static BYTE empty = 0;
    DATA_BLOB blob;
    blob.cbData = static_cast<DWORD>(bytes.size());
    // An empty vector may return a null pointer, so a static byte provides a valid address with
    // length 0.
    blob.pbData = bytes.empty() ? &empty : const_cast<BYTE*>(bytes.data());
    return blob;
}

DATA_BLOB entropyBlob()
{
    DATA_BLOB blob;
    // Leaves out the terminating zero. Protecting and unprotecting must use identical bytes, so
    // changing the text makes existing values unreadable.
    blob.cbData = sizeof(kEntropy) - 1;
    blob.pbData = reinterpret_cast<BYTE*>(const_cast<char*>(kEntropy));
    return blob;
}

void report(std::uint32_t* error, DWORD code)
{
    if (error) {
        *error = code;
    }
}

// Copies the output and hands its memory back to Windows, wiped first when it held plaintext.
Bytes take(DATA_BLOB& output, bool secret)
{
    Bytes bytes(output.pbData, output.pbData + output.cbData);
    if (secret && output.cbData > 0) {
        SecureZeroMemory(output.pbData, output.cbData);
    }
    // DPAPI allocates the output itself and requires LocalFree() for it.
    LocalFree(output.pbData);
    output.pbData = nullptr;
    return bytes;
}

} // namespace

std::optional<Bytes> protect(const Bytes& plain, std::uint32_t* error)
{
    // The blob length is a 32-bit DWORD; without this test the cast in blobOf() would cut off a
    // larger size.
    if (plain.size() > std::numeric_limits<DWORD>::max()) {
        report(error, ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    DATA_BLOB input = blobOf(plain);
    DATA_BLOB entropy = entropyBlob();
    DATA_BLOB output{};
    if (!CryptProtectData(&input, L"Quintara Pro", &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        // Read immediately, before another system call can replace the code.
        report(error, GetLastError());
        return std::nullopt;
    }
    report(error, ERROR_SUCCESS);
    return take(output, false);
}

std::optional<Bytes> unprotect(const Bytes& blob, std::uint32_t* error)
{
    // An empty blob cannot be a protected value and is rejected without a system call.
    if (blob.empty() || blob.size() > std::numeric_limits<DWORD>::max()) {
        report(error, ERROR_INVALID_DATA);
        return std::nullopt;
    }
    DATA_BLOB input = blobOf(blob);
    DATA_BLOB entropy = entropyBlob();
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, &entropy, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        report(error, GetLastError());
        return std::nullopt;
    }
    report(error, ERROR_SUCCESS);
    // This output is plaintext, so take() is told to wipe it before freeing.
    return take(output, true);
}

} // namespace dpapi
