#include "models/generated_key.h"

#include "models/draw_calendar.h"
#include "models/record_reader.h"

#include <QJsonArray>

namespace {

// An empty moment is written as an explicit null, so the entry is present in the output either
// way.
QJsonValue orNull(const std::optional<DateTime>& value)
{
    return value ? QJsonValue(value->toIsoString()) : QJsonValue(QJsonValue::Null);
}

std::optional<int> optionalCount(const RecordReader& record, const char* name)
{
    const auto count = record.optionalInteger(name);
    return count ? std::optional<int>(static_cast<int>(*count)) : std::nullopt;
}

// A date-time entry read leniently: text that parses, or nothing.
std::optional<DateTime> lenientDate(const QJsonValue& value)
{
    // A wrong kind is treated like a missing entry here, whereas storedDate() passes the entry
    // through a text check first.
    if (!value.isString()) {
        return std::nullopt;
    }
    return DateTime::parseLenient(value.toString());
}

// In a stored record the entry must be a text (or absent); its content is read leniently.
std::optional<DateTime> storedDate(const RecordReader& record, const char* name)
{
    const auto text = record.optionalText(name);
    return text ? DateTime::parseLenient(*text) : std::nullopt;
}

QString twoDigits(int value)
{
    // The width is a minimum: 7 becomes "07" and 12 stays as it is.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

GeneratedKey::GeneratedKey(Fields fields)
    : _f(std::move(fields))
{
    // Every construction passes here, so later code can use the creation moment without a check. A
    // record read without a usable one gets the moment of reading; one that is already set is
    // kept.
    if (!_f.createdAt) {
        _f.createdAt = DateTime::now();
    }
}

OrderedRecord GeneratedKey::toJson() const
{
    OrderedRecord json;
    json.append(QStringLiteral("numbers"), toJsonArray(_f.numbers));
    json.append(QStringLiteral("stars"), toJsonArray(_f.stars));
    json.append(QStringLiteral("date"), orNull(_f.date));
    json.append(QStringLiteral("source"), _f.source);
    json.append(QStringLiteral("matchedNumbers"), orNull(_f.matchedNumbers));
    json.append(QStringLiteral("matchedStars"), orNull(_f.matchedStars));
    // Written without a null case, unlike the other dates, because the constructor has filled it.
    json.append(QStringLiteral("createdAt"), createdAt().toIsoString());
    json.append(QStringLiteral("targetDrawDate"), orNull(_f.targetDrawDate));
    // The score is a real number and gets its null case written out here, in the same form
    // orNull() gives the others.
    json.append(QStringLiteral("exclusivityScore"),
                _f.exclusivityScore ? QJsonValue(*_f.exclusivityScore) : QJsonValue(QJsonValue::Null));
    json.append(QStringLiteral("exclusivityLevel"), orNull(_f.exclusivityLevel));
    json.append(QStringLiteral("drawNumber"), orNull(_f.drawNumber));
    json.append(QStringLiteral("machine"), orNull(_f.machine));
    json.append(QStringLiteral("ballSet"), orNull(_f.ballSet));
    return json;
}

GeneratedKey GeneratedKey::fromJson(const QJsonObject& json)
{
    const RecordReader read(json);
    Fields f;
    f.numbers = read.integers("numbers");
    f.stars = read.integers("stars");
    f.date = read.optionalText("date");
    f.source = read.optionalText("source").value_or(QStringLiteral("cloud"));
    f.matchedNumbers = optionalCount(read, "matchedNumbers");
    f.matchedStars = optionalCount(read, "matchedStars");
    f.createdAt = lenientDate(json.value(QStringLiteral("createdAt")));
    f.targetDrawDate = lenientDate(json.value(QStringLiteral("targetDrawDate")));
    f.exclusivityScore = read.optionalReal("exclusivityScore");
    f.exclusivityLevel = read.optionalText("exclusivityLevel");
    f.drawNumber = read.optionalText("drawNumber");
    f.machine = read.optionalText("machine");
    f.ballSet = read.optionalText("ballSet");
    return GeneratedKey(std::move(f));
}

// Leaves out the exclusivity score and level, the draw number, the machine and the ball set. A key
// that had them comes back from storage without them and then no longer equals the original.
OrderedRecord GeneratedKey::toStoredRecord() const
{
    OrderedRecord record;
    record.append(QStringLiteral("numbers"), toJsonArray(_f.numbers));
    record.append(QStringLiteral("stars"), toJsonArray(_f.stars));
    record.append(QStringLiteral("date"), orNull(_f.date));
    record.append(QStringLiteral("source"), _f.source);
    record.append(QStringLiteral("matched_numbers"), orNull(_f.matchedNumbers));
    record.append(QStringLiteral("matched_stars"), orNull(_f.matchedStars));
    record.append(QStringLiteral("created_at"), createdAt().toIsoString());
    record.append(QStringLiteral("target_draw_date"), orNull(_f.targetDrawDate));
    return record;
}

GeneratedKey GeneratedKey::fromStoredRecord(const QJsonObject& record)
{
    const RecordReader read(record);
    Fields f;
    f.numbers = read.integers("numbers");
    f.stars = read.integers("stars");
    f.date = read.optionalText("date");
    f.source = read.optionalText("source").value_or(QStringLiteral("local"));
    f.matchedNumbers = optionalCount(read, "matched_numbers");
    f.matchedStars = optionalCount(read, "matched_stars");
    f.createdAt = storedDate(read, "created_at");
    f.targetDrawDate = storedDate(read, "target_draw_date");
    return GeneratedKey(std::move(f));
}

GeneratedKey GeneratedKey::copyWith(std::optional<int> matchedNumbers, std::optional<int> matchedStars) &&
{
    _f.matchedNumbers = matchedNumbers;
    _f.matchedStars = matchedStars;
    return GeneratedKey(std::move(_f));
}

GeneratedKey GeneratedKey::copyWith(std::optional<int> matchedNumbers, std::optional<int> matchedStars) const&
{
    Fields f = _f;
    f.matchedNumbers = matchedNumbers;
    f.matchedStars = matchedStars;
    return GeneratedKey(std::move(f));
}

QString GeneratedKey::formattedTime() const
{
    // Converted before the hour is taken: 23:30 UTC is shown as 00:30 where local time is one hour
    // ahead.
    const DateTime local = createdAt().toLocal();
    return twoDigits(local.hour()) + QLatin1Char(':') + twoDigits(local.minute());
}

QString GeneratedKey::formattedDateTime() const
{
    // The day, month and year need the same conversion as the time, since the shift can cross
    // midnight. formattedTime() converts the same moment itself, so both halves agree.
    const DateTime local = createdAt().toLocal();
    return twoDigits(local.day()) + QLatin1Char('/') + twoDigits(local.month()) + QLatin1Char('/') +
           QString::number(local.year()) + QLatin1Char(' ') + formattedTime();
}

bool GeneratedKey::hasDrawOccurred() const
{
    // A key without a target draw counts as already drawn. The comparison is strict, so at the
    // exact target moment the draw has not yet occurred.
    return !_f.targetDrawDate || DateTime::now() > *_f.targetDrawDate;
}

QString GeneratedKey::targetDrawFormatted() const
{
    // No target gives an empty text, which callers can test for.
    if (!_f.targetDrawDate) {
        return {};
    }
    // Day and month are taken from the target as stored, with no conversion to local time. The
    // result has the form "Terça-feira 07/03".
    const DateTime& target = *_f.targetDrawDate;
    return getDayName(target) + QLatin1Char(' ') + twoDigits(target.day()) + QLatin1Char('/') +
           twoDigits(target.month());
}

QString GeneratedKey::getDayName(const DateTime& date)
{
    // Days count from 1 for Monday; Sunday, the seventh, is reached through the default branch.
    switch (date.weekday()) {
    case 1:
        return QStringLiteral("Segunda-feira");
    case 2:
        return QStringLiteral("Terça-feira");
    case 3:
        return QStringLiteral("Quarta-feira");
    case 4:
        return QStringLiteral("Quinta-feira");
    case 5:
        return QStringLiteral("Sexta-feira");
    case 6:
        return QStringLiteral("Sábado");
    default:
        return QStringLiteral("Domingo");
    }
}

DateTime GeneratedKey::getNextDrawDate(std::optional<DateTime> from)
{
    // Without a starting moment the search begins now.
    return DrawCalendar::nextDrawDate(from.value_or(DateTime::now()));
}

std::uint32_t GeneratedKey::getExclusivityColor(const std::optional<QString>& level)
{
    // A missing level and an unknown one give the same colour, the one returned at the end. Levels
    // are matched exactly, so "good" would count as unknown.
    if (!level) {
        return 0xFF9E9E9E;
    }
    if (*level == u"EXCELLENT") {
        return 0xFF00E676;
    }
    if (*level == u"GOOD") {
        return 0xFF4CAF50;
    }
    if (*level == u"AVERAGE") {
        return 0xFFFFC107;
    }
    if (*level == u"POPULAR") {
        return 0xFFFF9800;
    }
    if (*level == u"CROWDED") {
        return 0xFFE91E63;
    }
    return 0xFF9E9E9E;
}

bool operator==(const GeneratedKey& a, const GeneratedKey& b)
{
    // Presence is compared first, so `*y` is reached only when both are set; two empty dates count
    // as the same.
    const auto sameDate = [](const std::optional<DateTime>& x, const std::optional<DateTime>& y) {
        return x.has_value() == y.has_value() && (!x || x->isIdenticalTo(*y));
    };
    const GeneratedKey::Fields& x = a._f;
    const GeneratedKey::Fields& y = b._f;
    // Compares the thirteen fields that toJson() writes, so a new field has to be added here as
    // well. Unlike FavoriteKey, which compares ids, two keys with the same numbers differ as soon
    // as their match counts or creation moments do.
    return x.numbers == y.numbers && x.stars == y.stars && x.date == y.date && x.source == y.source &&
           x.matchedNumbers == y.matchedNumbers && x.matchedStars == y.matchedStars &&
           sameDate(x.createdAt, y.createdAt) && sameDate(x.targetDrawDate, y.targetDrawDate) &&
           x.exclusivityScore == y.exclusivityScore && x.exclusivityLevel == y.exclusivityLevel &&
           x.drawNumber == y.drawNumber && x.machine == y.machine && x.ballSet == y.ballSet;
}
