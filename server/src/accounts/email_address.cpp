#include "accounts/email_address.h"

#include <QRegularExpression>

namespace server::EmailAddress {

std::optional<QString> normalize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s<>,;\"]+@[^@\\s<>,;\"]+\\.[^@\\s<>,;\"]+$"));
    const QString address = text.trimmed().toLower();
    if (address.size() > 254 || !pattern.match(address).hasMatch())
        return std::nullopt;
    return address;
}

} // namespace server::EmailAddress
