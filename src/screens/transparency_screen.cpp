#include "screens/transparency_screen.h"

#include "controls/card.h"
#include "controls/p_value_chart.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "screens/analysis_widgets.h"
#include "services/api_service.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

#include <cmath>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// Maps a grade to its colour by tier. Tier F leaves the switch and gets the danger colour, as
// would a value outside the enum. Without a default case, the compiler can warn when a new tier is
// left out.
QRgb gradeColour(const QString& grade)
{
    switch (EngineView::gradeTier(grade)) {
    case EngineView::GradeTier::A:
        return Colour::kHitGreen;
    case EngineView::GradeTier::B:
        return Colour::kLightGreen;
    case EngineView::GradeTier::C:
        return Colour::kAmber;
    case EngineView::GradeTier::D:
        return Colour::kWarning;
    case EngineView::GradeTier::F:
        break;
    }
    return Colour::kDanger;
}

QLabel* italic(QLabel* label)
{
    // Appends to the label's style sheet, because setting a new one would drop the font and colour
    // it already carries.
    label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-style: italic;"));
    return label;
}

// A row of an icon and a title beside each other.
QHBoxLayout* iconTitle(const QString& icon, QRgb colour, const QString& title, const TextStyle& style)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    // Top alignment keeps the icon beside the first line when a long title wraps; the title takes
    // the remaining width.
    row->addWidget(Icons::label(icon, colour, 22), 0, Qt::AlignTop);
    row->addWidget(text(title, style, Colour::kTextStrong), 1);
    return row;
}

// The period of the report as a text's placeholders; empty when the report names none.
bool hasPeriod(const RandomnessReport& report)
{
    // Callers read both dates without a further check once this is true, so all three parts are
    // needed. A report of 1200 draws with a start but no end gives false, and the texts then go
    // without figures.
    return report.totalDraws > 0 && report.from && report.to;
}

// These values are the positions in both the tab bar and the page stack. A new or moved tab has to
// change here, in the tabBar list and in the number of placeholder pages together.
enum Tab { kRandomness, kComparison, kTruth };

} // namespace

TransparencyScreen::TransparencyScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("transparencyScreen"));
    // The pages must exist before loading starts, since a reply replaces pages in the stack.
    _build();
    // The task is not kept: a QCoro coroutine goes on running after its Task object is gone.
    _loadData();
}

TransparencyScreen::~TransparencyScreen() = default;

// Sets only the tab bar; its currentChanged signal then moves the page stack. QTabBar ignores an
// index that is out of range.
void TransparencyScreen::showTab(int index)
{
    _tabs->setCurrentIndex(index);
}

void TransparencyScreen::_build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(Space::kL, Space::kL, Space::kL, Space::kS);
    headerColumn->setSpacing(Space::kXS);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(Space::kS);
    titleRow->addWidget(Icons::label(QStringLiteral("shield"), Colour::kPrimary, 28));
    titleRow->addWidget(pageTitle(translated("transparency_title"), QStringLiteral("transparencyTitle")), 1);
    headerColumn->addLayout(titleRow);
    headerColumn->addWidget(text(translated("transparency_subtitle"), Font::kBodySmall, Colour::kTextSecondary));
    _tabs = tabBar({{QStringLiteral("casino"), translated("randomness_test")},
                    {QStringLiteral("science"), translated("scientific_comparison")},
                    {QStringLiteral("gavel"), AppTexts::get("transparency_truth_tab")}},
                   QStringLiteral("transparencyTabs"));
    headerColumn->addWidget(_tabs, 0, Qt::AlignLeft);
    column->addWidget(header);

    _pages = new QStackedWidget;
    _pages->setObjectName(QStringLiteral("transparencyPages"));
    for (int i = 0; i < 3; ++i) {
        _pages->addWidget(new QWidget);
    }
    connect(_tabs, &QTabBar::currentChanged, _pages, &QStackedWidget::setCurrentIndex);
    column->addWidget(_pages, 1);
    _showRandomness();
    _showComparison();
    _showTruth();
}

// Puts `content` as the scrolling page of `tab`, in place of what it showed.
static void replacePage(QStackedWidget* pages, int tab, QWidget* content, const QString& objectName)
{
    QVBoxLayout* column = nullptr;
    // scrollColumn returns the scroll area and sets `column` to the layout inside it.
    QScrollArea* scroll = scrollColumn(column, objectName);
    column->addWidget(content);
    column->addStretch(1);
    // Inserting and removing pages can shift the current index, so it is noted first and put back
    // at the end. With tab 0 on view, inserting at 0 moves the old page to 1 and the current index
    // with it; the last call returns to 0.
    const int current = pages->currentIndex();
    QWidget* old = pages->widget(tab);
    pages->insertWidget(tab, scroll);
    // removeWidget only takes the page out of the stack and doesn't delete it.
    pages->removeWidget(old);
    // Deletion waits for the event loop, because the old page may hold the retry button whose
    // click led here.
    old->deleteLater();
    pages->setCurrentIndex(current);
}

// Builds the page from the stored state each time; call it after changing _testResult or
// _testLoading.
void TransparencyScreen::_showRandomness()
{
    replacePage(_pages, kRandomness, _buildRandomnessTab(), QStringLiteral("randomnessScroll"));
}

void TransparencyScreen::_showComparison()
{
    replacePage(_pages, kComparison, _buildComparisonTab(), QStringLiteral("comparisonScroll"));
}

void TransparencyScreen::_showTruth()
{
    replacePage(_pages, kTruth, _buildTruthTab(), QStringLiteral("truthScroll"));
}

QCoro::Task<> TransparencyScreen::_loadData()
{
    // Both requests run together; each fills only its own tab.
    QCoro::Task<> tests = _loadRandomnessTest();
    QCoro::Task<> comparison = _loadScientificComparison();
    // QCoro tasks start when they are called, so both requests are already under way and the waits
    // don't put them in sequence. No member is used after them, so the screen may be gone by then.
    co_await tests;
    co_await comparison;
}

QCoro::Task<> TransparencyScreen::_loadRandomnessTest()
{
    // The screen can be closed while the request runs. The guarded pointer turns null then, and
    // the coroutine ends before it touches a member.
    QPointer self(this);
    std::optional<RandomnessReport> report = co_await ApiService::instance().getRandomnessTest();
    if (!self) {
        co_return;
    }
    // An empty reply is stored too and shows as the error state. Result and flag are both set
    // before the rebuild, because the builder checks the flag first and would otherwise show the
    // busy state again.
    _testResult = std::move(report);
    _testLoading = false;
    _showRandomness();
    // The truth tab names the tested draws once they are known.
    _showTruth();
}

// Works like the randomness request, but rebuilds only the comparison tab, as no other tab reads
// this result.
QCoro::Task<> TransparencyScreen::_loadScientificComparison()
{
    QPointer self(this);
    std::optional<ScientificComparison> comparison = co_await ApiService::instance().getScientificComparison();
    if (!self) {
        co_return;
    }
    _comparison = std::move(comparison);
    _comparisonLoading = false;
    _showComparison();
}

// ---- randomness tests ----

QWidget* TransparencyScreen::_buildRandomnessTab()
{
    if (_testLoading) {
        return busyState(QStringLiteral("randomnessLoading"));
    }
    if (!_testResult || _testResult->error) {
        QPushButton* retry = nullptr;
        QWidget* state =
            messageState(QStringLiteral("error_outline"), Colour::kDanger, AppTexts::get("transp_load_error"),
                         _testResult && _testResult->error ? *_testResult->error : QString(),
                         AppTexts::get("transp_retry"), &retry, QStringLiteral("randomnessError"));
        retry->setObjectName(QStringLiteral("randomnessRetry"));
        connect(retry, &QPushButton::clicked, this, [this, retry] {
            retry->setEnabled(false);
            _loadRandomnessTest();
        });
        return state;
    }
    const RandomnessReport& report = *_testResult;
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("randomnessTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addWidget(_buildResultCard(report));
    const QString explanation =
        hasPeriod(report)
            ? AppTexts::get("transp_randomness_explanation", {{"count", EngineView::formatNumber(report.totalDraws)},
                                                              {"from", date(*report.from)},
                                                              {"to", date(*report.to)}})
            : AppTexts::get("transp_randomness_explanation_plain");
    column->addWidget(_buildExplanationCard(AppTexts::get("transparency_what_is_test"), explanation, Colour::kViolet));
    if (!report.tests.isEmpty()) {
        column->addWidget(text(translated("statistical_tests"), Font::kSubtitle, Colour::kTextStrong));
        column->addWidget(
            text(AppTexts::get("transparency_tests_explained"), Font::kBodySmall, Colour::kTextSecondary));
        for (const RandomnessReport::Test& test : report.tests) {
            column->addWidget(_buildTestCard(test));
        }
        if (QWidget* chart = _buildPValueCard(report)) {
            column->addWidget(chart);
        }
    }
    column->addWidget(_buildDisclaimerCard());
    return tab;
}

QWidget* TransparencyScreen::_buildResultCard(const RandomnessReport& report)
{
    const bool fair = report.isFair();
    const QRgb colour = fair ? Colour::kSuccess : Colour::kWarning;
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(colour);
    card->setObjectName(QStringLiteral("randomnessResult"));
    card->setProperty("fair", fair);
    card->body()->setSpacing(Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    row->addWidget(Icons::label(fair ? QStringLiteral("check_circle") : QStringLiteral("warning"), colour, 40), 0,
                   Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXS);
    lines->addWidget(text(translated(fair ? "lottery_is_fair" : "lottery_needs_review"), Font::kHeadline,
                          Colour::kTextStrong, QStringLiteral("randomnessVerdict")));
    // The count and the period are the report's; without them no figure is shown.
    if (hasPeriod(report)) {
        lines->addWidget(
            text(AppTexts::get("transp_draws_analyzed", {{"count", EngineView::formatNumber(report.totalDraws)},
                                                         {"from", date(*report.from)},
                                                         {"to", date(*report.to)}}),
                 Font::kBodyStrong, colour, QStringLiteral("randomnessDrawCount")));
    }
    lines->addWidget(
        text(fair ? AppTexts::get("transparency_fair_same_chance") : AppTexts::get("transparency_review_needed"),
             Font::kBodySmall, Colour::kText));
    row->addLayout(lines, 1);
    card->body()->addLayout(row);
    return card;
}

QWidget* TransparencyScreen::_buildTestCard(const RandomnessReport::Test& test)
{
    const bool passed = test.passed();
    const QRgb colour = passed ? Colour::kSuccess : Colour::kWarning;
    const EngineView::TestTexts keys = EngineView::testTexts(test.key);
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(colour);
    card->setObjectName(QStringLiteral("testCard_") + test.key);
    card->setProperty("passed", passed);
    card->setPadding(Space::kM, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    row->addWidget(Icons::label(passed ? QStringLiteral("check_circle") : QStringLiteral("warning"), colour, 24), 0,
                   Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXXS);
    const QString title = keys.titleKey == test.key ? test.key : AppTexts::get(keys.titleKey);
    // The icon and the tint say pass or fail to the eye; the name says it to a screen reader.
    const QString verdict = AppTexts::get(passed ? "a11y_test_passed" : "a11y_test_failed", {{"name", title}});
    QLabel* titleLabel = text(title, Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("testTitle"));
    titleLabel->setAccessibleName(verdict);
    lines->addWidget(titleLabel);
    lines->addWidget(text(EngineView::testText(test), Font::kBodySmall, Colour::kText, QStringLiteral("testText")));
    row->addLayout(lines, 1);
    if (test.pValue) {
        QLabel* badge = text(QStringLiteral("p=") + QString::number(*test.pValue, 'f', 3), Font::kLabel, colour,
                             QStringLiteral("testPValue"));
        badge->setWordWrap(false);
        badge->setStyleSheet(badge->styleSheet() + QStringLiteral(" background: %1; border-radius: 10px; padding: 4px "
                                                                  "10px;")
                                                       .arg(Theme::css(Colour::kChip)));
        row->addWidget(badge, 0, Qt::AlignTop);
    }
    card->body()->addLayout(row);
    card->setAccessibleName(verdict);
    return card;
}

QWidget* TransparencyScreen::_buildPValueCard(const RandomnessReport& report)
{
    const QList<PValueRow> rows = EngineView::pValueRows(report, [](const QString& key) {
        const EngineView::TestTexts keys = EngineView::testTexts(key);
        return keys.titleKey == key ? key : AppTexts::get(keys.titleKey);
    });
    if (rows.isEmpty()) {
        return nullptr;
    }
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("pValueCard"));
    card->body()->setSpacing(Space::kS);
    card->body()->addWidget(text(AppTexts::get("transp_pvalue_title"), Font::kSubtitle, Colour::kTextStrong));
    card->body()->addWidget(text(AppTexts::get("transp_pvalue_note"), Font::kCaption, Colour::kTextSecondary));
    auto* chart = new PValueChart;
    chart->setObjectName(QStringLiteral("pValueChart"));
    chart->setAccessibleName(AppTexts::get("transp_pvalue_title"));
    chart->setRows(rows, AppTexts::get("transp_above_alpha"), AppTexts::get("transp_below_alpha"));
    card->body()->addWidget(chart);
    return card;
}

// Shared by the randomness and comparison tabs. The tint colours both the card and its icon.
QWidget* TransparencyScreen::_buildExplanationCard(const QString& title, const QString& body, QRgb tint)
{
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(tint);
    card->body()->setSpacing(Space::kS);
    card->body()->addLayout(iconTitle(QStringLiteral("science"), tint, title, Font::kSubtitle));
    card->body()->addWidget(text(body, Font::kBodySmall, Colour::kText, QStringLiteral("explanationText")));
    return card;
}

QWidget* TransparencyScreen::_buildDisclaimerCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("transparencyDisclaimer"));
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("info_outline"), Colour::kTextSecondary, 20), 0, Qt::AlignTop);
    row->addWidget(text(AppTexts::get("transparency_disclaimer_same_chance"), Font::kBodySmall, Colour::kTextSecondary),
                   1);
    card->body()->addLayout(row);
    return card;
}

// ---- engine comparison ----

QWidget* TransparencyScreen::_buildComparisonTab()
{
    if (_comparisonLoading) {
        return busyState(QStringLiteral("comparisonLoading"));
    }
    if (!_comparison || _comparison->engines.isEmpty()) {
        return messageState(QStringLiteral("analytics"), Colour::kTextSecondary, translated("no_comparison_data"),
                            translated("comparison_data_building"), {}, nullptr, QStringLiteral("comparisonEmpty"));
    }
    const ScientificComparison& comparison = *_comparison;
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("comparisonTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    column->addWidget(_buildConclusionCard(comparison));
    const EngineComparison& first = comparison.engines.constFirst();
    const QString explanation = comparison.period.from && comparison.period.to && first.totalPredictions
                                    ? AppTexts::get("transp_comparison_explanation",
                                                    {{"count", EngineView::formatNumber(*first.totalPredictions)},
                                                     {"from", date(*comparison.period.from)},
                                                     {"to", date(*comparison.period.to)}})
                                    : AppTexts::get("transp_comparison_explanation_plain");
    column->addWidget(
        _buildExplanationCard(AppTexts::get("transparency_what_is_comparison"), explanation, Colour::kCyanDeep));
    column->addWidget(text(translated("engine_comparison"), Font::kSubtitle, Colour::kTextStrong));
    column->addWidget(text(AppTexts::get("transp_comparison_help"), Font::kBodySmall, Colour::kTextSecondary,
                           QStringLiteral("comparisonHelp")));
    for (const EngineComparison& engine : comparison.engines) {
        column->addWidget(_buildEngineCard(engine));
    }
    return tab;
}

QWidget* TransparencyScreen::_buildConclusionCard(const ScientificComparison& comparison)
{
    // An unknown answer is tinted like a no. The text below does tell the two apart, so use this
    // flag for wording only where anyBeatsChance is known to be set.
    const bool any = comparison.anyBeatsChance.value_or(false);
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(any ? Colour::kWarning : Colour::kCyanDeep);
    card->setObjectName(QStringLiteral("comparisonConclusion"));
    card->body()->setSpacing(Space::kS);
    card->body()->addLayout(iconTitle(QStringLiteral("fact_check"), any ? Colour::kWarning : Colour::kCyanDeep,
                                      AppTexts::get("transp_conclusion_title"), Font::kSubtitle));
    // The service's own words, as it wrote them.
    if (!comparison.conclusion.isEmpty()) {
        card->body()->addWidget(text(comparison.conclusion, Font::kBodyStrong, Colour::kTextStrong,
                                     QStringLiteral("comparisonConclusionText")));
    } else if (comparison.anyBeatsChance) {
        card->body()->addWidget(text(AppTexts::get(any ? "transp_some_beat_chance" : "transp_none_beats_chance"),
                                     Font::kBodyStrong, Colour::kTextStrong,
                                     QStringLiteral("comparisonConclusionText")));
    }
    return card;
}

QWidget* TransparencyScreen::_buildEngineCard(const EngineComparison& engine)
{
    // The baseline engine gets a neutral card tint and a tag, but its grade badge keeps the colour
    // of its grade.
    const bool baseline = engine.engineId == u"baseline";
    // Colour, badge and accessible name all use this prepared grade, not the raw one, so they
    // agree.
    const QString grade = EngineView::shownGrade(engine.grade);
    const QRgb colour = gradeColour(grade);
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(baseline ? Colour::kTextSecondary : colour);
    card->setObjectName(QStringLiteral("comparisonCard_") + engine.engineId);
    card->setPadding(Space::kM, Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    QLabel* badge = text(grade, Font::kHeadline, colour, QStringLiteral("comparisonGrade"));
    badge->setWordWrap(false);
    badge->setAlignment(Qt::AlignCenter);
    // A radius of 22, half of the fixed 44, makes the badge a circle; change both together.
    badge->setFixedSize(44, 44);
    badge->setStyleSheet(badge->styleSheet() +
                         QStringLiteral(" border: 2px solid %1; border-radius: 22px;").arg(Theme::css(colour)));
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXXS);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(Space::kS);
    const QString name = EngineView::engineName(engine.engineId, engine.name);
    nameRow->addWidget(text(name, Font::kBodyStrong, Colour::kTextStrong, QStringLiteral("comparisonName")));
    if (baseline) {
        QLabel* tag = text(QStringLiteral("BASELINE"), Font::kLabel, Colour::kTextSecondary);
        tag->setWordWrap(false);
        tag->setStyleSheet(
            tag->styleSheet() +
            QStringLiteral(" background: %1; border-radius: 6px; padding: 2px 6px;").arg(Theme::css(Colour::kChip)));
        nameRow->addWidget(tag);
    }
    // Keeps the name and the tag together on the left.
    nameRow->addStretch(1);
    lines->addLayout(nameRow);
    const QString description = EngineView::engineDescription(engine.engineId);
    if (!description.isEmpty()) {
        lines->addWidget(italic(text(description, Font::kCaption, Colour::kTextSoft)));
    }
    // Empty figures leave out the line here and also the last part of the accessible name.
    const QString figures = EngineView::comparisonFigures(engine);
    if (!figures.isEmpty()) {
        lines->addWidget(text(figures, Font::kCaption, Colour::kText, QStringLiteral("comparisonFigures")));
    }
    row->addLayout(lines, 1);
    card->body()->addLayout(row);
    // Joins what the card shows into one phrase for screen readers, such as "Name — B — figures",
    // or "Name — B" when there are no figures, so no dash is left hanging.
    card->setAccessibleName(name + QStringLiteral(" — ") + grade +
                            (figures.isEmpty() ? QString() : QStringLiteral(" — ") + figures));
    return card;
}

// ---- the truth ----

QWidget* TransparencyScreen::_buildTruthTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("truthTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    auto* headline = new Card(Card::Look::Tinted);
    headline->setTint(Colour::kPrimary);
    headline->body()->setSpacing(Space::kS);
    headline->body()->addWidget(Icons::label(QStringLiteral("gavel"), Colour::kGold, 40), 0, Qt::AlignHCenter);
    for (QLabel* label :
         {text(AppTexts::get("transparency_truth_title"), Font::kHeadline, Colour::kTextStrong),
          text(AppTexts::get("transparency_truth_subtitle"), Font::kBodySmall, Colour::kTextSecondary)}) {
        label->setAlignment(Qt::AlignCenter);
        headline->body()->addWidget(label);
    }
    column->addWidget(headline);
    column->addWidget(_buildTruthSection(QStringLiteral("calculate"), AppTexts::get("transparency_truth_math_title"),
                                         AppTexts::get("transparency_truth_math"), Colour::kCold));
    // The tested draws as the report counts them, once it is here; a text without figures until then.
    const bool counted = _testResult && !_testResult->error && hasPeriod(*_testResult) && _testResult->isFair();
    const QString impossible = counted ? AppTexts::get("transp_truth_impossible",
                                                       {{"count", EngineView::formatNumber(_testResult->totalDraws)},
                                                        {"from", date(*_testResult->from)}})
                                       : AppTexts::get("transp_truth_impossible_plain");
    column->addWidget(_buildTruthSection(QStringLiteral("psychology"),
                                         AppTexts::get("transparency_truth_impossible_title"), impossible,
                                         Colour::kViolet));
    column->addWidget(_buildTruthSection(QStringLiteral("warning"), AppTexts::get("transparency_truth_scam_title"),
                                         AppTexts::get("transparency_truth_scam"), Colour::kDanger));
    column->addWidget(_buildTruthSection(QStringLiteral("verified"), AppTexts::get("transparency_truth_approach_title"),
                                         AppTexts::get("transparency_truth_approach"), Colour::kSuccess));
    auto* conclusion = new Card(Card::Look::Tinted);
    conclusion->setTint(Colour::kCyanDeep);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("lightbulb"), Colour::kCyanDeep, 26), 0, Qt::AlignTop);
    row->addWidget(text(AppTexts::get("transparency_truth_conclusion"), Font::kBodyStrong, Colour::kTextStrong), 1);
    conclusion->body()->addLayout(row);
    column->addWidget(conclusion);
    return tab;
}

// Gives the truth tab's four sections one look; the colour passed in serves both the card's tint
// and the icon.
QWidget* TransparencyScreen::_buildTruthSection(const QString& icon, const QString& title, const QString& body,
                                                QRgb colour)
{
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(colour);
    card->body()->setSpacing(Space::kS);
    card->body()->addLayout(iconTitle(icon, colour, title, Font::kSubtitle));
    card->body()->addWidget(text(body, Font::kBodySmall, Colour::kText));
    return card;
}
