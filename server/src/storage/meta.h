#pragma once

#include <QString>

#include <optional>

namespace server {

class Database;

// Small named facts about the database itself (seeding done, data revision).
namespace Meta {

inline constexpr char kSeeded[] = "seeded";
// The shipped prize breakdowns have been loaded (databases seeded before they shipped get them later).
inline constexpr char kPrizesSeeded[] = "prizes_seeded";
// Raised by every write to the draws or add-on codes, so that a running
// service notices an operator import made by another process.
inline constexpr char kDataRevision[] = "data_revision";
// Written by the health check to see that the storage takes writes.
inline constexpr char kHealthProbe[] = "health_probe";

std::optional<QString> get(Database& db, const char* key);
void set(Database& db, const char* key, const QString& value);
void bumpDataRevision(Database& db);
qint64 dataRevision(Database& db);

} // namespace Meta

} // namespace server
