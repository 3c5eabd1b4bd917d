/*
 * Checks what a user enters in a profile and builds the labels for dial codes. The profile check
 * goes through the names, the phone number and the dial code in that order, and stops at the first
 * problem with a translated message; no value means that all of them passed. The dial code list
 * serves the labels only, so the check also accepts codes that are not in it.
 */
#include "models/profile_rules.h"

#include "i18n/app_texts.h"

#include <QRegularExpression>

namespace ProfileRules {

// The entries hold text keys instead of texts, so the country name is looked up each time a label
// is built.
const QList<DialCode>& dialCodes()
{
    static const QList<DialCode> codes{
        {QStringLiteral("+351"), QStringLiteral("🇵🇹"), QStringLiteral("profile_country_pt")},
        {QStringLiteral("+34"), QStringLiteral("🇪🇸"), QStringLiteral("profile_country_es")},
        {QStringLiteral("+33"), QStringLiteral("🇫🇷"), QStringLiteral("profile_country_fr")},
        {QStringLiteral("+353"), QStringLiteral("🇮🇪"), QStringLiteral("profile_country_ie")},
        {QStringLiteral("+44"), QStringLiteral("🇬🇧"), QStringLiteral("profile_country_gb")},
        {QStringLiteral("+32"), QStringLiteral("🇧🇪"), QStringLiteral("profile_country_be")},
        {QStringLiteral("+352"), QStringLiteral("🇱🇺"), QStringLiteral("profile_country_lu")},
        {QStringLiteral("+43"), QStringLiteral("🇦🇹"), QStringLiteral("profile_country_at")},
        {QStringLiteral("+41"), QStringLiteral("🇨🇭"), QStringLiteral("profile_country_ch")},
    };
    return codes;
}

QString dialCodeLabel(const QString& code)
{
    for (const DialCode& entry : dialCodes()) {
        if (entry.code == code) {
            return entry.flag + QLatin1Char(' ') + AppTexts::get(entry.countryKey) + QStringLiteral(" (") + code +
                   QLatin1Char(')');
        }
    }
    // A code outside the list is shown as it is: "+49" stays "+49".
    return code;
}

namespace {

bool hasControlCharacters(const QString& text)
{
    for (const QChar c : text) {
        // The format category covers invisible characters such as the zero-width space, which
        // would make two different names look the same.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<QString> profileProblem(const QString& firstName, const QString& lastName, const QString& phone,
                                      const QString& countryCode)
{
    // Limits apply to the trimmed names, and an empty name passes.
    for (const QString& name : {firstName.trimmed(), lastName.trimmed()}) {
        if (name.size() > kNameLimit) {
            return AppTexts::get("profile_name_too_long", {{"limit", QString::number(kNameLimit)}});
        }
        if (hasControlCharacters(name)) {
            return AppTexts::get("profile_name_invalid");
        }
    }
    const QString number = phone.trimmed();
    // The phone number is optional: empty or only spaces is accepted.
    if (!number.isEmpty()) {
        static const QRegularExpression allowed(QStringLiteral("^[0-9 ().-]+$"));
        // Only digits count towards the limits, not separators: "(21) 123-4567" has 9. isDigit()
        // also knows digits of other scripts, but the pattern refuses those.
        const qsizetype digits = std::count_if(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); });
        if (!allowed.match(number).hasMatch() || digits < kMinPhoneDigits || digits > kMaxPhoneDigits) {
            return AppTexts::get("profile_phone_invalid");
        }
    }
    // A plus and one to four digits, the first not 0: "+351" fits, "351" and "+0351" do not. The
    // code is checked even when no phone number is given, and it is not trimmed first.
    static const QRegularExpression dialCode(QStringLiteral("^\\+[1-9][0-9]{0,3}$"));
    if (!dialCode.match(countryCode).hasMatch()) {
        return AppTexts::get("profile_code_invalid");
    }
    return std::nullopt;
}

bool isEmailAddress(const QString& text)
{
    // Exactly one @ and no spaces, with at least two parts split by single dots after it: "x.y"
    // fits there, "x" and "x..y" do not.
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    // The length is tested first, so the pattern does not run on overlong text.
    return text.size() <= 320 && address.match(text).hasMatch();
}

} // namespace ProfileRules
