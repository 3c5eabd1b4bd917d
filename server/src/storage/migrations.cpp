#include "storage/migrations.h"

#include "storage/database.h"

#include <array>
#include <string>

namespace server::Migrations {

namespace {

// Append new steps at the end; never edit a step that has shipped.
constexpr std::array kSqliteSteps = {
    // 1: draws, add-on codes, accounts, keys, presence, support.
    R"sql(
CREATE TABLE meta (
    key   TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE draws (
    draw_number    INTEGER PRIMARY KEY,
    draw_date      TEXT NOT NULL UNIQUE,
    number_in_year INTEGER NOT NULL,
    n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL, n5 INTEGER NOT NULL,
    s1 INTEGER NOT NULL, s2 INTEGER NOT NULL,
    jackpot_euros  INTEGER,
    machine        TEXT,
    ball_set       TEXT
);
CREATE TABLE addon_codes (
    id          INTEGER PRIMARY KEY,
    country     TEXT NOT NULL,
    draw_date   TEXT NOT NULL,
    draw_number TEXT,
    position    INTEGER NOT NULL,
    code        TEXT NOT NULL,
    code_key    TEXT NOT NULL,
    scheme      TEXT,
    UNIQUE (country, draw_date, position)
);
CREATE INDEX addon_codes_by_key ON addon_codes (code_key);
CREATE TABLE users (
    id            INTEGER PRIMARY KEY,
    email         TEXT NOT NULL UNIQUE,
    password_hash TEXT,
    first_name    TEXT,
    last_name     TEXT,
    phone         TEXT,
    country_code  TEXT,
    auth_provider TEXT NOT NULL,
    created_at    TEXT NOT NULL
);
CREATE TABLE sessions (
    id          INTEGER PRIMARY KEY,
    user_id     INTEGER NOT NULL REFERENCES users (id),
    token_hash  BLOB NOT NULL UNIQUE,
    created_us  INTEGER NOT NULL,
    expires_us  INTEGER NOT NULL,
    revoked_us  INTEGER
);
CREATE TABLE login_codes (
    id          INTEGER PRIMARY KEY,
    email       TEXT NOT NULL,
    request_id  TEXT NOT NULL UNIQUE,
    code_hash   BLOB NOT NULL,
    created_us  INTEGER NOT NULL,
    expires_us  INTEGER NOT NULL,
    attempts    INTEGER NOT NULL DEFAULT 0,
    closed      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX login_codes_by_email ON login_codes (email, created_us);
CREATE TABLE submitted_keys (
    id           INTEGER PRIMARY KEY,
    user_id      INTEGER REFERENCES users (id),
    numbers      TEXT NOT NULL,
    stars        TEXT NOT NULL,
    source       TEXT NOT NULL,
    device_id    TEXT,
    generated_at TEXT NOT NULL,
    generated_us INTEGER NOT NULL,
    received_us  INTEGER NOT NULL
);
CREATE INDEX submitted_keys_by_user ON submitted_keys (user_id, generated_us);
CREATE TABLE favorite_hashes (
    owner      TEXT NOT NULL,
    user_id    INTEGER REFERENCES users (id),
    hash       TEXT NOT NULL,
    updated_us INTEGER NOT NULL,
    PRIMARY KEY (owner, hash)
);
CREATE TABLE devices (
    device_id   TEXT PRIMARY KEY,
    email       TEXT NOT NULL,
    platform    TEXT NOT NULL,
    first_seen  TEXT NOT NULL,
    last_seen   TEXT NOT NULL,
    beats       INTEGER NOT NULL
);
CREATE TABLE support_messages (
    id          INTEGER PRIMARY KEY,
    topic       TEXT NOT NULL,
    subject     TEXT NOT NULL,
    message     TEXT NOT NULL,
    user_email  TEXT,
    user_name   TEXT,
    device_id   TEXT,
    received_at TEXT NOT NULL
);
)sql",
    // 2: limit counters; favourites synchronised with a session belong to its account.
    R"sql(
CREATE TABLE limit_events (
    bucket     TEXT NOT NULL,
    at_us      INTEGER NOT NULL,
    expires_us INTEGER NOT NULL
);
CREATE INDEX limit_events_by_bucket ON limit_events (bucket, expires_us);
CREATE INDEX limit_events_by_expiry ON limit_events (expires_us);
INSERT OR IGNORE INTO favorite_hashes (owner, user_id, hash, updated_us)
    SELECT 'user:' || user_id, user_id, hash, updated_us FROM favorite_hashes
    WHERE user_id IS NOT NULL AND owner <> 'user:' || user_id;
DELETE FROM favorite_hashes WHERE user_id IS NOT NULL AND owner <> 'user:' || user_id;
)sql",
    // 3: e-mail changes confirmed by a code sent to the new address; what a bug report attaches.
    R"sql(
CREATE TABLE email_changes (
    id          INTEGER PRIMARY KEY,
    user_id     INTEGER NOT NULL REFERENCES users (id),
    new_email   TEXT NOT NULL,
    request_id  TEXT NOT NULL UNIQUE,
    code_hash   BLOB NOT NULL,
    created_us  INTEGER NOT NULL,
    expires_us  INTEGER NOT NULL,
    attempts    INTEGER NOT NULL DEFAULT 0,
    closed      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX email_changes_by_user ON email_changes (user_id, created_us);
ALTER TABLE support_messages ADD COLUMN diagnostics TEXT;
)sql",
    // 4: data tied to accounts by id (support messages, devices: one row per device and account, 0 for
    // none; earlier e-mail labels were never proof and are dropped); accounts confirmed by a code (those
    // made before count as confirmed); the addresses an account signed in from; fingerprints sent
    // without a session keep their sender's address (a cap of devices per address) and grow old.
    R"sql(
ALTER TABLE users ADD COLUMN confirmed_us INTEGER;
UPDATE users SET confirmed_us = 0;
ALTER TABLE support_messages ADD COLUMN user_id INTEGER REFERENCES users (id);
CREATE INDEX support_messages_by_user ON support_messages (user_id);
CREATE TABLE devices_by_account (
    device_id   TEXT NOT NULL,
    user_id     INTEGER NOT NULL DEFAULT 0,
    email       TEXT NOT NULL,
    platform    TEXT NOT NULL,
    first_seen  TEXT NOT NULL,
    last_seen   TEXT NOT NULL,
    beats       INTEGER NOT NULL,
    PRIMARY KEY (device_id, user_id)
);
INSERT INTO devices_by_account (device_id, user_id, email, platform, first_seen, last_seen, beats)
    SELECT device_id, 0, '', platform, first_seen, last_seen, beats FROM devices;
DROP TABLE devices;
ALTER TABLE devices_by_account RENAME TO devices;
CREATE INDEX devices_by_user ON devices (user_id);
CREATE TABLE sign_in_clients (
    user_id     INTEGER NOT NULL REFERENCES users (id),
    client      TEXT NOT NULL,
    seen_us     INTEGER NOT NULL,
    PRIMARY KEY (user_id, client)
);
ALTER TABLE favorite_hashes ADD COLUMN client TEXT;
CREATE INDEX favorite_hashes_by_client ON favorite_hashes (client, owner);
CREATE INDEX favorite_hashes_by_age ON favorite_hashes (updated_us);
)sql",
    // 5: prize breakdowns per draw and tier, and each draw's jackpot outcome.
    R"sql(
CREATE TABLE draw_prizes (
    draw_date   TEXT NOT NULL,
    tier        INTEGER NOT NULL,
    winners     INTEGER,
    prize_cents INTEGER,
    PRIMARY KEY (draw_date, tier)
);
CREATE TABLE draw_outcomes (
    draw_date       TEXT PRIMARY KEY,
    jackpot_outcome TEXT NOT NULL
);
)sql",
};

// The same steps for PostgreSQL: BIGINT for every integer (the times are
// microseconds), BYTEA for digests, identity columns for the ids.
constexpr std::array kPostgresSteps = {
    // 1: draws, add-on codes, accounts, keys, presence, support.
    R"sql(
CREATE TABLE meta (
    key   TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
CREATE TABLE draws (
    draw_number    BIGINT PRIMARY KEY,
    draw_date      TEXT NOT NULL UNIQUE,
    number_in_year BIGINT NOT NULL,
    n1 BIGINT NOT NULL, n2 BIGINT NOT NULL, n3 BIGINT NOT NULL, n4 BIGINT NOT NULL, n5 BIGINT NOT NULL,
    s1 BIGINT NOT NULL, s2 BIGINT NOT NULL,
    jackpot_euros  BIGINT,
    machine        TEXT,
    ball_set       TEXT
);
CREATE TABLE addon_codes (
    id          BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    country     TEXT NOT NULL,
    draw_date   TEXT NOT NULL,
    draw_number TEXT,
    position    BIGINT NOT NULL,
    code        TEXT NOT NULL,
    code_key    TEXT NOT NULL,
    scheme      TEXT,
    UNIQUE (country, draw_date, position)
);
CREATE INDEX addon_codes_by_key ON addon_codes (code_key);
CREATE TABLE users (
    id            BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    email         TEXT NOT NULL UNIQUE,
    password_hash TEXT,
    first_name    TEXT,
    last_name     TEXT,
    phone         TEXT,
    country_code  TEXT,
    auth_provider TEXT NOT NULL,
    created_at    TEXT NOT NULL
);
CREATE TABLE sessions (
    id          BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    user_id     BIGINT NOT NULL REFERENCES users (id),
    token_hash  BYTEA NOT NULL UNIQUE,
    created_us  BIGINT NOT NULL,
    expires_us  BIGINT NOT NULL,
    revoked_us  BIGINT
);
CREATE TABLE login_codes (
    id          BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    email       TEXT NOT NULL,
    request_id  TEXT NOT NULL UNIQUE,
    code_hash   BYTEA NOT NULL,
    created_us  BIGINT NOT NULL,
    expires_us  BIGINT NOT NULL,
    attempts    BIGINT NOT NULL DEFAULT 0,
    closed      BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX login_codes_by_email ON login_codes (email, created_us);
CREATE TABLE submitted_keys (
    id           BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    user_id      BIGINT REFERENCES users (id),
    numbers      TEXT NOT NULL,
    stars        TEXT NOT NULL,
    source       TEXT NOT NULL,
    device_id    TEXT,
    generated_at TEXT NOT NULL,
    generated_us BIGINT NOT NULL,
    received_us  BIGINT NOT NULL
);
CREATE INDEX submitted_keys_by_user ON submitted_keys (user_id, generated_us);
CREATE TABLE favorite_hashes (
    owner      TEXT NOT NULL,
    user_id    BIGINT REFERENCES users (id),
    hash       TEXT NOT NULL,
    updated_us BIGINT NOT NULL,
    PRIMARY KEY (owner, hash)
);
CREATE TABLE devices (
    device_id   TEXT PRIMARY KEY,
    email       TEXT NOT NULL,
    platform    TEXT NOT NULL,
    first_seen  TEXT NOT NULL,
    last_seen   TEXT NOT NULL,
    beats       BIGINT NOT NULL
);
CREATE TABLE support_messages (
    id          BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    topic       TEXT NOT NULL,
    subject     TEXT NOT NULL,
    message     TEXT NOT NULL,
    user_email  TEXT,
    user_name   TEXT,
    device_id   TEXT,
    received_at TEXT NOT NULL
);
)sql",
    // 2: limit counters; favourites synchronised with a session belong to its account.
    R"sql(
CREATE TABLE limit_events (
    bucket     TEXT NOT NULL,
    at_us      BIGINT NOT NULL,
    expires_us BIGINT NOT NULL
);
CREATE INDEX limit_events_by_bucket ON limit_events (bucket, expires_us);
CREATE INDEX limit_events_by_expiry ON limit_events (expires_us);
INSERT INTO favorite_hashes (owner, user_id, hash, updated_us)
    SELECT 'user:' || user_id, user_id, hash, updated_us FROM favorite_hashes
    WHERE user_id IS NOT NULL AND owner <> 'user:' || user_id
    ON CONFLICT DO NOTHING;
DELETE FROM favorite_hashes WHERE user_id IS NOT NULL AND owner <> 'user:' || user_id;
)sql",
    // 3: e-mail changes confirmed by a code sent to the new address; what a bug report attaches.
    R"sql(
CREATE TABLE email_changes (
    id          BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
    user_id     BIGINT NOT NULL REFERENCES users (id),
    new_email   TEXT NOT NULL,
    request_id  TEXT NOT NULL UNIQUE,
    code_hash   BYTEA NOT NULL,
    created_us  BIGINT NOT NULL,
    expires_us  BIGINT NOT NULL,
    attempts    BIGINT NOT NULL DEFAULT 0,
    closed      BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX email_changes_by_user ON email_changes (user_id, created_us);
ALTER TABLE support_messages ADD COLUMN diagnostics TEXT;
)sql",
    // 4: data tied to accounts by id (support messages, devices: one row per device and account, 0 for
    // none; earlier e-mail labels were never proof and are dropped); accounts confirmed by a code (those
    // made before count as confirmed); the addresses an account signed in from; fingerprints sent
    // without a session keep their sender's address (a cap of devices per address) and grow old.
    R"sql(
ALTER TABLE users ADD COLUMN confirmed_us BIGINT;
UPDATE users SET confirmed_us = 0;
ALTER TABLE support_messages ADD COLUMN user_id BIGINT REFERENCES users (id);
CREATE INDEX support_messages_by_user ON support_messages (user_id);
CREATE TABLE devices_by_account (
    device_id   TEXT NOT NULL,
    user_id     BIGINT NOT NULL DEFAULT 0,
    email       TEXT NOT NULL,
    platform    TEXT NOT NULL,
    first_seen  TEXT NOT NULL,
    last_seen   TEXT NOT NULL,
    beats       BIGINT NOT NULL,
    PRIMARY KEY (device_id, user_id)
);
INSERT INTO devices_by_account (device_id, user_id, email, platform, first_seen, last_seen, beats)
    SELECT device_id, 0, '', platform, first_seen, last_seen, beats FROM devices;
DROP TABLE devices;
ALTER TABLE devices_by_account RENAME TO devices;
CREATE INDEX devices_by_user ON devices (user_id);
CREATE TABLE sign_in_clients (
    user_id     BIGINT NOT NULL REFERENCES users (id),
    client      TEXT NOT NULL,
    seen_us     BIGINT NOT NULL,
    PRIMARY KEY (user_id, client)
);
ALTER TABLE favorite_hashes ADD COLUMN client TEXT;
CREATE INDEX favorite_hashes_by_client ON favorite_hashes (client, owner);
CREATE INDEX favorite_hashes_by_age ON favorite_hashes (updated_us);
)sql",
    // 5: prize breakdowns per draw and tier, and each draw's jackpot outcome.
    R"sql(
CREATE TABLE draw_prizes (
    draw_date   TEXT NOT NULL,
    tier        BIGINT NOT NULL,
    winners     BIGINT,
    prize_cents BIGINT,
    PRIMARY KEY (draw_date, tier)
);
CREATE TABLE draw_outcomes (
    draw_date       TEXT PRIMARY KEY,
    jackpot_outcome TEXT NOT NULL
);
)sql",
};

// Compares only the number of steps; that two steps at one index do the same work is left to
// whoever adds them. latestVersion counts the SQLite array alone, so with a shorter PostgreSQL
// array apply would index past its end.
static_assert(kSqliteSteps.size() == kPostgresSteps.size(), "every step exists for both engines");

} // namespace

// The version of a fully migrated database. It is the number of steps, not the last index: the
// three steps above have indexes 0 to 2 and lead to version 3. Appending a step to both arrays
// raises it.
int latestVersion()
{
    return static_cast<int>(kSqliteSteps.size());
}

// Migrates the database in place; a call on a current database changes nothing. One that reports
// version 0 takes four passes: the steps at index 0, 1 and 2 leave versions 1, 2 and 3, and the
// fourth pass finds 3 and stops. A failure propagates to the caller, but the steps committed
// before it remain, so a later call resumes from the version reached.
void apply(Database& db)
{
    // Held until the function returns, since the transactions must not outlive the guard. On
    // PostgreSQL it holds nothing, and the transactions alone keep instances apart.
    auto guard = db.lock();
    // Both arrays have the same type because their lengths are equal, so one reference can name
    // either without a copy.
    const auto& steps = db.engine() == Database::Engine::Postgres ? kPostgresSteps : kSqliteSteps;
    // One step per transaction; the version is read inside it, so instances
    // starting together on one database apply each step once.
    for (bool more = true; more;) {
        // Captures by reference because more carries the result out to the loop condition. After
        // the last step it is still true, so one further pass runs just to find that no step
        // remains.
        db.transaction([&] {
            // Read again in each pass rather than counted up locally, since another instance may
            // have applied a step between two transactions.
            const int version = db.schemaVersion();
            // Refuses a database whose version is beyond the known steps, for example 4 when there
            // are three. The throw comes before any change, so the schema stays as it was.
            if (version > latestVersion())
                throw DbError("the database was written by a newer version of quintara-server (schema " +
                              std::to_string(version) + ")");
            more = version < latestVersion();
            // Leaves the lambda, not apply; the transaction ends without changes and the loop then
            // stops.
            if (!more)
                return;
            // The version doubles as the index of the next step. Step 2 also moves data: a
            // favourite with user_id 7 is copied to owner user:7 before the old row is deleted,
            // because the copy reads those rows. If two owners of that account hold the same hash,
            // the primary key admits one copy and the other is skipped.
            db.exec(steps[static_cast<std::size_t>(version)]);
            // Stored in the same transaction as the step, so both take effect or neither does. If
            // the version were lost after the tables were made, the next run would repeat the step
            // and its CREATE TABLE would fail on an existing table.
            db.setSchemaVersion(version + 1);
        });
    }
}

} // namespace server::Migrations
