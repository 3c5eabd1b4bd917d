#include "app/operator_import.h"

#include "app/quintara_service.h"
#include "storage/code_importer.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/private_files.h"
#include "storage/prize_importer.h"
#include "storage/seed_loader.h"

#include <QFileInfo>

#include <functional>
#include <memory>

namespace server::OperatorImport {

namespace {

ImportReport withDatabase(const QString& databaseUrl, const QString& seedDir, const QString& csvPath, bool refuseEmpty,
                          const std::function<ImportReport(Database&, const CsvTable&)>& work)
{
    ImportReport report;
    QString error;
    const auto table = CsvTable::read(csvPath, &error);
    if (!table) {
        report.errors << error;
        return report;
    }
    try {
        const QString sqlitePath = Database::sqlitePath(databaseUrl);
        if (!sqlitePath.isEmpty() && !PrivateFiles::makeFolder(QFileInfo(sqlitePath).absolutePath(), &error)) {
            report.errors << error;
            return report;
        }
        const auto db = QuintaraService::openDatabase(databaseUrl, &error, refuseEmpty);
        if (!db) {
            report.errors << error;
            return report;
        }
        QStringList seedErrors;
        if (!SeedLoader::ensureSeeded(*db, seedDir, &seedErrors)) {
            report.errors = seedErrors;
            return report;
        }
        return work(*db, *table);
    } catch (const DbError& failure) {
        report.errors << QString::fromStdString(failure.what());
        return report;
    }
}

} // namespace

ImportReport draws(const QString& databaseUrl, const QString& seedDir, const QString& csvPath, bool refuseEmpty)
{
    return withDatabase(databaseUrl, seedDir, csvPath, refuseEmpty,
                        [](Database& db, const CsvTable& table) { return DrawImporter(db).importTable(table); });
}

ImportReport prizes(const QString& databaseUrl, const QString& seedDir, const QString& csvPath, bool refuseEmpty)
{
    return withDatabase(databaseUrl, seedDir, csvPath, refuseEmpty,
                        [](Database& db, const CsvTable& table) { return PrizeImporter(db).importTable(table); });
}

ImportReport codes(const QString& databaseUrl, const QString& seedDir, const QString& country, const QString& csvPath,
                   bool refuseEmpty)
{
    return withDatabase(databaseUrl, seedDir, csvPath, refuseEmpty, [&country](Database& db, const CsvTable& table) {
        return CodeImporter(db).importTable(country, table);
    });
}

} // namespace server::OperatorImport
