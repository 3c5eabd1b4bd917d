#pragma once

namespace server {

class Database;

// Brings the schema to the newest version. Each step exists for both engines,
// runs in its own transaction and records its number (PRAGMA user_version on
// SQLite, the schema_version table on PostgreSQL), so a database written by an
// older build is upgraded in place and never twice.
namespace Migrations {

int latestVersion();
void apply(Database& db);

} // namespace Migrations

} // namespace server
