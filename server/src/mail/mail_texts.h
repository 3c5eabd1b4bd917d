#pragma once

#include <QString>

#include <array>

namespace server::MailTexts {

// One text per language, in the order pt, en, fr, de, it, es.
using Texts = std::array<const char*, 6>;

// The text in the language ("fr", "fr-CH" or an Accept-Language value);
// the Portuguese one for a language the service does not write.
QString pick(const Texts& texts, const QString& language);

} // namespace server::MailTexts
