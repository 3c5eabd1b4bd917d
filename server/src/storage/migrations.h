#pragma once

namespace server {

class SqliteDb;

// Brings the schema to the newest version. Each step runs in its own
// transaction and records its number in PRAGMA user_version, so a database
// written by an older build is upgraded in place and never twice.
namespace Migrations {

int latestVersion();
void apply(SqliteDb& db);

} // namespace Migrations

} // namespace server
