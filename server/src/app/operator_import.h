#pragma once

#include "storage/import_report.h"

#include <QString>

namespace server {

// The operator commands import-draws, import-prizes and import-codes, run against the
// database at databaseUrl (created and seeded first when new, unless
// refuseEmpty). Running services, here or on other machines, see the new
// data on their next check.
namespace OperatorImport {

ImportReport draws(const QString& databaseUrl, const QString& seedDir, const QString& csvPath,
                   bool refuseEmpty = false);
ImportReport prizes(const QString& databaseUrl, const QString& seedDir, const QString& csvPath,
                    bool refuseEmpty = false);
ImportReport codes(const QString& databaseUrl, const QString& seedDir, const QString& country, const QString& csvPath,
                   bool refuseEmpty = false);

} // namespace OperatorImport

} // namespace server
