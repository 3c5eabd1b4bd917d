#include "services/box_records.h"

#include "box_store/box_codec.h"
#include "models/record_reader.h"
#include "platform/local_time.h"

#include <QJsonArray>

#include <array>
#include <cmath>
#include <string_view>

namespace BoxRecords {

namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

bool allIntegers(const QJsonArray& array)
{
    for (const QJsonValue& element : array) {
        if (!RecordReader::isInteger(element)) {
            return false;
        }
    }
    return true;
}

[[noreturn]] void fail(const char* name, const char* expected)
{
    throw RecordFormatError(std::string("entry \"") + name + "\" is not " + expected);
}

bool isWhole(double d, double limit)
{
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= limit;
}

constexpr double kIntLimit = 2147483647.0;
constexpr double kExactLimit = 9007199254740992.0; // 2^53

// A list entry of integers; null or absent gives an empty list.
QList<int> integerList(const BoxView& value, const char* name)
{
    QList<int> list;
    if (value.isNull()) {
        return list;
    }
    const auto add = [&](double d) {
        if (!isWhole(d, kIntLimit)) {
            fail(name, "a list of integers");
        }
        list.append(static_cast<int>(d));
    };
    switch (value.type()) {
    case BoxValue::Type::IntList: {
        const std::size_t size = value.size();
        list.reserve(static_cast<qsizetype>(size));
        for (std::size_t i = 0; i < size; ++i) {
            const std::int64_t v = value.intAt(i);
            if (v > 2147483647 || v < -2147483647) {
                fail(name, "a list of integers");
            }
            list.append(static_cast<int>(v));
        }
        return list;
    }
    case BoxValue::Type::RealList:
        for (std::size_t i = 0; i < value.size(); ++i) {
            add(value.realAt(i));
        }
        return list;
    case BoxValue::Type::BoolList:
    case BoxValue::Type::TextList:
        if (value.size() == 0) {
            return list;
        }
        fail(name, "a list of integers");
    case BoxValue::Type::List:
        for (const BoxView element : value.elements()) {
            if (element.type() == BoxValue::Type::Integer) {
                add(static_cast<double>(element.asInt()));
            } else if (element.type() == BoxValue::Type::Real) {
                add(element.asReal());
            } else {
                fail(name, "a list of integers");
            }
        }
        return list;
    default:
        fail(name, "a list");
    }
}

std::optional<int> optionalCount(const BoxView& value, const char* name)
{
    if (value.isNull()) {
        return std::nullopt;
    }
    double d = 0;
    if (value.type() == BoxValue::Type::Integer) {
        d = static_cast<double>(value.asInt());
    } else if (value.type() == BoxValue::Type::Real) {
        d = value.asReal();
    } else {
        fail(name, "an integer");
    }
    if (!isWhole(d, kExactLimit)) {
        fail(name, "an integer");
    }
    return static_cast<int>(static_cast<qint64>(d));
}

std::optional<std::string_view> optionalText(const BoxView& value, const char* name)
{
    if (value.isNull()) {
        return std::nullopt;
    }
    if (value.type() != BoxValue::Type::Text) {
        fail(name, "a text");
    }
    return value.asText();
}

// A text, sharing one copy with the previous record's when they are equal
// (sources and days repeat from record to record).
class TextCache {
public:
    const QString& get(std::string_view utf8)
    {
        if (!_filled || utf8 != _utf8) {
            _utf8 = utf8;
            _text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            _filled = true;
        }
        return _text;
    }

private:
    bool _filled = false;
    std::string _utf8;
    QString _text;
};

// A date-time text read leniently without making a QString of it: the ASCII
// texts this program writes are widened on the stack.
std::optional<DateTime> storedDate(const BoxView& value, const char* name)
{
    const std::optional<std::string_view> text = optionalText(value, name);
    if (!text) {
        return std::nullopt;
    }
    constexpr std::size_t kMax = 64;
    if (text->size() <= kMax) {
        std::array<char16_t, kMax> wide{};
        bool ascii = true;
        for (std::size_t i = 0; i < text->size() && ascii; ++i) {
            const auto c = static_cast<unsigned char>((*text)[i]);
            ascii = c < 0x80;
            wide[i] = c;
        }
        if (ascii) {
            return DateTime::parseLenient(QStringView(wide.data(), static_cast<qsizetype>(text->size())));
        }
    }
    return DateTime::parseLenient(QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())));
}

// The entries of a key record that a GeneratedKey reads.
enum Field { Numbers, Stars, Date, Source, MatchedNumbers, MatchedStars, CreatedAt, TargetDrawDate, kFields };

// The field an entry name gives, kFields for none.
std::uint8_t fieldNamed(std::string_view name)
{
    static constexpr std::array<std::string_view, kFields> kNames{
        "numbers", "stars", "date", "source", "matched_numbers", "matched_stars", "created_at", "target_draw_date"};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return kFields;
}

// For the entry names of a stored map, the field each entry gives.
struct FieldsOfNames {
    std::string names;
    std::vector<std::uint8_t> fields;
};

// The last date text read and what it was read as, while the zone stays the
// same: the keys of one draw follow each other in a box and share its date.
class DateCache {
public:
    std::optional<DateTime> get(const BoxView& value, const char* name)
    {
        const std::optional<std::string_view> text = optionalText(value, name);
        if (!text) {
            return std::nullopt;
        }
        const std::uintptr_t zone = LocalTime::zoneIdentity();
        if (!_filled || zone != _zone || *text != _text) {
            _date = storedDate(value, name);
            _text = *text;
            _zone = zone;
            _filled = true;
        }
        return _date;
    }

private:
    bool _filled = false;
    std::uintptr_t _zone = 0;
    std::string _text;
    std::optional<DateTime> _date;
};

} // namespace

BoxValue toBox(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return BoxValue(nullptr);
    case QJsonValue::Bool:
        return BoxValue(value.toBool());
    case QJsonValue::Double:
        if (RecordReader::isInteger(value)) {
            return BoxValue(static_cast<std::int64_t>(value.toDouble()));
        }
        return BoxValue(value.toDouble());
    case QJsonValue::String:
        return BoxValue(utf8(value.toString()));
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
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

GeneratedKey storedKey(const BoxView& value)
{
    if (value.type() != BoxValue::Type::Map) {
        throw RecordFormatError("a record is not a map");
    }
    // As in an object made of the map, a name given twice takes its last
    // value; a name left out reads as null.
    std::array<BoxView, kFields> found{};
    const BoxShape* shape = value.shape();
    static thread_local FieldsOfNames fieldsOfShape;
    if (shape != nullptr && shape->names == fieldsOfShape.names) {
        std::size_t i = 0;
        for (const BoxView::Entry& entry : value.entries()) {
            if (const std::uint8_t field = fieldsOfShape.fields[i++]; field < kFields) {
                found[field] = entry.value;
            }
        }
    } else {
        std::vector<std::uint8_t> fields;
        fields.reserve(value.size());
        for (const BoxView::Entry& entry : value.entries()) {
            if (entry.key.type() != BoxValue::Type::Text) {
                throw RecordFormatError("a record has an entry name that is not a text");
            }
            const std::uint8_t field = fieldNamed(entry.key.asText());
            if (field < kFields) {
                found[field] = entry.value;
            }
            fields.push_back(field);
        }
        if (shape != nullptr) {
            // The records of a box share their names: the next one maps the same.
            fieldsOfShape.names = shape->names;
            fieldsOfShape.fields = std::move(fields);
        }
    }
    static thread_local TextCache sources;
    static thread_local TextCache dates;
    static thread_local DateCache drawDates;
    GeneratedKey::Fields f;
    f.numbers = integerList(found[Numbers], "numbers");
    f.stars = integerList(found[Stars], "stars");
    if (const auto date = optionalText(found[Date], "date")) {
        f.date = dates.get(*date);
    }
    if (const auto source = optionalText(found[Source], "source")) {
        f.source = sources.get(*source);
    }
    f.matchedNumbers = optionalCount(found[MatchedNumbers], "matched_numbers");
    f.matchedStars = optionalCount(found[MatchedStars], "matched_stars");
    f.createdAt = storedDate(found[CreatedAt], "created_at");
    f.targetDrawDate = drawDates.get(found[TargetDrawDate], "target_draw_date");
    return GeneratedKey(std::move(f));
}

GeneratedKey storedKey(const BoxValue& value)
{
    std::vector<std::uint8_t> encoded;
    BoxCodec::appendValue(encoded, value);
    return storedKey(BoxView(encoded.data()));
}

} // namespace BoxRecords
