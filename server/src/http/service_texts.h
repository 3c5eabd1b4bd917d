#pragma once

#include <QString>

namespace server {

// The service's own messages (refusals and confirmations the application
// shows) in the language the client asks for with Accept-Language. The
// messages are written in Portuguese where they arise; this catalogue holds
// their English, French, German, Italian and Spanish forms. Placeholders
// (%1, %2) carry their values over unchanged.
namespace ServiceTexts {

// The first of pt, en, fr, de, it, es in the header's order of preference
// (q values honoured, regions ignored: "en-GB" is "en"); "pt" when none.
QString languageOf(const QString& acceptLanguage);

// The message in that language; the Portuguese text itself when the
// language is "pt" or the message is not in the catalogue.
QString translate(const QString& portuguese, const QString& language);

} // namespace ServiceTexts

} // namespace server
