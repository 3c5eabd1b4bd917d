// Round-trips values through the plain DPAPI layer on Windows (or under wine64):
// prints "ok" and exits 0, or prints "FAIL: <why>" and exits 1.

#include "platform/data_protection_win32.h"

#include <cstdio>
#include <string>

namespace {

int failures = 0;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++failures;
    }
}

dpapi::Bytes bytesOf(const std::string& text)
{
    return dpapi::Bytes(text.begin(), text.end());
}

} // namespace

int main()
{
    const dpapi::Bytes values[] = {bytesOf("session-token-0123456789"), bytesOf(""),
                                   bytesOf("caf\xc3\xa9 \xe2\x82\xac"), dpapi::Bytes(70000, 0xA5)};
    for (const dpapi::Bytes& plain : values) {
        const auto blob = dpapi::protect(plain);
        check(blob.has_value(), "protect refused");
        if (!blob) {
            continue;
        }
        check(*blob != plain || plain.empty(), "blob holds the plain bytes");
        const auto back = dpapi::unprotect(*blob);
        check(back.has_value() && *back == plain, "round trip");

        // Flip one byte at the start, the middle and the end of the blob.
        for (const std::size_t at : {std::size_t{0}, blob->size() / 2, blob->size() - 1}) {
            dpapi::Bytes tampered = *blob;
            tampered[at] ^= 0x01;
            check(!dpapi::unprotect(tampered).has_value(), "tampered blob unprotected");
        }
        dpapi::Bytes truncated(blob->begin(), blob->end() - 1);
        check(!dpapi::unprotect(truncated).has_value(), "truncated blob unprotected");
    }

    const auto first = dpapi::protect(bytesOf("same"));
    const auto second = dpapi::protect(bytesOf("same"));
    check(first && second && *first != *second, "two protections of one value are equal");
    check(!dpapi::unprotect(bytesOf("not a DPAPI blob at all")).has_value(), "garbage unprotected");
    check(!dpapi::unprotect({}).has_value(), "empty input unprotected");

    if (failures == 0) {
        std::printf("ok\n");
        return 0;
    }
    return 1;
}
