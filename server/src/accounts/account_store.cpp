#include "accounts/account_store.h"

#include "models/date_time.h"
#include "storage/database.h"

#include <QJsonArray>

namespace server {

namespace {

constexpr char kUserColumns[] =
    "id, email, first_name, last_name, phone, country_code, auth_provider, created_at, password_hash, confirmed_us";

AccountStore::StoredUser readUser(const Statement& row)
{
    AccountStore::StoredUser user;
    user.profile.id = row.int64(0);
    user.profile.email = row.text(1);
    user.profile.firstName = row.optionalText(2);
    user.profile.lastName = row.optionalText(3);
    user.profile.phone = row.optionalText(4);
    user.profile.countryCode = row.optionalText(5);
    user.profile.authProvider = row.text(6);
    user.profile.createdAt = row.text(7);
    user.passwordHash = row.optionalText(8);
    user.profile.hasPassword = user.passwordHash.has_value();
    user.profile.confirmed = !row.isNull(9);
    if (const auto created = DateTime::parseLenient(user.profile.createdAt))
        user.createdUs = created->microsSinceEpoch();
    return user;
}

} // namespace

// Returns the password hash together with the profile, for login to verify against.
std::optional<AccountStore::StoredUser> AccountStore::userByEmail(const QString& email)
{
    auto guard = _db.lock();
    const std::string sql = std::string("SELECT ") + kUserColumns + " FROM users WHERE email = ?";
    auto query = _db.prepare(sql.c_str());
    query.bind(1, email);
    if (!query.step())
        return std::nullopt;
    return readUser(query);
}

std::optional<UserProfile> AccountStore::userById(qint64 id)
{
    auto guard = _db.lock();
    const std::string sql = std::string("SELECT ") + kUserColumns + " FROM users WHERE id = ?";
    auto query = _db.prepare(sql.c_str());
    query.bind(1, static_cast<std::int64_t>(id));
    if (!query.step())
        return std::nullopt;
    // Drops the hash, so profiles handed around by id do not carry it; passwordHashOf is the way
    // to get it.
    return readUser(query).profile;
}

qint64 AccountStore::insertUser(const UserProfile& profile, const std::optional<QString>& passwordHash,
                                std::optional<std::int64_t> confirmedUs)
{
    auto guard = _db.lock();
    auto insert =
        _db.prepare("INSERT INTO users (email, password_hash, first_name, last_name, phone, country_code, "
                    "auth_provider, created_at, confirmed_us) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id");
    insert.bind(1, profile.email).bind(2, passwordHash).bind(3, profile.firstName).bind(4, profile.lastName);
    insert.bind(5, profile.phone).bind(6, profile.countryCode).bind(7, profile.authProvider).bind(8, profile.createdAt);
    insert.bind(9, confirmedUs);
    if (!insert.step())
        throw DbError("the new account has no id");
    return insert.int64(0);
}

void AccountStore::confirm(qint64 userId, std::int64_t nowUs, bool discardPassword)
{
    auto guard = _db.lock();
    auto update =
        _db.prepare(discardPassword ? "UPDATE users SET confirmed_us = ?, password_hash = NULL WHERE id = ?"
                                    : "UPDATE users SET confirmed_us = ? WHERE id = ? AND confirmed_us IS NULL");
    update.bind(1, nowUs).bind(2, static_cast<std::int64_t>(userId)).run();
}

int AccountStore::revokeAllSessions(qint64 userId, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto update =
        _db.prepare("UPDATE sessions SET revoked_us = ? WHERE user_id = ? AND revoked_us IS NULL AND expires_us > ?");
    update.bind(1, nowUs).bind(2, static_cast<std::int64_t>(userId)).bind(3, nowUs).run();
    return _db.changes();
}

void AccountStore::rememberClient(qint64 userId, const QString& client, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto upsert = _db.prepare("INSERT INTO sign_in_clients (user_id, client, seen_us) VALUES (?, ?, ?) "
                              "ON CONFLICT (user_id, client) DO UPDATE SET seen_us = excluded.seen_us");
    upsert.bind(1, static_cast<std::int64_t>(userId)).bind(2, client).bind(3, nowUs).run();
}

bool AccountStore::isKnownClient(qint64 userId, const QString& client, std::int64_t sinceUs)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT count(*) FROM sign_in_clients WHERE user_id = ? AND client = ? AND seen_us > ?");
    query.bind(1, static_cast<std::int64_t>(userId)).bind(2, client).bind(3, sinceUs);
    return query.step() && query.integer(0) > 0;
}

void AccountStore::insertSession(qint64 userId, const QByteArray& tokenDigest, std::int64_t createdUs,
                                 std::int64_t expiresUs)
{
    auto guard = _db.lock();
    // Does not set revoked_us; a session counts as live while that column is null and its expiry
    // lies ahead.
    auto insert = _db.prepare("INSERT INTO sessions (user_id, token_hash, created_us, expires_us) VALUES (?, ?, ?, ?)");
    insert.bind(1, static_cast<std::int64_t>(userId)).bind(2, tokenDigest).bind(3, createdUs).bind(4, expiresUs).run();
}

std::optional<qint64> AccountStore::sessionUser(const QByteArray& tokenDigest, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto query =
        _db.prepare("SELECT user_id FROM sessions WHERE token_hash = ? AND revoked_us IS NULL AND expires_us > ?");
    // The comparison is strict: a session that expires at 1000 is found at 999 and no longer at
    // 1000.
    query.bind(1, tokenDigest).bind(2, nowUs);
    if (!query.step())
        return std::nullopt;
    return query.int64(0);
}

// Uses the same test for a live session as sessionUser. An unknown, expired or already revoked
// token matches no row, gives false and keeps its first revocation time.
bool AccountStore::revokeSession(const QByteArray& tokenDigest, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto update = _db.prepare(
        "UPDATE sessions SET revoked_us = ? WHERE token_hash = ? AND revoked_us IS NULL AND expires_us > ?");
    update.bind(1, nowUs).bind(2, tokenDigest).bind(3, nowUs).run();
    // Counts the rows of the last statement, so it is read while the guard is still held and
    // before another statement runs.
    return _db.changes() == 1;
}

// Closes without deleting and leaves the attempts as they were. No open code is not an error: the
// update then touches no row.
void AccountStore::closeOpenCodes(const QString& email)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE login_codes SET closed = 1 WHERE email = ? AND closed = 0");
    update.bind(1, email).run();
}

void AccountStore::insertCode(const QString& email, const QString& requestId, const QByteArray& digest,
                              std::int64_t createdUs, std::int64_t expiresUs)
{
    auto guard = _db.lock();
    // Names neither attempts nor closed, so a new code depends on the table's defaults for both,
    // and openCode finds it only if closed starts at 0.
    auto insert = _db.prepare(
        "INSERT INTO login_codes (email, request_id, code_hash, created_us, expires_us) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, email).bind(2, requestId).bind(3, digest).bind(4, createdUs).bind(5, expiresUs).run();
}

std::optional<AccountStore::StoredCode> AccountStore::openCode(const QString& email)
{
    auto guard = _db.lock();
    // Takes the newest open code, with the higher id deciding between two made in the same
    // microsecond. Expired codes are returned too, and the caller has to compare expires_us and
    // close them.
    auto query = _db.prepare("SELECT id, request_id, code_hash, expires_us, attempts FROM login_codes "
                             "WHERE email = ? AND closed = 0 ORDER BY created_us DESC, id DESC LIMIT 1");
    query.bind(1, email);
    if (!query.step())
        return std::nullopt;
    // The values follow the field order of StoredCode, so the SELECT list and the struct must
    // change together.
    return StoredCode{query.int64(0), query.text(1), query.blob(2), query.int64(3), query.integer(4)};
}

// Writes the count it is given instead of adding one. The caller must therefore read and write in
// one transaction; otherwise two tries could both read 2 and both store 3.
void AccountStore::updateCode(qint64 id, int attempts, bool closed)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE login_codes SET attempts = ?, closed = ? WHERE id = ?");
    update.bind(1, attempts).bind(2, closed ? 1 : 0).bind(3, static_cast<std::int64_t>(id)).run();
}

// Touches just these four columns, whatever else differs in the profile; address and password have
// methods of their own. An empty optional overwrites the stored value.
void AccountStore::updateProfile(qint64 userId, const UserProfile& profile)
{
    auto guard = _db.lock();
    auto update =
        _db.prepare("UPDATE users SET first_name = ?, last_name = ?, phone = ?, country_code = ? WHERE id = ?");
    update.bind(1, profile.firstName).bind(2, profile.lastName).bind(3, profile.phone).bind(4, profile.countryCode);
    update.bind(5, static_cast<std::int64_t>(userId)).run();
}

// Empty both for an account without a password and for an id that does not exist; the caller
// cannot tell the two apart.
std::optional<QString> AccountStore::passwordHashOf(qint64 userId)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT password_hash FROM users WHERE id = ?");
    query.bind(1, static_cast<std::int64_t>(userId));
    if (!query.step())
        return std::nullopt;
    return query.optionalText(0);
}

// Leaves sessions alone; changePassword ends the others in the same transaction.
void AccountStore::setPassword(qint64 userId, const QString& passwordHash)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE users SET password_hash = ? WHERE id = ?");
    update.bind(1, passwordHash).bind(2, static_cast<std::int64_t>(userId)).run();
}

// Does not check whether another account has the address, so the caller looks first, inside its
// transaction. Sessions refer to the user id and go on after the change.
void AccountStore::setEmail(qint64 userId, const QString& email)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE users SET email = ? WHERE id = ?");
    update.bind(1, email).bind(2, static_cast<std::int64_t>(userId)).run();
}

// Returns how many sessions it ended: of three live ones with one kept, 2. A keepDigest that
// matches none of them ends all three. Sessions that are already over are skipped and keep their
// first revocation time.
int AccountStore::revokeOtherSessions(qint64 userId, const QByteArray& keepDigest, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE sessions SET revoked_us = ? WHERE user_id = ? AND token_hash <> ? "
                              "AND revoked_us IS NULL AND expires_us > ?");
    update.bind(1, nowUs).bind(2, static_cast<std::int64_t>(userId)).bind(3, keepDigest).bind(4, nowUs).run();
    return _db.changes();
}

void AccountStore::closeOpenEmailChanges(qint64 userId)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE email_changes SET closed = 1 WHERE user_id = ? AND closed = 0");
    update.bind(1, static_cast<std::int64_t>(userId)).run();
}

void AccountStore::insertEmailChange(qint64 userId, const QString& newEmail, const QString& requestId,
                                     const QByteArray& digest, std::int64_t createdUs, std::int64_t expiresUs)
{
    auto guard = _db.lock();
    auto insert = _db.prepare("INSERT INTO email_changes (user_id, new_email, request_id, code_hash, created_us, "
                              "expires_us) VALUES (?, ?, ?, ?, ?, ?)");
    insert.bind(1, static_cast<std::int64_t>(userId)).bind(2, newEmail).bind(3, requestId).bind(4, digest);
    insert.bind(5, createdUs).bind(6, expiresUs).run();
}

// Works as openCode does, but by user id, so a code is tied to the account that asked and not to
// the new address.
std::optional<AccountStore::StoredEmailChange> AccountStore::openEmailChange(qint64 userId)
{
    auto guard = _db.lock();
    // new_email stands last so that the first five positions are the same as in openCode and fill
    // StoredCode in the same way.
    auto query = _db.prepare("SELECT id, request_id, code_hash, expires_us, attempts, new_email FROM email_changes "
                             "WHERE user_id = ? AND closed = 0 ORDER BY created_us DESC, id DESC LIMIT 1");
    query.bind(1, static_cast<std::int64_t>(userId));
    if (!query.step())
        return std::nullopt;
    return StoredEmailChange{StoredCode{query.int64(0), query.text(1), query.blob(2), query.int64(3), query.integer(4)},
                             query.text(5)};
}

// Sets an absolute count like updateCode, with the same need for a transaction around the read and
// the write.
void AccountStore::updateEmailChange(qint64 id, int attempts, bool closed)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE email_changes SET attempts = ?, closed = ? WHERE id = ?");
    update.bind(1, attempts).bind(2, closed ? 1 : 0).bind(3, static_cast<std::int64_t>(id)).run();
}

namespace {

// A missing value is exported as JSON null, which keeps the key in the object and differs from an
// empty text.
QJsonValue orNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject AccountStore::exportAccount(qint64 userId, std::int64_t nowUs)
{
    auto guard = _db.lock();
    const auto id = static_cast<std::int64_t>(userId);
    const auto user = userById(userId);
    if (!user)
        return {};
    QJsonObject account = user->toJson();

    QJsonArray sessions;
    auto sessionRows = _db.prepare("SELECT created_us, expires_us, revoked_us FROM sessions WHERE user_id = ? "
                                   "ORDER BY created_us");
    sessionRows.bind(1, id);
    while (sessionRows.step()) {
        const auto revoked = sessionRows.optionalInt64(2);
        sessions.append(QJsonObject{{QStringLiteral("created_us"), QJsonValue(qint64(sessionRows.int64(0)))},
                                    {QStringLiteral("expires_us"), QJsonValue(qint64(sessionRows.int64(1)))},
                                    {QStringLiteral("active"), !revoked && sessionRows.int64(1) > nowUs}});
    }

    QJsonArray keys;
    auto keyRows = _db.prepare("SELECT numbers, stars, source, device_id, generated_at FROM submitted_keys "
                               "WHERE user_id = ? ORDER BY generated_us, id");
    keyRows.bind(1, id);
    while (keyRows.step())
        keys.append(QJsonObject{{QStringLiteral("numbers"), keyRows.text(0)},
                                {QStringLiteral("stars"), keyRows.text(1)},
                                {QStringLiteral("source"), keyRows.text(2)},
                                {QStringLiteral("device_id"), orNull(keyRows.optionalText(3))},
                                {QStringLiteral("generated_at"), keyRows.text(4)}});

    QJsonArray favourites;
    auto favouriteRows = _db.prepare("SELECT hash FROM favorite_hashes WHERE user_id = ? ORDER BY hash");
    favouriteRows.bind(1, id);
    while (favouriteRows.step())
        favourites.append(favouriteRows.text(0));

    QJsonArray messages;
    auto messageRows = _db.prepare("SELECT id, topic, subject, message, user_name, received_at, diagnostics FROM "
                                   "support_messages WHERE user_id = ? ORDER BY id");
    messageRows.bind(1, id);
    while (messageRows.step())
        messages.append(QJsonObject{{QStringLiteral("id"), QJsonValue(qint64(messageRows.int64(0)))},
                                    {QStringLiteral("topic"), messageRows.text(1)},
                                    {QStringLiteral("subject"), messageRows.text(2)},
                                    {QStringLiteral("message"), messageRows.text(3)},
                                    {QStringLiteral("user_name"), orNull(messageRows.optionalText(4))},
                                    {QStringLiteral("received_at"), messageRows.text(5)},
                                    {QStringLiteral("diagnostics"), orNull(messageRows.optionalText(6))}});

    QJsonArray devices;
    auto deviceRows = _db.prepare("SELECT device_id, platform, first_seen, last_seen, beats FROM devices "
                                  "WHERE user_id = ? ORDER BY first_seen, device_id");
    deviceRows.bind(1, id);
    while (deviceRows.step())
        devices.append(QJsonObject{{QStringLiteral("device_id"), deviceRows.text(0)},
                                   {QStringLiteral("platform"), deviceRows.text(1)},
                                   {QStringLiteral("first_seen"), deviceRows.text(2)},
                                   {QStringLiteral("last_seen"), deviceRows.text(3)},
                                   {QStringLiteral("beats"), QJsonValue(qint64(deviceRows.int64(4)))}});

    return QJsonObject{{QStringLiteral("account"), account},
                       {QStringLiteral("sessions"), sessions},
                       {QStringLiteral("keys"), keys},
                       {QStringLiteral("favorites"), favourites},
                       {QStringLiteral("support_messages"), messages},
                       {QStringLiteral("devices"), devices}};
}

QList<QPair<QString, qint64>> AccountStore::deleteAccount(qint64 userId, const QString& email)
{
    auto guard = _db.lock();
    const auto id = static_cast<std::int64_t>(userId);
    QList<QPair<QString, qint64>> removed;
    const auto remove = [&](const char* kind, const char* sql, const auto& value) {
        auto statement = _db.prepare(sql);
        statement.bind(1, value).run();
        removed.append({QLatin1String(kind), _db.changes()});
    };
    // One transaction: an account is removed whole or not at all.
    _db.transaction([&] {
        remove("sessions", "DELETE FROM sessions WHERE user_id = ?", id);
        remove("keys", "DELETE FROM submitted_keys WHERE user_id = ?", id);
        remove("favorites", "DELETE FROM favorite_hashes WHERE user_id = ?", id);
        remove("support_messages", "DELETE FROM support_messages WHERE user_id = ?", id);
        remove("devices", "DELETE FROM devices WHERE user_id = ?", id);
        remove("sign_in_clients", "DELETE FROM sign_in_clients WHERE user_id = ?", id);
        remove("codes", "DELETE FROM login_codes WHERE email = ?", email);
        remove("email_changes", "DELETE FROM email_changes WHERE user_id = ?", id);
        remove("account", "DELETE FROM users WHERE id = ?", id);
    });
    return removed;
}

} // namespace server
