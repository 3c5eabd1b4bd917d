#pragma once

#include "controls/year_archive.h"
#include "models/draw_record.h"
#include "models/key_history.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class BusyIndicator;
class HistoryCardDelegate;
class KeyHistoryModel;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QVBoxLayout;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;

// The key history: every key the local database holds, newest first, with
// the source and period filters, the prize filter, a summary, the CSV exports
// and the archive of official draws by year (YearArchive). Keys come from the local key
// box, read once per load; new cloud keys are pulled in by a background sync
// that reloads the list only when it brought some; draws and the next
// jackpot arrive in the background and only change what the cards show.
//
// Below kNarrowWidth the title stands above the buttons. Every widget a test
// drives or reads carries an object name.
class HistoryScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kNarrowWidth = 500;

    explicit HistoryScreen(QWidget* parent = nullptr);
    ~HistoryScreen() override;

    const KeyHistoryModel& model() const { return *_history; }
    bool isLoading() const { return _loading; }
    bool isExporting() const { return _exporting; }
    bool isSyncing() const { return _syncing; }
    bool isArchiveMode() const { return _archive->isOpen(); }
    bool isArchiveLoading() const { return _archive->isLoading(); }
    std::optional<int> archiveYear() const { return _archive->year(); }
    const QList<int>& years() const { return _archive->years(); }

    void setSourceFilter(KeyHistory::Source source);
    void setPeriodFilter(KeyHistory::Period period);
    void setPrizeOnly(bool prizeOnly);
    void _onArchiveYearSelected(std::optional<int> year);
    void _exitArchiveMode();
    QCoro::Task<> _exportToCSV();
    QCoro::Task<> _exportViewToCSV();

signals:
    // A load, a background reload or an export finished (for tests and snapshots).
    void historyLoaded();
    void exportFinished(const QString& path);
    void archiveLoaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initState();
    void _loadHistory();
    QCoro::Task<> _loadDrawsInBackground();
    QCoro::Task<> _syncCloudKeysInBackground();
    void _applyDraws();
    QCoro::Task<> _export(bool view);

    void _build();
    QWidget* _buildNormalView();
    QWidget* _buildHeader();
    QPushButton* _buildExportButton();
    QPushButton* _buildExportViewButton();
    QWidget* _buildSourceFilter();
    QWidget* _buildPeriodFilter();
    QWidget* _buildHistoryList();
    QWidget* _buildEmptyState();

    void _applyWidth();
    // The width the title and the buttons need side by side.
    int _wideHeaderWidth();
    void _refreshBody();
    void _refreshList();
    void _refreshExportButtons();
    // Shows, above the list, whether the newest draw held is behind the draw calendar.
    void _refreshFreshness();

    // Page state.
    KeyHistory::Period _periodFilter = KeyHistory::Period::All;
    KeyHistory::Source _sourceFilter = KeyHistory::Source::All;
    bool _loading = true;
    bool _loadFailed = false;
    bool _exporting = false;
    QList<DrawRecord> _recentDraws; // the service's latest draws, newest first
    std::optional<DrawRecord> _latestDrawRecord;
    bool _syncing = false;
    std::optional<bool> _narrow;
    std::optional<int> _wideHeaderNeeds;
    QTimer _spinner;
    int _spinnerStep = 0;

    KeyHistoryModel* _history = nullptr;
    HistoryCardDelegate* _delegate = nullptr;
    YearArchive* _archive = nullptr;

    QStackedWidget* _views = nullptr;
    QBoxLayout* _headerLayout = nullptr;
    QBoxLayout* _buttonRow = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _exportButton = nullptr;
    QPushButton* _exportViewButton = nullptr;
    QButtonGroup* _sourceChips = nullptr;
    QButtonGroup* _periodChips = nullptr;
    QPushButton* _prizeChip = nullptr;
    QStackedWidget* _body = nullptr;
    BusyIndicator* _busy = nullptr;
    QLabel* _errorText = nullptr;
    QLabel* _summary = nullptr;
    QListView* _list = nullptr;
    QWidget* _filterEmpty = nullptr;

    QVBoxLayout* _staleSlot = nullptr;
    QPointer<QWidget> _staleNotice;
};
