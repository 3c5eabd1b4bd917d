#include "models/record_reader.h"

#include "models/date_time.h"

#include <QJsonDocument>

#include <cmath>
#include <limits>

std::optional<QDate> calendarDateOf(const QString& text)
{
    // The whole text must parse first: the steps below look only at its first 10 or 8 characters
    // and would accept any ending after a good date.
    if (!DateTime::parseLenient(text)) {
        return std::nullopt;
    }
    const QString trimmed = text.trimmed();
    // Cutting the text keeps the day as written: "2024-05-10T23:30:00-05:00" gives 10 May,
    // although it is already 11 May in UTC.
    QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        // The compact form: "20240510T2330" fails above, because its first ten characters are
        // "20240510T2", and is read here as "20240510".
        date = QDate::fromString(trimmed.left(8), QStringLiteral("yyyyMMdd"));
    }
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

bool RecordReader::isInteger(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return false;
    }
    const double d = value.toDouble();
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0;
}

QString RecordReader::render(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return isInteger(value) ? QString::number(static_cast<qint64>(value.toDouble()))
                                : QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

RecordReader::RecordReader(QJsonObject object, QString path)
    : _object(std::move(object))
    , _path(std::move(path))
{
}

RecordReader RecordReader::of(const QJsonValue& value, const QString& path)
{
    // An empty path means the top of the answer, which has no name to quote in the message.
    if (!value.isObject()) {
        throw RecordFormatError((path.isEmpty() ? std::string("the answer") : "\"" + path.toStdString() + "\"") +
                                " is not an object");
    }
    return RecordReader(value.toObject(), path);
}

QString RecordReader::pathOf(const char* name) const
{
    return _path.isEmpty() ? QString::fromLatin1(name) : _path + QLatin1Char('.') + QLatin1String(name);
}

void RecordReader::fail(const char* name, const char* expected) const
{
    throw RecordFormatError("entry \"" + pathOf(name).toStdString() + "\" is not " + expected);
}

bool RecordReader::has(const char* name) const
{
    return !present(name).isUndefined();
}

QJsonValue RecordReader::present(const char* name) const
{
    const QJsonValue value = _object.value(QLatin1String(name));
    // With null mapped to undefined, callers need a single test for "no value".
    return value.isNull() ? QJsonValue(QJsonValue::Undefined) : value;
}

std::optional<qint64> RecordReader::optionalInteger(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!isInteger(value)) {
        fail(name, "an integer");
    }
    return static_cast<qint64>(value.toDouble());
}

qint64 RecordReader::requiredInteger(const char* name) const
{
    const auto value = optionalInteger(name);
    if (!value) {
        fail(name, "an integer");
    }
    return *value;
}

int RecordReader::integer(const char* name, int fallback) const
{
    const auto value = optionalInteger(name);
    if (!value) {
        return fallback;
    }
    // Checked while still 64 bits wide, so 3000000000 throws and is not wrapped into a wrong int
    // by the cast.
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        fail(name, "a small integer");
    }
    return static_cast<int>(*value);
}

std::optional<double> RecordReader::optionalReal(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        fail(name, "a number");
    }
    return value.toDouble();
}

double RecordReader::real(const char* name, double fallback) const
{
    // The fallback covers only a missing or null entry; a wrong kind has already thrown in
    // optionalReal().
    return optionalReal(name).value_or(fallback);
}

std::optional<QString> RecordReader::optionalText(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        fail(name, "a text");
    }
    return value.toString();
}

QString RecordReader::text(const char* name, const QString& fallback) const
{
    return optionalText(name).value_or(fallback);
}

std::optional<QString> RecordReader::anyAsText(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    return render(value);
}

std::optional<bool> RecordReader::optionalFlag(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isBool()) {
        fail(name, "a boolean");
    }
    return value.toBool();
}

bool RecordReader::flag(const char* name, bool fallback) const
{
    return optionalFlag(name).value_or(fallback);
}

std::optional<QDate> RecordReader::date(const char* name) const
{
    const auto value = optionalText(name);
    if (!value) {
        return std::nullopt;
    }
    // An empty text is present but is no date, so it throws; only missing or null gives none.
    const auto date = calendarDateOf(*value);
    if (!date) {
        fail(name, "a date");
    }
    return date;
}

QList<int> RecordReader::integers(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return {};
    }
    if (!value.isArray()) {
        fail(name, "a list");
    }
    QList<int> out;
    for (const QJsonValue& element : value.toArray()) {
        if (!isInteger(element) || std::fabs(element.toDouble()) > 2147483647.0) {
            fail(name, "a list of integers");
        }
        out.append(static_cast<int>(element.toDouble()));
    }
    return out;
}

QStringList RecordReader::texts(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        return {};
    }
    if (!value.isArray()) {
        fail(name, "a list");
    }
    QStringList out;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) {
            fail(name, "a list of texts");
        }
        out.append(element.toString());
    }
    return out;
}

RecordReader RecordReader::child(const char* name) const
{
    const QJsonValue value = present(name);
    if (value.isUndefined()) {
        // The empty reader still carries its path, and its lookups give their fallbacks, so
        // callers can read on without asking whether the object was there.
        return RecordReader({}, pathOf(name));
    }
    if (!value.isObject()) {
        fail(name, "an object");
    }
    return RecordReader(value.toObject(), pathOf(name));
}
