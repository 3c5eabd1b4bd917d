#pragma once

#include "box_store/box_codec.h"
#include "box_store/box_value.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// The entry names that map values share: each name as an encoded text value
// (type byte, u32 byte count, bytes), one after another, in entry order.
struct BoxShape {
    std::string names;
    std::uint32_t count = 0;
};

// A value read in place from its encoded bytes (the value layout of FORMAT.md),
// without building a BoxValue: the accessors mirror BoxValue's and throw
// BoxStoreError when the value is of another type; decode() builds the
// BoxValue. A view is as valid as the bytes it reads (for a box's values: until
// the next write or close) and is cheap to copy.
class BoxView {
public:
    using Type = BoxValue::Type;

    // A null value.
    BoxView()
        : _at(&kNull)
    {
    }
    // `encoded`: a value with its type byte, as BoxCodec writes it or as
    // BoxCodec::checkBody accepted it (the bytes are not checked again).
    explicit BoxView(const std::uint8_t* encoded)
        : _at(encoded)
    {
    }
    // A map whose entry names are those of `shape`, and whose values, each
    // with its type byte, follow one another from `values`.
    BoxView(const BoxShape* shape, const std::uint8_t* values)
        : _at(values)
        , _shape(shape)
    {
    }

    Type type() const { return _shape != nullptr ? Type::Map : static_cast<Type>(*_at); }
    // The entry names of a stored map, shared with the box's other maps of
    // the same names; null for any other value.
    const BoxShape* shape() const { return _shape; }
    bool isNull() const { return type() == Type::Null; }

    std::int64_t asInt() const { return BoxCodec::truncateToInt(loadF64(payload(Type::Integer, "an integer"))); }
    double asReal() const { return loadF64(payload(Type::Real, "a real")); }
    bool asBool() const { return *payload(Type::Bool, "a boolean") != 0; }
    std::string_view asText() const { return textFrom(payload(Type::Text, "a text")); }
    // Types 16 and 18.
    double dateTimeMs() const;
    // Type 18: the UTC flag; type 16: false.
    bool isUtc() const;
    std::string_view bigIntText() const;

    // The element count of a byte list, typed list or list, the entry count of a map.
    std::size_t size() const;
    // Elements of typed lists by position; throw std::out_of_range past size().
    std::uint8_t byteAt(std::size_t i) const;
    std::int64_t intAt(std::size_t i) const
    {
        return BoxCodec::truncateToInt(loadF64(element(Type::IntList, "a list of integers", i, 8)));
    }
    double realAt(std::size_t i) const;
    bool boolAt(std::size_t i) const;
    std::string_view textAt(std::size_t i) const; // walks the texts before it

    class ElementIterator;
    class EntryIterator;
    struct Entry;
    template <typename Iterator> struct Range {
        Iterator first;
        Iterator last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };
    // The elements of a list (type 10), in order.
    Range<ElementIterator> elements() const;
    // The entries of a map, in order.
    Range<EntryIterator> entries() const;
    // The value of the first map entry whose key is that text, or nothing
    // (also when this is not a map).
    std::optional<BoxView> find(std::string_view textKey) const;

    BoxValue decode() const;

    // The byte after the encoded value at `value` (BoxCodec::skipValue, with
    // the common types worked out in place).
    static const std::uint8_t* next(const std::uint8_t* value)
    {
        switch (static_cast<Type>(*value)) {
        case Type::Null:
            return value + 1;
        case Type::Bool:
            return value + 2;
        case Type::Integer:
        case Type::Real:
        case Type::LocalDateTime:
            return value + 9;
        case Type::Text:
        case Type::Bytes:
        case Type::BoolList:
            return value + 5 + BoxCodec::loadU32(value + 1);
        case Type::IntList:
        case Type::RealList:
            return value + 5 + std::size_t{8} * BoxCodec::loadU32(value + 1);
        default:
            return BoxCodec::skipValue(value);
        }
    }

private:
    static double loadF64(const std::uint8_t* p)
    {
        return std::bit_cast<double>(BoxCodec::loadU32(p) | (std::uint64_t{BoxCodec::loadU32(p + 4)} << 32));
    }
    static std::string_view textFrom(const std::uint8_t* lengthField)
    {
        return {reinterpret_cast<const char*>(lengthField + 4), BoxCodec::loadU32(lengthField)};
    }
    static constexpr std::uint8_t kNull = 0;

    [[noreturn]] void throwWrongType(const char* wanted) const;
    [[noreturn]] static void throwOutOfRange(std::size_t i, std::size_t size);
    // The first byte after the type byte; throws unless the type is `wanted`.
    const std::uint8_t* payload(Type wanted, const char* name) const
    {
        if (type() != wanted) {
            throwWrongType(name);
        }
        return _at + 1;
    }
    const std::uint8_t* element(Type list, const char* name, std::size_t i, std::size_t width) const
    {
        const std::uint8_t* p = payload(list, name);
        const std::size_t n = BoxCodec::loadU32(p);
        if (i >= n) {
            throwOutOfRange(i, n);
        }
        return p + 4 + i * width;
    }

    const std::uint8_t* _at;
    const BoxShape* _shape = nullptr;
};

struct BoxView::Entry {
    BoxView key;
    BoxView value;
};

class BoxView::ElementIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = BoxView;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = BoxView;

    ElementIterator(const std::uint8_t* at, std::size_t left)
        : _at(at)
        , _left(left)
    {
    }
    BoxView operator*() const { return BoxView(_at); }
    ElementIterator& operator++()
    {
        if (--_left > 0) {
            _at = next(_at);
        }
        return *this;
    }
    friend bool operator==(const ElementIterator& a, const ElementIterator& b) { return a._left == b._left; }

private:
    const std::uint8_t* _at;
    std::size_t _left;
};

class BoxView::EntryIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;

    // `key` null: keys and values alternate from `value` on.
    EntryIterator(const std::uint8_t* key, const std::uint8_t* value, std::size_t left);
    Entry operator*() const { return {BoxView(_key), BoxView(_value)}; }
    EntryIterator& operator++()
    {
        if (--_left == 0) {
            return *this;
        }
        if (_shaped) {
            _key += 5 + BoxCodec::loadU32(_key + 1); // a shape's names are texts
            _value = next(_value);
        } else {
            _key = next(_value);
            _value = next(_key);
        }
        return *this;
    }
    friend bool operator==(const EntryIterator& a, const EntryIterator& b) { return a._left == b._left; }

private:
    const std::uint8_t* _key;
    const std::uint8_t* _value;
    std::size_t _left;
    bool _shaped;
};
