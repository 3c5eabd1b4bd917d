/*
 * Keeps named JSON values in a list so their order survives, and converts between JSON values and
 * typed C++ ones. Lookups scan the list from the front, so when append() has added a name twice,
 * the first entry is the one found and replaced. In the reading helpers a value of the wrong kind
 * ends in a RecordFormatError. Null and absent count as "no value" there, except in integer(),
 * which requires one.
 */
#include "models/ordered_record.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

void OrderedRecord::set(const QString& name, const QJsonValue& value)
{
    for (Entry& entry : _entries) {
        if (entry.name == name) {
            entry.value = value;
            return;
        }
    }
    append(name, value);
}

bool OrderedRecord::contains(const QString& name) const
{
    for (const Entry& entry : _entries) {
        if (entry.name == name) {
            return true;
        }
    }
    return false;
}

QJsonValue OrderedRecord::value(const QString& name) const
{
    for (const Entry& entry : _entries) {
        if (entry.name == name) {
            return entry.value;
        }
    }
    // Undefined tells an absent entry from one stored as null, for which a null value is returned.
    return QJsonValue(QJsonValue::Undefined);
}

QJsonObject OrderedRecord::toObject() const
{
    QJsonObject object;
    for (const Entry& entry : _entries) {
        // Inserting under a name already present replaces its value, so of two entries with the
        // same name the last one remains, unlike in value().
        object.insert(entry.name, entry.value);
    }
    return object;
}

namespace {

QByteArray encodeValue(const QJsonValue& value)
{
    // QJsonDocument only writes arrays and objects: wrap the value and strip the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For example, ["PT"] becomes "PT" with its quotes kept.
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

QByteArray OrderedRecord::toJsonText() const
{
    QByteArray text = "{";
    bool first = true;
    for (const Entry& entry : _entries) {
        if (!first) {
            text += ',';
        }
        first = false;
        // The name is encoded like a value, which adds the quotes and escapes any special
        // characters in it.
        text += encodeValue(entry.name);
        text += ':';
        text += encodeValue(entry.value);
    }
    text += '}';
    return text;
}

namespace RecordRead {

namespace {

// Being marked as never returning, it lets the callers go straight on after the check. A message
// reads: entry "x" is not an integer.
[[noreturn]] void fail(const char* name, const char* expected)
{
    throw RecordFormatError(std::string("entry \"") + name + "\" is not " + expected);
}

} // namespace

bool isInteger(const QJsonValue& value)
{
    if (!value.isDouble()) {
        return false;
    }
    const double d = value.toDouble();
    // The limit is 2 to the power of 53; above it a double can no longer hold every whole number.
    // 3.0 counts as an integer, 3.5 does not.
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= 9007199254740992.0;
}

qint64 integer(const QJsonValue& value, const char* name)
{
    if (!isInteger(value)) {
        fail(name, "an integer");
    }
    // The check above bounds the value, so this cast neither overflows nor cuts off a fraction.
    return static_cast<qint64>(value.toDouble());
}

std::optional<qint64> optionalInteger(const QJsonValue& value, const char* name)
{
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    return integer(value, name);
}

std::optional<double> optionalReal(const QJsonValue& value, const char* name)
{
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    // Nothing is converted between kinds: the text "3" is refused, not read as 3.
    if (!value.isDouble()) {
        fail(name, "a number");
    }
    return value.toDouble();
}

std::optional<QString> optionalText(const QJsonValue& value, const char* name)
{
    if (value.isNull() || value.isUndefined()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        fail(name, "a text");
    }
    return value.toString();
}

QList<int> integerList(const QJsonValue& value, const char* name)
{
    if (value.isNull() || value.isUndefined()) {
        return {};
    }
    if (!value.isArray()) {
        fail(name, "a list");
    }
    QList<int> list;
    const QJsonArray array = value.toArray();
    list.reserve(array.size());
    for (const QJsonValue& element : array) {
        // The range is tested before the cast because a double too large for int has no defined
        // result. The limit is the same on both sides, so -2147483648 is refused too. One bad
        // element fails the whole list.
        if (!isInteger(element) || std::fabs(element.toDouble()) > 2147483647.0) {
            fail(name, "a list of integers");
        }
        list.append(static_cast<int>(element.toDouble()));
    }
    return list;
}

QString render(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Whole numbers are written without a decimal point, so 5.0 gives "5". For the rest, 17
        // significant digits are enough to read the same double back, which makes 0.1 come out as
        // 0.10000000000000001.
        return isInteger(value) ? QString::number(static_cast<qint64>(value.toDouble()))
                                : QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::String:
        // A text on its own is given without quotes; texts inside an array or object keep theirs.
        return value.toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

} // namespace RecordRead

// An empty list gives an empty array, not null.
QJsonValue toJsonArray(const QList<int>& values)
{
    QJsonArray array;
    for (int v : values) {
        array.append(v);
    }
    return array;
}

// Only a missing value becomes null; an empty text that is present stays a text.
QJsonValue orNull(const std::optional<QString>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue orNull(const std::optional<int>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}
