#pragma once

#include <QString>

#include <optional>

namespace server {

// E-mail addresses are compared in lower case, without surrounding blanks.
namespace EmailAddress {

// The comparison form of a plausible address (something@domain.tld, at most
// 254 characters, no control characters), or nullopt.
std::optional<QString> normalize(const QString& text);

} // namespace EmailAddress

} // namespace server
