/*
 * Lists the supported countries and checks and normalises add-on codes.
 */
#include "domain/addon_code.h"

#include <QRegularExpression>

namespace server::AddonCode {

const QStringList& countries()
{
    static const QStringList list = {QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("FR"),
                                     QStringLiteral("UK")};
    return list;
}

bool isKnownCountry(const QString& country)
{
    // The match is exact and case-sensitive: "PT" is known, "pt" is not.
    return countries().contains(country);
}

QString comparisonKey(const QString& code)
{
    QString key;
    key.reserve(code.size());
    for (const QChar c : code)
        if (!c.isSpace())
            key += c.toUpper();
    return key;
}

bool isWellFormed(const QString& code)
{
    // Spaces count towards the length, so "A B" just reaches 3. A double space fails because a
    // letter or digit must follow each space.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]+( [A-Za-z0-9]+)*$"));
    return code.size() >= 3 && code.size() <= 20 && pattern.match(code).hasMatch();
}

} // namespace server::AddonCode
