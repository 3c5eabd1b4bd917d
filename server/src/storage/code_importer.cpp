/*
 * Imports the codes of one country from a CSV table into the database, all or nothing. importTable
 * checks the country and the required columns, then turns the rows into CodeRow values with
 * parseRow, collecting errors by line. Only a table without errors reaches the transaction, which
 * inserts or updates the rows and bumps the data revision; a database error becomes an entry in
 * the returned report.
 */
#include "storage/code_importer.h"

#include "domain/addon_code.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/meta.h"

#include <QDate>

#include <optional>
#include <vector>

namespace server {

namespace {

struct CodeRow {
    int line = 0;
    QString date;
    std::optional<QString> drawNumber;
    int position = 1;
    QString code;
    std::optional<QString> scheme;
};

QString cell(const CsvTable& table, const CsvTable::Row& row, const QString& name)
{
    // A column the table lacks and a row too short to reach it both read as empty, so callers test
    // only for emptiness.
    const int column = table.column(name);
    return column >= 0 && column < row.fields.size() ? row.fields[column] : QString();
}

std::optional<CodeRow> parseRow(const CsvTable& table, const CsvTable::Row& row, QString* error)
{
    CodeRow result;
    result.line = row.line;
    result.date = cell(table, row, QStringLiteral("draw_date"));
    // The length is checked as well because Qt's ISO parsing can accept text after the date, and
    // the string is stored as written.
    if (result.date.size() != 10 || !QDate::fromString(result.date, Qt::ISODate).isValid()) {
        *error = QStringLiteral("draw_date must be a date written yyyy-MM-dd (got \"%1\")").arg(result.date);
        return std::nullopt;
    }
    result.code = cell(table, row, QStringLiteral("code"));
    if (!AddonCode::isWellFormed(result.code)) {
        *error = QStringLiteral("code must be 3 to 20 letters and digits (got \"%1\")").arg(result.code);
        return std::nullopt;
    }
    QString drawNumber = cell(table, row, QStringLiteral("draw_number"));
    if (drawNumber.isEmpty())
        drawNumber = cell(table, row, QStringLiteral("m1lhao_draw_number"));
    if (!drawNumber.isEmpty())
        result.drawNumber = drawNumber;
    // An empty position stays 1. Rows sharing country, date and position hit the same record, so
    // the later one replaces the earlier and both count as written.
    const QString position = cell(table, row, QStringLiteral("position"));
    if (!position.isEmpty()) {
        bool ok = false;
        result.position = position.toInt(&ok);
        if (!ok || result.position < 1 || result.position > 1000) {
            *error = QStringLiteral("position must be an integer from 1 to 1000 (got \"%1\")").arg(position);
            return std::nullopt;
        }
    }
    const QString scheme = cell(table, row, QStringLiteral("scheme"));
    if (!scheme.isEmpty())
        result.scheme = scheme;
    return result;
}

} // namespace

ImportReport CodeImporter::importTable(const QString& country, const CsvTable& table)
{
    ImportReport report;
    report.rows = static_cast<int>(table.rows().size());
    if (!AddonCode::isKnownCountry(country)) {
        report.errors << QStringLiteral("unknown country \"%1\" (expected one of %2)")
                             .arg(country, AddonCode::countries().join(QStringLiteral(", ")));
        return report;
    }
    if (!table.hasColumn(QStringLiteral("draw_date")) || !table.hasColumn(QStringLiteral("code"))) {
        report.errors << QStringLiteral("line 1: the columns draw_date and code are required");
        return report;
    }
    std::vector<CodeRow> rows;
    for (const auto& row : table.rows()) {
        QString error;
        // Parsing goes on after a bad row to report several at once, but the list stops at 50
        // messages.
        if (const auto parsed = parseRow(table, row, &error))
            rows.push_back(*parsed);
        else if (report.errors.size() < 50)
            report.errors << QStringLiteral("line %1: %2").arg(row.line).arg(error);
    }
    if (!report.ok())
        return report;
    // Declared outside the try so that the handler can name the CSV line being written; 0 means no
    // row was in progress.
    int currentLine = 0;
    try {
        _db.transaction([&] {
            auto upsert = _db.prepare(
                "INSERT INTO addon_codes (country, draw_date, draw_number, position, code, code_key, scheme) "
                "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (country, draw_date, position) DO UPDATE SET "
                "draw_number = excluded.draw_number, code = excluded.code, code_key = excluded.code_key, "
                "scheme = excluded.scheme");
            for (const CodeRow& row : rows) {
                currentLine = row.line;
                upsert.reset();
                upsert.bind(1, country).bind(2, row.date).bind(3, row.drawNumber).bind(4, row.position);
                upsert.bind(5, row.code).bind(6, AddonCode::comparisonKey(row.code)).bind(7, row.scheme).run();
                ++report.written;
            }
            // Cleared so that a failure in the revision bump or the commit is not blamed on the
            // last row.
            currentLine = 0;
            Meta::bumpDataRevision(_db);
        });
    } catch (const DbError& error) {
        // Rows counted before the failure are not kept by the transaction, so the count goes back
        // to 0.
        report.written = 0;
        const QString text = QString::fromStdString(error.what());
        report.errors << (currentLine > 0 ? QStringLiteral("line %1: %2").arg(currentLine).arg(text) : text);
    }
    return report;
}

} // namespace server
