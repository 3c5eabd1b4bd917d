#include "services/key_sync_service.h"

#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"
#include "services/running_work.h"

namespace {

// Clears the in-progress flag on every way out.
class SyncingFlag {
public:
    // Keeps a reference, so the flag must outlive this object: the service has to live until the
    // syncKeys coroutine has ended.
    explicit SyncingFlag(bool& flag)
        : _flag(flag)
    {
        _flag = true;
    }
    ~SyncingFlag() { _flag = false; }
    SyncingFlag(const SyncingFlag&) = delete;
    SyncingFlag& operator=(const SyncingFlag&) = delete;

private:
    bool& _flag;
};

} // namespace

QCoro::Task<int> KeySyncService::syncKeys()
{
    const RunningWork running;
    if (_syncing) {
        co_return 0;
    }
    const SyncingFlag flag(_syncing);
    try {
        LocalDatabase& database = _database;
        std::optional<DateTime> since = database.getLastKeySyncTimestamp();
        // Counted without reading every record as a key: the history page
        // runs this in the background while it lists the same keys.
        const LocalDatabase::KeyCounts counts = database.keyCounts();
        const int cached = counts.cloud;
        const auto storedCount = database.getSetting(Settings::kLastCloudKeyCount);
        bool parsed = false;
        const int lastKnown = storedCount ? storedCount->toInt(&parsed) : 0;
        const int expected = parsed ? lastKnown : 0;
        logLine(QStringLiteral("[KeySync] Last sync: %1, local: %2, cloudInCache: %3, lastKnown: %4, lastKnownStr: %5")
                    .arg(since ? since->toIsoString() : QStringLiteral("null"))
                    .arg(counts.total)
                    .arg(cached)
                    .arg(expected)
                    .arg(storedCount.value_or(QStringLiteral("null"))));

        const bool firstRun = !storedCount.has_value();
        const bool full = since && (counts.total == 0 || cached < expected || (firstRun && cached < 5));
        if (full) {
            logLine(QStringLiteral("[KeySync] Forcing full sync: cache=%1, expected=%2, firstRun=%3")
                        .arg(cached)
                        .arg(expected)
                        .arg(firstRun ? QStringLiteral("true") : QStringLiteral("false")));
            since.reset();
        }
        const bool wholeHistory = !since;

        const CloudHistory history = co_await _api.getCloudHistory(since);
        logLine(QStringLiteral("[KeySync] Found %1 cloud keys").arg(history.keys.size()));
        // The next "since" is the service's own clock at this answer when it
        // sent one: a difference between the two clocks then loses no key.
        const DateTime syncedAt = history.serverTime.value_or(DateTime::now());
        if (history.keys.isEmpty()) {
            if (wholeHistory) {
                database.setLastKeySyncTimestamp(syncedAt);
            }
            co_return 0;
        }
        const int added = database.saveCloudKeys(history.keys);
        logLine(QStringLiteral("[KeySync] Added %1 new keys to local cache").arg(added));
        database.setLastKeySyncTimestamp(syncedAt);
        const int nowCached = database.keyCounts().cloud;
        database.setSetting(Settings::kLastCloudKeyCount, QString::number(nowCached));
        logLine(QStringLiteral("[KeySync] Saved cloud key count: %1").arg(nowCached));
        co_return added;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[KeySync] Error syncing: ") + errorText(error));
    }
    co_return 0;
}

QCoro::Task<bool> KeySyncService::submitNewKey(LocalDatabase::StoredKey stored)
{
    const RunningWork running;
    const KeySubmission outcome = co_await _api.submitKeyForLearning(stored.key);
    if (outcome != KeySubmission::Delivered) {
        co_return false;
    }
    try {
        _database.markLocalKeysSynced({stored.position});
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[Sync] Erro ao marcar chave sincronizada: ") + errorText(error));
    }
    co_return true;
}
