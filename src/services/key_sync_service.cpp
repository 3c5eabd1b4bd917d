#include "services/key_sync_service.h"

#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<KeySyncService>& sharedService()
{
    static std::unique_ptr<KeySyncService> service;
    return service;
}

int cloudCount(const QList<GeneratedKey>& keys)
{
    return static_cast<int>(
        std::count_if(keys.begin(), keys.end(), [](const GeneratedKey& key) { return key.source() == u"cloud"; }));
}

// Clears the in-progress flag on every way out.
class SyncingFlag {
public:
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

KeySyncService& KeySyncService::instance()
{
    auto& service = sharedService();
    if (!service) {
        service = std::make_unique<KeySyncService>();
    }
    return *service;
}

void KeySyncService::resetForTests()
{
    sharedService().reset();
}

QCoro::Task<int> KeySyncService::syncKeys()
{
    if (_syncing) {
        co_return 0;
    }
    const SyncingFlag flag(_syncing);
    try {
        LocalDatabase& database = LocalDatabase::instance();
        std::optional<DateTime> since = database.getLastKeySyncTimestamp();
        const QList<GeneratedKey> localKeys = database.getLocalKeys();
        const int cached = cloudCount(localKeys);
        const auto storedCount = database.getSetting(QStringLiteral("last_cloud_key_count"));
        bool parsed = false;
        const int lastKnown = storedCount ? storedCount->toInt(&parsed) : 0;
        const int expected = parsed ? lastKnown : 0;
        logLine(QStringLiteral("[KeySync] Last sync: %1, local: %2, cloudInCache: %3, lastKnown: %4, lastKnownStr: %5")
                    .arg(since ? since->toIsoString() : QStringLiteral("null"))
                    .arg(localKeys.size())
                    .arg(cached)
                    .arg(expected)
                    .arg(storedCount.value_or(QStringLiteral("null"))));

        const bool firstRun = !storedCount.has_value();
        const bool full = since && (localKeys.isEmpty() || cached < expected || (firstRun && cached < 5));
        if (full) {
            logLine(QStringLiteral("[KeySync] Forcing full sync: cache=%1, expected=%2, firstRun=%3")
                        .arg(cached)
                        .arg(expected)
                        .arg(firstRun ? QStringLiteral("true") : QStringLiteral("false")));
            since.reset();
        }
        const bool wholeHistory = !since;

        const QList<GeneratedKey> cloudKeys = co_await ApiService::instance().getCloudHistory(since);
        logLine(QStringLiteral("[KeySync] Found %1 cloud keys").arg(cloudKeys.size()));
        if (cloudKeys.isEmpty()) {
            if (wholeHistory) {
                database.setLastKeySyncTimestamp(DateTime::now());
            }
            co_return 0;
        }
        const int added = database.saveCloudKeys(cloudKeys);
        logLine(QStringLiteral("[KeySync] Added %1 new keys to local cache").arg(added));
        database.setLastKeySyncTimestamp(DateTime::now());
        const int nowCached = cloudCount(database.getLocalKeys());
        database.setSetting(QStringLiteral("last_cloud_key_count"), QString::number(nowCached));
        logLine(QStringLiteral("[KeySync] Saved cloud key count: %1").arg(nowCached));
        co_return added;
    } catch (const std::exception& error) {
        logLine(QStringLiteral("[KeySync] Error syncing: ") + errorText(error));
    }
    co_return 0;
}
