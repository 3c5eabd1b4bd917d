#include "models/m1lhao_rules.h"

#include <QRegularExpression>

namespace M1lhaoRules {

const QStringList& countries()
{
    static const QStringList list{QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("FR"),
                                  QStringLiteral("UK")};
    return list;
}

bool hasGame(const std::optional<QString>& code)
{
    static const QStringList countries{QStringLiteral("PT"), QStringLiteral("ES"), QStringLiteral("GB"),
                                       QStringLiteral("FR")};
    return code && countries.contains(*code);
}

CountryChoice chooseCountry(const std::optional<QString>& chosen, const std::optional<QString>& detected,
                            const QString& language)
{
    // The match is exact, so a stored choice outside the list, such as "pt" in small letters, is
    // passed over and the next source decides.
    if (chosen && countries().contains(*chosen)) {
        return {*chosen, CountrySource::Chosen};
    }
    // A detected country outside these four falls through: "DE" with the language "fr" gives FR,
    // marked as Language.
    if (detected) {
        if (*detected == u"GB") {
            return {QStringLiteral("UK"), CountrySource::Detected};
        }
        if (*detected == u"PT" || *detected == u"ES" || *detected == u"FR") {
            return {*detected, CountrySource::Detected};
        }
    }
    if (language == u"es") {
        return {QStringLiteral("ES"), CountrySource::Language};
    }
    if (language == u"fr") {
        return {QStringLiteral("FR"), CountrySource::Language};
    }
    if (language == u"en") {
        return {QStringLiteral("UK"), CountrySource::Language};
    }
    return {QStringLiteral("PT"), CountrySource::Language};
}

QString normalizeCode(const QString& text)
{
    QString code = text;
    code.remove(QLatin1Char(' '));
    code = code.toUpper();
    // Measured after the spaces are gone: "a 12" stays together as "A12", while "ab 12" has four
    // characters left and becomes "AB 12".
    if (code.size() <= 3) {
        return code;
    }
    static const QRegularExpression lettersThenDigits(QStringLiteral("^([A-Z]+)(\\d+)$"));
    const QRegularExpressionMatch match = lettersThenDigits.match(code);
    if (match.hasMatch()) {
        return match.captured(1) + QLatin1Char(' ') + match.captured(2);
    }
    // Mixed codes such as "12AB" or "A1B2" keep their order and get no space.
    return code;
}

bool isWellFormed(const QString& text)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 ]{1,40}$"));
    return allowed.match(text).hasMatch();
}

} // namespace M1lhaoRules
