#pragma once

#include <QString>

#include <optional>

namespace server {

class SqliteDb;

// Small named facts about the database itself (seeding done, data revision).
namespace Meta {

inline constexpr char kSeeded[] = "seeded";
// Raised by every write to the draws or add-on codes, so that a running
// service notices an operator import made by another process.
inline constexpr char kDataRevision[] = "data_revision";

std::optional<QString> get(SqliteDb& db, const char* key);
void set(SqliteDb& db, const char* key, const QString& value);
void bumpDataRevision(SqliteDb& db);
qint64 dataRevision(SqliteDb& db);

} // namespace Meta

} // namespace server
