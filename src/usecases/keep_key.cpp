#include "usecases/keep_key.h"

#include "services/api_service.h"
#include "services/key_sync_service.h"
#include "services/log_line.h"

namespace KeepKey {

KeepResult keep(const GeneratedKey& key)
{
    KeepResult result;
    try {
        result.stored = LocalDatabase::instance().saveNewKey(key);
    } catch (const std::exception& error) {
        result.reason = errorText(error);
        logLine(QStringLiteral("[Keys] Error saving key: ") + result.reason);
        ApiService::instance().submitKeyForLearning(key);
        return result;
    }
    result.outcome = KeepResult::Outcome::Kept;
    KeySyncService::instance().submitNewKey(*result.stored);
    return result;
}

} // namespace KeepKey
