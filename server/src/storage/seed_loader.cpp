#include "storage/seed_loader.h"

#include "storage/code_importer.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/meta.h"
#include "storage/prize_importer.h"

#include <QDir>

#include <stdexcept>

namespace server::SeedLoader {

namespace {

// Carries the error list out through transaction(), which rolls back only on an exception.
struct SeedFailure : std::runtime_error {
    explicit SeedFailure(QStringList why)
        : std::runtime_error("seed")
        , errors(std::move(why))
    {
    }
    QStringList errors;
};

CsvTable readSeed(const QString& seedDir, const char* name)
{
    QString error;
    const auto table = CsvTable::read(QDir(seedDir).filePath(QString::fromLatin1(name)), &error);
    if (!table)
        throw SeedFailure({error});
    return *table;
}

// Any error in a report rejects the whole file, and with it the files imported before.
void require(const ImportReport& report, const char* name)
{
    if (report.ok())
        return;
    QStringList errors;
    for (const QString& error : report.errors)
        errors << QStringLiteral("%1: %2").arg(QString::fromLatin1(name), error);
    throw SeedFailure(errors);
}

} // namespace

bool ensureSeeded(Database& db, const QString& seedDir, QStringList* errors)
{
    auto guard = db.lock();
    if (Meta::get(db, Meta::kSeeded) && Meta::get(db, Meta::kPrizesSeeded))
        return true;
    try {
        db.transaction([&] {
            // Asked again under the write lock: another instance may have seeded meanwhile.
            if (Meta::get(db, Meta::kSeeded))
                return;
            require(DrawImporter(db).importTable(readSeed(seedDir, "euromillions_draws.csv")),
                    "euromillions_draws.csv");
            require(DrawImporter(db).importTable(readSeed(seedDir, "euromillions_machine_ballset.csv")),
                    "euromillions_machine_ballset.csv");
            require(CodeImporter(db).importTable(QStringLiteral("UK"), readSeed(seedDir, "millionaire_maker_uk.csv")),
                    "millionaire_maker_uk.csv");
            require(CodeImporter(db).importTable(QStringLiteral("PT"), readSeed(seedDir, "m1lhao_pt_codes.csv")),
                    "m1lhao_pt_codes.csv");
            Meta::set(db, Meta::kSeeded, QStringLiteral("1"));
        });
        db.transaction([&] {
            if (Meta::get(db, Meta::kPrizesSeeded))
                return;
            require(PrizeImporter(db).importTable(readSeed(seedDir, "euromillions_prizes.csv")),
                    "euromillions_prizes.csv");
            require(PrizeImporter(db).importTable(readSeed(seedDir, "euromillions_prizes_draws.csv")),
                    "euromillions_prizes_draws.csv");
            Meta::set(db, Meta::kPrizesSeeded, QStringLiteral("1"));
        });
    } catch (const SeedFailure& failure) {
        *errors = failure.errors;
        return false;
    }
    return true;
}

} // namespace server::SeedLoader
