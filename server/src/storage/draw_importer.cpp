#include "storage/draw_importer.h"

#include "models/star_era.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/meta.h"

#include <QStringList>

#include <array>

namespace server {

namespace {

constexpr int kMaxReportedErrors = 50;

// Reads the fields of one row by column name. It keeps references to the table and the row, so
// both must outlive it.
class RowReader {
public:
    RowReader(const CsvTable& table, const CsvTable::Row& row)
        : _table(table)
        , _row(row)
    {
    }

    // Returns an empty string when the column is absent (index -1) and when the row is too short,
    // so both look like a blank field.
    QString field(const QString& name) const
    {
        const int column = _table.column(name);
        return column >= 0 && column < _row.fields.size() ? _row.fields[column] : QString();
    }

    std::optional<int> integer(const QString& name, int min, int max, QString* error) const
    {
        bool ok = false;
        const int value = field(name).toInt(&ok);
        // An empty field fails toInt, so a blank or absent value is refused too. Both bounds are
        // inclusive.
        if (!ok || value < min || value > max) {
            *error = QStringLiteral("%1 must be an integer from %2 to %3 (got \"%4\")")
                         .arg(name)
                         .arg(min)
                         .arg(max)
                         .arg(field(name));
            return std::nullopt;
        }
        return value;
    }

    std::optional<QDate> date(const QString& name, QString* error) const
    {
        const QDate value = QDate::fromString(field(name), Qt::ISODate);
        // The length test refuses text after the date, such as 2011-05-10T20:00.
        if (!value.isValid() || field(name).size() != 10) {
            *error = QStringLiteral("%1 must be a date written yyyy-MM-dd (got \"%2\")").arg(name, field(name));
            return std::nullopt;
        }
        return value;
    }

    std::optional<QString> optionalText(const QString& name) const
    {
        const QString value = field(name);
        return value.isEmpty() ? std::nullopt : std::optional<QString>(value);
    }

private:
    const CsvTable& _table;
    const CsvTable::Row& _row;
};

// Draws on Tuesdays too from this date on.
QDate tuesdayDrawsFrom()
{
    return {2011, 5, 10};
}

QString lineError(int line, const QString& message)
{
    // The message goes in last because it may quote text from the file, and a %1 inside it must
    // not be taken for a placeholder.
    return QStringLiteral("line %1: %2").arg(line).arg(message);
}

template <std::size_t N> QStringList missingColumns(const CsvTable& table, const std::array<const char*, N>& required)
{
    QStringList missing;
    for (const char* name : required)
        if (!table.hasColumn(QString::fromLatin1(name)))
            missing << QString::fromLatin1(name);
    return missing;
}

constexpr std::array kDrawColumns = {"draw_date", "draw_number", "draw_number_in_year", "n1", "n2", "n3", "n4", "n5",
                                     "s1",        "s2",          "jackpot_euros"};
constexpr std::array kMachineColumns = {"draw_date", "draw_number", "machine", "ball_set"};

// Draw order must follow the calendar, and the per-year numbers must count
// up from 1 wherever two consecutive draws are both stored.
void checkConsistency(Database& db)
{
    // Dates are stored as yyyy-MM-dd, so comparing them as text follows the calendar. The first
    // draw has a NULL previous date and is not selected.
    auto order = db.prepare("SELECT draw_number FROM (SELECT draw_number, draw_date, "
                            "LAG(draw_date) OVER (ORDER BY draw_number) AS previous_date FROM draws) AS ordered "
                            "WHERE previous_date >= draw_date LIMIT 1");
    if (order.step())
        throw DbError("draw " + std::to_string(order.int64(0)) + " is not dated after the draw numbered before it");
    // Only adjacent draw numbers are compared, so gaps in the history pass. For example, if draw
    // 400 is dated 2010-12-31 and draw 401 2011-01-07, the years differ and 401 must have
    // number_in_year 1; within one year it must be one above that of 400.
    auto yearly = db.prepare(
        "SELECT draw_number FROM (SELECT draw_number, draw_date, number_in_year, "
        "LAG(draw_number) OVER w AS prev_number, LAG(draw_date) OVER w AS prev_date, "
        "LAG(number_in_year) OVER w AS prev_in_year FROM draws WINDOW w AS (ORDER BY draw_number)) AS ordered "
        "WHERE prev_number = draw_number - 1 AND "
        "((substr(prev_date, 1, 4) = substr(draw_date, 1, 4) AND number_in_year <> prev_in_year + 1) OR "
        "(substr(prev_date, 1, 4) <> substr(draw_date, 1, 4) AND number_in_year <> 1)) LIMIT 1");
    if (yearly.step())
        throw DbError("draw " + std::to_string(yearly.int64(0)) +
                      " does not continue the per-year numbering of the draw before it");
}

} // namespace

std::optional<Draw> DrawImporter::parseRow(const CsvTable& table, int rowIndex, QString* error)
{
    const RowReader row(table, table.rows()[static_cast<std::size_t>(rowIndex)]);
    Draw draw;
    const auto date = row.date(QStringLiteral("draw_date"), error);
    if (!date)
        return std::nullopt;
    draw.date = *date;
    const int weekday = draw.date.dayOfWeek();
    const bool drawDay = weekday == 5 || (weekday == 2 && draw.date >= tuesdayDrawsFrom());
    if (!drawDay) {
        *error = QStringLiteral("draw_date %1 is not a draw day").arg(row.field(QStringLiteral("draw_date")));
        return std::nullopt;
    }
    const auto number = row.integer(QStringLiteral("draw_number"), 1, 1000000, error);
    const auto inYear = number ? row.integer(QStringLiteral("draw_number_in_year"), 1, 106, error) : std::nullopt;
    if (!number || !inYear)
        return std::nullopt;
    draw.drawNumber = *number;
    draw.numberInYear = *inYear;
    for (int i = 0; i < 5; ++i) {
        const auto n = row.integer(QStringLiteral("n%1").arg(i + 1), 1, 50, error);
        if (!n)
            return std::nullopt;
        draw.numbers[static_cast<std::size_t>(i)] = *n;
        if (i > 0 && draw.numbers[static_cast<std::size_t>(i - 1)] >= *n) {
            *error = QStringLiteral("n1..n5 must be distinct and ascending");
            return std::nullopt;
        }
    }
    const int maxStar = StarEra::maxStarOn(draw.date);
    for (int i = 0; i < 2; ++i) {
        const auto s = row.integer(QStringLiteral("s%1").arg(i + 1), 1, maxStar, error);
        if (!s)
            return std::nullopt;
        draw.stars[static_cast<std::size_t>(i)] = *s;
    }
    if (draw.stars[0] >= draw.stars[1]) {
        *error = QStringLiteral("s1, s2 must be distinct and ascending");
        return std::nullopt;
    }
    const QString jackpot = row.field(QStringLiteral("jackpot_euros"));
    if (!jackpot.isEmpty()) {
        bool ok = false;
        const qint64 euros = jackpot.toLongLong(&ok);
        if (!ok || euros < 0) {
            *error = QStringLiteral("jackpot_euros must be a whole number of euros (got \"%1\")").arg(jackpot);
            return std::nullopt;
        }
        // 0 stands for "not known" in the operators' histories.
        if (euros > 0)
            draw.jackpotEuros = euros;
    }
    draw.machine = row.optionalText(QStringLiteral("machine"));
    draw.ballSet = row.optionalText(QStringLiteral("ball_set"));
    return draw;
}

ImportReport DrawImporter::importTable(const CsvTable& table)
{
    // Only a table with machine and without n1 counts as a machine file. With neither column,
    // importDraws reports what is missing.
    if (!table.hasColumn(QStringLiteral("n1")) && table.hasColumn(QStringLiteral("machine")))
        return importMachines(table);
    return importDraws(table);
}

ImportReport DrawImporter::importDraws(const CsvTable& table)
{
    ImportReport report;
    report.rows = static_cast<int>(table.rows().size());
    if (const QStringList missing = missingColumns(table, kDrawColumns); !missing.isEmpty()) {
        report.errors << QStringLiteral("line 1: missing columns: %1").arg(missing.join(QStringLiteral(", ")));
        return report;
    }
    // Each draw keeps its file line, since the header and blank lines make it differ from the row
    // index.
    std::vector<std::pair<int, Draw>> draws;
    for (int i = 0; i < report.rows; ++i) {
        QString error;
        const auto draw = parseRow(table, i, &error);
        if (draw)
            draws.emplace_back(table.rows()[static_cast<std::size_t>(i)].line, *draw);
        else if (report.errors.size() < kMaxReportedErrors)
            report.errors << lineError(table.rows()[static_cast<std::size_t>(i)].line, error);
    }
    if (!report.ok())
        return report;
    int currentLine = 0;
    try {
        _db.transaction([&] {
            // coalesce keeps a stored machine or ball set when the file leaves it blank, while a
            // blank jackpot replaces the stored one with NULL.
            auto upsert =
                _db.prepare("INSERT INTO draws (draw_number, draw_date, number_in_year, n1, n2, n3, n4, n5, s1, s2, "
                            "jackpot_euros, machine, ball_set) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                            "ON CONFLICT (draw_number) DO UPDATE SET draw_date = excluded.draw_date, "
                            "number_in_year = excluded.number_in_year, n1 = excluded.n1, n2 = excluded.n2, "
                            "n3 = excluded.n3, n4 = excluded.n4, n5 = excluded.n5, s1 = excluded.s1, s2 = excluded.s2, "
                            "jackpot_euros = excluded.jackpot_euros, "
                            "machine = coalesce(excluded.machine, draws.machine), "
                            "ball_set = coalesce(excluded.ball_set, draws.ball_set)");
            for (const auto& [line, draw] : draws) {
                currentLine = line;
                upsert.reset();
                upsert.bind(1, draw.drawNumber).bind(2, draw.date.toString(Qt::ISODate)).bind(3, draw.numberInYear);
                for (int i = 0; i < 5; ++i)
                    upsert.bind(4 + i, draw.numbers[static_cast<std::size_t>(i)]);
                upsert.bind(9, draw.stars[0]).bind(10, draw.stars[1]);
                upsert.bind(11, draw.jackpotEuros).bind(12, draw.machine).bind(13, draw.ballSet);
                upsert.run();
                ++report.written;
            }
            currentLine = 0;
            checkConsistency(_db);
            Meta::bumpDataRevision(_db);
        });
    } catch (const DbError& error) {
        report.written = 0;
        const QString text = QString::fromStdString(error.what());
        report.errors << (currentLine > 0 ? lineError(currentLine, text) : text);
    }
    return report;
}

ImportReport DrawImporter::importMachines(const CsvTable& table)
{
    ImportReport report;
    report.rows = static_cast<int>(table.rows().size());
    if (const QStringList missing = missingColumns(table, kMachineColumns); !missing.isEmpty()) {
        report.errors << QStringLiteral("line 1: missing columns: %1").arg(missing.join(QStringLiteral(", ")));
        return report;
    }
    // One checked row waiting for the update. The date is text because it is matched against the
    // text column draw_date.
    struct Fact {
        int line;
        int drawNumber;
        QString date;
        std::optional<QString> machine, ballSet;
    };
    std::vector<Fact> facts;
    for (const auto& row : table.rows()) {
        const RowReader reader(table, row);
        QString error;
        const auto date = reader.date(QStringLiteral("draw_date"), &error);
        const auto number = date ? reader.integer(QStringLiteral("draw_number"), 1, 1000000, &error) : std::nullopt;
        if (!date || !number) {
            if (report.errors.size() < kMaxReportedErrors)
                report.errors << lineError(row.line, error);
            continue;
        }
        facts.push_back({row.line, *number, date->toString(Qt::ISODate), reader.optionalText(QStringLiteral("machine")),
                         reader.optionalText(QStringLiteral("ball_set"))});
    }
    if (!report.ok())
        return report;
    int currentLine = 0;
    try {
        _db.transaction([&] {
            // Number and date must both match, which catches a file whose numbering is shifted.
            // Unlike in the full import, a blank field overwrites the stored value with NULL.
            auto update =
                _db.prepare("UPDATE draws SET machine = ?, ball_set = ? WHERE draw_number = ? AND draw_date = ?");
            for (const Fact& fact : facts) {
                currentLine = fact.line;
                update.reset();
                update.bind(1, fact.machine).bind(2, fact.ballSet).bind(3, fact.drawNumber).bind(4, fact.date).run();
                // No row changed means no stored draw has this number and date; the throw also
                // undoes the updates made before it.
                if (_db.changes() != 1)
                    throw DbError("no stored draw " + std::to_string(fact.drawNumber) + " on " +
                                  fact.date.toStdString());
                ++report.written;
            }
            Meta::bumpDataRevision(_db);
        });
    } catch (const DbError& error) {
        report.written = 0;
        const QString text = QString::fromStdString(error.what());
        report.errors << (currentLine > 0 ? lineError(currentLine, text) : text);
    }
    return report;
}

} // namespace server
