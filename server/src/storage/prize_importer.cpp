#include "storage/prize_importer.h"

#include "models/prize_breakdown.h"
#include "storage/csv_table.h"
#include "storage/database.h"
#include "storage/meta.h"

#include <QDate>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace server {

namespace {

constexpr int kMaxReportedErrors = 50;

QString field(const CsvTable& table, const CsvTable::Row& row, const char* name)
{
    const int column = table.column(QLatin1String(name));
    return column >= 0 && column < row.fields.size() ? row.fields[column].trimmed() : QString();
}

QString lineError(int line, const QString& message)
{
    return QStringLiteral("line %1: %2").arg(line).arg(message);
}

bool missing(const CsvTable& table, const QStringList& required, ImportReport& report)
{
    QStringList absent;
    for (const QString& name : required)
        if (!table.hasColumn(name))
            absent << name;
    if (!absent.isEmpty())
        report.errors << QStringLiteral("line 1: missing columns: %1").arg(absent.join(QStringLiteral(", ")));
    return !absent.isEmpty();
}

std::optional<QDate> dateOf(const QString& text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() && text.size() == 10 ? std::optional<QDate>(date) : std::nullopt;
}

// Rows of one draw must name draws that are stored.
void requireStoredDraw(Database& db, const QString& date)
{
    auto query = db.prepare("SELECT 1 FROM draws WHERE draw_date = ?");
    query.bind(1, date);
    if (!query.step())
        throw DbError("no stored draw on " + date.toStdString() + ": import the draws first");
}

void runImport(Database& db, ImportReport& report, const std::function<void(int& currentLine)>& work)
{
    int currentLine = 0;
    try {
        db.transaction([&] {
            work(currentLine);
            currentLine = 0;
            Meta::bumpDataRevision(db);
        });
    } catch (const DbError& error) {
        report.written = 0;
        const QString text = QString::fromStdString(error.what());
        report.errors << (currentLine > 0 ? lineError(currentLine, text) : text);
    }
}

} // namespace

ImportReport PrizeImporter::importTable(const CsvTable& table)
{
    if (table.hasColumn(QStringLiteral("jackpot_outcome")) && !table.hasColumn(QStringLiteral("tier")))
        return importOutcomes(table);
    return importTiers(table);
}

ImportReport PrizeImporter::importTiers(const CsvTable& table)
{
    ImportReport report;
    report.rows = static_cast<int>(table.rows().size());
    if (missing(table,
                {QStringLiteral("draw_date"), QStringLiteral("tier"), QStringLiteral("match"),
                 QStringLiteral("winners"), QStringLiteral("prize_eur")},
                report))
        return report;
    struct Row {
        int line;
        int tier;
        std::optional<std::int64_t> winners, cents;
    };
    std::map<QString, std::vector<Row>> byDraw; // by date
    for (const CsvTable::Row& row : table.rows()) {
        const auto fail = [&](const QString& why) {
            if (report.errors.size() < kMaxReportedErrors)
                report.errors << lineError(row.line, why);
        };
        const QString dateText = field(table, row, "draw_date");
        const auto date = dateOf(dateText);
        if (!date) {
            fail(QStringLiteral("draw_date must be a date written yyyy-MM-dd (got \"%1\")").arg(dateText));
            continue;
        }
        bool ok = false;
        const int tier = field(table, row, "tier").toInt(&ok);
        if (!ok || tier < 1 || tier > PrizeTier::kCount) {
            fail(QStringLiteral("tier must be an integer from 1 to 13 (got \"%1\")").arg(field(table, row, "tier")));
            continue;
        }
        if (field(table, row, "match") != PrizeMoney::matchText(tier)) {
            fail(QStringLiteral("tier %1 is the match %2 (got \"%3\")")
                     .arg(tier)
                     .arg(PrizeMoney::matchText(tier), field(table, row, "match")));
            continue;
        }
        if (tier == PrizeTier::kCount && *date < PrizeTier::kTwoPlusNothingSince) {
            fail(QStringLiteral("2+0 paid no prize before %1")
                     .arg(PrizeTier::kTwoPlusNothingSince.toString(Qt::ISODate)));
            continue;
        }
        Row parsed{row.line, tier, std::nullopt, std::nullopt};
        if (const QString winners = field(table, row, "winners"); !winners.isEmpty()) {
            const qint64 count = winners.toLongLong(&ok);
            if (!ok || count < 0) {
                fail(QStringLiteral("winners must be a whole number or empty (got \"%1\")").arg(winners));
                continue;
            }
            parsed.winners = count;
        }
        if (const QString prize = field(table, row, "prize_eur"); !prize.isEmpty()) {
            parsed.cents = PrizeMoney::centsOf(prize);
            if (!parsed.cents) {
                fail(QStringLiteral("prize_eur must be euros with at most two decimals or empty (got \"%1\")")
                         .arg(prize));
                continue;
            }
        }
        if (parsed.winners == std::int64_t{0} && parsed.cents && *parsed.cents > 0) {
            fail(QStringLiteral("a tier nobody won has no prize_eur"));
            continue;
        }
        std::vector<Row>& rows = byDraw[date->toString(Qt::ISODate)];
        if (std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.tier == tier; })) {
            fail(QStringLiteral("tier %1 of %2 appears twice").arg(tier).arg(dateText));
            continue;
        }
        rows.push_back(parsed);
    }
    if (!report.ok())
        return report;
    runImport(_db, report, [&](int& currentLine) {
        auto clear = _db.prepare("DELETE FROM draw_prizes WHERE draw_date = ?");
        auto insert =
            _db.prepare("INSERT INTO draw_prizes (draw_date, tier, winners, prize_cents) VALUES (?, ?, ?, ?)");
        for (const auto& [date, rows] : byDraw) {
            currentLine = rows.front().line;
            requireStoredDraw(_db, date);
            clear.reset();
            clear.bind(1, date).run();
            for (const Row& row : rows) {
                currentLine = row.line;
                insert.reset();
                insert.bind(1, date).bind(2, row.tier).bind(3, row.winners).bind(4, row.cents).run();
                ++report.written;
            }
        }
    });
    return report;
}

ImportReport PrizeImporter::importOutcomes(const CsvTable& table)
{
    ImportReport report;
    report.rows = static_cast<int>(table.rows().size());
    if (missing(table, {QStringLiteral("draw_date"), QStringLiteral("jackpot_outcome")}, report))
        return report;
    std::vector<std::tuple<int, QString, QString>> outcomes;
    std::set<QString> seen;
    for (const CsvTable::Row& row : table.rows()) {
        const QString dateText = field(table, row, "draw_date");
        const auto date = dateOf(dateText);
        const QString text = field(table, row, "jackpot_outcome");
        const auto outcome = PrizeBreakdown::outcomeOfOperatorText(text);
        QString why;
        if (!date)
            why = QStringLiteral("draw_date must be a date written yyyy-MM-dd (got \"%1\")").arg(dateText);
        else if (outcome == PrizeBreakdown::Outcome::Unknown)
            why = QStringLiteral("jackpot_outcome is not an outcome (got \"%1\")").arg(text);
        else if (!seen.insert(dateText).second)
            why = QStringLiteral("the draw of %1 appears twice").arg(dateText);
        if (!why.isEmpty()) {
            if (report.errors.size() < kMaxReportedErrors)
                report.errors << lineError(row.line, why);
            continue;
        }
        outcomes.emplace_back(row.line, dateText, PrizeBreakdown::outcomeCode(outcome));
    }
    if (!report.ok())
        return report;
    runImport(_db, report, [&](int& currentLine) {
        auto upsert = _db.prepare("INSERT INTO draw_outcomes (draw_date, jackpot_outcome) VALUES (?, ?) "
                                  "ON CONFLICT (draw_date) DO UPDATE SET jackpot_outcome = excluded.jackpot_outcome");
        for (const auto& [line, date, code] : outcomes) {
            currentLine = line;
            requireStoredDraw(_db, date);
            upsert.reset();
            upsert.bind(1, date).bind(2, code).run();
            ++report.written;
        }
    });
    return report;
}

} // namespace server
