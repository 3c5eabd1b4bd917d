#pragma once

#include "storage/import_report.h"

#include <QString>

namespace server {

// The operator commands import-draws and import-codes, run against the
// database in a data folder (created and seeded first when new).
namespace OperatorImport {

ImportReport draws(const QString& dataDir, const QString& seedDir, const QString& csvPath);
ImportReport codes(const QString& dataDir, const QString& seedDir, const QString& country, const QString& csvPath);

} // namespace OperatorImport

} // namespace server
