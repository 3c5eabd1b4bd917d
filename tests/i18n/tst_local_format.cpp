#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/generated_key.h"
#include "models/key_history.h"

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
