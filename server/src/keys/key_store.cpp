#include "keys/key_store.h"

#include "storage/database.h"

#include <QJsonObject>
#include <QStringList>

namespace server {

namespace {

QString joined(const std::vector<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u',');
}

QJsonArray split(const QString& text)
{
    QJsonArray values;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        values.append(part.toInt());
    return values;
}

} // namespace

KeyStore::Stored KeyStore::submit(const Submission& s)
{
    auto guard = _db.lock();
    Stored stored;
    // One transaction, so that two instances given the same key at once store it once.
    _db.transaction([&] { stored = submitOnce(s); });
    return stored;
}

KeyStore::Stored KeyStore::submitOnce(const Submission& s)
{
    // A client that lost the answer sends the key again at its next start.
    auto existing = _db.prepare("SELECT id FROM submitted_keys WHERE user_id IS NOT DISTINCT FROM ? AND device_id IS "
                                "NOT DISTINCT FROM ? AND numbers = ? AND stars = ? AND generated_at = ? LIMIT 1");
    if (s.userId)
        existing.bind(1, static_cast<std::int64_t>(*s.userId));
    else
        existing.bindNull(1);
    existing.bind(2, s.deviceId).bind(3, joined(s.numbers)).bind(4, joined(s.stars)).bind(5, s.generatedAt);
    if (existing.step())
        return {existing.int64(0), true};

    auto insert = _db.prepare("INSERT INTO submitted_keys (user_id, numbers, stars, source, device_id, generated_at, "
                              "generated_us, received_us) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    if (s.userId)
        insert.bind(1, static_cast<std::int64_t>(*s.userId));
    else
        insert.bindNull(1);
    insert.bind(2, joined(s.numbers)).bind(3, joined(s.stars)).bind(4, s.source).bind(5, s.deviceId);
    insert.bind(6, s.generatedAt).bind(7, s.generatedUs).bind(8, s.receivedUs);
    if (!insert.step())
        throw DbError("the stored key has no id");
    return {insert.int64(0), false};
}

QJsonArray KeyStore::history(qint64 userId, std::optional<std::int64_t> sinceUs)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT id, numbers, stars, source, device_id, generated_at FROM submitted_keys "
                             "WHERE user_id = ? AND generated_us > ? ORDER BY generated_us DESC, id DESC");
    query.bind(1, static_cast<std::int64_t>(userId)).bind(2, sinceUs.value_or(INT64_MIN));
    QJsonArray keys;
    while (query.step()) {
        const QString createdAt = query.text(5);
        QJsonObject key{{QStringLiteral("id"), QJsonValue(static_cast<qint64>(query.int64(0)))},
                        {QStringLiteral("numbers"), split(query.text(1))},
                        {QStringLiteral("stars"), split(query.text(2))},
                        // Every key kept here is a cloud copy from the client's point of view.
                        {QStringLiteral("source"), QStringLiteral("cloud")},
                        {QStringLiteral("origin"), query.text(3)},
                        {QStringLiteral("created_at"), createdAt},
                        {QStringLiteral("date"), createdAt.section(u'T', 0, 0)}};
        if (const auto device = query.optionalText(4))
            key.insert(QStringLiteral("device_id"), *device);
        keys.append(key);
    }
    return keys;
}

void KeyStore::replaceFavorites(const QString& owner, std::optional<qint64> userId, const std::vector<QString>& hashes,
                                std::int64_t nowUs)
{
    _db.transaction([&] {
        auto remove = _db.prepare("DELETE FROM favorite_hashes WHERE owner = ?");
        remove.bind(1, owner).run();
        auto insert = _db.prepare("INSERT INTO favorite_hashes (owner, user_id, hash, updated_us) VALUES (?, ?, ?, ?) "
                                  "ON CONFLICT DO NOTHING");
        for (const QString& hash : hashes) {
            insert.reset();
            insert.bind(1, owner);
            if (userId)
                insert.bind(2, static_cast<std::int64_t>(*userId));
            else
                insert.bindNull(2);
            insert.bind(3, hash).bind(4, nowUs).run();
        }
    });
}

int KeyStore::favoriteCount(const QString& owner)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT count(*) FROM favorite_hashes WHERE owner = ?");
    query.bind(1, owner);
    return query.step() ? query.integer(0) : 0;
}

} // namespace server
