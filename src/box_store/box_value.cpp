#include "box_store/box_value.h"

#include "box_store/box_store_error.h"

#include <algorithm>
#include <utility>

BoxValue::BoxValue() : _type(Type::Null) {}
BoxValue::BoxValue(std::nullptr_t) : _type(Type::Null) {}
BoxValue::BoxValue(bool value) : _type(Type::Bool), _data(value) {}
BoxValue::BoxValue(IntegerTag, std::int64_t value) : _type(Type::Integer), _data(value) {}
BoxValue::BoxValue(double value) : _type(Type::Real), _data(value) {}
BoxValue::BoxValue(std::string text) : _type(Type::Text), _data(std::move(text)) {}
BoxValue::BoxValue(const char* text) : BoxValue(std::string(text)) {}
BoxValue::BoxValue(Bytes bytes) : _type(Type::Bytes), _data(std::move(bytes)) {}
BoxValue::BoxValue(IntList values) : _type(Type::IntList), _data(std::move(values)) {}
BoxValue::BoxValue(RealList values) : _type(Type::RealList), _data(std::move(values)) {}
BoxValue::BoxValue(BoolList values) : _type(Type::BoolList), _data(std::move(values)) {}
BoxValue::BoxValue(TextList values) : _type(Type::TextList), _data(std::move(values)) {}
BoxValue::BoxValue(List values) : _type(Type::List), _data(std::move(values)) {}
BoxValue::BoxValue(Map entries) : _type(Type::Map), _data(std::move(entries)) {}
BoxValue::BoxValue(Type type, Data data) : _type(type), _data(std::move(data)) {}

BoxValue::BoxValue(const BoxValue& other) = default;
BoxValue::BoxValue(BoxValue&& other) noexcept = default;
BoxValue& BoxValue::operator=(const BoxValue& other) = default;
BoxValue& BoxValue::operator=(BoxValue&& other) noexcept = default;
BoxValue::~BoxValue() = default;

BoxValue BoxValue::localDateTime(double msSinceEpoch)
{
    return {Type::LocalDateTime, DateTimeMs{msSinceEpoch, false}};
}

BoxValue BoxValue::dateTime(double msSinceEpoch, bool utc)
{
    return {Type::DateTime, DateTimeMs{msSinceEpoch, utc}};
}

BoxValue BoxValue::bigInt(std::string decimal)
{
    return {Type::BigInt, std::move(decimal)};
}

void BoxValue::throwIntegerOverflow()
{
    throw BoxStoreError("Integer value does not fit a signed 64-bit integer");
}

void BoxValue::throwWrongType(const char* wanted) const
{
    throw BoxStoreError(std::string("Box value is not ") + wanted + " (type " +
                        std::to_string(static_cast<int>(_type)) + ")");
}

template <typename Payload>
const Payload& BoxValue::payload(Type wanted, const char* name) const
{
    if (_type != wanted) {
        throwWrongType(name);
    }
    return std::get<Payload>(_data);
}

std::int64_t BoxValue::asInt() const
{
    return payload<std::int64_t>(Type::Integer, "an integer");
}

double BoxValue::asReal() const
{
    return payload<double>(Type::Real, "a real");
}

bool BoxValue::asBool() const
{
    return payload<bool>(Type::Bool, "a boolean");
}

const std::string& BoxValue::asText() const
{
    return payload<std::string>(Type::Text, "a text");
}

const BoxValue::Bytes& BoxValue::asBytes() const
{
    return payload<Bytes>(Type::Bytes, "a byte list");
}

const BoxValue::IntList& BoxValue::asIntList() const
{
    return payload<IntList>(Type::IntList, "a list of integers");
}

const BoxValue::RealList& BoxValue::asRealList() const
{
    return payload<RealList>(Type::RealList, "a list of reals");
}

const BoxValue::BoolList& BoxValue::asBoolList() const
{
    return payload<BoolList>(Type::BoolList, "a list of booleans");
}

const BoxValue::TextList& BoxValue::asTextList() const
{
    return payload<TextList>(Type::TextList, "a list of texts");
}

const BoxValue::List& BoxValue::asList() const
{
    return payload<List>(Type::List, "a list");
}

BoxValue::List& BoxValue::asList()
{
    return const_cast<List&>(std::as_const(*this).asList());
}

const BoxValue::Map& BoxValue::asMap() const
{
    return payload<Map>(Type::Map, "a map");
}

BoxValue::Map& BoxValue::asMap()
{
    return const_cast<Map&>(std::as_const(*this).asMap());
}

double BoxValue::dateTimeMs() const
{
    if (_type != Type::LocalDateTime && _type != Type::DateTime) {
        throwWrongType("a date-time");
    }
    return std::get<DateTimeMs>(_data).ms;
}

bool BoxValue::isUtc() const
{
    if (_type != Type::LocalDateTime && _type != Type::DateTime) {
        throwWrongType("a date-time");
    }
    return std::get<DateTimeMs>(_data).utc;
}

const std::string& BoxValue::bigIntText() const
{
    return payload<std::string>(Type::BigInt, "a big integer");
}

const BoxValue* BoxValue::find(std::string_view textKey) const
{
    if (_type != Type::Map) {
        return nullptr;
    }
    const Map& entries = std::get<Map>(_data);
    const auto it = std::find_if(entries.begin(), entries.end(), [textKey](const BoxMapEntry& entry) {
        return entry.key._type == Type::Text && std::get<std::string>(entry.key._data) == textKey;
    });
    return it == entries.end() ? nullptr : &it->value;
}

void BoxValue::set(std::string_view textKey, BoxValue value)
{
    if (const BoxValue* existing = find(textKey)) {
        *const_cast<BoxValue*>(existing) = std::move(value);
        return;
    }
    asMap().push_back({BoxValue(std::string(textKey)), std::move(value)});
}

bool operator==(const BoxValue& a, const BoxValue& b)
{
    return a._type == b._type && a._data == b._data;
}
