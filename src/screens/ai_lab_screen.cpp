#include "screens/ai_lab_screen.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/dialog_frame.h"
#include "controls/line_chart.h"
#include "controls/metric_bar.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/engine_view.h"
#include "screens/analysis_widgets.h"
#include "services/api_service.h"
#include "services/log_line.h"
#include "services/settings.h"
#include "theme/icons.h"
#include "theme/labels.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// Page numbers of _body. They must match the order in which _build() adds the pages, and
// _rebuildTabs() has to put each replacement back at kTabs.
enum BodyPage { kBusy, kTabs };

QRgb tierColour(double hitRate)
{
    // Low leaves the switch without returning and so shares the final colour with a value outside
    // the listed tiers; every path returns a colour.
    switch (EngineView::hitRateTier(hitRate)) {
    case EngineView::HitRateTier::High:
        return Colour::kHitGreen;
    case EngineView::HitRateTier::Middle:
        return Colour::kViolet;
    case EngineView::HitRateTier::Low:
        break;
    }
    return Colour::kWarning;
}

// The engine with scored predictions whose backtest period the texts name.
const EngineData* scoredEngine(const QList<EngineData>& engines)
{
    // The first match in list order wins. Both ends of the period are required because the banner
    // dereferences both without a test of its own; null sends it to the text without a period.
    for (const EngineData& engine : engines) {
        if (engine.hasRealData && engine.backtest.from && engine.backtest.to) {
            return &engine;
        }
    }
    return nullptr;
}

} // namespace

AILabScreen::AILabScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aiLabScreen"));
    _build();
    initState();
}

AILabScreen::~AILabScreen() = default;

// Needs the widgets of _build(), since _loadEngines() runs at once up to its first suspension and
// switches _body to the busy page. The preference is read without waiting, so pages built when an
// answer arrives later already tick the stored choice.
void AILabScreen::initState()
{
    _loadEngines();
    _loadPreferences();
}

QCoro::Task<> AILabScreen::_loadEngines()
{
    _loading = true;
    _body->setCurrentIndex(kBusy);
    // The screen may be destroyed during the request while the coroutine lives on, so this is
    // tested before any member is touched again.
    QPointer self(this);
    std::optional<QList<EngineData>> engines = co_await ApiService::instance().getAIEngines();
    if (!self) {
        co_return;
    }
    // Without a value the earlier list is kept, and the pages are built all the same, so the busy
    // page gives way after a failed request too.
    if (engines) {
        _engines = std::move(*engines);
    }
    _loading = false;
    _rebuildTabs();
}

void AILabScreen::_loadPreferences()
{
    _preferredEngine = Settings::read(Settings::kPreferredEngine);
}

void AILabScreen::_savePreferredEngine(const QString& id)
{
    if (!Settings::write(Settings::kPreferredEngine, id)) {
        logLine(
            QStringLiteral("[AILab] Preferred engine kept for this run only: the preferences file was not written"));
    }
    _preferredEngine = id;
    for (const auto& button : _choiceButtons) {
        if (button) {
            button->setChecked(button->property("engineId").toString() == id);
        }
    }
}

// Also works while the engines are loading: the bar keeps the index, and _rebuildTabs() reads it
// for the new pages.
void AILabScreen::showTab(int index)
{
    _tabs->setCurrentIndex(index);
}

void AILabScreen::toggleEngine(const QString& id)
{
    // At most one card is open: with "a" open, toggling "a" leaves none, and toggling "b" opens
    // "b" and closes "a".
    _expandedEngine = _expandedEngine == id ? std::nullopt : std::optional(id);
    const int tab = _tabs->currentIndex();
    // The rebuild replaces the scroll area, so its position is read first. Page 0 is the engines
    // tab, whichever tab is showing; before the first build there are no pages, and the position
    // counts as 0.
    const int scroll = [this] {
        auto* area = _tabPages ? qobject_cast<QScrollArea*>(_tabPages->widget(0)) : nullptr;
        return area ? area->verticalScrollBar()->value() : 0;
    }();
    _rebuildTabs();
    _tabs->setCurrentIndex(tab);
    if (auto* area = qobject_cast<QScrollArea*>(_tabPages->widget(0))) {
        // A scroll bar clamps values to its range, and a fresh page has not been laid out yet.
        // Sizing the content first updates the range; otherwise the restored position could be cut
        // back to the top. If closing a card made the page shorter, the position ends at the new
        // bottom.
        area->widget()->adjustSize();
        area->verticalScrollBar()->setValue(scroll);
    }
    if (auto* header = findChild<QPushButton*>(QStringLiteral("engineHeader_") + id)) {
        header->setFocus();
    }
}

void AILabScreen::_build()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(Space::kL, Space::kL, Space::kL, Space::kS);
    headerColumn->setSpacing(Space::kS);
    headerColumn->addWidget(pageTitle(QStringLiteral("🧠 Quintara AI Lab"), QStringLiteral("aiLabTitle")));
    _tabs = tabBar({{QStringLiteral("dashboard"), AppTexts::get("ailab_tab_engines")},
                    {QStringLiteral("leaderboard"), AppTexts::get("ailab_tab_ranking")},
                    {QStringLiteral("sports_martial_arts"), AppTexts::get("ailab_tab_battle")}},
                   QStringLiteral("aiLabTabs"));
    headerColumn->addWidget(_tabs, 0, Qt::AlignLeft);
    column->addWidget(header);

    _body = new QStackedWidget;
    _body->setObjectName(QStringLiteral("aiLabBody"));
    _body->addWidget(busyState(QStringLiteral("aiLabLoading")));
    // An empty widget holds the place at kTabs, so that the first _rebuildTabs() finds an old page
    // to take out, just as later runs do.
    _body->addWidget(new QWidget);
    column->addWidget(_body, 1);
}

void AILabScreen::_rebuildTabs()
{
    auto* pages = new QStackedWidget;
    pages->setObjectName(QStringLiteral("aiLabTabPages"));
    // scrollColumn() returns the scroll area and hands back the column inside it through its first
    // argument. The stretch at the end keeps a short page at the top instead of spreading it over
    // the height.
    const auto page = [](QWidget* content) {
        QVBoxLayout* column = nullptr;
        QScrollArea* scroll = scrollColumn(column, QStringLiteral("aiLabTabScroll"));
        column->addWidget(content);
        column->addStretch(1);
        return scroll;
    };
    pages->addWidget(page(_buildMotoresTab()));
    pages->addWidget(page(_buildRankingTab()));
    pages->addWidget(page(_buildBatalhaTab()));
    QWidget* old = _body->widget(kTabs);
    // Inserting at kTabs pushes the old page up to index 2, so it is taken out by pointer and not
    // by number.
    _body->insertWidget(kTabs, pages);
    _body->removeWidget(old);
    // Deletion waits for the event loop because toggleEngine() gets here from a click on a header
    // button inside the old page; deleting it at once would destroy that button while its signal
    // is still being delivered.
    old->deleteLater();
    _tabPages = pages;
    _tabs->disconnect(this);
    // The new pages are the receiver, so this connection ends when they are deleted. The signal
    // reports later changes only, which is why the present index is copied by hand on the next
    // line.
    connect(_tabs, &QTabBar::currentChanged, pages, &QStackedWidget::setCurrentIndex);
    pages->setCurrentIndex(_tabs->currentIndex());
    _body->setCurrentIndex(kTabs);
}

QWidget* AILabScreen::_buildMotoresTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("aiLabEnginesTab"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kM);
    if (QWidget* banner = _buildRealDataBanner()) {
        column->addWidget(banner);
    }
    column->addWidget(_buildHeaderCard());
    column->addWidget(_buildEngineSelectorCard());
    if (!_engines.isEmpty()) {
        column->addWidget(text(EngineView::hitRateMeaning(_engines), Font::kBodySmall, Colour::kTextSecondary,
                               QStringLiteral("aiLabHitRateMeaning")));
    }
    for (const EngineData& engine : _engines) {
        column->addWidget(_buildEngineCard(engine));
    }
    return tab;
}

// Returns null when no engine has real data, which includes an empty list after a failed load; the
// caller has to test for that before adding the banner.
QWidget* AILabScreen::_buildRealDataBanner()
{
    const bool real = std::any_of(_engines.begin(), _engines.end(), [](const EngineData& e) { return e.hasRealData; });
    if (!real) {
        return nullptr;
    }
    auto* card = new Card(Card::Look::Tinted);
    card->setTint(Colour::kSuccess);
    card->setObjectName(QStringLiteral("aiLabRealDataBanner"));
    card->body()->setSpacing(Space::kS);
    auto* title = new QHBoxLayout;
    title->setSpacing(Space::kS);
    title->addWidget(Icons::label(QStringLiteral("verified"), Colour::kSuccess, 20));
    title->addWidget(text(translated("ai_lab_real_data_title"), Font::kBodyStrong, Colour::kSuccess), 1);
    card->body()->addLayout(title);
    // The period comes from a single engine, the first with both dates, while the count is worked
    // out from the whole list. Without such an engine the wording that names no period is used.
    const EngineData* scored = scoredEngine(_engines);
    const QString count = EngineView::formatNumber(EngineView::totalPredictions(_engines));
    // The period is the backtest's own, never a fixed year.
    const QString description = scored ? AppTexts::get("ailab_real_data_desc", {{"count", count},
                                                                                {"from", date(*scored->backtest.from)},
                                                                                {"to", date(*scored->backtest.to)}})
                                       : AppTexts::get("ailab_real_data_desc_plain", {{"count", count}});
    card->body()->addWidget(text(description, Font::kBodySmall, Colour::kText, QStringLiteral("aiLabRealDataText")));
    QLabel* disclaimer = text(translated("ai_lab_real_data_disclaimer"), Font::kCaption, Colour::kTextSoft);
    disclaimer->setStyleSheet(disclaimer->styleSheet() + QStringLiteral(" font-style: italic;"));
    card->body()->addWidget(disclaimer);
    return card;
}

QWidget* AILabScreen::_buildHeaderCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("aiLabHeaderCard"));
    card->body()->setSpacing(Space::kS);
    auto* row = new QHBoxLayout;
    row->setSpacing(Space::kM);
    QLabel* brain = text(QStringLiteral("🧠"), Font::kTitleLarge, Colour::kText);
    brain->setWordWrap(false);
    row->addWidget(brain, 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXXS);
    // No engines means the service did not say, not that there are none.
    lines->addWidget(text(
        _engines.isEmpty() ? AppTexts::get("ailab_engines_unavailable")
                           : EngineView::engineCountText(_engines, "ailab_engine_count", "ailab_engine_count_baseline"),
        Font::kSubtitle, Colour::kTextStrong, QStringLiteral("aiLabEngineCount")));
    qint64 draws = 0;
    for (const EngineData& engine : _engines) {
        draws = std::max(draws, engine.totalPredictions);
    }
    const QString figure = _engines.isEmpty() ? QStringLiteral("...") : EngineView::formatNumber(draws);
    lines->addWidget(text(figure + QLatin1Char(' ') + translated("ai_lab_draws_analyzed"), Font::kBodySmall,
                          Colour::kTextSoft, QStringLiteral("aiLabDrawsAnalyzed")));
    row->addLayout(lines, 1);
    card->body()->addLayout(row);

    // What the figures below say, in a sentence: the best rate beside the chance rate.
    const QList<EngineData> ranked = EngineView::ranked(_engines);
    if (!ranked.isEmpty() && ranked.constFirst().chanceHitRate) {
        QStringList above;
        for (const EngineData& engine : _engines) {
            if (engine.beatsChance.value_or(false)) {
                above.append(EngineView::engineName(engine.id, engine.name));
            }
        }
        const EngineData& best = ranked.constFirst();
        const QString verdict =
            above.isEmpty()
                ? AppTexts::get("ailab_verdict_none", {{"name", EngineView::engineName(best.id, best.name)},
                                                       {"rate", EngineView::percent(best.hitRate)},
                                                       {"chance", EngineView::percent(*best.chanceHitRate)}})
                : AppTexts::get("ailab_verdict_some", {{"names", above.join(QStringLiteral(", "))}});
        card->body()->addWidget(text(verdict, Font::kBodySmall, Colour::kText, QStringLiteral("aiLabVerdict")));
    }
    auto* hint = new QHBoxLayout;
    hint->setSpacing(Space::kS);
    hint->addWidget(Icons::label(QStringLiteral("touch_app"), Colour::kTextSecondary, 16));
    QLabel* hintText = text(translated("ai_lab_tap_hint"), Font::kCaption, Colour::kTextSecondary);
    hintText->setStyleSheet(hintText->styleSheet() + QStringLiteral(" font-style: italic;"));
    hint->addWidget(hintText, 1);
    card->body()->addLayout(hint);
    return card;
}

QWidget* AILabScreen::_buildEngineSelectorCard()
{
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("aiLabEngineSelector"));
    card->body()->setSpacing(Space::kS);
    auto* title = new QHBoxLayout;
    title->setSpacing(Space::kS);
    title->addWidget(Icons::label(QStringLiteral("settings"), Colour::kPrimary, 20));
    title->addWidget(text(AppTexts::get("ailab_preferred"), Font::kSubtitle, Colour::kTextStrong), 1);
    card->body()->addLayout(title);
    card->body()->addWidget(text(AppTexts::get("ailab_preferred_hint"), Font::kBodySmall, Colour::kTextSecondary));

    _choiceButtons.clear();
    for (const EngineView::Choice& choice : EngineView::preferredChoices()) {
        auto* button = new QPushButton;
        button->setObjectName(QStringLiteral("engineChoice_") + choice.id);
        button->setProperty("engineId", choice.id);
        button->setCheckable(true);
        button->setChecked(choice.id == _preferredEngine);
        Accessibility::setRole(button, QAccessible::RadioButton);
        button->setCursor(Qt::PointingHandCursor);
        Theme::setKind(button, "ghost");
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 8px 10px; }"
                                             "QPushButton:checked { background: %1; }")
                                  .arg(Theme::css(Colour::kSelectionTint)));
        const QString name = EngineView::engineName(choice.id);
        const QString description = EngineView::engineDescription(
            choice.id, choice.id == EngineChoice::kAuto ? translated("ai_lab_engine_auto") : QString());
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(Space::kM, Space::kS, Space::kM, Space::kS);
        row->setSpacing(Space::kM);
        QLabel* icon = text(choice.icon, Font::kHeadline, Colour::kText);
        // Emoji differ in width: a fixed column keeps the names aligned.
        icon->setFixedWidth(30);
        icon->setAlignment(Qt::AlignCenter);
        icon->setWordWrap(false);
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(icon);
        auto* lines = new QVBoxLayout;
        lines->setSpacing(0);
        QLabel* nameLabel = text(name, Font::kBodyStrong, Colour::kTextStrong);
        QLabel* descriptionLabel = text(description, Font::kCaption, Colour::kTextSoft);
        for (QLabel* label : {nameLabel, descriptionLabel}) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            lines->addWidget(label);
        }
        row->addLayout(lines, 1);
        QLabel* check = Icons::label(QStringLiteral("check_circle"), Colour::kSuccess, 20);
        check->setAttribute(Qt::WA_TransparentForMouseEvents);
        check->setVisible(button->isChecked());
        connect(button, &QPushButton::toggled, check, &QLabel::setVisible);
        row->addWidget(check);
        button->setAccessibleName(name + QStringLiteral(": ") + description);
        button->setMinimumHeight(row->sizeHint().height());
        connect(button, &QPushButton::clicked, this, [this, id = choice.id] { _savePreferredEngine(id); });
        card->body()->addWidget(button);
        _choiceButtons.append(button);
    }
    return card;
}

QWidget* AILabScreen::_buildEngineCard(const EngineData& engine)
{
    const bool expanded = _expandedEngine == engine.id;
    auto* card = new Card(Card::Look::Plain);
    card->setObjectName(QStringLiteral("engineCard_") + engine.id);
    card->setPadding(Space::kS, Space::kS);
    auto* header = new QPushButton;
    header->setObjectName(QStringLiteral("engineHeader_") + engine.id);
    header->setCursor(Qt::PointingHandCursor);
    Theme::setKind(header, "ghost");
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(Space::kS, Space::kS, Space::kS, Space::kS);
    row->setSpacing(Space::kM);
    const auto passThrough = [](QWidget* widget) {
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        return widget;
    };
    QLabel* icon = text(engine.icon, Font::kHeadline, Colour::kText);
    // Emoji differ in width: a fixed column keeps the names aligned.
    icon->setFixedWidth(30);
    icon->setAlignment(Qt::AlignCenter);
    icon->setWordWrap(false);
    row->addWidget(passThrough(icon));
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(
        passThrough(text(QStringLiteral("QV-") + engine.id.toUpper(), Font::kBodyStrong, Colour::kTextStrong)));
    names->addWidget(
        passThrough(text(QLatin1Char('"') + EngineView::engineName(engine.id, engine.name) + QLatin1Char('"'),
                         Font::kCaption, Colour::kTextSoft)));
    row->addLayout(names, 1);
    QLabel* pill = text(EngineView::percent(engine.hitRate), Font::kLabel, tierColour(engine.hitRate),
                        QStringLiteral("engineHitRate"));
    pill->setWordWrap(false);
    pill->setStyleSheet(
        pill->styleSheet() +
        QStringLiteral(" background: %1; border-radius: 10px; padding: 4px 10px;").arg(Theme::css(Colour::kChip)));
    row->addWidget(passThrough(pill));
    row->addWidget(passThrough(
        Icons::label(expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more"), Colour::kTextSoft, 22)));
    header->setMinimumHeight(row->sizeHint().height());
    header->setAccessibleName(QStringLiteral("QV-") + engine.id.toUpper() + QLatin1Char(' ') +
                              EngineView::engineName(engine.id, engine.name) + QLatin1Char(' ') +
                              EngineView::percent(engine.hitRate));
    Accessibility::setExpanded(header, expanded);
    connect(header, &QPushButton::clicked, this, [this, id = engine.id] { toggleEngine(id); });
    card->body()->addWidget(header);
    if (expanded) {
        card->body()->addWidget(_buildEngineDetails(engine));
    }
    return card;
}

QWidget* AILabScreen::_buildEngineDetails(const EngineData& engine)
{
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("engineDetails"));
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(Space::kS, 0, Space::kS, Space::kS);
    column->setSpacing(Space::kS);
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::css(Colour::kDivider)));
    column->addWidget(divider);
    // The type is shown as the service states it: what each engine is, not a claim about it.
    column->addWidget(_buildDetailRow(translated("ai_lab_type"), engine.type));
    column->addWidget(_buildDetailRow(translated("ai_lab_framework"), engine.framework));
    column->addWidget(_buildDetailRow(translated("ai_lab_features"), engine.features.join(QStringLiteral(", "))));
    const QString description = EngineView::engineDescription(engine.id, engine.description);
    // An engine without a description gets no row here, whereas the rows for type, framework and
    // features appear even with an empty value.
    if (!description.isEmpty()) {
        column->addWidget(_buildDetailRow(AppTexts::get("ailab_how_it_picks"), description));
    }

    const QString chance = engine.chanceHitRate ? EngineView::percent(*engine.chanceHitRate) : QString();
    // The cast is unchecked and holds because _buildMetricBar() creates a MetricBar and merely
    // returns it as a QWidget; that must stay so. When the chance rate is unknown, the help text
    // shows a dash in its place and the bar gets neither a reference mark nor a note.
    auto* hitRate = static_cast<MetricBar*>(_buildMetricBar(
        translated("ai_lab_metric_hit_rate"), engine.hitRate, Colour::kHitGreen, false,
        AppTexts::get("ailab_metric_hit_rate_desc", {{"chance", chance.isEmpty() ? QStringLiteral("—") : chance}})));
    if (engine.chanceHitRate) {
        hitRate->setReference(*engine.chanceHitRate, AppTexts::get("ailab_chance"));
        hitRate->setNote(AppTexts::get("ailab_chance_note", {{"chance", chance}}));
    }
    column->addWidget(hitRate);
    column->addWidget(_buildMetricBar(translated("ai_lab_metric_vs_random"), engine.aiVsRng, Colour::kCyanDeep, true,
                                      AppTexts::get("ailab_metric_vs_random_desc")));
    column->addWidget(_buildMetricBar(translated("ai_lab_metric_consistency"), engine.consistency, Colour::kViolet,
                                      false, AppTexts::get("ailab_metric_consistency_desc")));

    // Zero counts as rising: a trend of exactly 0 gets the upward arrow and the success colour.
    const bool rising = engine.trend >= 0;
    auto* trend = new QHBoxLayout;
    trend->setSpacing(Space::kXS);
    trend->addWidget(text(AppTexts::get("ailab_trend"), Font::kBodySmall, Colour::kTextSoft));
    const QRgb trendColour = rising ? Colour::kSuccess : Colour::kErrorText;
    trend->addWidget(Icons::label(rising ? QStringLiteral("trending_up") : QStringLiteral("trending_down"),
                                  rising ? Colour::kSuccess : Colour::kDanger, 18));
    QLabel* trendValue =
        text(EngineView::percent(engine.trend, true), Font::kBodyStrong, trendColour, QStringLiteral("engineTrend"));
    trendValue->setWordWrap(false);
    trend->addWidget(trendValue);
    trend->addStretch(1);
    column->addLayout(trend);

    // Without blocks the heading goes too, so no title stands over an empty chart. blockLines()
    // takes a list of engines, so this one is wrapped in a list of its own; the chart is given one
    // name, under the same engine id.
    if (!engine.blocks.isEmpty()) {
        column->addWidget(text(AppTexts::get("ailab_rolling_title"), Font::kBodyStrong, Colour::kText));
        auto* chart = new LineChart;
        chart->setObjectName(QStringLiteral("engineRollingChart"));
        chart->setAccessibleName(AppTexts::get("ailab_rolling_title"));
        chart->setPlotHeight(120);
        chart->setData(EngineView::blockLines({engine}), {{engine.id, EngineView::engineName(engine.id, engine.name)}},
                       AppTexts::get("ailab_chance"));
        column->addWidget(chart);
    }
    return details;
}

QWidget* AILabScreen::_buildDetailRow(const QString& label, const QString& value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Space::kM);
    QLabel* name = text(label, Font::kCaption, Colour::kTextSecondary);
    // The same fixed width in each row makes the values start at one left edge, however long the
    // labels are.
    name->setFixedWidth(110);
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(text(value, Font::kBodySmall, Colour::kText), 1);
    return row;
}

QWidget* AILabScreen::_buildMetricBar(const QString& label, double value, QRgb colour, bool signedValue,
                                      const QString& description)
{
    auto* bar = new MetricBar(label, value, colour, signedValue);
    // Label and description are copied into the handler, since the references may not outlive this
    // call while the user can ask for help as long as the bar exists.
    connect(bar, &MetricBar::infoRequested, this, [this, label, description] { _showMetricHelp(label, description); });
    return bar;
}

// Here `value` is the explanation of the metric, not its figure. Each request builds a new dialog
// with the screen as its anchor, so nothing is left over from the metric explained before.
void AILabScreen::_showMetricHelp(const QString& title, const QString& value)
{
    auto* dialog = new DialogFrame(this);
    dialog->setObjectName(QStringLiteral("metricHelpDialog"));
    dialog->addTitle(title, QStringLiteral("info_outline"));
    dialog->body()->addWidget(text(value, Font::kBody, Colour::kText, QStringLiteral("metricHelpText")));
    QHBoxLayout* buttons = dialog->addButtonRow();
    auto* close = new QPushButton(translated("close"));
    close->setObjectName(QStringLiteral("metricHelpClose"));
    buttons->addStretch(1);
    buttons->addWidget(close);
    dialog->setDefaultButton(close);
    connect(close, &QPushButton::clicked, dialog, &DialogFrame::accept);
    dialog->open();
}
