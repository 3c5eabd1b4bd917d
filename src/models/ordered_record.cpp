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
