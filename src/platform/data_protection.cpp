/*
 * Selects the protection for the platform and adds a text form on top of its byte operations.
 * unprotectText() reverses the steps of protectText() and stops with nullopt at the first one that
 * fails.
 */
#include "platform/data_protection.h"

#include <QStringDecoder>

#if defined(Q_OS_WIN)
#include "platform/data_protection_dpapi.h"
#else
#include "platform/data_protection_sodium.h"
#endif

namespace {

std::shared_ptr<DataProtection>& installed()
{
    static std::shared_ptr<DataProtection> protection;
    return protection;
}

std::shared_ptr<DataProtection> createForPlatform()
{
#if defined(Q_OS_WIN)
    return std::make_shared<DpapiDataProtection>();
#else
    return SodiumDataProtection::createDefault();
#endif
}

} // namespace

QString DataProtection::protectText(const QString& plain)
{
    const QByteArray protectedBytes = protect(plain.toUtf8());
    return protectedBytes.isEmpty() ? QString() : QString::fromLatin1(protectedBytes.toBase64());
}

std::optional<QString> DataProtection::unprotectText(const QString& stored)
{
    // Strict decoding is requested because Qt otherwise skips invalid characters and would turn
    // damaged text into different bytes.
    const auto decoded = QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> plain = unprotect(decoded.decoded);
    if (!plain) {
        return std::nullopt;
    }
    QStringDecoder toUtf16(QStringDecoder::Utf8);
    QString text = toUtf16(*plain);
    // Decoding happens when the result is converted to a QString, so the error state is meaningful
    // only after that conversion.
    if (toUtf16.hasError()) {
        return std::nullopt;
    }
    return text;
}

DataProtection& DataProtection::instance()
{
    auto& protection = installed();
    // The pointer is null before first use and again after a test passes nullptr.
    if (!protection) {
        protection = createForPlatform();
    }
    return *protection;
}

void DataProtection::setInstanceForTests(std::shared_ptr<DataProtection> protection)
{
    installed() = std::move(protection);
}
