#include "usecases/check_key.h"

#include "services/draw_history_service.h"

namespace CheckKey {

KeptHistoryCheck againstKeptHistory(const QList<int>& numbers, const QList<int>& stars)
{
    DrawHistoryService& history = DrawHistoryService::instance();
    KeptHistoryCheck check;
    check.result = history.check(numbers, stars);
    check.syncing = history.isSyncing();
    if (const auto& draws = history.index().draws(); !draws.empty()) {
        check.firstDraw = draws.front().date;
        check.lastDraw = draws.back().date;
    }
    return check;
}

} // namespace CheckKey
