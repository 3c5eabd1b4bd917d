#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The add-on game's rules on the client: which country's results to show and
// how a typed code is sent.
namespace M1lhaoRules {

// The countries the service holds results for, as it names them.
const QStringList& countries();

// Whether people in a country (an ISO code as the geolocation gives it) can play the game.
bool hasGame(const std::optional<QString>& code);

// How the country was chosen, for the page to say so.
enum class CountrySource { Detected, Language, Chosen };

struct CountryChoice {
    QString code; // "PT", "ES", "FR" or "UK"
    CountrySource source = CountrySource::Language;
};

// A country chosen by hand wins; else the detected country when it has the
// game ("GB" sent as "UK"); else the interface language's country ("pt" PT,
// "es" ES, "fr" FR, "en" UK); else PT.
CountryChoice chooseCountry(const std::optional<QString>& chosen, const std::optional<QString>& detected,
                            const QString& language);

// Spaces removed and capitals; longer than 3 characters and letters followed
// by digits only: the letters, one space, the digits ("abc12345" → "ABC 12345").
QString normalizeCode(const QString& text);

// What the service accepts as a code: letters, digits and spaces, at most 40 characters.
bool isWellFormed(const QString& text);

} // namespace M1lhaoRules
