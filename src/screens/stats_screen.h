#pragma once

#include "models/ball_temperature.h"
#include "models/date_time.h"
#include "models/draw_statistics.h"
#include "models/statistics_view.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <optional>

class Card;
class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

// The statistics page: frequencies, pairs, gaps ("temperature") and sums of
// the draws of a chosen period, each figure computed by the service and
// fetched in one request. The page picks the period's start, sorts, splits,
// limits and scales; it invents no figure. When the service cannot be reached
// it shows the last answer kept for that period, marked with its date.
//
// Periods: the whole history, the last year, 6 months or 30 days, or any
// range of dates. Only the answer to the latest request is shown. Every
// widget a test drives or reads carries an object name.
class StatsScreen final : public QWidget {
    Q_OBJECT

public:
    explicit StatsScreen(QWidget* parent = nullptr);

    using Period = StatsView::Period;

    bool isLoading() const { return _loading; }
    Period period() const { return _period; }
    const std::optional<DrawStatistics>& statistics() const { return _statistics; }
    // When the statistics on show were kept from an earlier visit.
    const std::optional<DateTime>& keptFrom() const { return _keptFrom; }

    void choosePeriod(Period period);
    void chooseRange(const QDate& from, const QDate& to);
    // Opens the from–to dialog; a confirmed range is loaded.
    void openRangeDialog();
    // Writes the statistics on show to a CSV file and says where.
    void exportCsv();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initState();
    // An answer that arrives after the page is gone is dropped.
    QCoro::Task<> _loadStats();

    void _build();
    QWidget* _buildTitleBar();
    void _refreshPeriodButton();
    QString _periodLabel(Period period) const;
    void _showBody();
    QWidget* _buildContent();
    QWidget* _buildTabPage(QWidget* (StatsScreen::*build)());
    QWidget* _buildPeriodHeader();
    QWidget* _buildEmptyPeriod();

    // "Freq."
    QWidget* _buildFrequenciesTab();
    QWidget* _buildFrequencyExplanation();
    QWidget* _buildNumbersRow(const QList<DrawStatistics::BallCount>& entries, QRgb colour);
    QWidget* _buildStarsRow();
    QWidget* _buildNumberChart();
    QWidget* _buildFrequencyTable();
    QWidget* _buildFrequencyCell(const DrawStatistics::BallFrequency& entry);
    QWidget* _buildStarErasSection();
    QWidget* _buildTimelineSection();
    // (Re)fills the timeline from the kept draw history, which a sync may still be completing.
    void _fillTimeline();
    void _showTimelineDetail(int number);

    // "Pares"
    QWidget* _buildPairsTab();
    QWidget* _buildPairsExplanation();
    QWidget* _buildPairsList(const QList<DrawStatistics::Group>& pairs, int limit = 10);
    QWidget* _buildTripletsList();
    QWidget* _buildStarPairsList();

    // "Temp."
    QWidget* _buildGapsTab();
    QWidget* _buildTemperatureExplanation();
    QWidget* _buildTemperatureGrid(const QList<DrawStatistics::BallFrequency>& entries, bool stars, QRgb colour);
    QWidget* _buildOverdueList(const QList<DrawStatistics::BallFrequency>& entries, bool stars, int limit);
    QWidget* _buildMiniNumber(int number, std::optional<QRgb> ring, const QString& caption, QRgb captionColour);
    QWidget* _buildMiniStar(int star, std::optional<QRgb> ring, const QString& caption, QRgb captionColour);

    // "Análise N."
    QWidget* _buildAnalysisTab();
    QWidget* _buildAnalysisExplanation();
    QWidget* _buildSumCard();
    QWidget* _buildSumStat(const QString& value, const QString& label, const QString& objectName);
    QWidget* _buildOddEvenCard();
    QWidget* _buildBellCurve();
    QWidget* _buildRangeChart();

    QLabel* _buildSectionTitle(const QString& symbol, const QString& text, const QString& objectName = {});
    QWidget* _buildExplanationItem(const QString& symbol, const QString& text);
    QWidget* _emptyCategory();

    BallPool _starPool() const;

    // Page state.
    bool _loading = true;
    std::optional<DrawStatistics> _statistics;
    std::optional<DateTime> _keptFrom;
    Period _period = Period::All;
    QDate _rangeFrom;
    QDate _rangeTo;
    QDate _requestedFrom;
    // The first draw of the whole history, once an answer has said it.
    std::optional<QDate> _firstDraw;
    int _latestRequest = 0;
    bool _historySyncAsked = false;

    QGridLayout* _titleGrid = nullptr;
    QPushButton* _periodButton = nullptr;
    QPushButton* _exportButton = nullptr;
    QTabBar* _tabs = nullptr;
    QStackedWidget* _body = nullptr;
    QPointer<QStackedWidget> _tabPages;
    QPointer<QWidget> _timeline;
    QPointer<QVBoxLayout> _timelineColumn;
    QPointer<Card> _timelineDetail;
    QList<StatsView::NumberTimeline> _timelines;
};
