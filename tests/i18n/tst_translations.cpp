#include "i18n/translations.h"
#include "platform/preferences_store.h"
#include "services/settings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before every data row too. The file is removed before the store is reset,
    // so a value saved by one row cannot decide the next.
    void init()
    {
        QVERIFY(_dir.isValid());
        QFile::remove(prefsPath());
        PreferencesStore::resetForTests(prefsPath());
        AppTranslations::setLanguage(QStringLiteral("pt"));
    }

    void lookupFallsBackToEnglishThenToTheKey_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pt own text") << "pt"
                                     << "nav_home"
                                     << "Início";
        QTest::newRow("de own text") << "de"
                                     << "nav_home"
                                     << "Startseite";
        // The active language is fr but the expected text is English: a key without a French text
        // is answered from en. With no text there either, get() returns the key itself, as the
        // last two rows show.
        QTest::newRow("fr falls back to en")
            << "fr"
            << "block_window_reason"
            << "The AI waits for the official draw result to learn from the latest data and provide more accurate "
               "predictions. Generation will resume automatically after the draw.";
        QTest::newRow("pt falls back to en") << "pt"
                                             << "no_comparison_data"
                                             << "Comparison data not available";
        QTest::newRow("unknown key") << "es"
                                     << "common_refresh"
                                     << "common_refresh";
        QTest::newRow("unknown key in en") << "en"
                                           << "edit"
                                           << "edit";
    }
    void lookupFallsBackToEnglishThenToTheKey()
    {
        QFETCH(QString, language);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        AppTranslations::setLanguage(language);
        QCOMPARE(AppTranslations::currentLanguage(), language);
        QCOMPARE(AppTranslations::get(key), expected);
    }

    void setLanguageIgnoresUnknownCodes()
    {
        AppTranslations::setLanguage(QStringLiteral("it"));
        AppTranslations::setLanguage(QStringLiteral("xx"));
        AppTranslations::setLanguage(QStringLiteral("EN"));
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("it"));
        QVERIFY(!PreferencesStore::instance().contains(QLatin1String(Settings::kPreferredLanguage.name)));
    }

    void setAndSaveStoresTheCodeEvenWhenUnknown()
    {
        AppTranslations::setAndSaveLanguage(QStringLiteral("es"));
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("es"));
        // A second store opened on the same path shows that the value reached the file, not just
        // the shared instance.
        QCOMPARE(PreferencesStore(prefsPath()).getString(QStringLiteral("preferred_language")), QStringLiteral("es"));
        AppTranslations::setAndSaveLanguage(QStringLiteral("ja"));
        QCOMPARE(AppTranslations::currentLanguage(), QStringLiteral("es"));
        // The refused ja leaves es active yet replaces it in the file, so initializeLanguage() has
        // to cope with such a value.
        QCOMPARE(PreferencesStore(prefsPath()).getString(QStringLiteral("preferred_language")), QStringLiteral("ja"));
    }

    // Order of choice: the saved code if it is offered, else the language of the system locale,
    // else en. With ja saved and ja_JP as the system, neither is offered, so en results.
    void initializeLanguage_data()
    {
        QTest::addColumn<QString>("saved"); // empty: nothing saved
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        QTest::newRow("saved wins") << "fr"
                                    << "de_DE"
                                    << "fr";
        QTest::newRow("nothing saved, system pt") << ""
                                                  << "pt_PT"
                                                  << "pt";
        QTest::newRow("unknown saved, system de") << "ja"
                                                  << "de_DE"
                                                  << "de";
        QTest::newRow("unknown saved, system ja") << "ja"
                                                  << "ja_JP"
                                                  << "en";
        QTest::newRow("brazilian portuguese") << ""
                                              << "pt_BR"
                                              << "pt";
    }
    void initializeLanguage()
    {
        QFETCH(QString, saved);
        QFETCH(QString, system);
        QFETCH(QString, expected);
        if (!saved.isEmpty()) {
            PreferencesStore::instance().setString(QStringLiteral("preferred_language"), saved);
        }
        // Must come before initializeLanguage(), which reads the locale; otherwise the machine's
        // own locale or that of the previous row would decide.
        AppTranslations::setSystemLocaleNameForTests(system);
        AppTranslations::initializeLanguage();
        QCOMPARE(AppTranslations::currentLanguage(), expected);
    }

    void canonicalLanguageCodes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("pt_PT") << "pt_PT"
                               << "pt";
        // iw and in are the old ISO 639 codes for Hebrew and Indonesian. The mapping does not ask
        // whether the app offers the language: he and id are not in availableLanguages().
        QTest::newRow("iw is hebrew") << "iw_IL"
                                      << "he";
        QTest::newRow("in is indonesian") << "in_ID"
                                          << "id";
        QTest::newRow("de") << "de"
                            << "de";
        QTest::newRow("C") << "C"
                           << "c";
    }
    void canonicalLanguageCodes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QCOMPARE(AppTranslations::languageCodeOf(locale), code);
    }

    void availableLanguagesInOrder()
    {
        QStringList codes;
        QStringList names;
        for (const auto& language : AppTranslations::availableLanguages()) {
            codes << language.code;
            names << language.name;
        }
        QCOMPARE(codes, QStringList({"pt", "en", "fr", "de", "it", "es"}));
        QCOMPARE(names, QStringList({"Português", "English", "Français", "Deutsch", "Italiano", "Español"}));
    }

private:
    QString prefsPath() const { return _dir.filePath(QStringLiteral("preferences.json")); }
    QTemporaryDir _dir;
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
