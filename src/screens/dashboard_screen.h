#pragma once

#include "models/date_time.h"
#include "models/draw_record.h"
#include "models/win_notice.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <QCoroTask>

#include <cstdint>
#include <optional>

class Card;
class DashboardKeyCard;
class DrawResult;
class GeneratedKey;
class KeyDisplay;
class QBoxLayout;
class QGridLayout;
class DialogFrame;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

// The home page: a one-click local key, the latest official draw and a live
// countdown to the next draw. The key is made on the device, kept in the local
// key box and reported to the backend for learning; the latest draw is asked
// for once per page.
//
// Below kWideWidth the page stacks its two lower cards and drops the side arcs
// of the key card. Every widget a test drives or reads carries an object name.
class DashboardScreen final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWideWidth = 600;
    static constexpr int kLowerCardHeight = 185;
    // From this width the personal keys' comparison with the latest draw stands beside the main column.
    static constexpr int kSideWidth = 1400;
    // The draw (yyyy-MM-dd) whose win notice the user has opened.

    explicit DashboardScreen(QWidget* parent = nullptr);
    ~DashboardScreen() override;

    bool isGenerating() const { return _generating; }
    const std::optional<DrawRecord>& latestDraw() const { return _latestDraw; }

    // Hours (not reduced modulo 24), minutes and seconds of a remaining time,
    // each at least two digits.
    static QStringList countdownFields(std::int64_t remainingMicros);
    // "Ter, 11 Mar": translated weekday, day of month, translated month.
    static QString nextDrawDateText(const DateTime& draw);
    // The draw's date as the language writes it (LocalFormat); a date text that is not a date is shown as received.
    static QString drawDateText(const DrawRecord& draw);
    // Draw number, machine and ball set with their translated captions, "-" for an absent value.
    static QString drawInfoText(const DrawRecord& draw);

    // What the last-draw card shows: the request under way, the service's latest
    // draw, the draw kept on this machine (the service did not answer), or nothing to show.
    enum class DrawState { Loading, Fresh, Stored, Unavailable };
    DrawState drawState() const { return _drawState; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initState();
    void dispose();

    void _calculateNextDraw();
    QCoro::Task<> _loadLatestDraw();
    void _fallBackToStoredDraw();
    void _showLatestDraw();
    QCoro::Task<> _showPrizeTable();
    QString _nextDrawDate() const;
    QCoro::Task<> _generateKey();
    static bool _isInBlockWindow();
    void _showBlockWindowDialog();

    void _build();
    QWidget* _buildMainKeyCard();
    QWidget* _buildAccuracyCard();
    QWidget* _buildAccuracyContent();
    QWidget* _buildCountdownCard();
    void _buildCountdownUnit(QGridLayout* grid, int column, QLabel*& value, const QString& name, const char* labelKey);
    QWidget* _buildCountdownSeparator();
    QLabel* _buildMiniDrawNumber(int value, bool star);

    void _applyWidth();
    // The win notice of the latest draw on the first card, and the side panel when shown.
    void _refreshWins();
    QWidget* _buildWinNotice();
    // The breakdown of the latest draw: the service's, else the one of the draw history kept here.
    std::optional<PrizeBreakdown> _latestPrizes() const;
    QWidget* _buildPersonalKeysPanel();
    void _openWins(const char* page);
    void _setGenerating(bool generating);
    void _refreshGenerateButton();

    // Page state.
    bool _generating = false;
    std::optional<DrawRecord> _latestDraw;
    DrawState _drawState = DrawState::Loading;
    std::int64_t _remainingMicros = 0;
    DateTime _nextDraw;
    std::optional<bool> _wide;
    std::optional<bool> _side;
    WinNotice::Wins _wins;
    // What the win notice last told assistive technology: a rebuilt notice saying the same is not announced again.
    QString _announcedWins;
    QList<FavoriteKey> _personalKeys;
    int _spinnerStep = 0;

    QTimer* _countdownTimer = nullptr;
    QTimer* _spinnerTimer = nullptr;
    QPointer<DialogFrame> _blockDialog;

    QLabel* _title = nullptr;
    QVBoxLayout* _pageColumn = nullptr;
    DashboardKeyCard* _keyCard = nullptr;
    KeyDisplay* _keyDisplay = nullptr;
    QPushButton* _generateButton = nullptr;
    QBoxLayout* _lowerCards = nullptr;
    Card* _accuracyCard = nullptr;
    QWidget* _accuracyContent = nullptr;
    QLabel* _hours = nullptr;
    QLabel* _minutes = nullptr;
    QLabel* _seconds = nullptr;
    QLabel* _nextDrawLine = nullptr;
    QVBoxLayout* _winSlot = nullptr;
    QPointer<QWidget> _winNotice;
    QWidget* _sideBox = nullptr;
    QVBoxLayout* _sideColumn = nullptr;
    QPointer<QWidget> _sidePanel;
};
