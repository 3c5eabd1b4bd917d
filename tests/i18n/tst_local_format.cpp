#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/generated_key.h"
#include "models/key_history.h"
#include "models/prize_breakdown.h"

#include <QTest>

class TestLocalFormat : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { AppTranslations::setLanguage(QStringLiteral("pt")); }

    void formatsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("weekday"); // Tuesday
        QTest::addColumn<QString>("price");
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("pt") << "pt"
                            << "13/02/2004"
                            << "Terça-feira"
                            << "2,50" + nbsp + "€";
        QTest::newRow("en") << "en"
                            << "13/02/2004"
                            << "Tuesday"
                            << "€2.50";
        QTest::newRow("fr") << "fr"
                            << "13/02/2004"
                            << "mardi"
                            << "2,50" + nbsp + "€";
        QTest::newRow("de") << "de"
                            << "13.02.2004"
                            << "Dienstag"
                            << "2,50" + nbsp + "€";
        QTest::newRow("it") << "it"
                            << "13/02/2004"
                            << "martedì"
                            << "2,50" + nbsp + "€";
        QTest::newRow("es") << "es"
                            << "13/02/2004"
                            << "martes"
                            << "2,50" + nbsp + "€";
    }
    void formatsFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, weekday);
        QFETCH(QString, price);
        QCOMPARE(LocalFormat::date(QDate(2004, 2, 13), language), date);
        QCOMPARE(LocalFormat::weekday(2, language), weekday);
        QCOMPARE(LocalFormat::price(2.5, language), price);
    }

    // Counts and amounts are grouped by one set of conventions per language, so an
    // amount and a winner count on one card never disagree (Portugal's for Portuguese).
    void largeFiguresAreGroupedAlike_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("fourDigits"); // whole in Portugal and Spain
        const QString nbsp(QChar(0x00A0));
        const QString thin(QChar(0x202F));
        const QString euro = nbsp + "€";
        QTest::newRow("pt") << "pt"
                            << "1" + nbsp + "103" + nbsp + "731"
                            << "157" + nbsp + "317,30" + euro << "1378,50" + euro;
        QTest::newRow("en") << "en"
                            << "1,103,731"
                            << "€157,317.30"
                            << "€1,378.50";
        QTest::newRow("fr") << "fr"
                            << "1" + thin + "103" + thin + "731"
                            << "157" + thin + "317,30" + euro << "1" + thin + "378,50" + euro;
        QTest::newRow("de") << "de"
                            << "1.103.731"
                            << "157.317,30" + euro << "1.378,50" + euro;
        QTest::newRow("it") << "it"
                            << "1.103.731"
                            << "157.317,30" + euro << "1.378,50" + euro;
        QTest::newRow("es") << "es"
                            << "1.103.731"
                            << "157.317,30" + euro << "1378,50" + euro;
    }
    void largeFiguresAreGroupedAlike()
    {
        QFETCH(QString, language);
        QFETCH(QString, count);
        QFETCH(QString, price);
        QFETCH(QString, fourDigits);
        QCOMPARE(LocalFormat::count(1103731, language), count);
        QCOMPARE(LocalFormat::price(1378.5, language), fourDigits);
        QCOMPARE(LocalFormat::price(157317.30, language), price);
        QCOMPARE(PrizeMoney::text(15731730, language), price);
        AppTranslations::setLanguage(language);
        QCOMPARE(LocalFormat::count(1103731), count);
        QCOMPARE(KeyHistoryTexts::money(15731730), price);
    }

    // The history's title of a key names its draw's weekday in the interface language.
    void historyTitleNamesTheWeekdayInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("draw");
        QTest::newRow("pt") << "pt"
                            << "Terça-feira 05/01";
        QTest::newRow("en") << "en"
                            << "Tuesday 05/01";
        QTest::newRow("de") << "de"
                            << "Dienstag 05.01.";
        QTest::newRow("fr") << "fr"
                            << "mardi 05/01";
    }
    void historyTitleNamesTheWeekdayInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, draw);
        AppTranslations::setLanguage(language);
        GeneratedKey::Fields fields;
        fields.numbers = {1, 2, 3, 4, 5};
        fields.stars = {1, 2};
        fields.targetDrawDate = DateTime::fromLocal(2027, 1, 5, 20);
        const GeneratedKey key(fields);
        QCOMPARE(KeyHistoryTexts::title(key), AppTexts::get("history_draw_title", {{"draw", draw}}));
    }
};

QTEST_GUILESS_MAIN(TestLocalFormat)
#include "tst_local_format.moc"
