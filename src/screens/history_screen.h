#pragma once

#include "models/draw_record.h"
#include "models/key_history.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class ArchiveDrawModel;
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
// and the archive of official draws by year. Keys come from the local key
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
    static constexpr int kFirstArchiveYear = 2004;

    explicit HistoryScreen(QWidget* parent = nullptr);
    ~HistoryScreen() override;

    // The years of the archive menus: the latest year with a dated draw among
    // `draws` down to 2004; empty when none has a date.
    static QList<int> yearList(const QList<DrawRecord>& draws);

    const KeyHistoryModel& model() const { return *_history; }
    bool isLoading() const { return _loading; }
    bool isExporting() const { return _exporting; }
    bool isSyncing() const { return _syncing; }
    bool isArchiveMode() const { return _archiveMode; }
    bool isArchiveLoading() const { return _archiveLoading; }
    std::optional<int> archiveYear() const { return _archiveYear; }
    const QList<int>& years() const { return _yearList; }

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
    QCoro::Task<> _loadArchiveDraws(int year);
    void _applyDraws();
    QCoro::Task<> _export(bool view);

    void _build();
    QWidget* _buildNormalView();
    QWidget* _buildHeader();
    QPushButton* _buildExportButton();
    QPushButton* _buildExportViewButton();
    QPushButton* _buildArchiveButton();
    QWidget* _buildSourceFilter();
    QWidget* _buildPeriodFilter();
    QWidget* _buildHistoryList();
    QWidget* _buildEmptyState();
    QWidget* _buildMessage(const QString& objectName, const QString& icon, QLabel*& text);
    QWidget* _buildArchiveView();
    QWidget* _buildArchiveDrawsList();

    void _applyWidth();
    // The width the title and the buttons need side by side.
    int _wideHeaderWidth();
    void _refreshBody();
    void _refreshList();
    void _refreshExportButtons();
    void _refreshArchive();
    // Follows the year list to the draws held now; refills the year choices when it changed.
    void _refreshYearList();
    // Shows, above the list, whether the newest draw held is behind the draw calendar.
    void _refreshFreshness();

    // Page state.
    KeyHistory::Period _periodFilter = KeyHistory::Period::All;
    KeyHistory::Source _sourceFilter = KeyHistory::Source::All;
    bool _loading = true;
    bool _loadFailed = false;
    bool _exporting = false;
    bool _archiveMode = false;
    std::optional<int> _archiveYear;
    bool _archiveLoading = false;
    bool _archiveFailed = false;
    bool _archiveFromLocal = false;
    QList<int> _yearList;
    QList<DrawRecord> _recentDraws; // the service's latest draws, newest first
    std::optional<DrawRecord> _latestDrawRecord;
    bool _syncing = false;
    std::optional<bool> _narrow;
    std::optional<int> _wideHeaderNeeds;
    QTimer _spinner;
    int _spinnerStep = 0;

    KeyHistoryModel* _history = nullptr;
    HistoryCardDelegate* _delegate = nullptr;
    ArchiveDrawModel* _archiveDraws = nullptr;

    QStackedWidget* _views = nullptr;
    QBoxLayout* _headerLayout = nullptr;
    QBoxLayout* _buttonRow = nullptr;
    QLabel* _title = nullptr;
    QPushButton* _exportButton = nullptr;
    QPushButton* _exportViewButton = nullptr;
    QPushButton* _archiveButton = nullptr;
    QButtonGroup* _sourceChips = nullptr;
    QButtonGroup* _periodChips = nullptr;
    QPushButton* _prizeChip = nullptr;
    QStackedWidget* _body = nullptr;
    BusyIndicator* _busy = nullptr;
    QLabel* _errorText = nullptr;
    QLabel* _summary = nullptr;
    QListView* _list = nullptr;
    QWidget* _filterEmpty = nullptr;

    QComboBox* _archiveYearBox = nullptr;
    QVBoxLayout* _staleSlot = nullptr;
    QPointer<QWidget> _staleNotice;
    QLabel* _archiveCount = nullptr;
    QLabel* _archiveNote = nullptr;
    QStackedWidget* _archiveBody = nullptr;
    QLabel* _archiveEmptyText = nullptr;
    QLabel* _archiveErrorText = nullptr;
    QListView* _archiveList = nullptr;
};
