#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "models/m1lhao_rules.h"
#include "models/randomness_report.h"
#include "models/statistics_view.h"
#include "support/test_environment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The rules behind the analysis pages' figures, tested without a window.
using TestEnvironment::local;
using TestEnvironment::utc;

Q_DECLARE_METATYPE(DateTime)

class TestAnalysisRules final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        AppTranslations::setLanguage(QStringLiteral("pt"));
        TestEnvironment::setTimeZone("Europe/Lisbon");
    }

    // The fraction is multiplied by 100 and kept to one decimal: -0.0264 gives -2.6%. A plus
    // appears on a value above zero when signedValue is set; zero carries no sign at all.
    void percentKeepsTheSign_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<bool>("signedValue");
        QTest::addColumn<QString>("shown");
        QTest::newRow("below chance") << -0.0264 << true << "-2.6%";
        QTest::newRow("above chance") << 0.0104 << true << "+1.0%";
        QTest::newRow("exactly chance") << 0.0 << true << "0.0%";
        QTest::newRow("a rate") << 0.1224 << false << "12.2%";
        QTest::newRow("trend on a card") << -0.034 << true << "-3.4%";
    }
    void percentKeepsTheSign()
    {
        QFETCH(double, fraction);
        QFETCH(bool, signedValue);
        QFETCH(QString, shown);
        QCOMPARE(EngineView::percent(fraction, signedValue), shown);
    }

    // Dots separate groups of three counted from the right: 1234567 becomes 1.234.567. At 999 a
    // dot would have nothing in front of it, so none may appear.
    void formatNumberGroupsThousands_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("small") << qint64(12) << "12";
        QTest::newRow("thousands") << qint64(2002) << "2.002";
        QTest::newRow("millions") << qint64(1234567) << "1.234.567";
        QTest::newRow("exactly three digits") << qint64(999) << "999";
    }
    void formatNumberGroupsThousands()
    {
        QFETCH(qint64, value);
        QFETCH(QString, shown);
        QCOMPARE(EngineView::formatNumber(value), shown);
    }

    void hitRateTiersAtTheirBounds_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("tier");
        QTest::newRow("0.75") << 0.75 << int(EngineView::HitRateTier::High);
        QTest::newRow("0.60") << 0.6 << int(EngineView::HitRateTier::Middle);
        QTest::newRow("0.59") << 0.59 << int(EngineView::HitRateTier::Low);
    }
    void hitRateTiersAtTheirBounds()
    {
        QFETCH(double, rate);
        QFETCH(int, tier);
        QCOMPARE(int(EngineView::hitRateTier(rate)), tier);
    }

    // a and c share 0.12 and must come out in the order they went in, after d with 0.2 and b with
    // 0.125. The sort therefore has to be stable; another kind could swap them.
    void rankingOrdersByHitRateAndMarksPositions()
    {
        QList<EngineData> engines(4);
        const QList<std::pair<QString, double>> rates{{"a", 0.12}, {"b", 0.125}, {"c", 0.12}, {"d", 0.2}};
        for (int i = 0; i < 4; ++i) {
            engines[i].id = rates[i].first;
            engines[i].hitRate = rates[i].second;
        }
        QStringList order;
        for (const EngineData& engine : EngineView::ranked(engines)) {
            order.append(engine.id);
        }
        QCOMPARE(order, (QStringList{"d", "b", "a", "c"})); // equal rates keep the order received
        // Positions count from 1; the first three get a medal and the fourth its number. The outer
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        QCOMPARE((QStringList{EngineView::rankingMarker(1), EngineView::rankingMarker(2), EngineView::rankingMarker(3),
                              EngineView::rankingMarker(4)}),
                 (QStringList{"🥇", "🥈", "🥉", "#4"}));
    }

    // The verdict must equal FAIR in full: UNFAIR contains the word, and a mere search for it
    // would pass a failed report.
    void fairOnlyForExactlyFair_data()
    {
        QTest::addColumn<QString>("conclusion");
        QTest::addColumn<bool>("fair");
        QTest::newRow("FAIR") << "FAIR" << true;
        QTest::newRow("UNFAIR") << "UNFAIR" << false;
        QTest::newRow("lower case") << "fair" << false;
        QTest::newRow("missing") << QString() << false;
    }
    void fairOnlyForExactlyFair()
    {
        QFETCH(QString, conclusion);
        QFETCH(bool, fair);
        QJsonObject json{{"total_draws", 10}};
        // A null string leaves the field out, so the last row tests a report without any verdict
        // rather than one with an empty verdict.
        if (!conclusion.isNull()) {
            json.insert("overall_conclusion", conclusion);
        }
        RecordSkips skips;
        QCOMPARE(RandomnessReport::fromJson(json, skips).isFair(), fair);
    }

    void testTextSaysPassOnlyForExactVerdicts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("conclusion");
        QTest::addColumn<QString>("textKey");
        QTest::newRow("numbers fair") << "number_frequency"
                                      << "FAIR"
                                      << "transp_number_frequency_ok";
        QTest::newRow("stars fair") << "star_frequency"
                                    << "FAIR"
                                    << "transp_star_frequency_ok";
        QTest::newRow("runs random") << "runs_test"
                                     << "RANDOM"
                                     << "transparency_test_sequences_ok";
        QTest::newRow("lower case does not pass") << "runs_test"
                                                  << "random"
                                                  << "transparency_test_review";
        QTest::newRow("not random") << "autocorrelation"
                                    << "NOT_INDEPENDENT"
                                    << "transparency_test_review";
        QTest::newRow("unknown test passed") << "gap_test"
                                             << "INDEPENDENT"
                                             << "transparency_test_passed";
    }
    void testTextSaysPassOnlyForExactVerdicts()
    {
        QFETCH(QString, key);
        QFETCH(QString, conclusion);
        QFETCH(QString, textKey);
        RandomnessReport::Test test;
        test.key = key;
        test.conclusion = conclusion;
        const QString expected = AppTexts::get(textKey);
        QVERIFY(!expected.isEmpty() && expected != textKey);
        QCOMPARE(EngineView::testText(test), expected);
    }

    // The pure-chance baseline is not counted as an engine: "4 engines and a pure-chance baseline".
    void engineCountLeavesTheBaselineOut_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("expected");
        QTest::newRow("with the baseline")
            << QStringList{"nn1", "nn4", "nn3", "ens1", "baseline"} << "4 motores e uma referência ao acaso puro";
        QTest::newRow("engines only") << QStringList{"nn1", "nn4"} << "2 motores";
    }
    void engineCountLeavesTheBaselineOut()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, expected);
        QList<EngineData> engines;
        for (const QString& id : ids) {
            EngineData engine;
            engine.id = id;
            engines.append(engine);
        }
        QCOMPARE(EngineView::engineCountText(engines, "ailab_engine_count", "ailab_engine_count_baseline"), expected);
    }

    // Fields left unset take no part in the line, and the others appear in a fixed order:
    // diversity is assigned first but printed last. Rates keep one decimal, p keeps three and
    // diversity none, so 0.1243 shows as 12.4%, 0.3171 as 0.317 and 0.876 as 88%. With nothing set
    // the result is empty, without stray separators.
    void comparisonFiguresShowOnlyWhatWasSent()
    {
        EngineComparison engine;
        engine.diversityIndex = 0.876;
        QCOMPARE(EngineView::comparisonFigures(engine), QStringLiteral("Diversidade: 88%"));
        engine.hitRate = 0.1243;
        engine.chanceHitRate = 0.123;
        engine.pValue = 0.3171;
        QCOMPARE(EngineView::comparisonFigures(engine),
                 QStringLiteral("Acertos 12.4% · ao acaso 12.3% · p = 0.317 · Diversidade: 88%"));
        QCOMPARE(EngineView::comparisonFigures(EngineComparison{}), QString());
    }

    // An empty grade is shown as F, and a letter without a tier of its own, such as E, falls into
    // tier F.
    void gradeDefaultsToF()
    {
        QCOMPARE(EngineView::shownGrade(QString()), QStringLiteral("F"));
        QCOMPARE(int(EngineView::gradeTier(QStringLiteral("F"))), int(EngineView::GradeTier::F));
        QCOMPARE(int(EngineView::gradeTier(QStringLiteral("E"))), int(EngineView::GradeTier::F));
        QCOMPARE(int(EngineView::gradeTier(QStringLiteral("B"))), int(EngineView::GradeTier::B));
    }

    // For a known id such as nn4 the app's own name replaces the one supplied. An unknown id keeps
    // the supplied name, or shows the id when there is none, and its description stays empty.
    void enginesAreNamedAsWhatTheyAre()
    {
        QCOMPARE(EngineView::engineName(QStringLiteral("nn4"), QStringLiteral("IA Exclusive")),
                 QStringLiteral("Atraso"));
        QCOMPARE(EngineView::engineName(QStringLiteral("xq9"), QStringLiteral("Outro")), QStringLiteral("Outro"));
        QCOMPARE(EngineView::engineName(QStringLiteral("xq9")), QStringLiteral("xq9"));
        QCOMPARE(EngineView::engineDescription(QStringLiteral("xq9")), QString());
        for (const char* id : {"nn1", "nn3", "nn4", "ens1", "baseline"}) {
            QVERIFY2(!EngineView::engineDescription(QString::fromLatin1(id))
                          .contains(QStringLiteral("neura"), Qt::CaseInsensitive),
                     id);
        }
    }

    // Each block becomes a point labelled with the year of its end date, and each engine a line in
    // the order given. The second engine has just the 2006 block, so its 2007 value is an empty
    // optional, which keeps the line as long as the list of points.
    void blockLinesFollowTheBlocksAgainstChance()
    {
        EngineData a;
        a.id = QStringLiteral("nn1");
        for (const auto& [to, rate, chance] :
             {std::tuple{QDate(2006, 1, 3), 0.1, 0.12}, std::tuple{QDate(2007, 2, 6), 0.14, 0.125}}) {
            HitRateBlock block;
            block.to = to;
            block.hitRate = rate;
            block.chanceHitRate = chance;
            a.blocks.append(block);
        }
        EngineData b;
        b.id = QStringLiteral("nn4");
        b.blocks = {a.blocks.constFirst()};
        const LineChartData data = EngineView::blockLines({a, b});
        QCOMPARE(data.points, (QList<QString>{"2006", "2007"}));
        QCOMPARE(data.lines.size(), 2);
        QCOMPARE(data.lines[0].values, (QList<std::optional<double>>{0.1, 0.14}));
        QCOMPARE(data.lines[1].values, (QList<std::optional<double>>{0.1, std::nullopt}));
        // Checked first because the next line reads through it, and a failed QVERIFY leaves the
        // slot before that happens.
        QVERIFY(data.reference);
        QCOMPARE(data.reference->values, (QList<std::optional<double>>{0.12, 0.125}));
    }

    // A test's own alpha beats the report's: 0.004 is held against 0.01, while 0.2 falls back to
    // the report's 0.05. The third test has no p-value and gets no row, instead of one that shows
    // zero.
    void pValueRowsUseEachTestsAlpha()
    {
        RandomnessReport report;
        report.alpha = 0.05;
        RandomnessReport::Test own;
        own.key = QStringLiteral("runs_test");
        own.pValue = 0.004;
        own.alpha = 0.01;
        RandomnessReport::Test inherited;
        inherited.key = QStringLiteral("autocorrelation");
        inherited.pValue = 0.2;
        RandomnessReport::Test none;
        none.key = QStringLiteral("number_frequency");
        report.tests = {own, inherited, none};
        const auto rows = EngineView::pValueRows(report, [](const QString& key) { return key; });
        QCOMPARE(rows, (QList<PValueRow>{{"runs_test", 0.004, 0.01}, {"autocorrelation", 0.2, 0.05}}));
        QVERIFY(rows[0].isBelowAlpha());
        QVERIFY(!rows[1].isBelowAlpha());
    }

    // The chosen country wins, then the detected one if it has the game, then one derived from the
    // language. GB is renamed UK but still counts as Detected. DE is skipped, so fr gives FR; with
    // nothing detected, de gives PT, and the source is still Language.
    void countryRule_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("detected");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("source");
        const int detected = int(M1lhaoRules::CountrySource::Detected);
        const int language = int(M1lhaoRules::CountrySource::Language);
        const int chosen = int(M1lhaoRules::CountrySource::Chosen);
        QTest::newRow("detected wins over language") << ""
                                                     << "ES"
                                                     << "pt"
                                                     << "ES" << detected;
        QTest::newRow("GB is sent as UK") << ""
                                          << "GB"
                                          << "pt"
                                          << "UK" << detected;
        QTest::newRow("detected without the game") << ""
                                                   << "DE"
                                                   << "fr"
                                                   << "FR" << language;
        QTest::newRow("none detected, English") << ""
                                                << ""
                                                << "en"
                                                << "UK" << language;
        QTest::newRow("none detected, German") << ""
                                               << ""
                                               << "de"
                                               << "PT" << language;
        QTest::newRow("chosen wins") << "FR"
                                     << "ES"
                                     << "pt"
                                     << "FR" << chosen;
    }
    void countryRule()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, detected);
        QFETCH(QString, language);
        QFETCH(QString, country);
        QFETCH(int, source);
        const auto optional = [](const QString& value) {
            return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        };
        const M1lhaoRules::CountryChoice choice =
            M1lhaoRules::chooseCountry(optional(chosen), optional(detected), language);
        QCOMPARE(choice.code, country);
        QCOMPARE(int(choice.source), source);
    }

    // Spaces are dropped, letters are raised and one space is put after three leading letters, so
    // abc12345 becomes ABC 12345. Input that does not begin with three letters, such as a1 or
    // 12abc, is cleaned but neither split nor rejected.
    void codesAreNormalised_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("joined") << "abc12345"
                                << "ABC 12345";
        QTest::newRow("spaced") << " ab c 123 "
                                << "ABC 123";
        QTest::newRow("too short") << "a1"
                                   << "A1";
        QTest::newRow("digits first") << "12abc"
                                      << "12ABC";
    }
    void codesAreNormalised()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(M1lhaoRules::normalizeCode(typed), sent);
    }

    // Months are calendar months counted back from today's date, from the start of that day.
    void periodStartDates_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<DateTime>("start");
        QTest::newRow("six months from 3 January")
            << int(StatsView::Period::SixMonths) << local(2027, 1, 3, 9, 30) << local(2026, 7, 3);
        QTest::newRow("six months from 31 August: end of February")
            << int(StatsView::Period::SixMonths) << local(2026, 8, 31, 22) << local(2026, 2, 28);
        QTest::newRow("a year over 29 February")
            << int(StatsView::Period::Year) << local(2024, 3, 1, 8) << local(2023, 3, 1);
        QTest::newRow("thirty days stay 30 days of seconds")
            << int(StatsView::Period::ThirtyDays) << utc(2027, 1, 3, 9, 30) << utc(2026, 12, 4, 9, 30);
        QTest::newRow("all from the first draw")
            << int(StatsView::Period::All) << local(2027, 1, 3, 9, 30) << local(2004, 2, 13);
    }
    void periodStartDates()
    {
        QFETCH(int, period);
        QFETCH(DateTime, now);
        QFETCH(DateTime, start);
        QCOMPARE(StatsView::startDate(static_cast<StatsView::Period>(period), now).microsSinceEpoch(),
                 start.microsSinceEpoch());
    }

    // A period without an end ends today by the process clock: a pinned 2010 draws from nine stars.
    void starPoolOfAnOpenPeriodFollowsTheClock_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<int>("stars");
        QTest::newRow("before the 2011 change") << local(2010, 6, 1, 12) << 9;
        QTest::newRow("before the 2016 change") << local(2015, 6, 1, 12) << 11;
        QTest::newRow("now") << local(2027, 1, 3, 9, 30) << 12;
    }
    void starPoolOfAnOpenPeriodFollowsTheClock()
    {
        QFETCH(DateTime, now);
        QFETCH(int, stars);
        TestEnvironment::pinClock(now);
        QCOMPARE(StatsView::starPool(DrawStatistics{}).size, stars);
        TestEnvironment::releaseClock();
    }

    // A period with dates uses them, even though the date passed in is in 2016. An empty period
    // has no date to give, so the passed one is shown.
    void allPeriodStartsAtTheFirstDraw()
    {
        DrawStatistics::Period period;
        period.from = QDate(2004, 2, 13);
        period.firstDraw = QDate(2004, 2, 13);
        QCOMPARE(StatsView::shownFrom(period, QDate(2016, 9, 1)), QDate(2004, 2, 13));
        DrawStatistics::Period empty;
        QCOMPARE(StatsView::shownFrom(empty, QDate(2025, 3, 1)), QDate(2025, 3, 1));
    }

    void oddEvenCounts_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("odd");
        QTest::addColumn<int>("even");
        QTest::newRow("3 odd") << "3odd2even" << 3 << 2;
        QTest::newRow("none odd") << "0odd5even" << 0 << 5;
        // -1 stands for no result, as a real count cannot be negative.
        QTest::newRow("not a combo") << "odd" << -1 << -1;
    }
    void oddEvenCounts()
    {
        QFETCH(QString, combo);
        QFETCH(int, odd);
        QFETCH(int, even);
        const auto counts = StatsView::oddEvenCounts(combo);
        QCOMPARE(counts ? counts->first : -1, odd);
        QCOMPARE(counts ? counts->second : -1, even);
    }

    // Bars come from the listed frequencies, not from maxStar: two entries give two bars although
    // maxStar is 9. The count becomes the bar's value and the expected count is kept beside it.
    void starErasShowCountBesideExpected()
    {
        DrawStatistics::StarEraCounts era;
        era.maxStar = 9;
        era.frequencies = {{1, 178, 175.5}, {2, 170, 175.5}};
        const QList<ChartBar> bars = StatsView::starEraBars(era);
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars[0].value, 178.0);
        QCOMPARE(bars[0].expected, std::optional<double>(175.5));
    }

    // Number 7 is in draws 0 and 6, counted from zero with the oldest first, so it misses draws 1
    // to 5: a gap of 5. The gap's ends are the first and last missed draws, 7 and 35 days after
    // the start, not the draws around them. Draw 7 misses it too, but that run is just 1 long.
    void timelineFindsTheLongestGap()
    {
        QList<DrawRecord> draws;
        const QDate first(2025, 1, 3);
        for (int i = 0; i < 8; ++i) {
            DrawRecord draw;
            draw.date = first.addDays(7 * i);
            draw.numbers = (i == 0 || i == 6) ? QList<int>{7, 10, 20, 30, 40} : QList<int>{1, 2, 3, 4, 5};
            draw.stars = {1, 2};
            draws.append(draw);
        }
        const StatsView::NumberTimeline line = StatsView::timeline(draws, 7);
        QCOMPARE(line.draws, 8);
        QCOMPARE(line.appearances, (QList<int>{0, 6}));
        QCOMPARE(line.longestGap, 5);
        QCOMPARE(line.longestGapFrom, std::optional<QDate>(first.addDays(7)));
        QCOMPARE(line.longestGapTo, std::optional<QDate>(first.addDays(35)));
    }
};

QTEST_GUILESS_MAIN(TestAnalysisRules)
#include "tst_analysis_rules.moc"
