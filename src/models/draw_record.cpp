#include "models/draw_record.h"

#include <QSet>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kMaxNumber = 50;
constexpr int kMaxStar = 12;

// Absent balls are skipped without leaving a gap: with n1, n2 and n4 present the list holds three
// values and no longer tells which one was missing. Values stay in entry order and are not sorted.
QList<int> balls(const RecordReader& reader, const char* prefix, int count, int max)
{
    QList<int> out;
    for (int i = 1; i <= count; ++i) {
        const QByteArray name = QByteArray(prefix) + QByteArray::number(i);
        if (const auto value = reader.optionalInteger(name.constData())) {
            if (*value < 1 || *value > max) {
                reader.fail(name.constData(), max == kMaxNumber ? "a number from 1 to 50" : "a star from 1 to 12");
            }
            out.append(static_cast<int>(*value));
        }
    }
    return out;
}

bool distinctInRange(const QList<int>& values, int count, int max)
{
    if (values.size() != count) {
        return false;
    }
    std::uint64_t seen = 0; // max is at most 50
    for (const int v : values) {
        if (v < 1 || v > max || (seen & (std::uint64_t{1} << v)) != 0) {
            return false;
        }
        seen |= std::uint64_t{1} << v;
    }
    return true;
}

std::optional<PrizeBreakdown> prizesOf(const RecordReader& reader)
{
    const QJsonValue value = reader.object().value(QStringLiteral("prizes"));
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isObject()) {
        reader.fail("prizes", "an object");
    }
    return PrizeBreakdown::fromJson(value.toObject());
}

} // namespace

bool DrawRecord::isComplete() const
{
    return date && date->isValid() && distinctInRange(numbers, 5, kMaxNumber) && distinctInRange(stars, 2, kMaxStar);
}

DrawRecord DrawRecord::fromJson(const QJsonValue& value, const QString& path)
{
    const RecordReader reader = RecordReader::of(value, path);
    DrawRecord draw;
    const char* dateEntry = reader.has("draw_date") ? "draw_date" : "date";
    draw.dateText = reader.anyAsText(dateEntry).value_or(QString());
    draw.date = calendarDateOf(draw.dateText);
    draw.drawNumber = reader.anyAsText("draw_number");
    draw.drawNumberFormatted = reader.optionalText("draw_number_formatted");
    draw.numbers = balls(reader, "n", 5, kMaxNumber);
    draw.stars = balls(reader, "s", 2, kMaxStar);
    draw.machine = reader.anyAsText("machine");
    draw.ballSet = reader.anyAsText("ball_set");
    draw.jackpotEuros = reader.optionalInteger("jackpot_euros");
    draw.prizes = prizesOf(reader);
    return draw;
}

OrderedRecord DrawRecord::toStored() const
{
    OrderedRecord record;
    record.append(QStringLiteral("draw_date"), date ? date->toString(Qt::ISODate) : dateText);
    record.append(QStringLiteral("draw_number"), orNull(drawNumber));
    record.append(QStringLiteral("draw_number_formatted"), orNull(drawNumberFormatted));
    record.append(QStringLiteral("numbers"), toJsonArray(numbers));
    record.append(QStringLiteral("stars"), toJsonArray(stars));
    record.append(QStringLiteral("machine"), orNull(machine));
    record.append(QStringLiteral("ball_set"), orNull(ballSet));
    record.append(QStringLiteral("jackpot_euros"),
                  jackpotEuros ? QJsonValue(*jackpotEuros) : QJsonValue(QJsonValue::Null));
    record.append(QStringLiteral("prizes"), prizes ? QJsonValue(prizes->toJson()) : QJsonValue(QJsonValue::Null));
    return record;
}

DrawRecord DrawRecord::fromStored(const QJsonObject& json)
{
    const RecordReader reader(json);
    DrawRecord draw;
    draw.dateText = reader.text("draw_date");
    draw.date = calendarDateOf(draw.dateText);
    draw.drawNumber = reader.optionalText("draw_number");
    draw.drawNumberFormatted = reader.optionalText("draw_number_formatted");
    draw.numbers = reader.integers("numbers");
    draw.stars = reader.integers("stars");
    draw.machine = reader.optionalText("machine");
    draw.ballSet = reader.optionalText("ball_set");
    draw.jackpotEuros = reader.optionalInteger("jackpot_euros");
    // Draws kept before breakdowns were served lack the entry: read as
    // unreadable, they are fetched afresh.
    if (!json.contains(QStringLiteral("prizes"))) {
        throw RecordFormatError("the stored draw " + draw.dateText.toStdString() + " has no prize entry");
    }
    draw.prizes = prizesOf(reader);
    if (!draw.isComplete()) {
        throw RecordFormatError("the stored draw " + draw.dateText.toStdString() + " is not complete");
    }
    return draw;
}

NextJackpot NextJackpot::fromJson(const QJsonValue& value)
{
    const RecordReader reader = RecordReader::of(value, {});
    NextJackpot jackpot;
    jackpot.jackpotEuros = reader.optionalInteger("jackpot_euros");
    jackpot.source = reader.text("source");
    jackpot.drawDate = reader.date("draw_date");
    jackpot.isEstimate = reader.flag("is_estimate");
    jackpot.note = reader.text("note");
    return jackpot;
}

// Keeps the calendar day and drops the time of day. The integer draw number becomes text to match
// the field, and the jackpot stays empty because a DrawResult carries none.
DrawRecord DrawRecord::fromResult(const DrawResult& draw)
{
    DrawRecord record;
    const DateTime& when = draw.drawDate();
    record.date = QDate(when.year(), when.month(), when.day());
    record.dateText = record.date->toString(Qt::ISODate);
    record.drawNumber = QString::number(draw.drawNumber());
    record.drawNumberFormatted = draw.drawNumberFormatted();
    record.numbers = draw.numbers();
    record.stars = draw.stars();
    record.machine = draw.machine();
    record.ballSet = draw.ballSet();
    return record;
}
