#include "services/draw_history_service.h"

#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/running_work.h"

#include <QCoroSignal>

#include <algorithm>

namespace {

// The kept draws asked for again on every top-up.
constexpr qsizetype kRecentDraws = 4;

} // namespace

void DrawHistoryService::requestSync()
{
    // The result is dropped because sync() logs its own failures, and whoever needs to know of new
    // draws listens to historyChanged.
    QCoro::connect(sync(), this, [](const std::optional<int>&) {});
}

QCoro::Task<std::optional<int>> DrawHistoryService::sync()
{
    const RunningWork running;
    while (_syncing) {
        co_await qCoro(this, &DrawHistoryService::syncFinished);
    }
    _syncing = true;
    std::optional<int> added;
    try {
        added = co_await _fillOrTopUp();
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[DrawHistory] Error keeping the draw history: ") + errorText(error));
    }
    _syncing = false;
    _draws.reset();
    _index.reset();
    if (added && *added != 0) {
        emit historyChanged();
    }
    emit syncFinished();
    co_return added;
}

QCoro::Task<std::optional<int>> DrawHistoryService::_fillOrTopUp()
{
    LocalDatabase& database = _database;
    QStringList unreadable;
    const QList<DrawRecord> kept = database.getHistoryDraws(&unreadable);
    if (!unreadable.isEmpty()) {
        logLine(QStringLiteral("[DrawHistory] Unreadable stored draws (%1): filling the history afresh")
                    .arg(unreadable.join(QStringLiteral(", "))));
        database.clearHistoryDraws();
    }
    std::optional<QDate> last = database.lastHistoryDrawDate();
    int before = database.historyDrawCount();
    QDate since = last.value_or(kFirstDraw);
    // The newest draws' breakdowns come out after the draw and can be corrected
    // later: a top-up asks again for the last few kept draws.
    if (unreadable.isEmpty() && kept.size() > kRecentDraws) {
        const DrawRecord& recent = kept[kept.size() - kRecentDraws];
        if (recent.date && *recent.date < since) {
            since = *recent.date;
        }
    }
    bool checkLast = last.has_value();
    for (;;) {
        const auto page = co_await _api.getDrawsList(_pageSize, std::nullopt, since);
        if (!page) {
            logLine(QStringLiteral("[DrawHistory] The draw list could not be fetched; the history stays as it was"));
            co_return std::nullopt;
        }
        if (checkLast) {
            // A top-up asks from a kept draw on: if the service no longer lists
            // the last kept one, its history changed and the kept one is filled afresh.
            const bool listed = std::any_of(page->begin(), page->end(), [&](const DrawRecord& draw) {
                return draw.date == last && draw.isComplete();
            });
            const bool passed = page->size() < _pageSize ||
                                std::any_of(page->begin(), page->end(),
                                            [&](const DrawRecord& draw) { return draw.date && *draw.date > *last; });
            if (listed) {
                checkLast = false;
            } else if (passed) {
                logLine(QStringLiteral("[DrawHistory] The service no longer lists the draw of %1: filling the "
                                       "history afresh")
                            .arg(last->toString(Qt::ISODate)));
                database.clearHistoryDraws();
                checkLast = false;
                before = 0;
                last.reset();
                since = kFirstDraw;
                continue;
            }
        }
        QList<DrawRecord> complete;
        for (const DrawRecord& draw : *page) {
            if (draw.isComplete()) {
                complete.append(draw);
            } else {
                logLine(QStringLiteral("[DrawHistory] Skipped an incomplete draw: ") + draw.dateText);
            }
        }
        database.saveHistoryDraws(complete);
        if (page->size() < _pageSize) {
            break;
        }
        // The next page starts the day after the newest draw received (one draw a day at most).
        QDate newest;
        for (const DrawRecord& draw : *page) {
            if (draw.date && (!newest.isValid() || *draw.date > newest)) {
                newest = *draw.date;
            }
        }
        if (!newest.isValid() || newest < since) {
            logLine(QStringLiteral("[DrawHistory] The draw list did not move past %1; stopping")
                        .arg(since.toString(Qt::ISODate)));
            break;
        }
        since = newest.addDays(1);
    }
    const int added = database.historyDrawCount() - before;
    logLine(QStringLiteral("[DrawHistory] %1 draws kept, %2 new, the last on %3")
                .arg(database.historyDrawCount())
                .arg(added)
                .arg(database.lastHistoryDrawDate().value_or(QDate()).toString(Qt::ISODate)));
    co_return added;
}

const QList<DrawRecord>& DrawHistoryService::draws()
{
    if (!_draws) {
        try {
            _draws = _database.getHistoryDraws();
        } catch (const std::exception& error) {
            logLine(QStringLiteral("[DrawHistory] Error reading the draw history: ") + errorText(error));
            static const QList<DrawRecord> none;
            return none;
        }
    }
    return *_draws;
}

const DrawHistoryIndex& DrawHistoryService::index()
{
    if (!_index) {
        const QList<DrawRecord>& kept = draws();
        // Tells a failed read from an empty history. Without it an index over nothing would be
        // kept in _index and go on being served until the next sync.
        if (!_draws) {
            static const DrawHistoryIndex none;
            return none;
        }
        _index.emplace(kept);
    }
    return *_index;
}
