#include "controls/accessibility.h"
#include "controls/metric_bar.h"
#include "controls/mini_ball.h"
#include "controls/p_value_chart.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "platform/preferences_store.h"
#include "screens/ai_lab_screen.h"
#include "screens/m1lhao_screen.h"
#include "screens/stats_screen.h"
#include "screens/transparency_screen.h"
#include "services/settings.h"
#include "support/fake_backend.h"
#include "support/isolated_profile.h"
#include "support/test_environment.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(DateTime)

namespace {

// Two engines as the service describes them; `totals` are their scored predictions.
QByteArray enginesJson(qint64 first, qint64 second, double aiVsRng)
{
    // Arguments fill the placeholders by number, not by position, so aiVsRng lands in %3 although
    // that comes first in the text. Only nn4 carries a backtest period, which makes it the sole
    // source of the dates expected in the banner.
    return QStringLiteral(
               R"([{"id":"nn4","name":"IA Exclusive","type":"gap-weighted sampler","framework":"C++","features":[],
"is_pro":true,"hit_rate":0.1243,"ai_vs_rng":%3,"consistency":0.88,"trend":-0.034,"has_real_data":true,
"total_predictions":%1,"chance_hit_rate":0.123,"grade":"D","beats_chance":false,
"backtest":{"from":"2005-01-28","to":"2026-08-21"}},
{"id":"nn1","name":"Local","type":"frequency-weighted sampler","framework":"C++","features":[],"is_pro":true,
"hit_rate":0.1224,"ai_vs_rng":-0.0047,"consistency":0.87,"trend":0.01,"has_real_data":false,
"total_predictions":%2,"chance_hit_rate":0.123,"grade":"F","beats_chance":false}])")
        .arg(first)
        .arg(second)
        .arg(aiVsRng)
        .toUtf8();
}

// The two tests are built to differ: number_frequency says exactly "FAIR", while runs_test says
// "random" with a p-value of 0.2, well above alpha. "bogus" is a number where an object is
// expected, so it must be skipped without upsetting the others.
QByteArray randomnessJson(const QString& conclusion, int draws, const QString& from)
{
    return QStringLiteral(R"({"overall_conclusion":"%1","total_draws":%2,"from":"%3","to":"2026-08-21","alpha":0.01,
"tests":{"number_frequency":{"conclusion":"FAIR","p_value":0.45},"runs_test":{"conclusion":"random","p_value":0.2},
"bogus":7}})")
        .arg(conclusion)
        .arg(draws)
        .arg(from)
        .toUtf8();
}

// The three engines go from complete to sparse. nn1 has every figure, zz7 has an unfamiliar id and
// nothing but a diversity index, and baseline has only a grade. The fallbacks for missing fields
// are checked on zz7.
constexpr const char* kComparison = R"({"any_beats_chance":false,
"conclusion":"Nenhum motor acerta mais do que o acaso: em 1924 previsões por motor.",
"period":{"from":"2005-01-28","to":"2026-08-21"},
"engines":[{"engine_id":"nn1","grade":"F","diversity_index":0.999,"hit_rate":0.1224,"chance_hit_rate":0.123,
"p_value":0.586,"total_predictions":1924},{"engine_id":"zz7","diversity_index":0.876},{"engine_id":"baseline",
"grade":"F"}]})";

// The first draw date fills both "from" and "first_draw", since one argument replaces every
// occurrence of %2.
QByteArray statisticsJson(int draws, const QString& firstDraw)
{
    return QStringLiteral(R"({"period":{"from":"%2","first_draw":"%2","to":"2026-08-21","total_draws":%1},
"numbers":{"frequencies":[],"most_drawn":[{"number":23,"count":212,"expected_count":197.4}],"least_drawn":[]},
"stars":{"frequencies":[],"most_drawn":[],"least_drawn":[]},"sums":{"min":15,"avg":127.5,"max":230}})")
        .arg(draws)
        .arg(firstDraw)
        .toUtf8();
}

// A page shown against a scripted backend in a fresh profile.
template <typename Page> struct Shown {
    explicit Shown(FakeBackend& backend)
        : profile(backend.url())
    {
        AppTranslations::setLanguage(QStringLiteral("pt"));
        page = std::make_unique<Page>();
        page->resize(1100, 800);
        page->show();
        if (!QTest::qWaitFor([this] { return !page->isLoading(); }, 5000)) {
            qFatal("page still loading");
        }
    }
    ~Shown()
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when no such child exists, which the tests use to prove that something is not
    // shown. The extra "template" is needed because the type of the page depends on the template
    // parameter.
    template <typename T> T* find(const QString& name) const { return page->template findChild<T*>(name); }
    // A missing label gives a marker with its name, so a failed comparison says which label was
    // absent instead of crashing on a null pointer.
    QString text(const QString& name) const
    {
        const auto* label = find<QLabel>(name);
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }

    // Declared before the page on purpose: members are destroyed in reverse order, so the profile
    // outlives the page.
    IsolatedProfile profile;
    std::unique_ptr<Page> page;
};

} // namespace

class TestAnalysisPages final : public QObject {
    Q_OBJECT

private slots:
    // ---- AI Lab ----

    void aiLabFiguresFollowTheService_data()
    {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::addColumn<double>("aiVsRng");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<QString>("vsRandom");
        QTest::newRow("small history") << qint64(12) << qint64(1990) << -0.026 << "2.002"
                                       << "1.990"
                                       << "-2,6\u00A0%";
        QTest::newRow("full history") << qint64(1924) << qint64(1924) << 0.0104 << "3.848"
                                      << "1.924"
                                      << "+1,0\u00A0%";
    }
    void aiLabFiguresFollowTheService()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QFETCH(double, aiVsRng);
        QFETCH(QString, total);
        QFETCH(QString, drawn);
        QFETCH(QString, vsRandom);
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(200, enginesJson(first, second, aiVsRng)));
        Shown<AILabScreen> shown(backend);
        QCOMPARE(shown.text("aiLabEngineCount"), AppTexts::get("ailab_engine_count", {{"count", "2"}}));
        const QString banner = shown.text("aiLabRealDataText");
        QVERIFY2(banner.contains(total) && banner.contains("28/01/2005") && banner.contains("21/08/2026"),
                 qPrintable(banner));
        QVERIFY(shown.text("aiLabDrawsAnalyzed").startsWith(drawn + ' '));
        QVERIFY(shown.text("aiLabVerdict").contains("12,4\u00A0%"));
        // The rates beside the engines say what they measure and over which draws.
        QCOMPARE(
            shown.text("aiLabHitRateMeaning"),
            AppTexts::get("ailab_hit_rate_meaning",
                          {{"count", EngineView::formatNumber(first)}, {"from", "28/01/2005"}, {"to", "21/08/2026"}}));

        shown.page->toggleEngine("nn4");
        const QList<MetricBar*> bars = shown.page->findChildren<MetricBar*>();
        QCOMPARE(bars.size(), 3);
        QCOMPARE(bars[1]->valueText(), vsRandom);
        QCOMPARE(shown.text("engineTrend"), "-3,4\u00A0%");
    }

    // With a 503 there is nothing to show, so the page must use a placeholder and a message and
    // leave out the banner, verdict and ranking altogether, not show zeros.
    void aiLabWithoutEnginesShowsNoFigures()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(503, R"({"detail":"busy"})"));
        Shown<AILabScreen> shown(backend);
        QVERIFY(shown.text("aiLabDrawsAnalyzed").startsWith("... "));
        QCOMPARE(shown.text("aiLabEngineCount"), AppTexts::get("ailab_engines_unavailable"));
        QVERIFY(!shown.find<QWidget>("aiLabRealDataBanner"));
        QVERIFY(!shown.find<QWidget>("aiLabVerdict"));
        QVERIFY(shown.page->findChildren<QWidget*>("rankingCard").isEmpty());
    }

    void preferredEngineIsStoredAndShownAgain()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(200, enginesJson(1, 2, 0)));
        Shown<AILabScreen> shown(backend);
        QCOMPARE(shown.page->preferredEngine(), "auto");
        QVERIFY(shown.find<QPushButton>("engineChoice_auto")->isChecked());
        shown.find<QPushButton>("engineChoice_nn3")->click();
        QCOMPARE(PreferencesStore::instance().getString(QLatin1String(Settings::kPreferredEngine.name)),
                 std::optional<QString>("nn3"));
        QVERIFY(!shown.find<QPushButton>("engineChoice_auto")->isChecked());

        AILabScreen again;
        QCOMPARE(again.preferredEngine(), "nn3");
        QVERIFY(QTest::qWaitFor([&again] { return !again.isLoading(); }, 5000));
        QVERIFY(again.findChild<QPushButton*>("engineChoice_nn3")->isChecked());
    }

    void battleShowsEachEnginesMatches()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/engines", FakeBackend::json(200, enginesJson(1, 2, 0)));
        // The second draw has no draw_number and is the one picked below, so the date alone must
        // be enough to select it and to build the request path.
        backend.on("GET", "/public/draws/ai/battle/draws",
                   FakeBackend::json(200, R"([{"date":"2026-08-21","draw_number":"1974"},{"date":"2026-08-18"}])"));
        // nn4 shares no number with the draw and one star, the 2, hence "0+1". nn1 leaves out its
        // match counts and the winner flag, which must read as "0+0" and not hide the entry.
        backend.on("GET", "/public/draws/ai/battle/2026-08-18",
                   FakeBackend::json(200, R"({"draw_date":"2026-08-18","actual_numbers":[1,2,3,4,5],
"actual_stars":[1,2],"results":[{"engine_id":"nn4","is_winner":true,"predicted_numbers":[10,11,12,13,14],
"predicted_stars":[2,9],"num_matches":0,"star_matches":1},{"engine_id":"nn1","predicted_numbers":[20,21,22,23,24],
"predicted_stars":[5,6]}]})"));
        Shown<AILabScreen> shown(backend);
        shown.page->showTab(2);
        shown.find<QPushButton>("aiLabLoadDraws")->click();
        QVERIFY(QTest::qWaitFor([&] { return shown.find<QWidget>("aiLabDrawBox"); }, 5000));
        shown.page->selectBattleDraw("2026-08-18");
        shown.find<QPushButton>("aiLabRunBattle")->click();
        QVERIFY(QTest::qWaitFor([&] { return shown.page->battleResult().has_value(); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return shown.find<QWidget>("battleEntry_nn4"); }, 2000));
        const auto badge = [&](const char* engine) {
            return shown.find<QWidget>(QStringLiteral("battleEntry_") + engine)
                ->findChild<QLabel*>("battleBadge")
                ->text();
        };
        QCOMPARE(badge("nn4"), "0+1");
        QCOMPARE(badge("nn1"), "0+0");
        // Stars are written with two digits, as the numbers beside them.
        QStringList labels;
        for (const MiniBall* ball : shown.find<QWidget>("battleEntry_nn1")->findChildren<MiniBall*>()) {
            labels << ball->text();
        }
        QCOMPARE(labels, (QStringList{"05", "06"}));
        QVERIFY(shown.text("battleEntryTitle").startsWith("🏆 "));
    }

    // ---- transparency ----

    void verdictIsFairOnlyForFair_data()
    {
        QTest::addColumn<QString>("conclusion");
        QTest::addColumn<bool>("fair");
        QTest::newRow("FAIR") << "FAIR" << true;
        // "UNFAIR" contains "FAIR", so a page that searched for the word instead of comparing the
        // whole value would fail this row.
        QTest::newRow("UNFAIR") << "UNFAIR" << false;
    }
    void verdictIsFairOnlyForFair()
    {
        QFETCH(QString, conclusion);
        QFETCH(bool, fair);
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/randomness-test",
                   FakeBackend::json(200, randomnessJson(conclusion, 1974, "2004-02-13")));
        Shown<TransparencyScreen> shown(backend);
        // The flag and the text are checked separately, so the styling cannot contradict the
        // wording.
        QCOMPARE(shown.find<QWidget>("randomnessResult")->property("fair").toBool(), fair);
        QCOMPARE(shown.text("randomnessVerdict"),
                 AppTranslations::get(fair ? "lottery_is_fair" : "lottery_needs_review"));
    }

    void randomnessFiguresFollowTheService_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("fromShown");
        QTest::newRow("shipped history") << 1974 << "2004-02-13"
                                         << "1.974"
                                         << "13/02/2004";
        QTest::newRow("shorter history") << 321 << "2022-01-04"
                                         << "321"
                                         << "04/01/2022";
    }
    void randomnessFiguresFollowTheService()
    {
        QFETCH(int, draws);
        QFETCH(QString, from);
        QFETCH(QString, count);
        QFETCH(QString, fromShown);
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/randomness-test",
                   FakeBackend::json(200, randomnessJson("FAIR", draws, from)));
        Shown<TransparencyScreen> shown(backend);
        const QString line = shown.text("randomnessDrawCount");
        QVERIFY2(line.startsWith(count + ' ') && line.contains(fromShown), qPrintable(line));
        QVERIFY(!line.contains("2000"));
        const QString explanation =
            shown.find<QWidget>("randomnessTab")->findChildren<QLabel*>("explanationText")[0]->text();
        QVERIFY2(explanation.contains(count) && !explanation.contains("2000"), qPrintable(explanation));

        // The tests: exact verdicts pass, the entry that is not a test is left out, p with three decimals.
        QVERIFY(shown.find<QWidget>("testCard_number_frequency")->property("passed").toBool());
        QVERIFY(!shown.find<QWidget>("testCard_runs_test")->property("passed").toBool());
        QVERIFY(!shown.find<QWidget>("testCard_bogus"));
        QCOMPARE(shown.find<QWidget>("testCard_number_frequency")->findChild<QLabel*>("testPValue")->text(), "p=0,450");
        auto* chart = shown.find<PValueChart>("pValueChart");
        QCOMPARE(chart->rows().size(), 2);
        QCOMPARE(chart->rows().at(0).alpha, 0.01);
    }

    void failedTestsOfferARetry()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/randomness-test", FakeBackend::json(500, R"({"detail":"x"})"));
        Shown<TransparencyScreen> shown(backend);
        QVERIFY(shown.find<QWidget>("randomnessError"));
        // The same method and path are registered again while the page is open, so the retry meets
        // a working service. The error must then give way to the result, not stay beside it.
        backend.on("GET", "/public/draws/ai/randomness-test",
                   FakeBackend::json(200, randomnessJson("FAIR", 10, "2026-01-02")));
        shown.find<QPushButton>("randomnessRetry")->click();
        QVERIFY(QTest::qWaitFor([&] { return shown.find<QWidget>("randomnessResult"); }, 5000));
        QVERIFY(!shown.find<QWidget>("randomnessError"));
    }

    void comparisonShowsTheServicesConclusion()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/scientific-comparison", FakeBackend::json(200, kComparison));
        Shown<TransparencyScreen> shown(backend);
        QVERIFY(shown.text("comparisonConclusionText").startsWith("Nenhum motor acerta mais do que o acaso"));
        const QString help = shown.text("comparisonHelp");
        QVERIFY(!help.contains("log", Qt::CaseInsensitive));
        QVERIFY(help.contains("Diversidade"));
        auto* known = shown.find<QWidget>("comparisonCard_nn1");
        QCOMPARE(known->findChild<QLabel*>("comparisonName")->text(), EngineView::engineName("nn1"));
        QVERIFY(known->findChild<QLabel*>("comparisonFigures")->text().contains("12,2\u00A0%"));
        auto* unknown = shown.find<QWidget>("comparisonCard_zz7");
        QCOMPARE(unknown->findChild<QLabel*>("comparisonName")->text(), "zz7");
        QCOMPARE(unknown->findChild<QLabel*>("comparisonGrade")->text(), "F");
        QCOMPARE(unknown->findChild<QLabel*>("comparisonFigures")->text(), "Diversidade: 88%");
    }

    // An empty list is a successful reply, so the page must say that there is nothing to compare
    // instead of leaving a blank area.
    void emptyComparisonSaysSo()
    {
        FakeBackend backend;
        backend.on("GET", "/public/draws/ai/scientific-comparison",
                   FakeBackend::json(200, R"({"engines":[],"conclusion":""})"));
        Shown<TransparencyScreen> shown(backend);
        QVERIFY(shown.find<QWidget>("comparisonEmpty"));
    }

    // ---- statistics ----

    void statisticsFollowTheService_data()
    {
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("whole history") << 1974 << "2004-02-13"
                                       << "13/02/2004";
        QTest::newRow("other counts") << 87 << "2025-11-04"
                                      << "04/11/2025";
    }
    void statisticsFollowTheService()
    {
        QFETCH(int, draws);
        QFETCH(QString, first);
        QFETCH(QString, firstShown);
        FakeBackend backend;
        backend.on("GET", "/public/draws/statistics", FakeBackend::json(200, statisticsJson(draws, first)));
        Shown<StatsScreen> shown(backend);
        // The count is expected here without a thousands separator, "1974", unlike the "1.974" on
        // the transparency page.
        QVERIFY(shown.text("statsDrawsAnalyzed").startsWith(QString::number(draws) + ' '));
        // Neither row contains the year 2016, so it can appear only if the period is fixed in the
        // page instead of taken from the reply.
        const QString period = shown.text("statsPeriodLine");
        QVERIFY2(period.startsWith(firstShown) && !period.contains("2016"), qPrintable(period));
    }

    // All six odd/even splits are listed, the rarest too: their shares add up to the whole.
    void oddEvenListsEverySplit()
    {
        FakeBackend backend;
        QByteArray json = statisticsJson(1974, QStringLiteral("2004-02-13"));
        json.chop(1);
        json += R"(,"odd_even":{"numbers":[{"combo":"3odd2even","percentage":32.1,"count":634},
{"combo":"2odd3even","percentage":31.9,"count":630},{"combo":"4odd1even","percentage":15.2,"count":300},
{"combo":"1odd4even","percentage":14.6,"count":288},{"combo":"5odd0even","percentage":4.0,"count":79},
{"combo":"0odd5even","percentage":2.2,"count":43}],"stars":[]}})";
        backend.on("GET", "/public/draws/statistics", FakeBackend::json(200, json));
        Shown<StatsScreen> shown(backend);
        auto* card = shown.find<QWidget>("statsOddEvenCard");
        QVERIFY(card);
        QStringList shares;
        for (const QLabel* share : card->findChildren<QLabel*>("statsOddEvenShare")) {
            shares << share->text();
        }
        QCOMPARE(shares,
                 (QStringList{"32,1\u00A0%", "31,9\u00A0%", "15,2\u00A0%", "14,6\u00A0%", "4,0\u00A0%", "2,2\u00A0%"}));
        QCOMPARE(card->findChildren<QLabel*>("statsOddEvenLabel").last()->text(),
                 AppTexts::get("statistics_odd_even_split", {{"odd", "0"}, {"even", "5"}}));
    }

    // ---- M1lhão ----

    // The latest M1lhão result is not presented as current once the calendar has drawn since.
    void m1lhaoLatestSaysWhenResultsAreBehind_data()
    {
        QTest::addColumn<DateTime>("now");
        QTest::addColumn<QString>("notice");
        QTest::newRow("current") << *DateTime::fromLocal(2024, 11, 24, 12) << QString();
        QTest::newRow("two draws missing") << *DateTime::fromLocal(2024, 11, 30, 10)
                                           << "Resultados não atualizados desde 22/11/2024: faltam 2 sorteios.";
    }
    void m1lhaoLatestSaysWhenResultsAreBehind()
    {
        QFETCH(DateTime, now);
        QFETCH(QString, notice);
        TestEnvironment::pinClock(now);
        FakeBackend backend;
        backend.on("GET", "/public/m1lhao/latest",
                   FakeBackend::json(200, R"({"draw_date":"2024-11-22","draw_number":"047/2024","code":"JTF 09481"})"));
        backend.on("GET", "/public/m1lhao/resultados", FakeBackend::json(200, "[]"));
        {
            Shown<M1lhaoScreen> shown(backend);
            QCOMPARE(shown.page->country().code, QStringLiteral("PT"));
            QVERIFY(shown.find<QWidget>("m1lhaoLatestCard"));
            const auto* line = shown.find<QLabel>("resultsStaleNotice");
            QCOMPARE(line ? line->text() : QString(), notice);
        }
        TestEnvironment::releaseClock();
    }

    void failedSearchSaysWhy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reasonKey");
        QTest::newRow("service error") << 500 << "ABC 12345"
                                       << "millionaire_search_service_error";
        QTest::newRow("rejected") << 422 << "ABC 12345"
                                  << "millionaire_search_rejected";
    }
    void failedSearchSaysWhy()
    {
        QFETCH(int, status);
        QFETCH(QString, typed);
        QFETCH(QString, reasonKey);
        FakeBackend backend;
        backend.on("GET", "/public/m1lhao/latest", FakeBackend::json(200, R"({"code":null})"));
        backend.on("GET", "/public/m1lhao/resultados", FakeBackend::json(200, "[]"));
        backend.on("GET", "/public/m1lhao/search", FakeBackend::json(status, R"({"detail":"Código inválido"})"));
        Shown<M1lhaoScreen> shown(backend);
        QStringList alerts; // what a screen reader is told at once
        Accessibility::setObserverForTests([&alerts](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Alert && event->accessibleInterface()) {
                alerts << event->accessibleInterface()->text(QAccessible::Name);
            }
        });
        shown.find<QLineEdit>("m1lhaoSearchField")->setText(typed);
        shown.find<QPushButton>("m1lhaoSearchButton")->click();
        QVERIFY(QTest::qWaitFor([&] { return shown.find<QWidget>("m1lhaoSearchFailure"); }, 5000));
        Accessibility::setObserverForTests({});
        const QString reason = shown.text("m1lhaoSearchFailureReason");
        const QString expected = AppTexts::get(reasonKey, {{"status", QString::number(status)}, {"code", typed}});
        QCOMPARE(reason, expected);
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.first().contains(reason), qPrintable(alerts.first()));
    }
};

// The pages are widgets, so this needs the full application object and a usable display platform,
// unlike tests that run without a user interface.
QTEST_MAIN(TestAnalysisPages)
#include "tst_analysis_pages.moc"
