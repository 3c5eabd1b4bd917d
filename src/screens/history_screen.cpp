#include "screens/history_screen.h"

#include "controls/accessibility.h"
#include "controls/busy_indicator.h"
#include "controls/flow_layout.h"
#include "controls/history_card_delegate.h"
#include "controls/list_pages.h"
#include "controls/prize_table_dialog.h"
#include "controls/results_notice.h"
#include "controls/snack_bar.h"
#include "controls/year_archive.h"
#include "i18n/app_texts.h"
#include "i18n/translations.h"
#include "models/key_history_model.h"
#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/draw_sync_service.h"
#include "services/export_service.h"
#include "services/key_sync_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "theme/icons.h"
#include "theme/tokens.h"
#include "usecases/archive_year.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoroFuture>

#include <algorithm>
#include <array>

namespace {

// Body pages of the normal view.
enum BodyPage { kBusyPage, kEmptyPage, kErrorPage, kListPage };

// The label is made without a parent; the layout it is put into hands it to the page, so a caller
// has to place it.
QLabel* label(const QString& text, const QString& objectName, const TextStyle& style, QRgb colour)
{
    auto* l = new QLabel(text);
    l->setObjectName(objectName);
    Theme::setText(l, style, colour);
    return l;
}

QPushButton* chip(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setCursor(Qt::PointingHandCursor);
    Theme::setKind(button, "chip");
    // One chip of a row is chosen at a time; its emoji is not read.
    Accessibility::setRole(button, QAccessible::RadioButton);
    return button;
}

} // namespace

HistoryScreen::HistoryScreen(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("historyScreen"));
    // The page lays itself out for the width it gets (see _applyWidth), so its
    // wide header never holds the window wider than the user made it.
    setMinimumSize(1, 1);
    _history = new KeyHistoryModel(this);
    _spinner.setInterval(BusyIndicator::kStepMs);
    connect(&_spinner, &QTimer::timeout, this, [this] {
        _spinnerStep = (_spinnerStep + 1) % BusyIndicator::kSteps;
        _refreshExportButtons();
    });
    _build();
    initState();
}

HistoryScreen::~HistoryScreen() = default;

void HistoryScreen::_refreshFreshness()
{
    // The newest draw held anywhere on this page, the one the keys are scored against included.
    std::optional<QDate> newest;
    const auto consider = [&newest](const std::optional<QDate>& day) {
        if (day && (!newest || *day > *newest)) {
            newest = day;
        }
    };
    for (const DrawRecord& draw : DrawHistoryService::instance().draws() + _recentDraws) {
        consider(draw.date);
    }
    if (const auto& latest = DrawSyncService::instance().latestResult()) {
        const DateTime local = latest->drawDate().toLocal();
        consider(QDate(local.year(), local.month(), local.day()));
    }
    delete _staleNotice;
    _staleNotice = newest ? ResultsNotice::forStatus(ResultsFreshness::check(*newest, DateTime::now())) : nullptr;
    if (_staleNotice) {
        _staleSlot->addWidget(_staleNotice);
    }
}

void HistoryScreen::initState()
{
    // Connected before the first _applyDraws, so a change announced from here on reaches the
    // model. The draws go in before the keys are loaded.
    connect(&DrawHistoryService::instance(), &DrawHistoryService::historyChanged, this, &HistoryScreen::_applyDraws);
    _applyDraws();
    _loadHistory();
}

// ---- Loading ----

void HistoryScreen::_loadHistory()
{
    // The database is read directly on this thread, and the flags make _refreshBody pick the page.
    // This runs at the start and again on each change of the source filter.
    _loading = true;
    _refreshBody();
    try {
        _history->setLatestDraw(DrawSyncService::instance().latestResult());
        _history->load(LocalDatabase::instance().getLocalKeys(), _sourceFilter);
        _loadFailed = false;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[History] Error loading keys: ") + errorText(error));
        // Loading an empty list drops the keys of an earlier load, so the export buttons do not
        // offer keys that the error page hides.
        _history->load({}, _sourceFilter);
        _loadFailed = true;
    }
    _loading = false;
    _refreshBody();
    emit historyLoaded();
    // Background work starts only after the local keys are in the model and historyLoaded has been
    // sent, so a slow network does not delay them. Tying the task to this page drops the empty
    // callback once the page is gone.
    QCoro::connect(_loadDrawsInBackground(), this, [] {});
    // The cloud is left alone while only local keys are asked for. Choosing another source later
    // loads again through setSourceFilter and starts the sync then.
    if (_sourceFilter != KeyHistory::Source::Local) {
        QCoro::connect(_syncCloudKeysInBackground(), this, [] {});
    }
}

QCoro::Task<> HistoryScreen::_loadDrawsInBackground()
{
    // Taken before the first wait, while the page surely exists. Destroying the page does not stop
    // this coroutine, so after each co_await the pointer is checked before any member is used.
    QPointer self(this);
    ApiService& api = ApiService::instance();
    const auto draws = co_await api.getDrawsList(50);
    if (!self) {
        co_return;
    }
    // No answer or an empty one leaves the draws of an earlier fetch in place; the jackpot is
    // asked for in either case.
    if (draws && !draws->isEmpty()) {
        _recentDraws = *draws;
        _latestDrawRecord = draws->first();
        _applyDraws();
        logLine(QStringLiteral("[History] Background loaded %1 draws for jackpot lookup").arg(draws->size()));
    }
    // Asked for only after the draws have been applied, so the cards get their draws without
    // waiting for this second request.
    const auto jackpot = co_await api.getNextJackpot();
    if (!self) {
        co_return;
    }
    // An estimate (the last known jackpot) is not the jackpot of the draw ahead.
    const bool announced = jackpot && !jackpot->isEstimate;
    // With an estimate or no answer both values go in empty, which replaces a jackpot set by an
    // earlier load.
    _history->setNextJackpot(announced ? jackpot->jackpotEuros : std::nullopt,
                             announced ? jackpot->drawDate : std::nullopt);
}

void HistoryScreen::_applyDraws()
{
    DrawsByDate draws;
    draws.add(DrawHistoryService::instance().draws());
    draws.add(_recentDraws);
    _history->setDraws(std::move(draws));
    _archive->setHeldDraws(DrawHistoryService::instance().draws() + _recentDraws);
    _refreshFreshness();
    _refreshList();
}

QCoro::Task<> HistoryScreen::_syncCloudKeysInBackground()
{
    // One sync at a time: a load that happens while a sync is still waiting, such as a quick
    // change of source, does not start a second one.
    if (_syncing) {
        co_return;
    }
    _syncing = true;
    QPointer self(this);
    const int added = co_await KeySyncService::instance().syncKeys();
    if (!self) {
        co_return;
    }
    // Reads the keys here instead of calling _loadHistory, which would show the busy page and
    // fetch the draws again. The filter is read now, after the wait, so a source chosen in the
    // meantime is respected. When nothing was added the list stays untouched.
    if (added > 0) {
        logLine(QStringLiteral("[History] Synced %1 new cloud keys, reloading...").arg(added));
        try {
            _history->setLatestDraw(DrawSyncService::instance().latestResult());
            _history->load(LocalDatabase::instance().getLocalKeys(), _sourceFilter);
            _loadFailed = false;
            _refreshBody();
            emit historyLoaded();
        } catch (const std::exception& error) {
            // A failed reload is only logged: _loadFailed and the page on display stay as they
            // were, unlike the first load, which turns to the error page.
            logLine(QStringLiteral("[History] Background sync error: ") + errorText(error));
        }
    }
    _syncing = false;
}

// ---- Filters ----

void HistoryScreen::setSourceFilter(KeyHistory::Source source)
{
    _sourceFilter = source;
    // The button is found by the enum's number, which _buildSourceFilter gave it as its id.
    // Checking it here keeps the chips right when the filter is set from code and not by a click.
    if (auto* button = _sourceChips->button(static_cast<int>(source))) {
        button->setChecked(true);
    }
    // The source is applied by the model's load, so a change needs the keys read again; period and
    // prize are applied to the keys already loaded.
    _loadHistory();
}

void HistoryScreen::setPeriodFilter(KeyHistory::Period period)
{
    _periodFilter = period;
    if (auto* button = _periodChips->button(static_cast<int>(period))) {
        button->setChecked(true);
    }
    _history->setPeriod(period);
    _refreshList();
}

void HistoryScreen::setPrizeOnly(bool prizeOnly)
{
    // The chip's toggled signal leads back here. With the chip off, setPrizeOnly(true) checks it,
    // which calls this method once more with true; that inner call finds the chip already checked,
    // so no further signal follows and the outer call merely repeats the same setting.
    _prizeChip->setChecked(prizeOnly);
    _history->setPrizeOnly(prizeOnly);
    _refreshList();
}

// ---- Export ----

QCoro::Task<> HistoryScreen::_exportToCSV()
{
    // Not a coroutine itself: it hands on the task of _export, which has already run up to its
    // first wait.
    return _export(false);
}

QCoro::Task<> HistoryScreen::_exportViewToCSV()
{
    return _export(true);
}

QCoro::Task<> HistoryScreen::_export(bool view)
{
    if (_exporting || _history->isHistoryEmpty()) {
        co_return;
    }
    _exporting = true;
    _refreshExportButtons();
    QPointer self(this);
    // The file is built and written on a worker thread: thousands of keys
    // never hold up the window. The future is awaited as a named value: no
    // temporary of the started task lives across the suspension.
    QFuture<std::optional<QString>> written;
    if (view) {
        QList<KeyHistoryEntry> entries;
        for (const KeyHistoryEntry* entry : _history->shownEntries()) {
            entries.append(*entry);
        }
        written = QtConcurrent::run(
            [entries = std::move(entries)] { return ExportService::instance().exportViewToCSV(entries); });
    } else {
        written =
            QtConcurrent::run([keys = _history->historyKeys()] { return ExportService::instance().exportToCSV(keys); });
    }
    const std::optional<QString> path = co_await written;
    if (!self) {
        co_return;
    }
    _exporting = false;
    _refreshExportButtons();
    if (path) {
        SnackBar::show(this, AppTexts::get("history_exported_to", {{"path", *path}}), SnackBar::Kind::Success, 6000);
    } else {
        SnackBar::show(this, AppTexts::get("history_export_failed"), SnackBar::Kind::Error);
    }
    emit exportFinished(path.value_or(QString()));
}

// ---- Archive ----

void HistoryScreen::_onArchiveYearSelected(std::optional<int> year)
{
    _archive->openYear(year);
}

void HistoryScreen::_exitArchiveMode()
{
    _archive->leave();
}

// ---- Building ----

void HistoryScreen::_build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _views = new QStackedWidget;
    _archive = new YearArchive(&ArchiveYear::load);
    connect(_archive, &YearArchive::opened, this, [this] { _views->setCurrentIndex(1); });
    connect(_archive, &YearArchive::left, this, [this] { _views->setCurrentIndex(0); });
    connect(_archive, &YearArchive::loaded, this, &HistoryScreen::archiveLoaded);
    _views->addWidget(_buildNormalView());
    _views->addWidget(_archive);
    outer->addWidget(_views);
    _applyWidth();
}

QWidget* HistoryScreen::_buildNormalView()
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("historyNormalView"));
    auto* column = new QVBoxLayout(view);
    column->setSpacing(Space::kM);
    column->addWidget(_buildHeader());
    column->addWidget(_buildSourceFilter());
    column->addWidget(_buildPeriodFilter());
    _staleSlot = new QVBoxLayout;
    _staleSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(_staleSlot);

    _body = new QStackedWidget;
    _body->setObjectName(QStringLiteral("historyBody"));
    auto* busyPage = new QWidget;
    auto* busyColumn = new QVBoxLayout(busyPage);
    _busy = new BusyIndicator(36, Colour::kPrimary);
    _busy->setObjectName(QStringLiteral("historyBusy"));
    busyColumn->addStretch(1);
    busyColumn->addWidget(_busy, 0, Qt::AlignHCenter);
    busyColumn->addStretch(2);
    _body->insertWidget(kBusyPage, busyPage);
    _body->insertWidget(kEmptyPage, _buildEmptyState());
    _body->insertWidget(kErrorPage, ListPages::message(QStringLiteral("historyLoadError"),
                                                       QStringLiteral("error_outline"), _errorText));
    _errorText->setText(AppTexts::get("history_load_error"));
    _body->insertWidget(kListPage, _buildHistoryList());
    column->addWidget(_body, 1);
    return view;
}

QWidget* HistoryScreen::_buildHeader()
{
    auto* header = new QWidget;
    _headerLayout = new QBoxLayout(QBoxLayout::LeftToRight, header);
    _headerLayout->setContentsMargins(0, 0, 0, 0);
    _headerLayout->setSpacing(Space::kM);
    _title = label(AppTranslations::get(QStringLiteral("hist_title")), QStringLiteral("historyTitle"),
                   Font::kTitleLarge, Colour::kTextStrong);
    _headerLayout->addWidget(_title, 1);
    _buttonRow = new QBoxLayout(QBoxLayout::LeftToRight);
    _buttonRow->setSpacing(Space::kS);
    _buttonRow->addWidget(_buildExportButton());
    _buttonRow->addWidget(_buildExportViewButton());
    _buttonRow->addWidget(_archive->button());
    _headerLayout->addLayout(_buttonRow);
    return header;
}

QPushButton* HistoryScreen::_buildExportButton()
{
    _exportButton = new QPushButton(AppTranslations::get(QStringLiteral("hist_export")));
    _exportButton->setObjectName(QStringLiteral("historyExportButton"));
    _exportButton->setCursor(Qt::PointingHandCursor);
    connect(_exportButton, &QPushButton::clicked, this, [this] { QCoro::connect(_exportToCSV(), this, [] {}); });
    _refreshExportButtons();
    return _exportButton;
}

QPushButton* HistoryScreen::_buildExportViewButton()
{
    _exportViewButton = new QPushButton(AppTexts::get("history_export_view"));
    _exportViewButton->setObjectName(QStringLiteral("historyExportViewButton"));
    // Set while the button still shows its text: _applyWidth empties the text on a narrow page and
    // later restores it from this name.
    _exportViewButton->setAccessibleName(_exportViewButton->text());
    _exportViewButton->setToolTip(AppTexts::get("history_export_view_tip"));
    _exportViewButton->setAccessibleDescription(_exportViewButton->toolTip());
    _exportViewButton->setCursor(Qt::PointingHandCursor);
    Theme::setKind(_exportViewButton, "outline");
    connect(_exportViewButton, &QPushButton::clicked, this,
            [this] { QCoro::connect(_exportViewToCSV(), this, [] {}); });
    return _exportViewButton;
}

QWidget* HistoryScreen::_buildSourceFilter()
{
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("historySourceFilter"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Space::kS);
    _sourceChips = new QButtonGroup(this);
    const std::array<std::pair<KeyHistory::Source, const char*>, 3> chips{
        {{KeyHistory::Source::All, "history_source_all"},
         {KeyHistory::Source::Cloud, "history_source_cloud"},
         {KeyHistory::Source::Local, "history_source_local"}}};
    for (const auto& [source, text] : chips) {
        auto* button = chip(AppTexts::get(text), QStringLiteral("historySource_") + KeyHistory::idOf(source));
        button->setChecked(source == _sourceFilter);
        // The enum's number serves as the button id, and the handler below casts it back, so both
        // directions have to use the same enum.
        _sourceChips->addButton(button, static_cast<int>(source));
        layout->addWidget(button);
    }
    layout->addStretch(1);
    // idClicked comes from clicks and not from setChecked, so setSourceFilter can check a chip
    // without being called again.
    connect(_sourceChips, &QButtonGroup::idClicked, this,
            [this](int id) { setSourceFilter(static_cast<KeyHistory::Source>(id)); });
    return row;
}

QWidget* HistoryScreen::_buildPeriodFilter()
{
    // The chips take a second line when the window is too narrow for one.
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("historyPeriodFilter"));
    auto* layout = new FlowLayout(row, Space::kS);
    layout->setContentsMargins(0, 0, 0, 0);
    _periodChips = new QButtonGroup(this);
    const std::array<std::pair<KeyHistory::Period, QString>, 4> chips{
        {{KeyHistory::Period::All, AppTranslations::get(QStringLiteral("hist_all"))},
         {KeyHistory::Period::Today, AppTranslations::get(QStringLiteral("hist_today"))},
         {KeyHistory::Period::Week, AppTexts::get("history_period_week")},
         {KeyHistory::Period::Month, AppTexts::get("history_period_month")}}};
    for (const auto& [period, text] : chips) {
        auto* button = chip(text, QStringLiteral("historyPeriod_") + KeyHistory::idOf(period));
        button->setChecked(period == _periodFilter);
        _periodChips->addButton(button, static_cast<int>(period));
        layout->addWidget(button);
    }
    connect(_periodChips, &QButtonGroup::idClicked, this,
            [this](int id) { setPeriodFilter(static_cast<KeyHistory::Period>(id)); });
    _prizeChip = chip(QStringLiteral("🏆 ") + AppTexts::get("history_with_prize"), QStringLiteral("historyPrizeChip"));
    connect(_prizeChip, &QPushButton::toggled, this, &HistoryScreen::setPrizeOnly);
    layout->addWidget(_prizeChip);
    return row;
}

QWidget* HistoryScreen::_buildHistoryList()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Space::kS);
    _summary = label(QString(), QStringLiteral("historySummary"), Font::kCaption, Colour::kTextSecondary);
    _summary->setWordWrap(true);
    column->addWidget(_summary);
    _list = ListPages::cardList(QStringLiteral("historyList"));
    _delegate = new HistoryCardDelegate(*_history, _list);
    _list->setItemDelegate(_delegate);
    _list->viewport()->installEventFilter(this);
    _list->setModel(_history);
    _list->setAccessibleName(AppTranslations::get(QStringLiteral("hist_title")));
    column->addWidget(_list, 1);
    QLabel* text = nullptr;
    _filterEmpty = ListPages::message(QStringLiteral("historyFilterEmpty"), QStringLiteral("filter_alt_off"), text);
    text->setText(AppTexts::get("history_filter_empty"));
    column->addWidget(_filterEmpty, 1);
    return page;
}

QWidget* HistoryScreen::_buildEmptyState()
{
    QLabel* text = nullptr;
    QWidget* empty = ListPages::message(QStringLiteral("historyEmptyState"), QStringLiteral("history"), text);
    text->setText(AppTranslations::get(QStringLiteral("hist_empty")));
    return empty;
}

// ---- Redrawing ----

void HistoryScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    _applyWidth();
}

bool HistoryScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The cards are laid out for the list's width: a new width lays them out again.
    if (watched == _list->viewport() && event->type() == QEvent::Resize) {
        const int width = _list->viewport()->width();
        // A resize that alters only the height is skipped. Otherwise the delegate has to learn the
        // width first, since the layout that follows asks it for the size of the cards.
        if (width > 0 && width != _delegate->itemWidth()) {
            _delegate->setItemWidth(width);
            _list->doItemsLayout();
        }
    }
    // The event is only observed and goes on to the viewport, which still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void HistoryScreen::_applyWidth()
{
    // The larger limit wins, so long translated texts switch to the narrow layout earlier. If
    // kNarrowWidth were 600 and the header needed 680, a page of 650 would count as narrow.
    const bool narrow = width() < std::max(kNarrowWidth, _wideHeaderWidth());
    // This runs on each resize, but the layout changes only when the width crosses the limit.
    if (_narrow == narrow) {
        return;
    }
    _narrow = narrow;
    const int margin = narrow ? Space::kL : Space::kXXL;
    for (int i = 0; i < _views->count(); ++i) {
        _views->widget(i)->layout()->setContentsMargins(margin, margin, margin, margin);
    }
    Theme::setText(_title, narrow ? Font::kTitle : Font::kTitleLarge, Colour::kTextStrong);
    _headerLayout->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // In a row the title takes the spare width and pushes the buttons to the right; stacked, it
    // would take spare height, so it gets no stretch. The main export button then fills its row
    // instead.
    _headerLayout->setStretchFactor(_title, narrow ? 0 : 1);
    _buttonRow->setStretchFactor(_exportButton, narrow ? 1 : 0);
    // Narrow, the second export shows its icon only (its name stays for assistive technology and the tooltip).
    _exportViewButton->setText(narrow ? QString() : _exportViewButton->accessibleName());
}

int HistoryScreen::_wideHeaderWidth()
{
    // Measured once, with every button showing its text.
    if (!_wideHeaderNeeds) {
        int buttons = 0;
        for (QPushButton* button : {_exportButton, _exportViewButton, _archive->button()}) {
            button->ensurePolished();
            buttons += button->sizeHint().width();
        }
        const int title = QFontMetrics(Theme::font(Font::kTitleLarge)).horizontalAdvance(_title->text());
        _wideHeaderNeeds = 2 * Space::kXXL + title + _headerLayout->spacing() + buttons + 2 * _buttonRow->spacing();
    }
    return *_wideHeaderNeeds;
}

void HistoryScreen::_refreshBody()
{
    if (_loading) {
        // The order of the checks matters: a failed load also leaves the model empty, so failure
        // has to be tested before emptiness or the page would claim that there are no keys.
        _body->setCurrentIndex(kBusyPage);
    } else if (_loadFailed) {
        _body->setCurrentIndex(kErrorPage);
    } else if (_history->isHistoryEmpty()) {
        _body->setCurrentIndex(kEmptyPage);
    } else {
        _body->setCurrentIndex(kListPage);
    }
    _refreshList();
    _refreshExportButtons();
}

void HistoryScreen::_refreshList()
{
    const bool shown = _history->rowCount() > 0;
    _list->setVisible(shown);
    _filterEmpty->setVisible(!shown);
    // Amounts on the cards are the operator's published ones.
    _summary->setText(KeyHistoryTexts::summary(_history->summary()) + QStringLiteral(" · ") +
                      AppTexts::get("prizes_note"));
    _summary->setVisible(shown);
    _exportViewButton->setEnabled(shown);
}

void HistoryScreen::_refreshExportButtons()
{
    // _buildExportButton calls this while the second button is not built yet.
    if (!_exportButton || !_exportViewButton) {
        return;
    }
    if (_exporting) {
        // While exporting, a turning arc takes the icon's place.
        _exportButton->setIcon(
            QIcon(BusyIndicator::frame(_spinnerStep, 18, Colour::kTextOnPrimary, devicePixelRatioF())));
        // Each tick of the timer comes back here, so a running timer is left alone; starting it
        // again would reset its interval.
        if (!_spinner.isActive()) {
            _spinner.start();
        }
    } else {
        _spinner.stop();
        _exportButton->setIcon(Icons::icon(QStringLiteral("download"), Theme::colour(Colour::kTextOnPrimary), 18));
    }
    // A tap while exporting does nothing (see _export); the button keeps its look.
    _exportButton->setEnabled(!_history->isHistoryEmpty());
    _exportViewButton->setIcon(Icons::icon(QStringLiteral("table_view"), Theme::colour(Colour::kTextSoft), 18));
    // This button follows the filtered rows, the one above the whole history: with 12 keys and a
    // filter that matches none, the full export stays on and this one is off.
    _exportViewButton->setEnabled(_history->rowCount() > 0);
}
