#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The rules of the account page's personal data, checked before anything is
// saved. Problems come back as texts in the current interface language.
namespace ProfileRules {

// The dial codes of the account page's menu, in order, with the key of the
// country's name (second catalogue) and its flag.
struct DialCode {
    QString code;
    QString flag;
    QString countryKey;
};
const QList<DialCode>& dialCodes();
// "🇵🇹 Portugal (+351)" in the current language; the code alone for one not in the list.
QString dialCodeLabel(const QString& code);

inline constexpr int kNameLimit = 100;
inline constexpr int kMinPhoneDigits = 6;
inline constexpr int kMaxPhoneDigits = 15;

// The first problem of the personal data, if any (names, then phone, then code).
std::optional<QString> profileProblem(const QString& firstName, const QString& lastName, const QString& phone,
                                      const QString& countryCode);
// An address with one "@", something before it and a dotted domain after it, no blanks.
bool isEmailAddress(const QString& text);

} // namespace ProfileRules
