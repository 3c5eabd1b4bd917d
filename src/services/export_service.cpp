#include "services/export_service.h"

#include "platform/app_config.h"
#include "platform/clock.h"
#include "platform/private_files.h"

#include <QDebug>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

namespace {

// The numbers share one quoted field: 3, 17 and 22 become "3-17-22", quotes included, and an empty
// list becomes a pair of quotes.
QString joined(const QList<int>& values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (const int value : values) {
        texts.append(QString::number(value));
    }
    return QLatin1Char('"') + texts.join(QLatin1Char('-')) + QLatin1Char('"');
}

// An absent count gives an empty field, which keeps "not known" apart from a real 0.
QString count(std::optional<int> value)
{
    return value ? QString::number(*value) : QString();
}

// The order must match the columns of kHeader, which kViewHeader repeats at its start; toCsv() and
// toViewCsv() both build their lines on this.
QStringList keyFields(const GeneratedKey& key)
{
    return {key.date().value_or(QString()), joined(key.numbers()),    joined(key.stars()), key.source(),
            count(key.matchedNumbers()),    count(key.matchedStars())};
}

// The single keys won per tier, "8x1;13x11" for one 8th and eleven 13th prizes.
QString prizesField(const TierCounts& counts)
{
    QStringList parts;
    for (int tier = 1; tier <= PrizeTier::kCount; ++tier) {
        if (const std::int64_t count = counts[static_cast<std::size_t>(tier)]) {
            parts << QStringLiteral("%1x%2").arg(tier).arg(count);
        }
    }
    return parts.join(QLatin1Char(';'));
}

// Euros with a point and two decimals.
QString euros(std::int64_t cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

// Returns the empty optional itself, so that a caller can log and leave in one return statement.
std::optional<QString> fail(const QString& line, const QString& reason)
{
    qWarning().noquote() << line + reason;
    return std::nullopt;
}

QString date(const std::optional<QDate>& value)
{
    return value ? value->toString(Qt::ISODate) : QString();
}

// Up to ten significant digits without trailing zeros: a third becomes 0.3333333333 and 12.5 stays
// 12.5. QString::number ignores the user's locale, so the decimal mark is a point and cannot be
// taken for the field separator.
QString real(double value)
{
    return QString::number(value, 'g', 10);
}

QString real(const std::optional<double>& value)
{
    return value ? real(*value) : QString();
}

// One table: the header, then the rows, then an empty line.
class CsvTables {
public:
    void table(const char* header) { _text += QLatin1String(header) + QLatin1Char('\n'); }
    // Fields are joined as they come, so a field that needs quotes must bring them, as those from
    // groups() do.
    void row(const QStringList& fields) { _text += fields.join(QLatin1Char(',')) + QLatin1Char('\n'); }
    void end() { _text += QLatin1Char('\n'); }
    QString text() const { return _text; }

private:
    QString _text;
};

// Shared by the number and star tables, whose headers differ in the first column; the row order
// below must follow both.
void balls(CsvTables& csv, const char* kind, const DrawStatistics::Balls& balls)
{
    csv.table(kind);
    for (const auto& entry : balls.frequencies) {
        csv.row({QString::number(entry.number), QString::number(entry.count), real(entry.expectedCount),
                 QString::number(entry.gap), date(entry.lastSeen)});
    }
    csv.end();
}

void groups(CsvTables& csv, const char* header, const QList<DrawStatistics::Group>& groups)
{
    csv.table(header);
    for (const auto& group : groups) {
        QStringList members;
        for (const int member : group.members) {
            members.append(QString::number(member));
        }
        csv.row({QLatin1Char('"') + members.join(QLatin1Char('-')) + QLatin1Char('"'), QString::number(group.count)});
    }
    csv.end();
}

} // namespace

QString ExportService::statisticsCsv(const DrawStatistics& s)
{
    CsvTables csv;
    csv.table("Period from,First draw,Last draw,Until,Draws");
    csv.row({date(s.period.from), date(s.period.firstDraw), date(s.period.to), date(s.period.until),
             QString::number(s.period.totalDraws)});
    csv.end();
    balls(csv, "Number,Count,Expected count,Gap,Last seen", s.numbers);
    balls(csv, "Star,Count,Expected count,Gap,Last seen", s.stars);
    csv.table("Star range,From,To,Draws,Star,Count,Expected count");
    // The eras share one table, so each row repeats its era's range, dates and draw count before
    // the star's own figures. A highest star of 11 is written as 1-11.
    for (const auto& era : s.starEras) {
        for (const auto& star : era.frequencies) {
            csv.row({QStringLiteral("1-%1").arg(era.maxStar), date(era.from), date(era.to), QString::number(era.draws),
                     QString::number(star.number), QString::number(star.count), real(star.expectedCount)});
        }
    }
    csv.end();
    groups(csv, "Consecutive pair,Count", s.consecutivePairs);
    groups(csv, "Common pair,Count", s.commonPairs);
    groups(csv, "Consecutive triplet,Count", s.consecutiveTriplets);
    groups(csv, "Star pair,Count", s.starPairs);
    csv.table("Sum minimum,Sum average,Sum maximum");
    csv.row({real(s.sums.min), real(s.sums.avg), real(s.sums.max)});
    csv.end();
    csv.table("Sum from,Sum to,Draws,Expected draws");
    for (const auto& bucket : s.sums.histogram) {
        csv.row({QString::number(bucket.from), QString::number(bucket.to), QString::number(bucket.count),
                 real(bucket.expectedCount)});
    }
    csv.end();
    csv.table("Odd/even split,Percentage,Draws");
    for (const auto& split : s.oddEvenNumbers) {
        csv.row({split.combo, real(split.percentage), split.count ? QString::number(*split.count) : QString()});
    }
    csv.end();
    csv.table("Number range,Average count,Expected count");
    for (const auto& bucket : s.bellCurve) {
        csv.row({bucket.range, real(bucket.avgFrequency), real(bucket.expectedFrequency)});
    }
    // The last table gets no end(), because the empty line separates tables and nothing follows
    // this one.
    return csv.text();
}

ExportService& ExportService::instance()
{
    static ExportService service;
    return service;
}

QString ExportService::toCsv(const QList<GeneratedKey>& keys)
{
    QString text = QLatin1String(kHeader) + QLatin1Char('\n');
    for (const GeneratedKey& key : keys) {
        text += keyFields(key).join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

QString ExportService::toViewCsv(const QList<KeyHistoryEntry>& entries)
{
    QString text = QLatin1String(kViewHeader) + QLatin1Char('\n');
    for (const KeyHistoryEntry& entry : entries) {
        QStringList fields = keyFields(KeyHistory::exportedKey(entry));
        fields.append(entry.drawDay ? entry.drawDay->toString(Qt::ISODate) : QString());
        if (entry.own) {
            // Draw numbers such as 066/2026 hold no comma or quote.
            fields.append(entry.own->drawNumber.value_or(QString()));
            fields.append(QString::number(entry.own->numbersMatched()));
            fields.append(QString::number(entry.own->starsMatched()));
            fields.append(QString::number(entry.own->tier.value_or(0)));
            fields.append(prizesField(entry.own->keysByTier));
            fields.append(entry.own->prizeCents ? euros(*entry.own->prizeCents) : QString());
        } else {
            fields.append({QString(), QString(), QString(), QString(), QString(), QString()});
        }
        text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return text;
}

std::optional<QString> ExportService::exportToCSV(const QList<GeneratedKey>& keys)
{
    return _write(QStringLiteral("quintara_history_"), toCsv(keys).toUtf8());
}

std::optional<QString> ExportService::exportViewToCSV(const QList<KeyHistoryEntry>& entries)
{
    return _write(QStringLiteral("quintara_history_view_"), toViewCsv(entries).toUtf8());
}

std::optional<QString> ExportService::exportStatisticsToCSV(const DrawStatistics& statistics)
{
    return _write(QStringLiteral("quintara_statistics_"), statisticsCsv(statistics).toUtf8());
}

std::optional<QString> ExportService::exportAccountData(const QByteArray& json)
{
    return _write(QStringLiteral("quintara_account_"), json, QStringLiteral(".json"),
                  QStringLiteral("Error saving the account data: "));
}

std::optional<QString> ExportService::_write(const QString& baseName, const QByteArray& content, const QString& suffix,
                                             const QString& failLine)
{
    const QString folder = AppConfig::instance().documentsDir;
    if (folder.isEmpty()) {
        return fail(failLine, QStringLiteral("no documents folder"));
    }
    if (!PrivateFiles::makeFolder(folder)) {
        return fail(failLine, QStringLiteral("cannot create the documents folder ") + folder);
    }
    const QString path =
        folder + QLatin1Char('/') + baseName + QString::number(Clock::current().nowMicros() / 1000) + suffix;

    // Written atomically (temporary file, then rename) so that a failure never leaves a partial file under the name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(failLine, path + QStringLiteral(": ") + file.errorString());
    }
    // For the user alone, like everything the program keeps.
    PrivateFiles::restrict(file);
    // Flushed before commit(): commit() alone misses a failure of its final flush and renames a truncated file.
    if (file.write(content) != content.size() || !file.flush()) {
        const QString reason = path + QStringLiteral(": ") + file.errorString();
        file.cancelWriting();
        return fail(failLine, reason);
    }
    if (!file.commit()) {
        return fail(failLine, path + QStringLiteral(": ") + file.errorString());
    }
    return path;
}
