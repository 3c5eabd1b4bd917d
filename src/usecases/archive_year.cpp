#include "usecases/archive_year.h"

#include "services/api_service.h"
#include "services/draw_history_service.h"
#include "services/log_line.h"

namespace ArchiveYear {

QCoro::Task<Draws> load(int year)
{
    const auto fetched = co_await ApiService::instance().getDrawsList(200, year);
    Draws result;
    if (fetched) {
        result.draws = *fetched;
        co_return result;
    }
    // Offline: the draws of that year kept on this computer, newest first.
    for (const DrawRecord& draw : DrawHistoryService::instance().draws()) {
        if (draw.date && draw.date->year() == year) {
            result.draws.prepend(draw);
        }
    }
    result.fromLocal = !result.draws.isEmpty();
    result.failed = result.draws.isEmpty();
    logLine(QStringLiteral("[Archive] Error loading draws: the draw list of %1 could not be fetched").arg(year));
    co_return result;
}

} // namespace ArchiveYear
