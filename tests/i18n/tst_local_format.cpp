#include "controls/exclusivity_badge.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/engine_choice.h"
#include "models/engine_view.h"
#include "models/generated_key.h"
#include "models/key_history.h"
#include "models/prize_breakdown.h"
#include "models/statistics_view.h"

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
        QTest::addColumn<QString>("jackpot");    // whole euros
        const QString nbsp(QChar(0x00A0));
        const QString thin(QChar(0x202F));
        const QString euro = nbsp + "€";
        QTest::newRow("pt") << "pt"
                            << "1" + nbsp + "103" + nbsp + "731"
                            << "157" + nbsp + "317,30" + euro << "1378,50" + euro
                            << "49" + nbsp + "336" + nbsp + "597" + euro;
        QTest::newRow("en") << "en"
                            << "1,103,731"
                            << "€157,317.30"
                            << "€1,378.50"
                            << "€49,336,597";
        QTest::newRow("fr") << "fr"
                            << "1" + thin + "103" + thin + "731"
                            << "157" + thin + "317,30" + euro << "1" + thin + "378,50" + euro
                            << "49" + thin + "336" + thin + "597" + euro;
        QTest::newRow("de") << "de"
                            << "1.103.731"
                            << "157.317,30" + euro << "1.378,50" + euro << "49.336.597" + euro;
        QTest::newRow("it") << "it"
                            << "1.103.731"
                            << "157.317,30" + euro << "1.378,50" + euro << "49.336.597" + euro;
        QTest::newRow("es") << "es"
                            << "1.103.731"
                            << "157.317,30" + euro << "1378,50" + euro << "49.336.597" + euro;
    }
    void largeFiguresAreGroupedAlike()
    {
        QFETCH(QString, language);
        QFETCH(QString, count);
        QFETCH(QString, price);
        QFETCH(QString, fourDigits);
        QFETCH(QString, jackpot);
        QCOMPARE(LocalFormat::count(1103731, language), count);
        QCOMPARE(LocalFormat::euros(49336597, language), jackpot);
        QCOMPARE(LocalFormat::price(1378.5, language), fourDigits);
        QCOMPARE(LocalFormat::price(157317.30, language), price);
        QCOMPARE(PrizeMoney::text(15731730, language), price);
        AppTranslations::setLanguage(language);
        QCOMPARE(LocalFormat::count(1103731), count);
        QCOMPARE(KeyHistoryTexts::money(15731730), price);
    }

    // Decimals and percentages take the language's separator and its way of writing the sign,
    // in the figures of the statistics, the transparency page, the AI Lab and the battle.
    void decimalsAndPercentagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pValue");    // 0.586
        QTest::addColumn<QString>("share");     // 12.5 %
        QTest::addColumn<QString>("trend");     // a fraction of -0.034, signed
        QTest::addColumn<QString>("hitRate");   // a fraction of 0.1224
        QTest::addColumn<QString>("exclusive"); // 85 % of the bar
        const QString nbsp(QChar(0x00A0));
        const QString thin(QChar(0x202F));
        QTest::newRow("pt") << "pt"
                            << "0,586"
                            << "12,5" + nbsp + "%"
                            << "-3,4" + nbsp + "%"
                            << "12,2" + nbsp + "%"
                            << "85" + nbsp + "%";
        QTest::newRow("en") << "en"
                            << "0.586"
                            << "12.5%"
                            << "-3.4%"
                            << "12.2%"
                            << "85%";
        QTest::newRow("fr") << "fr"
                            << "0,586"
                            << "12,5" + thin + "%"
                            << "-3,4" + thin + "%"
                            << "12,2" + thin + "%"
                            << "85" + thin + "%";
        QTest::newRow("de") << "de"
                            << "0,586"
                            << "12,5" + nbsp + "%"
                            << "-3,4" + nbsp + "%"
                            << "12,2" + nbsp + "%"
                            << "85" + nbsp + "%";
        QTest::newRow("it") << "it"
                            << "0,586"
                            << "12,5%"
                            << "-3,4%"
                            << "12,2%"
                            << "85%";
        QTest::newRow("es") << "es"
                            << "0,586"
                            << "12,5" + nbsp + "%"
                            << "-3,4" + nbsp + "%"
                            << "12,2" + nbsp + "%"
                            << "85" + nbsp + "%";
    }
    void decimalsAndPercentagesFollowTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, pValue);
        QFETCH(QString, share);
        QFETCH(QString, trend);
        QFETCH(QString, hitRate);
        QFETCH(QString, exclusive);
        QCOMPARE(LocalFormat::decimal(0.586, 3, language), pValue);
        QCOMPARE(LocalFormat::percent(12.5, 1, language), share);
        AppTranslations::setLanguage(language);
        QCOMPARE(EngineView::percent(-0.034, true), trend);
        QCOMPARE(EngineView::percent(0.1224), hitRate);
        QCOMPARE(EngineChoice::rateText(0.1224), hitRate);
        QCOMPARE(ExclusivityBar::percentText(0.85), exclusive);
        QCOMPARE(StatsView::figure(358.5), LocalFormat::decimal(358.5, 1, language));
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
