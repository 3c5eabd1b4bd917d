#pragma once

#include "domain/draw.h"
#include "storage/import_report.h"

#include <optional>

namespace server {

class CsvTable;
class Database;

// Loads official draws from a CSV file with the columns of the shipped
// euromillions_draws.csv (draw_date, draw_number, draw_number_in_year, n1..n5,
// s1, s2, jackpot_euros; machine and ball_set optional). A file with only
// draw_date, draw_number, machine and ball_set adds those two facts to draws
// already stored. Existing draws are updated by their cumulative number.
class DrawImporter {
public:
    explicit DrawImporter(Database& db)
        : _db(db)
    {
    }

    ImportReport importTable(const CsvTable& table);

    // Checks one row of a full draw file; nullopt and *error when the row is invalid.
    static std::optional<Draw> parseRow(const CsvTable& table, int rowIndex, QString* error);

private:
    ImportReport importDraws(const CsvTable& table);
    ImportReport importMachines(const CsvTable& table);

    Database& _db;
};

} // namespace server
