// Each number over time on the statistics page, drawn from the draw history
// kept on this computer for the period of the answer on show.

#include "controls/appearance_strips.h"
#include "controls/card.h"
#include "i18n/app_texts.h"
#include "i18n/local_format.h"
#include "models/date_time.h"
#include "screens/analysis_widgets.h"
#include "screens/stats_screen.h"
#include "services/draw_history_service.h"

#include <QBoxLayout>
#include <QLabel>

using namespace AnalysisWidgets;

// Creates the container and its column once and leaves the content to _fillTimeline, which can run
// again on the same column without rebuilding the tab. Both members must be set before that call,
// because it works on _timelineColumn straight away.
QWidget* StatsScreen::_buildTimelineSection()
{
    _timeline = new QWidget;
    _timeline->setObjectName(QStringLiteral("statsTimeline"));
    _timelineColumn = new QVBoxLayout(_timeline);
    _timelineColumn->setContentsMargins(0, 0, 0, 0);
    _timelineColumn->setSpacing(Space::kS);
    _fillTimeline();
    return _timeline;
}

void StatsScreen::_fillTimeline()
{
    while (QLayoutItem* item = _timelineColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    _timelineColumn->addWidget(_buildSectionTitle(QStringLiteral("🕒"), AppTexts::get("statistics_timeline")));

    const DrawStatistics::Period& period = _statistics->period;
    const QDate from = StatsView::shownFrom(period, _requestedFrom);
    const QDate to = period.to.value_or(period.until.value_or(DateTime::today()));
    DrawHistoryService& history = DrawHistoryService::instance();
    const QList<DrawRecord> draws = StatsView::drawsBetween(history.draws(), from, to);
    if (draws.size() < period.totalDraws) {
        const QString note = draws.isEmpty() ? AppTexts::get("statistics_timeline_none")
                                             : AppTexts::get("statistics_timeline_partial",
                                                             {{"kept", LocalFormat::count(draws.size())},
                                                              {"total", LocalFormat::count(period.totalDraws)}});
        _timelineColumn->addWidget(
            text(note, Font::kCaption, Colour::kTextSecondary, QStringLiteral("statsTimelineNote")));
        if (!_historySyncAsked) {
            _historySyncAsked = true;
            history.requestSync();
        }
    }
    if (draws.isEmpty()) {
        _timelines.clear();
        return;
    }
    _timelineColumn->addWidget(text(AppTexts::get("statistics_timeline_hint"), Font::kCaption, Colour::kTextSecondary));

    _timelines.clear();
    for (int number = 1; number <= 50; ++number) {
        _timelines.append(StatsView::timeline(draws, number));
    }
    auto* strips = new AppearanceStrips;
    strips->setAccessibleName(AppTexts::get("statistics_timeline"));
    strips->setTimelines(
        _timelines, from, draws.constLast().date.value_or(to), [](const StatsView::NumberTimeline& line) {
            return AppTexts::get("statistics_timeline_line",
                                 {{"number", QStringLiteral("%1").arg(line.number, 2, 10, QLatin1Char('0'))},
                                  {"count", QString::number(line.appearances.size())},
                                  {"gap", QString::number(line.longestGap)}});
        });
    connect(strips, &AppearanceStrips::numberChosen, this, &StatsScreen::_showTimelineDetail);
    _timelineColumn->addWidget(strips);

    _timelineDetail = new Card(Card::Look::Plain);
    _timelineDetail->setObjectName(QStringLiteral("statsTimelineDetail"));
    _timelineDetail->hide();
    _timelineColumn->addWidget(_timelineDetail);
}

void StatsScreen::_showTimelineDetail(int number)
{
    if (!_timelineDetail || number < 1 || number > _timelines.size()) {
        return;
    }
    const StatsView::NumberTimeline& line = _timelines.at(number - 1);
    QVBoxLayout* body = _timelineDetail->body();
    while (QLayoutItem* item = body->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString label = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    body->addWidget(
        text(AppTexts::get("statistics_timeline_detail", {{"number", label},
                                                          {"count", QString::number(line.appearances.size())},
                                                          {"draws", LocalFormat::count(line.draws)}}),
             Font::kBodyStrong, Colour::kText, QStringLiteral("statsTimelineDetailTitle")));
    if (line.longestGapFrom && line.longestGapTo) {
        body->addWidget(text(AppTexts::get("statistics_timeline_gap", {{"gap", QString::number(line.longestGap)},
                                                                       {"from", date(*line.longestGapFrom)},
                                                                       {"to", date(*line.longestGapTo)}}),
                             Font::kBodySmall, Colour::kTextSoft, QStringLiteral("statsTimelineDetailGap")));
    }
    if (!line.dates.isEmpty()) {
        QStringList dates;
        for (qsizetype i = line.dates.size() - 1; i >= 0; --i) {
            dates.append(date(line.dates.at(i)));
        }
        body->addWidget(text(AppTexts::get("statistics_timeline_dates", {{"dates", dates.join(QStringLiteral(", "))}}),
                             Font::kCaption, Colour::kTextSecondary, QStringLiteral("statsTimelineDetailDates")));
    }
    _timelineDetail->show();
}
