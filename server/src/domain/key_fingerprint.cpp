#include "domain/key_fingerprint.h"

#include <QRegularExpression>

namespace server::KeyFingerprint {

bool isValid(const QString& fingerprint)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{1,2})-(\\d{1,2})-(\\d{1,2})_(\\d{1,2})-(\\d{1,2})$"));
    const auto match = pattern.match(fingerprint);
    if (!match.hasMatch())
        return false;
    int previous = 0;
    for (int i = 1; i <= 5; ++i) {
        const int n = match.captured(i).toInt();
        if (n <= previous || n > 50)
            return false;
        previous = n;
    }
    const int s1 = match.captured(6).toInt(), s2 = match.captured(7).toInt();
    return s1 >= 1 && s1 < s2 && s2 <= 12;
}

} // namespace server::KeyFingerprint
