#include "accounts/account_store.h"

#include "storage/sqlite_db.h"

namespace server {

namespace {

constexpr char kUserColumns[] =
    "id, email, first_name, last_name, phone, country_code, auth_provider, created_at, password_hash";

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
    return user;
}

} // namespace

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
    return readUser(query).profile;
}

qint64 AccountStore::insertUser(const UserProfile& profile, const std::optional<QString>& passwordHash)
{
    auto guard = _db.lock();
    auto insert = _db.prepare("INSERT INTO users (email, password_hash, first_name, last_name, phone, country_code, "
                              "auth_provider, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, profile.email).bind(2, passwordHash).bind(3, profile.firstName).bind(4, profile.lastName);
    insert.bind(5, profile.phone).bind(6, profile.countryCode).bind(7, profile.authProvider).bind(8, profile.createdAt);
    insert.run();
    return _db.lastInsertId();
}

void AccountStore::insertSession(qint64 userId, const QByteArray& tokenDigest, std::int64_t createdUs,
                                 std::int64_t expiresUs)
{
    auto guard = _db.lock();
    auto insert = _db.prepare("INSERT INTO sessions (user_id, token_hash, created_us, expires_us) VALUES (?, ?, ?, ?)");
    insert.bind(1, static_cast<std::int64_t>(userId)).bind(2, tokenDigest).bind(3, createdUs).bind(4, expiresUs).run();
}

std::optional<qint64> AccountStore::sessionUser(const QByteArray& tokenDigest, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto query =
        _db.prepare("SELECT user_id FROM sessions WHERE token_hash = ? AND revoked_us IS NULL AND expires_us > ?");
    query.bind(1, tokenDigest).bind(2, nowUs);
    if (!query.step())
        return std::nullopt;
    return query.int64(0);
}

bool AccountStore::revokeSession(const QByteArray& tokenDigest, std::int64_t nowUs)
{
    auto guard = _db.lock();
    auto update = _db.prepare(
        "UPDATE sessions SET revoked_us = ? WHERE token_hash = ? AND revoked_us IS NULL AND expires_us > ?");
    update.bind(1, nowUs).bind(2, tokenDigest).bind(3, nowUs).run();
    return _db.changes() == 1;
}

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
    auto insert = _db.prepare(
        "INSERT INTO login_codes (email, request_id, code_hash, created_us, expires_us) VALUES (?, ?, ?, ?, ?)");
    insert.bind(1, email).bind(2, requestId).bind(3, digest).bind(4, createdUs).bind(5, expiresUs).run();
}

std::optional<AccountStore::StoredCode> AccountStore::openCode(const QString& email)
{
    auto guard = _db.lock();
    auto query = _db.prepare("SELECT id, request_id, code_hash, expires_us, attempts FROM login_codes "
                             "WHERE email = ? AND closed = 0 ORDER BY created_us DESC, id DESC LIMIT 1");
    query.bind(1, email);
    if (!query.step())
        return std::nullopt;
    return StoredCode{query.int64(0), query.text(1), query.blob(2), query.int64(3), query.integer(4)};
}

void AccountStore::updateCode(qint64 id, int attempts, bool closed)
{
    auto guard = _db.lock();
    auto update = _db.prepare("UPDATE login_codes SET attempts = ?, closed = ? WHERE id = ?");
    update.bind(1, attempts).bind(2, closed ? 1 : 0).bind(3, static_cast<std::int64_t>(id)).run();
}

} // namespace server
