#pragma once

#include "models/draw_record.h"
#include "models/key_check.h"

#include <QDate>
#include <QList>
#include <QObject>

#include <QCoroTask>

#include <memory>
#include <optional>

class ApiService;
class LocalDatabase;

// Keeps the whole official draw history in the local box "draw_history"
// (LocalDatabase): the first sync fills it from the service's draw list, each
// later one asks for the draws from the last one kept on, so the box has no
// holes and serves key checks offline once filled. Syncs run one at a time.
class DrawHistoryService final : public QObject {
    Q_OBJECT

public:
    static DrawHistoryService& instance();

    // Keeps the draws of `api` in `database`.
    DrawHistoryService(ApiService& api, LocalDatabase& database)
        : _api(api)
        , _database(database)
    {
    }

    // The first EuroMillions draw: where a first fill starts.
    static inline const QDate kFirstDraw{2004, 2, 13};

    // Fills or tops up the box; the number of draws added, or none when the
    // service could not be asked or the box not written (logged; the box keeps
    // what it had). A sync asked for while one runs starts when it ends.
    QCoro::Task<std::optional<int>> sync();
    // The same, started without waiting.
    void requestSync();
    bool isSyncing() const { return _syncing; }

    // The kept draws, oldest first; empty when the box cannot be read.
    const QList<DrawRecord>& draws();
    // The kept draws prepared for key checks.
    const DrawHistoryIndex& index();
    // "Has this key ever won?" over the kept history (offline too). A multiple
    // bet is counted as its single keys; an invalid one checks no draw.
    KeyCheckResult check(const QList<int>& numbers, const QList<int>& stars)
    {
        return KeyCheck::check(numbers, stars, index());
    }

    void setPageSizeForTests(int size) { _pageSize = size; }

signals:
    // A sync added or replaced draws.
    void historyChanged();
    void syncFinished();

private:
    QCoro::Task<std::optional<int>> _fillOrTopUp();

    ApiService& _api;
    LocalDatabase& _database;
    bool _syncing = false;
    int _pageSize = 1000;
    std::optional<QList<DrawRecord>> _draws;
    std::optional<DrawHistoryIndex> _index;
};
