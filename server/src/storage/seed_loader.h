#pragma once

#include <QString>
#include <QStringList>

namespace server {

class Database;

// First start: loads the draw history and the add-on codes shipped with the
// service (server/data) into an empty database, all in one transaction.
namespace SeedLoader {

// True when the database holds the seed (loaded now or before); false and
// *errors filled when a shipped file is missing or rejected.
bool ensureSeeded(Database& db, const QString& seedDir, QStringList* errors);

} // namespace SeedLoader

} // namespace server
