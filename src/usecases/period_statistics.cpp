#include "usecases/period_statistics.h"

namespace PeriodStatistics {

Request requestFor(StatsView::Period period, const QDate& rangeFrom, const QDate& rangeTo, const DateTime& now)
{
    Request request;
    request.keepAs = StatsView::periodId(period);
    if (period == StatsView::Period::Range) {
        request.start = *DateTime::fromLocal(rangeFrom.year(), rangeFrom.month(), rangeFrom.day());
        request.end = rangeTo;
        request.keepAs +=
            QLatin1Char('_') + rangeFrom.toString(Qt::ISODate) + QLatin1Char('_') + rangeTo.toString(Qt::ISODate);
    } else {
        request.start = StatsView::startDate(period, now);
    }
    return request;
}

QCoro::Task<KeptAnswer<DrawStatistics>> load(Request request)
{
    co_return co_await ApiService::instance().getFullStatisticsOrKept(request.start, request.end,
                                                                      std::move(request.keepAs));
}

} // namespace PeriodStatistics
