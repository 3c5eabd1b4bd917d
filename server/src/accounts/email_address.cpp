#include "accounts/email_address.h"

#include <QRegularExpression>

#include <algorithm>

namespace server::EmailAddress {

std::optional<QString> normalize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s<>,;\"]+@[^@\\s<>,;\"]+\\.[^@\\s<>,;\"]+$"));
    const QString address = text.trimmed().toLower();
    // Control characters (NUL, line breaks, escapes) have no place in an address
    // and would travel on into e-mail headers, file names and logs.
    const bool control = std::any_of(address.begin(), address.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    if (control || address.size() > 254 || !pattern.match(address).hasMatch())
        return std::nullopt;
    return address;
}

} // namespace server::EmailAddress
