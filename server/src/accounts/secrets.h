#pragma once

#include <QByteArray>
#include <QString>

namespace server {

// Random values and their stored forms. Session tokens and sign-in codes are
// never stored themselves: only a BLAKE2b digest, so that a copy of the
// database does not open any session.
namespace Secrets {

// 32 random bytes, base64url without padding (43 characters).
QString newSessionToken();
// Six random decimal digits, uniformly drawn.
QString newSignInCode();
// 16 random bytes in hex; names one code request.
QString newRequestId();

// BLAKE2b-256 of the token.
QByteArray tokenDigest(const QString& token);
// BLAKE2b-256 of the code and its request, keyed with the server's secret key
// (a code has only a million values; the key keeps a stolen database from
// giving them away).
QByteArray codeDigest(const QString& code, const QString& requestId, const QByteArray& serverKey);
bool equalDigests(const QByteArray& a, const QByteArray& b);

// The server's secret key: 32 random bytes in a 0600 file, created on first use.
QByteArray loadOrCreateServerKey(const QString& path, QString* error);

} // namespace Secrets

} // namespace server
