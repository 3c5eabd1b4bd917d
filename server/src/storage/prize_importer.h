#pragma once

#include "storage/import_report.h"

namespace server {

class CsvTable;
class Database;

// Loads prize breakdowns from a CSV file in the form of the shipped
// euromillions_prizes.csv (draw_date, tier, match, winners, prize_eur; one row
// per draw and tier, `tier` numbered by what was matched: 1 = 5+2 ... 13 = 2+0)
// or the jackpot outcomes of euromillions_prizes_draws.csv (draw_date,
// jackpot_outcome). Every draw named in a breakdown file has its stored tiers
// replaced by the file's, so a corrected newest draw is taken over whole.
// The draws must be stored first.
class PrizeImporter {
public:
    explicit PrizeImporter(Database& db)
        : _db(db)
    {
    }

    ImportReport importTable(const CsvTable& table);

private:
    ImportReport importTiers(const CsvTable& table);
    ImportReport importOutcomes(const CsvTable& table);

    Database& _db;
};

} // namespace server
