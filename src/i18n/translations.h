#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The interface texts in six languages, looked up by key.
//
// The catalogue is compiled from the Linguist files into resources; lookups go
// to the current language, then to English, then yield the key itself. Nothing
// is installed on the application: pages ask get() when they are built.
class AppTranslations {
public:
    struct Language {
        QString code;
        QString name;
    };

    // "pt", "en", "fr", "de", "it", "es", in catalogue order.
    static const QStringList& supportedCodes();
    static bool isSupported(const QString& code);

    static QString get(const QString& key);

    static QString currentLanguage();
    // Ignores codes that are not one of the six.
    static void setLanguage(const QString& code);
    // Whether the preference reached the disk (the language is set either way).
    static bool setAndSaveLanguage(const QString& code);
    // The saved language (Settings::kPreferredLanguage) if it is one of the six, else the system's language.
    static void initializeLanguage();
    // The system locale's language if supported, else English.
    static void initializeFromSystem();
    // Same rule for a given locale name ("pt_PT", "iw_IL"...): the canonical
    // language code, lower-cased.
    static QString languageCodeOf(const QString& localeName);

    static QList<Language> availableLanguages();

    // The system locale's name ("pt_PT"); a test may stand in another one.
    static QString systemLocaleName();
    static void setSystemLocaleNameForTests(const QString& name);

private:
    static bool _saveLanguage(const QString& code);
    static std::optional<QString> _loadSavedLanguage();
};
