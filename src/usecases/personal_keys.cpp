#include "usecases/personal_keys.h"

#include "services/api_service.h"
#include "services/local_database.h"
#include "services/log_line.h"

namespace PersonalKeys {

SaveResult save(const GeneratedKey& key)
{
    const DateTime now = DateTime::now();
    const FavoriteKey favourite(QString::number(now.microsSinceEpoch() / 1000), key.numbers(), key.stars(),
                                std::nullopt, now, false);
    SaveResult result;
    try {
        LocalDatabase& database = LocalDatabase::instance();
        if (database.isFavorite(key.numbers(), key.stars())) {
            result.outcome = SaveResult::Outcome::AlreadySaved;
            return result;
        }
        database.saveFavoriteKey(favourite);
        report(database.getFavoriteKeys());
    } catch (const std::exception& error) {
        result.reason = errorText(error);
        logLine(QStringLiteral("[PersonalKeys] Error saving personal key: ") + result.reason);
        return result;
    }
    result.outcome = SaveResult::Outcome::Saved;
    return result;
}

void report(const QList<FavoriteKey>& keys)
{
    QStringList hashes;
    hashes.reserve(keys.size());
    for (const FavoriteKey& key : keys) {
        hashes.append(key.hash());
    }
    ApiService::instance().syncFavoriteHashes(hashes);
}

} // namespace PersonalKeys
