#include "storage/code_importer.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/draw_importer.h"
#include "storage/draw_store.h"
#include "storage/meta.h"
#include "storage/migrations.h"
#include "storage/prize_importer.h"
#include "storage/seed_loader.h"
#include "test_database.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace server;

namespace {

const QString kHeader =
    QStringLiteral("draw_date,draw_number,draw_number_in_year,n1,n2,n3,n4,n5,s1,s2,jackpot_euros\n");

// Reads the first column of the first row. A query without a result gives -1, which no count can
// be mistaken for.
int scalar(Database& db, const char* sql)
{
    auto query = db.prepare(sql);
    return query.step() ? query.integer(0) : -1;
}

} // namespace

// Seeding and the operator imports: every shipped row loads, bad rows are
// reported by line, and a rejected file leaves the database as it was.
class TestImporters : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seedLoadsEveryShippedRowOnce();
    void badDrawRowsAreReportedAndNothingIsWritten_data();
    void badDrawRowsAreReportedAndNothingIsWritten();
    void validDrawFileAppendsAndUpdates();
    void machineFileAddsFactsOnlyToStoredDraws();
    void codesAreImportedPerCountry();
    void prizeFileReplacesTheTiersOfItsDraws();
    void badPrizeRowsAreReportedAndNothingIsWritten_data();
    void badPrizeRowsAreReportedAndNothingIsWritten();
    void databaseSeededBeforeBreakdownsGetsThem();
    void badCodeFilesAreRefused_data();
    void badCodeFilesAreRefused();

private:
    // Members are destroyed in reverse order, so the connection goes before the database and the
    // database before its directory, even without cleanup().
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<TestDatabase::Fresh> _fresh;
    std::unique_ptr<Database> _db;
};

// The steps build on each other: directory, empty database, connection, schema, seed rows. QTest
// repeats them before each data row, so no row sees what another has written.
void TestImporters::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    _fresh = std::make_unique<TestDatabase::Fresh>(_dir->path());
    _db = Database::open(_fresh->url());
    Migrations::apply(*_db);
    QStringList errors;
    QVERIFY2(SeedLoader::ensureSeeded(*_db, QStringLiteral(QUINTARA_SERVER_SEED_DIR), &errors),
             qPrintable(errors.join(u'\n')));
}

// Runs after failed tests as well. The connection is closed first, so that nothing still uses the
// database when it and its directory are removed.
void TestImporters::cleanup()
{
    _db.reset();
    _fresh.reset();
    _dir.reset();
}

void TestImporters::seedLoadsEveryShippedRowOnce()
{
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws"), 1974);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws WHERE machine IS NOT NULL"), 52);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws WHERE jackpot_euros IS NULL"), 2);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE country = 'UK'"), 3277);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE country = 'PT'"), 9);
    QCOMPARE(_db->schemaVersion(), Migrations::latestVersion());
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes"), 25284);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_outcomes"), 1974);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes WHERE tier = 13 AND draw_date < '2011-05-10'"), 0);

    const qint64 revision = Meta::dataRevision(*_db);
    QStringList errors;
    QVERIFY(SeedLoader::ensureSeeded(*_db, QStringLiteral("/nonexistent"), &errors));
    QCOMPARE(Meta::dataRevision(*_db), revision);
}

void TestImporters::badDrawRowsAreReportedAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("expectedError");

    // A valid row that continues the seeded history: draw 1975 follows 1974, and 68 follows 67
    // within the year. Placed before a bad row, it shows that good rows are not kept from a
    // refused table.
    const QString good = QStringLiteral("2026-08-25,1975,68,1,2,3,4,5,1,2,17000000\n");
    QTest::newRow("not a draw day") << good + QStringLiteral("2026-08-26,1976,69,1,2,3,4,5,1,2,0\n")
                                    << QStringLiteral("line 3: draw_date 2026-08-26 is not a draw day");
    QTest::newRow("tuesday before 2011") << QStringLiteral("2010-05-04,1975,1,1,2,3,4,5,1,2,0\n")
                                         << QStringLiteral("line 2: draw_date 2010-05-04 is not a draw day");
    // Star 10 did not exist on 2011-05-06, so the limit in the message is 9. The limit comes from
    // the date of the row, not from the latest range.
    QTest::newRow("star beyond its era") << good + QStringLiteral("2026-08-28,1976,69,1,2,3,4,5,1,2,0\n") +
                                                QStringLiteral("2011-05-06,1977,1,1,2,3,4,5,2,10,0\n")
                                         << QStringLiteral("line 4: s2 must be an integer from 1 to 9");
    QTest::newRow("numbers not ascending") << good + QStringLiteral("2026-08-28,1976,69,1,2,9,4,5,1,2,0\n")
                                           << QStringLiteral("line 3: n1..n5 must be distinct and ascending");
    QTest::newRow("number out of range") << QStringLiteral("2026-08-25,1975,68,1,2,3,4,51,1,2,0\n")
                                         << QStringLiteral("line 2: n5 must be an integer from 1 to 50");
    QTest::newRow("jackpot not a number") << QStringLiteral("2026-08-25,1975,68,1,2,3,4,5,1,2,lots\n")
                                          << QStringLiteral("line 2: jackpot_euros must be a whole number");
    // Each of these two rows is valid by itself; only their order is wrong. The message therefore
    // names a draw instead of a line, as does the one for the per-year numbering below.
    QTest::newRow("dated before the draw it follows")
        << QStringLiteral("2026-08-28,1975,68,1,2,3,4,5,1,2,0\n2026-08-25,1976,69,1,2,3,4,5,1,2,0\n")
        << QStringLiteral("draw 1976 is not dated after the draw numbered before it");
    QTest::newRow("per-year number skips") << QStringLiteral("2026-08-25,1975,70,1,2,3,4,5,1,2,0\n")
                                           << QStringLiteral("draw 1975 does not continue the per-year numbering");
    // The date already belongs to draw 1974, so the database itself refuses the row. The pattern
    // accepts the wording of SQLite or the constraint name that PostgreSQL reports.
    QTest::newRow("date of another draw") << good + QStringLiteral("2026-08-21,1980,1,1,2,3,4,5,1,2,0\n")
                                          << QStringLiteral("line 3: .*(UNIQUE constraint failed: draws.draw_date|"
                                                            "\"draws_draw_date_key\")");
}

void TestImporters::badDrawRowsAreReportedAndNothingIsWritten()
{
    QFETCH(QString, rows);
    QFETCH(QString, expectedError);
    const qint64 revision = Meta::dataRevision(*_db);

    const ImportReport report = DrawImporter(*_db).importTable(CsvTable::parse(kHeader + rows));

    QVERIFY(!report.ok());
    QCOMPARE(report.written, 0);
    // Each engine words a broken constraint its own way.
    QVERIFY2(report.errors.join(u'\n').contains(QRegularExpression(expectedError)),
             qPrintable(report.errors.join(u'\n')));
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws"), 1974);
    QCOMPARE(scalar(*_db, "SELECT max(draw_number) FROM draws"), 1974);
    // An unchanged revision shows that the refused table was not announced as new data.
    QCOMPARE(Meta::dataRevision(*_db), revision);
}

void TestImporters::validDrawFileAppendsAndUpdates()
{
    // The first row matches the stored draw 1974 and updates it, the second is new. Both count as
    // written, but the table grows by just one row, to 1975.
    const QString rows = QStringLiteral("2026-08-21,1974,67,10,14,15,19,45,4,12,50000000\n"
                                        "2026-08-25,1975,68,3,8,22,31,50,9,11,0\n");
    const qint64 revision = Meta::dataRevision(*_db);

    const ImportReport report = DrawImporter(*_db).importTable(CsvTable::parse(kHeader + rows));

    QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
    QCOMPARE(report.written, 2);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws"), 1975);
    QCOMPARE(scalar(*_db, "SELECT jackpot_euros FROM draws WHERE draw_number = 1974"), 50000000);
    // A jackpot of 0 in the file is stored as NULL, so an unknown amount is not taken for a real
    // one.
    QCOMPARE(scalar(*_db, "SELECT jackpot_euros IS NULL FROM draws WHERE draw_number = 1975"), 1);
    QVERIFY(Meta::dataRevision(*_db) > revision);
}

void TestImporters::machineFileAddsFactsOnlyToStoredDraws()
{
    // The same importTable call accepts this shorter header, which has no numbers or stars, and
    // fills in machine and ball set on a draw that is already stored.
    const QString header = QStringLiteral("draw_date,draw_number,machine,ball_set\n");
    ImportReport report =
        DrawImporter(*_db).importTable(CsvTable::parse(header + QStringLiteral("2026-08-21,1974,14,22\n")));
    QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
    auto query = _db->prepare("SELECT machine, ball_set FROM draws WHERE draw_number = 1974");
    QVERIFY(query.step());
    QCOMPARE(query.text(0), QStringLiteral("14"));
    QCOMPARE(query.text(1), QStringLiteral("22"));

    // Draw 1973 exists and draw 1976 does not. The valid first row must be undone with the bad
    // one, which the final count confirms.
    report = DrawImporter(*_db).importTable(
        CsvTable::parse(header + QStringLiteral("2026-08-18,1973,14,22\n2026-08-28,1976,14,22\n")));
    QVERIFY(!report.ok());
    QVERIFY2(report.errors.join(u'\n').contains(QLatin1String("line 3: no stored draw 1976")),
             qPrintable(report.errors.join(u'\n')));
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws WHERE draw_number = 1973 AND machine IS NOT NULL"), 0);
}

void TestImporters::prizeFileReplacesTheTiersOfItsDraws()
{
    const QString header = QStringLiteral("draw_date,tier,match,winners,prize_eur\n");
    QVERIFY(DrawImporter(*_db)
                .importTable(CsvTable::parse(kHeader + QStringLiteral("2026-08-25,1975,68,3,8,22,31,50,9,11,0\n")))
                .ok());
    // First published with nobody at 5+1, then corrected.
    ImportReport report = PrizeImporter(*_db).importTable(CsvTable::parse(
        header + QStringLiteral("2026-08-25,1,5+2,0,\n2026-08-25,2,5+1,0,\n2026-08-25,3,5+0,4,51234.10\n")));
    QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
    QCOMPARE(report.written, 3);
    const qint64 revision = Meta::dataRevision(*_db);
    report = PrizeImporter(*_db).importTable(CsvTable::parse(
        header + QStringLiteral("2026-08-25,1,5+2,0,\n2026-08-25,2,5+1,2,812345.60\n2026-08-21,8,2+2,999,1.5\n")));
    QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
    QVERIFY(Meta::dataRevision(*_db) > revision);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes WHERE draw_date = '2026-08-25'"), 2);
    QCOMPARE(scalar(*_db, "SELECT prize_cents / 10 FROM draw_prizes WHERE draw_date = '2026-08-25' AND tier = 2"),
             8123456);
    // Every tier of a named draw is replaced: the one tier left for 2026-08-21.
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes WHERE draw_date = '2026-08-21'"), 1);

    const std::vector<Draw> draws = DrawStore(*_db).loadDraws();
    const Draw& newest = draws.back();
    QVERIFY(newest.prizes);
    QCOMPARE(newest.prizes->outcome, PrizeBreakdown::Outcome::RolledOver); // no outcome file: from its 5+2 row
    QCOMPARE(newest.prizes->find(2)->prizeCents, std::optional<std::int64_t>(81234560));
    QVERIFY(!newest.jackpotEuros);
    for (const Draw& draw : draws) {
        if (draw.date == QDate(2006, 2, 3))
            QCOMPARE(draw.jackpotEuros, std::optional<std::int64_t>(183573078)); // 3 winners of 61,191,026
        if (draw.date == QDate(2017, 3, 14))
            QCOMPARE(draw.jackpotEuros, std::optional<std::int64_t>(80571199));
        if (draw.date == QDate(2019, 9, 24))
            QCOMPARE(draw.prizes->outcome, PrizeBreakdown::Outcome::Capped);
    }
}

void TestImporters::badPrizeRowsAreReportedAndNothingIsWritten_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("error"); // lines of the rows after the header and a good row
    QTest::newRow("tier 14") << QStringLiteral("2026-08-21,14,2+0,1,1.00\n") << QStringLiteral("line 3: tier");
    QTest::newRow("match of another tier")
        << QStringLiteral("2026-08-21,3,4+2,1,1.00\n") << QStringLiteral("line 3: tier 3 is the match 5+0");
    QTest::newRow("2+0 before it paid") << QStringLiteral("2010-01-01,13,2+0,1,1.00\n")
                                        << QStringLiteral("line 3: 2+0");
    QTest::newRow("negative winners") << QStringLiteral("2026-08-21,3,5+0,-1,1.00\n")
                                      << QStringLiteral("line 3: winners");
    QTest::newRow("amount with a comma") << QStringLiteral("2026-08-21,3,5+0,1,\"1,50\"\n")
                                         << QStringLiteral("line 3: prize_eur");
    QTest::newRow("three decimals") << QStringLiteral("2026-08-21,3,5+0,1,1.505\n")
                                    << QStringLiteral("line 3: prize_eur");
    QTest::newRow("amount for nobody") << QStringLiteral("2026-08-21,1,5+2,0,100.00\n")
                                       << QStringLiteral("line 3: a tier nobody");
    QTest::newRow("tier twice") << QStringLiteral("2026-08-21,3,5+0,1,1.00\n2026-08-21,3,5+0,1,1.00\n")
                                << QStringLiteral("line 4: tier 3");
    QTest::newRow("no such draw") << QStringLiteral("2026-08-22,3,5+0,1,1.00\n")
                                  << QStringLiteral("line 3: no stored draw on 2026-08-22");
}

void TestImporters::badPrizeRowsAreReportedAndNothingIsWritten()
{
    QFETCH(QString, rows);
    QFETCH(QString, error);
    const qint64 revision = Meta::dataRevision(*_db);
    const ImportReport report = PrizeImporter(*_db).importTable(
        CsvTable::parse(QStringLiteral("draw_date,tier,match,winners,prize_eur\n2026-08-21,2,5+1,0,\n") + rows));
    QVERIFY(!report.ok());
    QCOMPARE(report.written, 0);
    QVERIFY2(report.errors.join(u'\n').contains(error), qPrintable(report.errors.join(u'\n')));
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes WHERE draw_date = '2026-08-21'"), 13);
    QCOMPARE(Meta::dataRevision(*_db), revision);
}

void TestImporters::databaseSeededBeforeBreakdownsGetsThem()
{
    _db->exec("DELETE FROM draw_prizes; DELETE FROM draw_outcomes; DELETE FROM meta WHERE key = 'prizes_seeded'");
    QStringList errors;
    QVERIFY2(SeedLoader::ensureSeeded(*_db, QStringLiteral(QUINTARA_SERVER_SEED_DIR), &errors),
             qPrintable(errors.join(u'\n')));
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draw_prizes"), 25284);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM draws"), 1974);
}

void TestImporters::codesAreImportedPerCountry()
{
    const QString csv = QStringLiteral("draw_date,code\n2026-08-21,ESX 11111\n2026-08-18,ESX 22222\n");
    const ImportReport report = CodeImporter(*_db).importTable(QStringLiteral("ES"), CsvTable::parse(csv));
    QVERIFY2(report.ok(), qPrintable(report.errors.join(u'\n')));
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE country = 'ES'"), 2);
    // The key leaves out the space of the written code: ESX 11111 is found as ESX11111.
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE code_key = 'ESX11111'"), 1);

    // The same country, date and position replaces the code.
    CodeImporter(*_db).importTable(QStringLiteral("ES"),
                                   CsvTable::parse(QStringLiteral("draw_date,code\n2026-08-21,ESX 33333\n")));
    // Still two codes, because the new one took the place of ESX 11111 for 2026-08-21 instead of
    // being added beside it.
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE country = 'ES'"), 2);
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE code_key = 'ESX33333'"), 1);
}

void TestImporters::badCodeFilesAreRefused_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("expectedError");

    QTest::newRow("unknown country") << QStringLiteral("DE") << QStringLiteral("draw_date,code\n2026-08-21,ABC 1\n")
                                     << QStringLiteral("unknown country");
    QTest::newRow("missing column") << QStringLiteral("FR") << QStringLiteral("date,code\n2026-08-21,ABC 1\n")
                                    << QStringLiteral("line 1:");
    QTest::newRow("bad date") << QStringLiteral("FR")
                              << QStringLiteral("draw_date,code\n2026-08-21,ABC 12345\n21/08/2026,ABC 12346\n")
                              << QStringLiteral("line 3: draw_date");
    QTest::newRow("bad code") << QStringLiteral("FR") << QStringLiteral("draw_date,code\n2026-08-21,AB;C 12345\n")
                              << QStringLiteral("line 2: code");
    QTest::newRow("bad position") << QStringLiteral("FR")
                                  << QStringLiteral("draw_date,position,code\n2026-08-21,first,ABC 12345\n")
                                  << QStringLiteral("line 2: position");
}

void TestImporters::badCodeFilesAreRefused()
{
    QFETCH(QString, country);
    QFETCH(QString, csv);
    QFETCH(QString, expectedError);

    const ImportReport report = CodeImporter(*_db).importTable(country, CsvTable::parse(csv));

    QVERIFY(!report.ok());
    // Here the expected text is searched for as it stands, not as a pattern, so it needs no
    // escaping.
    QVERIFY2(report.errors.join(u'\n').contains(expectedError), qPrintable(report.errors.join(u'\n')));
    // Covers both countries used in the rows above. The seed holds no codes for them, so any code
    // found would come from the refused table.
    QCOMPARE(scalar(*_db, "SELECT count(*) FROM addon_codes WHERE country IN ('FR', 'DE')"), 0);
}

QTEST_GUILESS_MAIN(TestImporters)
#include "tst_importers.moc"
