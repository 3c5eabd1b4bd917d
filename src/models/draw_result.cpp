#include "models/draw_result.h"

#include "models/record_reader.h"

#include <QJsonArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QList<int> strictList(const QJsonObject& json, const char* name)
{
    const RecordReader record(json);
    if (!json.value(QLatin1String(name)).isArray()) {
        record.fail(name, "a list");
    }
    return record.integers(name);
}

// Entries that may be present and not null.
std::optional<QJsonValue> present(const QJsonObject& json, const QString& name)
{
    const QJsonValue value = json.value(name);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return value;
}

void appendBalls(const QJsonObject& json, const char* prefix, int count, QList<int>& out)
{
    const RecordReader read(json);
    for (int i = 1; i <= count; ++i) {
        const QString name = QLatin1String(prefix) + QString::number(i);
        if (const auto value = present(json, name)) {
            const QByteArray label = name.toLatin1();
            out.append(static_cast<int>(read.requiredInteger(label.constData())));
        }
    }
}

int countIn(const QList<int>& drawn, const QList<int>& values)
{
    // Numbers and stars fit in one word of bits; anything else is looked up one by one.
    constexpr int kBits = 64;
    const auto fits = [](int v) {
        return v >= 0 && v < kBits;
    };
    if (!std::all_of(drawn.begin(), drawn.end(), fits)) {
        return static_cast<int>(std::count_if(values.begin(), values.end(), [&](int v) { return drawn.contains(v); }));
    }
    std::uint64_t bits = 0;
    for (int d : drawn) {
        bits |= std::uint64_t{1} << d;
    }
    return static_cast<int>(
        std::count_if(values.begin(), values.end(), [bits, &fits](int v) { return fits(v) && (bits >> v & 1U) != 0; }));
}

} // namespace

OrderedRecord DrawResult::toJson() const
{
    OrderedRecord json;
    json.append(QStringLiteral("draw_number"), _f.drawNumber);
    json.append(QStringLiteral("draw_number_formatted"), orNull(_f.drawNumberFormatted));
    json.append(QStringLiteral("draw_date"), _f.drawDate.toIsoString());
    json.append(QStringLiteral("numbers"), toJsonArray(_f.numbers));
    json.append(QStringLiteral("stars"), toJsonArray(_f.stars));
    json.append(QStringLiteral("machine"), orNull(_f.machine));
    json.append(QStringLiteral("ball_set"), orNull(_f.ballSet));
    return json;
}

DrawResult DrawResult::fromJson(const QJsonObject& json)
{
    const RecordReader read(json);
    Fields f;
    const qint64 number = read.requiredInteger("draw_number");
    if (number < INT_MIN || number > INT_MAX) {
        throw RecordFormatError("entry \"draw_number\" is out of range");
    }
    f.drawNumber = static_cast<int>(number);
    f.drawNumberFormatted = read.optionalText("draw_number_formatted");
    const QJsonValue date = json.value(QStringLiteral("draw_date"));
    const auto parsed = date.isString() ? DateTime::parseStrict(date.toString()) : std::nullopt;
    if (!parsed) {
        throw RecordFormatError("entry \"draw_date\" is not a date");
    }
    f.drawDate = *parsed;
    f.numbers = strictList(json, "numbers");
    f.stars = strictList(json, "stars");
    f.machine = read.optionalText("machine");
    f.ballSet = read.optionalText("ball_set");
    return DrawResult(std::move(f));
}

DrawResult DrawResult::fromApiResponse(const QJsonObject& json)
{
    Fields f;
    appendBalls(json, "n", 5, f.numbers);
    appendBalls(json, "s", 2, f.stars);

    auto id = present(json, QStringLiteral("latest_draw_number"));
    if (!id) {
        id = present(json, QStringLiteral("draw_number"));
    }
    if (id && RecordReader::isInteger(*id) && std::abs(id->toDouble()) <= INT_MAX) {
        f.drawNumber = static_cast<int>(id->toDouble());
        f.drawNumberFormatted = QString::number(f.drawNumber);
    } else if (id && id->isString()) {
        const QString text = id->toString();
        f.drawNumberFormatted = text;
        bool ok = false;
        const int number = text.section(QLatin1Char('/'), 0, 0).toInt(&ok);
        f.drawNumber = ok ? number : 0;
    } else if (id) {
        f.drawNumberFormatted = RecordReader::render(*id);
    }

    // The first of the two dates that is one; a "latest_draw_date" that is
    // null or not a date gives way to "draw_date", then to the current time.
    std::optional<DateTime> date;
    for (const auto* name : {"latest_draw_date", "draw_date"}) {
        if (const auto value = present(json, QLatin1String(name))) {
            date = DateTime::parseLenient(RecordReader::render(*value));
            if (date) {
                break;
            }
        }
    }
    f.drawDate = date.value_or(DateTime::now());

    std::sort(f.numbers.begin(), f.numbers.end());
    std::sort(f.stars.begin(), f.stars.end());
    if (const auto machine = present(json, QStringLiteral("machine"))) {
        f.machine = RecordReader::render(*machine);
    }
    if (const auto ballSet = present(json, QStringLiteral("ball_set"))) {
        f.ballSet = RecordReader::render(*ballSet);
    }
    return DrawResult(std::move(f));
}

int DrawResult::countMatchedNumbers(const QList<int>& numbers) const
{
    return countIn(_f.numbers, numbers);
}

int DrawResult::countMatchedStars(const QList<int>& stars) const
{
    return countIn(_f.stars, stars);
}

QString DrawResult::toString() const
{
    // Passing all the texts to one arg() call replaces the markers in a single pass.
    return QStringLiteral("DrawResult(%1: %2 + %3)")
        .arg(QString::number(_f.drawNumber), formatIntList(_f.numbers), formatIntList(_f.stars));
}

bool operator==(const DrawResult& a, const DrawResult& b)
{
    return a._f.drawNumber == b._f.drawNumber && a._f.drawNumberFormatted == b._f.drawNumberFormatted &&
           a._f.drawDate.isIdenticalTo(b._f.drawDate) && a._f.numbers == b._f.numbers && a._f.stars == b._f.stars &&
           a._f.machine == b._f.machine && a._f.ballSet == b._f.ballSet;
}

QString formatIntList(const QList<int>& values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (int v : values) {
        parts.append(QString::number(v));
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
