#include "accounts/secrets.h"

#include <QFile>
#include <QSaveFile>

#include <sodium.h>

namespace server::Secrets {

namespace {

QByteArray randomBytes(std::size_t size)
{
    QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
    randombytes_buf(bytes.data(), size);
    return bytes;
}

// An empty key selects unkeyed hashing: the pointer is then null and the length 0.
QByteArray digest(const QByteArray& message, const QByteArray& key)
{
    QByteArray out(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(out.data()), crypto_generichash_BYTES,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<unsigned long long>(message.size()),
                       key.isEmpty() ? nullptr : reinterpret_cast<const unsigned char*>(key.constData()),
                       static_cast<std::size_t>(key.size()));
    return out;
}

} // namespace

QString newSessionToken()
{
    return QString::fromLatin1(
        randomBytes(32).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString newSignInCode()
{
    // Pads with zeros on the left, so a draw of 42 gives "000042".
    return QStringLiteral("%1").arg(randombytes_uniform(1000000), 6, 10, QLatin1Char('0'));
}

QString newRequestId()
{
    return QString::fromLatin1(randomBytes(16).toHex());
}

QByteArray tokenDigest(const QString& token)
{
    return digest(token.toUtf8(), {});
}

QByteArray codeDigest(const QString& code, const QString& requestId, const QByteArray& serverKey)
{
    // The request id is hashed along with the code, so the same six digits give another digest
    // under another request.
    return digest(requestId.toUtf8() + ':' + code.toUtf8(), serverKey);
}

bool equalDigests(const QByteArray& a, const QByteArray& b)
{
    // Sizes are compared first because sodium_memcmp reads the same number of bytes from both; its
    // time does not depend on where they differ.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<std::size_t>(a.size())) == 0;
}

QByteArray loadOrCreateServerKey(const QString& path, QString* error)
{
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(path, existing.errorString());
            return {};
        }
        const QByteArray key = existing.readAll();
        if (key.size() != crypto_generichash_KEYBYTES)
            *error = QStringLiteral("%1 is not a key file of %2 bytes").arg(path).arg(crypto_generichash_KEYBYTES);
        return key.size() == crypto_generichash_KEYBYTES ? key : QByteArray();
    }
    QByteArray key = randomBytes(crypto_generichash_KEYBYTES);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(key) != key.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return {};
    }
    return key;
}

} // namespace server::Secrets
