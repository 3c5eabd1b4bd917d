/*
 * Implements a tagged value on top of a variant whose active alternative determines the type.
 * Constructors and the named factories select the alternative, and the typed accessors read it
 * back through payload(), which throws on a mismatch. Map lookup and update work on a plain vector
 * of entries, so entry order is kept and a lookup takes linear time.
 */
#include "box_store/box_value.h"

#include "box_store/box_store_error.h"

#include <algorithm>
#include <iterator>
#include <utility>

BoxValue::BoxValue() = default;
BoxValue::BoxValue(std::nullptr_t) {}
BoxValue::BoxValue(bool value)
    : _data(value)
{
}
BoxValue::BoxValue(IntegerTag, std::int64_t value)
    : _data(value)
{
}
BoxValue::BoxValue(double value)
    : _data(value)
{
}
BoxValue::BoxValue(std::string text)
    : _data(std::move(text))
{
}
// Without this overload a string literal would become a boolean, because the built-in
// pointer-to-bool conversion is preferred over the one to std::string.
BoxValue::BoxValue(const char* text)
    : BoxValue(std::string(text))
{
}
BoxValue::BoxValue(Bytes bytes)
    : _data(std::move(bytes))
{
}
BoxValue::BoxValue(IntList values)
    : _data(std::move(values))
{
}
BoxValue::BoxValue(RealList values)
    : _data(std::move(values))
{
}
BoxValue::BoxValue(BoolList values)
    : _data(BoolListBox(std::move(values)))
{
}
BoxValue::BoxValue(TextList values)
    : _data(std::move(values))
{
}
BoxValue::BoxValue(List values)
    : _data(std::move(values))
{
}
BoxValue::BoxValue(Map entries)
    : _data(std::move(entries))
{
}
BoxValue::BoxValue(Data data)
    : _data(std::move(data))
{
    // Checks only that the type table and the variant have equally many entries; their order must
    // be kept in step by hand. The size limit catches an alternative that would enlarge every
    // value.
    static_assert(std::size(kTypeOfIndex) == std::variant_size_v<Data>);
    static_assert(sizeof(Data) <= 40);
}

// Defaulted here rather than in the class body, where BoxMapEntry, the element type of Map, is
// still incomplete.
BoxValue::BoxValue(const BoxValue& other) = default;
BoxValue::BoxValue(BoxValue&& other) noexcept = default;
BoxValue& BoxValue::operator=(const BoxValue& other) = default;
BoxValue& BoxValue::operator=(BoxValue&& other) noexcept = default;
BoxValue::~BoxValue() = default;

BoxValue BoxValue::localDateTime(double msSinceEpoch)
{
    return BoxValue(Data(LocalDateTimeMs{msSinceEpoch}));
}

BoxValue BoxValue::dateTime(double msSinceEpoch, bool utc)
{
    return BoxValue(Data(DateTimeMs{msSinceEpoch, utc}));
}

BoxValue BoxValue::bigInt(std::string decimal)
{
    return BoxValue(Data(BigIntText{std::move(decimal)}));
}

void BoxValue::throwIntegerOverflow()
{
    throw BoxStoreError("Integer value does not fit a signed 64-bit integer");
}

void BoxValue::throwWrongType(const char* wanted) const
{
    throw BoxStoreError(std::string("Box value is not ") + wanted + " (type " +
                        std::to_string(static_cast<int>(type())) + ")");
}

// Returns a reference into this value, so it lasts only until the value is reassigned or
// destroyed. The name is used only in the error text.
template <typename Payload> const Payload& BoxValue::payload(const char* name) const
{
    const Payload* payload = std::get_if<Payload>(&_data);
    if (payload == nullptr) {
        throwWrongType(name);
    }
    return *payload;
}

std::int64_t BoxValue::asInt() const
{
    return payload<std::int64_t>("an integer");
}

double BoxValue::asReal() const
{
    return payload<double>("a real");
}

bool BoxValue::asBool() const
{
    return payload<bool>("a boolean");
}

const std::string& BoxValue::asText() const
{
    return payload<std::string>("a text");
}

const BoxValue::Bytes& BoxValue::asBytes() const
{
    return payload<Bytes>("a byte list");
}

const BoxValue::IntList& BoxValue::asIntList() const
{
    return payload<IntList>("a list of integers");
}

const BoxValue::RealList& BoxValue::asRealList() const
{
    return payload<RealList>("a list of reals");
}

const BoxValue::BoolList& BoxValue::asBoolList() const
{
    // Moving from a boolean list leaves its pointer null, so a moved-from value must be assigned
    // again before it is read, compared or copied.
    return *payload<BoolListBox>("a list of booleans").list;
}

const BoxValue::TextList& BoxValue::asTextList() const
{
    return payload<TextList>("a list of texts");
}

const BoxValue::List& BoxValue::asList() const
{
    return payload<List>("a list");
}

BoxValue::List& BoxValue::asList()
{
    // Casting const away is valid because this overload runs only on a non-const object; the type
    // check stays in one place.
    return const_cast<List&>(std::as_const(*this).asList());
}

const BoxValue::Map& BoxValue::asMap() const
{
    return payload<Map>("a map");
}

BoxValue::Map& BoxValue::asMap()
{
    return const_cast<Map&>(std::as_const(*this).asMap());
}

double BoxValue::dateTimeMs() const
{
    // Both date-time types share this accessor; any other type falls through to payload(), which
    // throws.
    if (const auto* local = std::get_if<LocalDateTimeMs>(&_data)) {
        return local->ms;
    }
    return payload<DateTimeMs>("a date-time").ms;
}

bool BoxValue::isUtc() const
{
    if (std::holds_alternative<LocalDateTimeMs>(_data)) {
        return false;
    }
    return payload<DateTimeMs>("a date-time").utc;
}

const std::string& BoxValue::bigIntText() const
{
    return payload<BigIntText>("a big integer").decimal;
}

const BoxValue* BoxValue::find(std::string_view textKey) const
{
    const Map* entries = std::get_if<Map>(&_data);
    if (entries == nullptr) {
        return nullptr;
    }
    // Entries with non-text keys are skipped, so the integer key 5 does not match the text "5".
    const auto it = std::find_if(entries->begin(), entries->end(), [textKey](const BoxMapEntry& entry) {
        const auto* text = std::get_if<std::string>(&entry.key._data);
        return text != nullptr && *text == textKey;
    });
    return it == entries->end() ? nullptr : &it->value;
}

void BoxValue::set(std::string_view textKey, BoxValue value)
{
    // On a value that is not a map, find() returns nullptr and asMap() below throws; a null value
    // is not turned into a map.
    if (const BoxValue* existing = find(textKey)) {
        *const_cast<BoxValue*>(existing) = std::move(value);
        return;
    }
    asMap().push_back({BoxValue(std::string(textKey)), std::move(value)});
}

bool operator==(const BoxValue& a, const BoxValue& b)
{
    // Alternatives are compared before contents: integer 1 differs from real 1.0, and maps with
    // the same entries in another order differ. A real NaN is unequal even to itself.
    return a._data == b._data;
}
