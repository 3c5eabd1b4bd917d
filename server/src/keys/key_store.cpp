#include "keys/key_store.h"

#include "http/api_error.h"
#include "platform/clock.h"
#include "storage/database.h"

#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace server {

namespace {

// Keeps the order given: {3, 17} becomes "3,17" and {17, 3} becomes "17,3". submitOnce() compares
// this text, so the same values in another order count as another key.
QString joined(const std::vector<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(u',');
}

// Inverse of joined(): "3,17" becomes [3, 17]. Skipping empty parts makes an empty text an empty
// array; otherwise it would become [0].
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
    const QString numbers = joined(s.numbers);
    const QString stars = joined(s.stars);
    // The receive time is read under the lock, so that a history answered
    // with a later clock reading already holds this row.
    const std::int64_t receivedUs = _clock.nowMicros();

    // For an account the device is not compared, so the same key from its second device is a
    // duplicate. Without an account the device may be null, and IS NOT DISTINCT FROM matches null
    // with null; with "=" such a key would never be found and would be stored again each time.
    auto same = _db.prepare(s.userId ? "SELECT id FROM submitted_keys WHERE user_id = ? AND numbers = ? AND stars = ? "
                                       "AND generated_us = ? ORDER BY id LIMIT 1"
                                     : "SELECT id FROM submitted_keys WHERE user_id IS NULL AND device_id IS NOT "
                                       "DISTINCT FROM ? AND numbers = ? AND stars = ? AND generated_us = ? ORDER BY "
                                       "id LIMIT 1");
    if (s.userId)
        same.bind(1, static_cast<std::int64_t>(*s.userId));
    else
        same.bind(1, s.deviceId);
    same.bind(2, numbers).bind(3, stars).bind(4, s.generatedUs);
    // The existing row keeps its received_us, so a repeated key does not show up again in a
    // history asked for with a later sinceUs.
    if (same.step())
        return {same.int64(0), true};

    if (s.userId && s.deviceId) {
        // Sent before without a session from this device: the row now belongs
        // to the account, and counts as received now so that the account's
        // other devices fetch it.
        auto unclaimed = _db.prepare("SELECT id FROM submitted_keys WHERE user_id IS NULL AND device_id = ? AND "
                                     "numbers = ? AND stars = ? AND generated_us = ? ORDER BY id LIMIT 1");
        unclaimed.bind(1, *s.deviceId).bind(2, numbers).bind(3, stars).bind(4, s.generatedUs);
        if (unclaimed.step()) {
            const qint64 id = unclaimed.int64(0);
            auto claim = _db.prepare("UPDATE submitted_keys SET user_id = ?, received_us = ? WHERE id = ?");
            claim.bind(1, static_cast<std::int64_t>(*s.userId)).bind(2, receivedUs).bind(3, std::int64_t{id}).run();
            // Not a duplicate: the account did not hold this key until now, though no row was
            // added.
            return {id, false};
        }
    }

    auto insert = _db.prepare("INSERT INTO submitted_keys (user_id, numbers, stars, source, device_id, generated_at, "
                              "generated_us, received_us) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    if (s.userId)
        insert.bind(1, static_cast<std::int64_t>(*s.userId));
    else
        insert.bindNull(1);
    insert.bind(2, numbers).bind(3, stars).bind(4, s.source).bind(5, s.deviceId);
    insert.bind(6, s.generatedAt).bind(7, s.generatedUs).bind(8, receivedUs);
    // This step executes the insert and yields the id from RETURNING.
    if (!insert.step())
        throw DbError("the stored key has no id");
    return {insert.int64(0), false};
}

KeyStore::History KeyStore::history(qint64 userId, std::optional<std::int64_t> sinceUs)
{
    auto guard = _db.lock();
    History answer;
    // Read under the same lock that submit() holds while it stamps and stores a row. If the answer
    // says 500 and the client passes that as its next sinceUs, a row received at 501 is returned
    // then.
    answer.serverUs = _clock.nowMicros();
    auto query = _db.prepare("SELECT id, numbers, stars, source, device_id, generated_at FROM submitted_keys "
                             "WHERE user_id = ? AND received_us > ? ORDER BY generated_us DESC, id DESC");
    // Without sinceUs the lowest possible bound lets the same query return the whole history.
    query.bind(1, static_cast<std::int64_t>(userId)).bind(2, sinceUs.value_or(INT64_MIN));
    while (query.step()) {
        const QString createdAt = query.text(5);
        // "source" is where the key was made ("local": the device's own
        // generator, "cloud": the service's engines), as it was sent.
        QJsonObject key{{QStringLiteral("id"), QJsonValue(static_cast<qint64>(query.int64(0)))},
                        {QStringLiteral("numbers"), split(query.text(1))},
                        {QStringLiteral("stars"), split(query.text(2))},
                        {QStringLiteral("source"), query.text(3)},
                        {QStringLiteral("created_at"), createdAt},
                        {QStringLiteral("date"), createdAt.section(u'T', 0, 0)}};
        if (const auto device = query.optionalText(4))
            key.insert(QStringLiteral("device_id"), *device);
        answer.keys.append(key);
    }
    return answer;
}

void KeyStore::replaceFavorites(const QString& owner, std::optional<qint64> userId, const std::vector<QString>& hashes,
                                std::int64_t nowUs, const QString& client)
{
    _db.transaction([&] {
        if (!userId) {
            _db.prepare("DELETE FROM favorite_hashes WHERE user_id IS NULL AND updated_us <= ?")
                .bind(1, nowUs - kAnonymousLifetimeUs)
                .run();
            auto known = _db.prepare("SELECT count(*) FROM favorite_hashes WHERE owner = ?");
            known.bind(1, owner);
            const bool isNew = !(known.step() && known.integer(0) > 0);
            if (isNew && !hashes.empty()) {
                auto devices = _db.prepare("SELECT count(DISTINCT owner), min(updated_us) FROM favorite_hashes "
                                           "WHERE user_id IS NULL AND client = ?");
                devices.bind(1, client);
                if (devices.step() && devices.integer(0) >= kMaxDevicesPerClient) {
                    // A place frees when the oldest of them is forgotten.
                    const std::int64_t waitUs = devices.int64(1) + kAnonymousLifetimeUs - nowUs;
                    throw ApiError::tooMany(
                        QStringLiteral(
                            "Demasiados dispositivos a sincronizar chaves pessoais a partir deste endereço."),
                        static_cast<int>(std::max<std::int64_t>(1, (waitUs + 999999) / 1000000)));
                }
            }
        }
        auto remove = _db.prepare("DELETE FROM favorite_hashes WHERE owner = ?");
        remove.bind(1, owner).run();
        auto insert = _db.prepare("INSERT INTO favorite_hashes (owner, user_id, hash, updated_us, client) "
                                  "VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING");
        for (const QString& hash : hashes) {
            insert.reset();
            insert.bind(1, owner);
            if (userId)
                insert.bind(2, static_cast<std::int64_t>(*userId));
            else
                insert.bindNull(2);
            insert.bind(3, hash).bind(4, nowUs);
            if (userId)
                insert.bindNull(5);
            else
                insert.bind(5, client);
            insert.run();
        }
    });
}

} // namespace server
