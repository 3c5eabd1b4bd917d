#include "app/operator_import.h"

#include "app/quintara_service.h"
#include "storage/code_importer.h"
#include "storage/csv_table.h"
#include "storage/draw_importer.h"
#include "storage/migrations.h"
#include "storage/seed_loader.h"
#include "storage/sqlite_db.h"

#include <QDir>

#include <functional>
#include <memory>

namespace server::OperatorImport {

namespace {

ImportReport withDatabase(const QString& dataDir, const QString& seedDir, const QString& csvPath,
                          const std::function<ImportReport(SqliteDb&, const CsvTable&)>& work)
{
    ImportReport report;
    QString error;
    const auto table = CsvTable::read(csvPath, &error);
    if (!table) {
        report.errors << error;
        return report;
    }
    try {
        if (!QDir().mkpath(dataDir)) {
            report.errors << QStringLiteral("cannot create the data folder %1").arg(dataDir);
            return report;
        }
        SqliteDb db(QuintaraService::databasePath(dataDir));
        Migrations::apply(db);
        QStringList seedErrors;
        if (!SeedLoader::ensureSeeded(db, seedDir, &seedErrors)) {
            report.errors = seedErrors;
            return report;
        }
        return work(db, *table);
    } catch (const DbError& failure) {
        report.errors << QString::fromStdString(failure.what());
        return report;
    }
}

} // namespace

ImportReport draws(const QString& dataDir, const QString& seedDir, const QString& csvPath)
{
    return withDatabase(dataDir, seedDir, csvPath,
                        [](SqliteDb& db, const CsvTable& table) { return DrawImporter(db).importTable(table); });
}

ImportReport codes(const QString& dataDir, const QString& seedDir, const QString& country, const QString& csvPath)
{
    return withDatabase(dataDir, seedDir, csvPath, [&country](SqliteDb& db, const CsvTable& table) {
        return CodeImporter(db).importTable(country, table);
    });
}

} // namespace server::OperatorImport
