// The operators' CSV files of draws and add-on codes: parsed as a table, each
// row checked as a draw, and the whole table imported into a scratch database
// both as draws and as codes, as `quintara-server import-draws` and
// `import-codes` do.
#include "storage/code_importer.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/migrations.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <exception>
#include <memory>

namespace {

server::Database& scratch()
{
    static QTemporaryDir folder;
    static std::unique_ptr<server::Database> db = [] {
        auto opened =
            server::Database::open(QStringLiteral("sqlite:") + folder.filePath(QStringLiteral("fuzz.sqlite3")));
        server::Migrations::apply(*opened);
        return opened;
    }();
    return *db;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const server::CsvTable table = server::CsvTable::parse(text);
    for (int row = 0; row < static_cast<int>(table.rows().size()); ++row) {
        QString error;
        server::DrawImporter::parseRow(table, row, &error);
    }
    server::Database& db = scratch();
    try {
        server::DrawImporter(db).importTable(table);
        server::CodeImporter(db).importTable(QStringLiteral("PT"), table);
    } catch (const std::exception&) {
        // A refused file is reported to the operator; the service keeps running.
    }
    return 0;
}
