#pragma once

#include <QString>
#include <QStringList>

namespace server {

// Codes of the national add-on games (M1lhão in Portugal, Millionaire Maker
// in the United Kingdom, ...), one set per country.
namespace AddonCode {

// The countries the service keeps codes for, as the client names them.
const QStringList& countries();
bool isKnownCountry(const QString& country);

// Comparison form: white space removed, capitals. "abc 12345" and "ABC12345"
// name the same code.
QString comparisonKey(const QString& code);

// A plausible code: 3..20 letters, digits and single spaces.
bool isWellFormed(const QString& code);

} // namespace AddonCode

} // namespace server
