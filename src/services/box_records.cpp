/*
 * Translates records between JSON values and box values in both directions, descending into nested
 * arrays and objects. toBox() picks the box type from the content of each value, while toJson()
 * goes by the stored type tag. toJson() and toObject() call each other, so a map at any depth gets
 * the same checks as the outermost one. A value that cannot be converted throws RecordFormatError
 * and abandons the whole record, so no partial object is returned.
 */
#include "services/box_records.h"

#include <QJsonArray>

namespace BoxRecords {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// True for an empty array, since no element fails the test; toBox() relies on this to choose the
// integer list.
bool allIntegers(const QJsonArray& array)
{
    for (const QJsonValue& element : array) {
        if (!RecordRead::isInteger(element)) {
            return false;
        }
    }
    return true;
}

} // namespace

BoxValue toBox(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    // Undefined is stored as null, so it reads back as null and the difference is lost.
    case QJsonValue::Undefined:
        return BoxValue(nullptr);
    case QJsonValue::Bool:
        return BoxValue(value.toBool());
    case QJsonValue::Double:
        if (RecordRead::isInteger(value)) {
            return BoxValue(static_cast<std::int64_t>(value.toDouble()));
        }
        return BoxValue(value.toDouble());
    case QJsonValue::String:
        return BoxValue(utf8(value.toString()));
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        // One element that is not an integer moves the whole array to the general list: [1, 2]
        // becomes an IntList, while [1, 2.5] becomes a List holding an integer and a real.
        if (allIntegers(array)) {
            BoxValue::IntList list;
            list.reserve(static_cast<std::size_t>(array.size()));
            for (const QJsonValue& element : array) {
                list.push_back(static_cast<std::int64_t>(element.toDouble()));
            }
            return BoxValue(std::move(list));
        }
        BoxValue::List list;
        for (const QJsonValue& element : array) {
            list.push_back(toBox(element));
        }
        return BoxValue(std::move(list));
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        BoxValue::Map map;
        // QJsonObject iterates in key order, so the map's entries come out sorted by name,
        // whatever order the source text had.
        for (auto it = object.begin(); it != object.end(); ++it) {
            map.push_back({BoxValue(utf8(it.key())), toBox(it.value())});
        }
        return BoxValue(std::move(map));
    }
    }
    return BoxValue(nullptr);
}

// Keeps the entries in the order the record lists them. That holds for the top level only: an
// object nested in a value goes through the other overload and is sorted by key.
BoxValue toBox(const OrderedRecord& record)
{
    BoxValue::Map map;
    map.reserve(static_cast<std::size_t>(record.size()));
    for (const auto& entry : record.entries()) {
        map.push_back({BoxValue(utf8(entry.name)), toBox(entry.value)});
    }
    return BoxValue(std::move(map));
}

QJsonValue toJson(const BoxValue& value)
{
    switch (value.type()) {
    case BoxValue::Type::Null:
        return QJsonValue(QJsonValue::Null);
    case BoxValue::Type::Integer:
        return QJsonValue(static_cast<qint64>(value.asInt()));
    case BoxValue::Type::Real:
        return value.asReal();
    case BoxValue::Type::Bool:
        return value.asBool();
    case BoxValue::Type::Text:
        return QString::fromStdString(value.asText());
    // The typed lists below all become ordinary JSON arrays, so their element type is not kept.
    // toBox() itself builds only IntList and List; a RealList of 1.0 and 2.0 would go back as an
    // IntList.
    case BoxValue::Type::IntList: {
        QJsonArray array;
        for (std::int64_t v : value.asIntList()) {
            array.append(static_cast<qint64>(v));
        }
        return array;
    }
    case BoxValue::Type::RealList: {
        QJsonArray array;
        for (double v : value.asRealList()) {
            array.append(v);
        }
        return array;
    }
    case BoxValue::Type::BoolList: {
        QJsonArray array;
        for (bool v : value.asBoolList()) {
            array.append(v);
        }
        return array;
    }
    case BoxValue::Type::TextList: {
        QJsonArray array;
        for (const std::string& v : value.asTextList()) {
            array.append(QString::fromStdString(v));
        }
        return array;
    }
    case BoxValue::Type::List: {
        QJsonArray array;
        for (const BoxValue& v : value.asList()) {
            array.append(toJson(v));
        }
        return array;
    }
    case BoxValue::Type::Map:
        // Hands over to toObject(), which checks the keys and calls back here for each entry's
        // value.
        return toObject(value);
    default:
        throw RecordFormatError("a record holds a value of box type " + std::to_string(static_cast<int>(value.type())));
    }
}

QJsonObject toObject(const BoxValue& value)
{
    if (value.type() != BoxValue::Type::Map) {
        throw RecordFormatError("a record is not a map");
    }
    QJsonObject object;
    for (const BoxMapEntry& entry : value.asMap()) {
        // JSON names must be text, so a map with, say, an integer key is rejected rather than
        // having the key converted.
        if (entry.key.type() != BoxValue::Type::Text) {
            throw RecordFormatError("a record has an entry name that is not a text");
        }
        // insert() replaces an existing name, so if a map holds the same key twice, the later
        // entry wins.
        object.insert(QString::fromStdString(entry.key.asText()), toJson(entry.value));
    }
    return object;
}

} // namespace BoxRecords
