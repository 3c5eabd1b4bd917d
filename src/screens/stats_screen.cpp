#include "screens/stats_screen.h"

#include "controls/accessibility.h"
#include "controls/card.h"
#include "controls/snack_bar.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "i18n/translations.h"
#include "models/date_time.h"
#include "screens/analysis_widgets.h"
#include "screens/stats_range_dialog.h"
#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/export_service.h"
#include "theme/icons.h"
#include "theme/labels.h"
#include "usecases/period_statistics.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>

using namespace AnalysisWidgets;

namespace {

using Theme::translated;

// Indexes into the body stack. They must follow the order in which _build adds the pages.
enum BodyPage { kBusy, kFailed, kContent };

} // namespace

// The widgets must exist before initState runs, because the load it starts switches the body page
// and the export button at once.
StatsScreen::StatsScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statsScreen"));
    _build();
    initState();
}

void StatsScreen::initState()
{
    // The history can change while no timeline exists, for instance while the first load is
    // running. The guarded pointer is null then, and also after a rebuild has deleted the old
    // timeline.
    connect(&DrawHistoryService::instance(), &DrawHistoryService::historyChanged, this, [this] {
        if (_timeline) {
            _fillTimeline();
        }
    });
    _loadStats();
}

// The period is stored first because both the button label and the request are made from it. For
// Period::Range the two range dates must already be set, which is why ranges come in through
// chooseRange.
void StatsScreen::choosePeriod(Period period)
{
    _period = period;
    _refreshPeriodButton();
    _loadStats();
}

void StatsScreen::chooseRange(const QDate& from, const QDate& to)
{
    // The dates may come in either order: 30 June and 1 January are stored as 1 January to 30
    // June.
    _rangeFrom = std::min(from, to);
    _rangeTo = std::max(from, to);
    choosePeriod(Period::Range);
}

void StatsScreen::openRangeDialog()
{
    const QDate to = _rangeTo.isValid() ? _rangeTo : DateTime::today();
    const QDate from = _rangeFrom.isValid() ? _rangeFrom : to.addYears(-1);
    auto* dialog = new StatsRangeDialog(this, from, to);
    QPointer self(this);
    connect(dialog, &DialogFrame::accepted, this, [this, dialog] { chooseRange(dialog->from(), dialog->to()); });
    dialog->open();
}

void StatsScreen::exportCsv()
{
    if (!_statistics) {
        return;
    }
    const std::optional<QString> path = ExportService::instance().exportStatisticsToCSV(*_statistics);
    if (path) {
        SnackBar::show(this, AppTexts::get("statistics_exported", {{"path", *path}}), SnackBar::Kind::Success);
    } else {
        SnackBar::show(this, AppTexts::get("statistics_export_failed"), SnackBar::Kind::Error);
    }
}

QCoro::Task<> StatsScreen::_loadStats()
{
    const int request = ++_latestRequest;
    _loading = true;
    _showBody();

    PeriodStatistics::Request asked = PeriodStatistics::requestFor(_period, _rangeFrom, _rangeTo, DateTime::now());
    _requestedFrom = asked.from();

    QPointer self(this);
    KeptAnswer<DrawStatistics> answer = co_await PeriodStatistics::load(std::move(asked));
    // Only the latest request's answer is shown: an earlier one would not match the period on show.
    if (!self || request != _latestRequest) {
        co_return;
    }
    _statistics = std::move(answer.value);
    _keptFrom = answer.keptFrom;
    _loading = false;
    if (_statistics && _period == Period::All && _statistics->period.firstDraw) {
        _firstDraw = _statistics->period.firstDraw;
    }
    _refreshPeriodButton();
    _showBody();
}

void StatsScreen::_build()
{
    setAutoFillBackground(false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_buildTitleBar());

    _body = new QStackedWidget;
    _body->setObjectName(QStringLiteral("statsBody"));
    _body->addWidget(busyState(QStringLiteral("statsLoading")));
    // messageState hands back the button it creates through this pointer, and the connection below
    // needs it.
    QPushButton* retry = nullptr;
    _body->addWidget(messageState(QStringLiteral("cloud_off"), Colour::kTextSecondary, translated("stats_no_data"),
                                  AppTexts::get("analysis_unreachable"), AppTexts::get("analysis_retry"), &retry,
                                  QStringLiteral("statsNoData")));
    connect(retry, &QPushButton::clicked, this, [this] { _loadStats(); });
    _body->addWidget(new QWidget);
    column->addWidget(_body, 1);
}

QWidget* StatsScreen::_buildTitleBar()
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("statsTitleBar"));
    _titleGrid = new QGridLayout(bar);
    _titleGrid->setContentsMargins(Space::kL, Space::kL, Space::kL, Space::kS);
    _titleGrid->setHorizontalSpacing(Space::kS);
    _titleGrid->setVerticalSpacing(Space::kS);
    QLabel* title = pageTitle(QStringLiteral("📊 ") + translated("stats_title"), QStringLiteral("statsTitle"));
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _titleGrid->addWidget(title, 0, 0);
    _titleGrid->setColumnStretch(0, 1);

    _periodButton = new QPushButton;
    _periodButton->setObjectName(QStringLiteral("statsPeriodButton"));
    _periodButton->setCursor(Qt::PointingHandCursor);
    _periodButton->setIcon(Icons::icon(QStringLiteral("filter_list"), Theme::colour(Colour::kTextSoft), 18));
    Theme::setKind(_periodButton, "outline");
    _periodButton->setStyleSheet(QStringLiteral("QPushButton::menu-indicator { image: none; width: 0; }"));
    auto* menu = new QMenu(_periodButton);
    menu->setObjectName(QStringLiteral("statsPeriodMenu"));
    auto* group = new QActionGroup(menu);
    for (const Period period : {Period::All, Period::Year, Period::SixMonths, Period::ThirtyDays}) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QStringLiteral("statsPeriod_") + StatsView::periodId(period));
        action->setCheckable(true);
        action->setData(static_cast<int>(period));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, period] { choosePeriod(period); });
    }
    menu->addSeparator();
    QAction* range = menu->addAction(Icons::icon(QStringLiteral("date_range"), Theme::colour(Colour::kTextSoft), 18),
                                     AppTexts::get("statistics_period_range"));
    range->setObjectName(QStringLiteral("statsPeriod_range"));
    connect(range, &QAction::triggered, this, &StatsScreen::openRangeDialog);
    _periodButton->setMenu(menu);

    _exportButton = new QPushButton;
    _exportButton->setObjectName(QStringLiteral("statsExportButton"));
    _exportButton->setCursor(Qt::PointingHandCursor);
    _exportButton->setIcon(Icons::icon(QStringLiteral("file_download"), Theme::colour(Colour::kTextSoft),
                                       Theme::colour(Colour::kTextSecondary), 22));
    Accessibility::setToolTip(_exportButton, AppTexts::get("statistics_export"));
    _exportButton->setAccessibleName(AppTexts::get("statistics_export"));
    Theme::setKind(_exportButton, "icon");
    connect(_exportButton, &QPushButton::clicked, this, &StatsScreen::exportCsv);
    _titleGrid->addWidget(_exportButton, 0, 2);
    _titleGrid->addWidget(_periodButton, 0, 1);
    _refreshPeriodButton();
    return bar;
}

void StatsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Narrow windows give the period its own line under the title.
    const bool narrow = width() < 600;
    // The button is taken out of its cell before it is placed again, as its row and span differ
    // between the two layouts. At 599 pixels it spans all three columns of the second row; at 600
    // it sits between the title and the export button.
    _titleGrid->removeWidget(_periodButton);
    if (narrow) {
        _titleGrid->addWidget(_periodButton, 1, 0, 1, 3, Qt::AlignLeft);
    } else {
        _titleGrid->addWidget(_periodButton, 0, 1);
    }
}

QString StatsScreen::_periodLabel(Period period) const
{
    switch (period) {
    case Period::Year:
        return translated("stats_1year");
    case Period::SixMonths:
        return translated("stats_6months");
    case Period::ThirtyDays:
        return translated("stats_30days");
    case Period::Range:
        return date(_rangeFrom) + QStringLiteral(" – ") + date(_rangeTo);
    // Handled after the switch, where the label depends on whether the first draw is known.
    case Period::All:
        break;
    }
    // The first draw's date as the answer gives it, never a fixed year.
    return _firstDraw ? AppTexts::get("statistics_period_all_since", {{"date", date(*_firstDraw)}})
                      : AppTexts::get("statistics_period_all");
}

void StatsScreen::_refreshPeriodButton()
{
    _periodButton->setText(_periodLabel(_period));
    _periodButton->setAccessibleName(AppTexts::get("statistics_period") + QStringLiteral(": ") + _periodLabel(_period));
    for (QAction* action : _periodButton->menu()->actions()) {
        // Skips the separator and the range entry. While a range is on show no entry equals
        // _period, so none is ticked.
        if (action->isCheckable()) {
            const auto period = static_cast<Period>(action->data().toInt());
            action->setText(_periodLabel(period));
            action->setChecked(period == _period);
        }
    }
    _exportButton->setEnabled(!_loading && _statistics && _statistics->period.totalDraws > 0);
}

// Picks the page from the load state: loading wins over everything, then a missing answer, then
// the content. The content is built anew on each call that reaches it.
void StatsScreen::_showBody()
{
    // Set before the early returns so that it holds for all three pages. A period without draws
    // also turns export off.
    _exportButton->setEnabled(!_loading && _statistics && _statistics->period.totalDraws > 0);
    if (_loading) {
        _body->setCurrentIndex(kBusy);
        return;
    }
    if (!_statistics) {
        _body->setCurrentIndex(kFailed);
        return;
    }
    QWidget* old = _body->widget(kContent);
    QWidget* content = _buildContent();
    // The new page goes in at the content index and pushes the old one up by one. Removing the old
    // one then leaves three pages, and the other two indexes never move.
    _body->insertWidget(kContent, content);
    _body->removeWidget(old);
    // Removing a page from the stack does not delete it. Deletion waits for the event loop, so
    // nothing still running in the old page loses its widget midway.
    old->deleteLater();
    _body->setCurrentIndex(kContent);
}

QWidget* StatsScreen::_buildContent()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("statsContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    // Stands above both the tabs and the empty page, since a kept answer can also be one without
    // draws.
    if (_keptFrom) {
        auto* banner = new QWidget;
        auto* row = new QHBoxLayout(banner);
        row->setContentsMargins(Space::kL, 0, Space::kL, 0);
        row->addWidget(keptBanner(*_keptFrom, QStringLiteral("statsKeptBanner")));
        column->addWidget(banner);
    }
    // Without draws there is nothing to chart, so a single message replaces all four tabs.
    if (_statistics->period.totalDraws == 0) {
        column->addWidget(_buildEmptyPeriod(), 1);
        return content;
    }

    const int shownTab = _tabs ? _tabs->currentIndex() : 0;
    _tabs = tabBar({{QStringLiteral("pin"), AppTexts::get("statistics_tab_frequencies")},
                    {QStringLiteral("link"), AppTexts::get("statistics_tab_pairs")},
                    {QStringLiteral("thermostat"), AppTexts::get("statistics_tab_gaps")},
                    {QStringLiteral("analytics"), AppTexts::get("statistics_tab_analysis")}},
                   QStringLiteral("statsTabs"));
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(Space::kM, 0, Space::kM, 0);
    tabRow->addWidget(_tabs);
    tabRow->addStretch(1);
    column->addLayout(tabRow);

    _tabPages = new QStackedWidget;
    _tabPages->setObjectName(QStringLiteral("statsTabPages"));
    // The pages go in the same order as the tabs above, because the tab index is used directly as
    // the page index.
    _tabPages->addWidget(_buildTabPage(&StatsScreen::_buildFrequenciesTab));
    _tabPages->addWidget(_buildTabPage(&StatsScreen::_buildPairsTab));
    _tabPages->addWidget(_buildTabPage(&StatsScreen::_buildGapsTab));
    _tabPages->addWidget(_buildTabPage(&StatsScreen::_buildAnalysisTab));
    connect(_tabs, &QTabBar::currentChanged, _tabPages, &QStackedWidget::setCurrentIndex);
    _tabs->setCurrentIndex(shownTab);
    // The tab bar signals only a change of index, so the page is also set directly.
    _tabPages->setCurrentIndex(shownTab);
    column->addWidget(_tabPages, 1);
    return content;
}

// Takes the tab's builder as a member pointer, so the tabs share one frame: the period header, the
// tab's own content and a stretch that keeps both at the top. Each tab scrolls on its own.
QWidget* StatsScreen::_buildTabPage(QWidget* (StatsScreen::*build)())
{
    QVBoxLayout* column = nullptr;
    auto* scroll = scrollColumn(column, QStringLiteral("statsTabScroll"));
    column->addWidget(_buildPeriodHeader());
    column->addWidget((this->*build)());
    column->addStretch(1);
    return scroll;
}

QWidget* StatsScreen::_buildPeriodHeader()
{
    const DrawStatistics::Period& period = _statistics->period;
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("statsPeriodHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Space::kS);
    row->addWidget(Icons::label(QStringLiteral("calendar_today"), Colour::kPrimary, 18), 0, Qt::AlignTop);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(Space::kXXS);
    lines->addWidget(text(StatsView::periodLine(period, _requestedFrom, AppTexts::get("statistics_today")),
                          Font::kBodyStrong, Colour::kText, QStringLiteral("statsPeriodLine")));
    lines->addWidget(text(LocalFormat::count(period.totalDraws) + QLatin1Char(' ') + translated("stats_draws_analyzed"),
                          Font::kCaption, Colour::kTextSecondary, QStringLiteral("statsDrawsAnalyzed")));
    row->addLayout(lines, 1);
    return header;
}

QWidget* StatsScreen::_buildEmptyPeriod()
{
    QVBoxLayout* column = nullptr;
    auto* scroll = scrollColumn(column, QStringLiteral("statsEmptyPeriod"));
    column->addWidget(_buildPeriodHeader());
    // An answer without an end date runs up to now, so the text says "today" in its place.
    const QString to = _statistics->period.until ? date(*_statistics->period.until) : AppTexts::get("statistics_today");
    column->addWidget(
        messageState(QStringLiteral("event_busy"), Colour::kTextSecondary,
                     AppTexts::get("statistics_empty_period", {{"from", date(_requestedFrom)}, {"to", to}}),
                     AppTexts::get("statistics_empty_period_hint"), {}, nullptr, QStringLiteral("statsEmptyState")));
    column->addStretch(1);
    return scroll;
}

QLabel* StatsScreen::_buildSectionTitle(const QString& symbol, const QString& value, const QString& objectName)
{
    return sectionTitle(symbol, value, objectName);
}

QWidget* StatsScreen::_buildExplanationItem(const QString& symbol, const QString& value)
{
    return explanationItem(symbol, value);
}

QWidget* StatsScreen::_emptyCategory()
{
    QLabel* label = text(AppTexts::get("statistics_none_in_category"), Font::kBodySmall, Colour::kTextSecondary);
    // Added to the existing style sheet, because setting a new one would drop the font and colour
    // it already holds.
    label->setStyleSheet(label->styleSheet() + QStringLiteral(" font-style: italic;"));
    return label;
}

// Stars are judged against a pool taken from the answer on show, so this needs one to be present.
BallPool StatsScreen::_starPool() const
{
    return StatsView::starPool(*_statistics);
}
