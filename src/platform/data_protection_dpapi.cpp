/*
 * Converts between Qt byte arrays and the byte vectors of the dpapi functions, wiping the vectors
 * that held plaintext.
 */
#include "platform/data_protection_dpapi.h"

#include "platform/data_protection_win32.h"

#include <QDebug>

namespace {

dpapi::Bytes toBytes(const QByteArray& bytes)
{
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    return dpapi::Bytes(begin, begin + bytes.size());
}

QByteArray toQByteArray(const dpapi::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// Overwrites a buffer that held plaintext before it is released.
void wipe(dpapi::Bytes& bytes)
{
    // Writing through a volatile pointer keeps the compiler from dropping stores to a buffer that
    // is about to be freed.
    volatile unsigned char* p = bytes.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        p[i] = 0;
    }
}

} // namespace

QByteArray DpapiDataProtection::protect(const QByteArray& plain)
{
    dpapi::Bytes input = toBytes(plain);
    std::uint32_t error = 0;
    const std::optional<dpapi::Bytes> blob = dpapi::protect(input, &error);
    // Wiped before the result is examined, so the success and failure paths are both covered.
    wipe(input);
    if (!blob) {
        qWarning().noquote() << "[DataProtection] Windows refused to protect a value, error" << error;
        return {};
    }
    return toQByteArray(*blob);
}

std::optional<QByteArray> DpapiDataProtection::unprotect(const QByteArray& protectedBytes)
{
    // No error code is requested: every failure is reported alike, as nullopt.
    std::optional<dpapi::Bytes> plain = dpapi::unprotect(toBytes(protectedBytes));
    if (!plain) {
        return std::nullopt;
    }
    // The result needs its own copy of the bytes, taken before the vector is overwritten.
    QByteArray result = toQByteArray(*plain);
    wipe(*plain);
    return result;
}
