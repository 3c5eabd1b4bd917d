/*
 * Keeps text values in the meta table, one row per key, and builds the data revision counter on
 * get and set.
 */
#include "storage/meta.h"

#include "storage/database.h"

namespace server::Meta {

std::optional<QString> get(Database& db, const char* key)
{
    auto guard = db.lock();
    auto query = db.prepare("SELECT value FROM meta WHERE key = ?");
    query.bind(1, QString::fromLatin1(key));
    if (!query.step())
        return std::nullopt;
    return query.text(0);
}

void set(Database& db, const char* key, const QString& value)
{
    auto guard = db.lock();
    auto upsert = db.prepare("INSERT INTO meta (key, value) VALUES (?, ?) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    upsert.bind(1, QString::fromLatin1(key)).bind(2, value).run();
}

// Reads, then writes, so call it inside a transaction or a concurrent bump may be lost.
void bumpDataRevision(Database& db)
{
    set(db, kDataRevision, QString::number(dataRevision(db) + 1));
}

qint64 dataRevision(Database& db)
{
    const auto value = get(db, kDataRevision);
    // A missing value counts as 0, so the first bump writes 1.
    return value ? value->toLongLong() : 0;
}

} // namespace server::Meta
