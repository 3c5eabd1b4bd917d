#pragma once

#include "models/date_time.h"
#include "models/draw_statistics.h"
#include "models/statistics_view.h"
#include "services/api_service.h"

#include <QDate>
#include <QString>

#include <QCoroTask>

#include <optional>

// The statistics of the draws of one period, fresh from the service or, when
// it cannot be asked, the answer kept for that same period.
namespace PeriodStatistics {

// What is asked for one period: its first day, its last day (a range only;
// otherwise up to the latest draw) and the name its answer is kept under.
struct Request {
    DateTime start;
    std::optional<QDate> end;
    QString keepAs;

    QDate from() const { return {start.year(), start.month(), start.day()}; }
};

// The request of `period` at `now`; a range goes from `rangeFrom` to `rangeTo`.
Request requestFor(StatsView::Period period, const QDate& rangeFrom, const QDate& rangeTo, const DateTime& now);

QCoro::Task<KeptAnswer<DrawStatistics>> load(Request request);

} // namespace PeriodStatistics
