#pragma once

#include "storage/import_report.h"

#include <QString>

namespace server {

class CsvTable;
class Database;

// Loads add-on game codes of one country from a CSV file with the columns of
// the shipped files: draw_date and code, optionally draw_number (or
// m1lhao_draw_number), position (several codes per draw) and scheme. A code
// already stored for the same country, date and position is replaced.
class CodeImporter {
public:
    explicit CodeImporter(Database& db)
        : _db(db)
    {
    }

    ImportReport importTable(const QString& country, const CsvTable& table);

private:
    Database& _db;
};

} // namespace server
