#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

struct BoxMapEntry;

// A value stored in a box: one of the value types of the box format. The type
// decides the encoding: typed lists (bytes, integers, reals, booleans, texts)
// are written as their typed encodings and cannot hold a null; a generic List
// is always written as a list of any values; a Map keeps its entries in order.
// Accessors throw BoxStoreError when the value is of another type.
class BoxValue {
public:
    enum class Type : std::uint8_t {
        Null = 0,
        Integer = 1,
        Real = 2,
        Bool = 3,
        Text = 4,
        Bytes = 5,
        IntList = 6,
        RealList = 7,
        BoolList = 8,
        TextList = 9,
        List = 10,
        Map = 11,
        LocalDateTime = 16,
        BigInt = 17,
        DateTime = 18,
    };

    using Bytes = std::vector<std::uint8_t>;
    using IntList = std::vector<std::int64_t>;
    using RealList = std::vector<double>;
    using BoolList = std::vector<bool>;
    using TextList = std::vector<std::string>;
    using List = std::vector<BoxValue>;
    using Map = std::vector<BoxMapEntry>;

    BoxValue();
    BoxValue(std::nullptr_t);
    BoxValue(bool value);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    BoxValue(T value)
        : BoxValue(IntegerTag{}, checkedInt(value))
    {
    }
    BoxValue(double value);
    BoxValue(std::string text);
    BoxValue(const char* text);
    BoxValue(Bytes bytes);
    BoxValue(IntList values);
    BoxValue(RealList values);
    BoxValue(BoolList values);
    BoxValue(TextList values);
    BoxValue(List values);
    BoxValue(Map entries);

    // Milliseconds since the epoch, read as local time (type 16).
    static BoxValue localDateTime(double msSinceEpoch);
    // Milliseconds since the epoch with a UTC flag (type 18).
    static BoxValue dateTime(double msSinceEpoch, bool utc);
    // A big integer as its decimal text (at most 255 bytes when written).
    static BoxValue bigInt(std::string decimal);

    BoxValue(const BoxValue& other);
    BoxValue(BoxValue&& other) noexcept;
    BoxValue& operator=(const BoxValue& other);
    BoxValue& operator=(BoxValue&& other) noexcept;
    ~BoxValue();

    Type type() const { return kTypeOfIndex[_data.index()]; }
    bool isNull() const { return _data.index() == 0; }

    std::int64_t asInt() const;
    double asReal() const;
    bool asBool() const;
    const std::string& asText() const;
    const Bytes& asBytes() const;
    const IntList& asIntList() const;
    const RealList& asRealList() const;
    const BoolList& asBoolList() const;
    const TextList& asTextList() const;
    const List& asList() const;
    List& asList();
    const Map& asMap() const;
    Map& asMap();
    // Types 16 and 18.
    double dateTimeMs() const;
    // Type 18: the UTC flag; type 16: false.
    bool isUtc() const;
    const std::string& bigIntText() const;

    // Map lookup by text key: the value of the first entry whose key is that
    // text, or nullptr (also when this is not a map).
    const BoxValue* find(std::string_view textKey) const;
    // Map update: replaces the value of the entry with that text key in place,
    // or appends the entry.
    void set(std::string_view textKey, BoxValue value);

    friend bool operator==(const BoxValue& a, const BoxValue& b);

private:
    friend class BoxValueReader; // decodes in place (box_codec.cpp)

    struct LocalDateTimeMs {
        double ms;
        friend bool operator==(const LocalDateTimeMs&, const LocalDateTimeMs&) = default;
    };
    struct DateTimeMs {
        double ms;
        bool utc;
        friend bool operator==(const DateTimeMs&, const DateTimeMs&) = default;
    };
    // std::vector<bool> is larger than the other alternatives; held on the heap
    // so that it does not make every value larger.
    struct BoolListBox {
        std::unique_ptr<BoolList> list;
        BoolListBox(BoolList values)
            : list(std::make_unique<BoolList>(std::move(values)))
        {
        }
        BoolListBox(const BoolListBox& other)
            : BoolListBox(*other.list)
        {
        }
        BoolListBox(BoolListBox&&) noexcept = default;
        BoolListBox& operator=(const BoolListBox& other)
        {
            list = std::make_unique<BoolList>(*other.list);
            return *this;
        }
        BoolListBox& operator=(BoolListBox&&) noexcept = default;
        ~BoolListBox() = default;
        friend bool operator==(const BoolListBox& a, const BoolListBox& b) { return *a.list == *b.list; }
    };
    struct BigIntText {
        std::string decimal;
        friend bool operator==(const BigIntText&, const BigIntText&) = default;
    };
    // One alternative per type, so the index tells the type (kTypeOfIndex).
    using Data = std::variant<std::monostate, std::int64_t, double, bool, std::string, Bytes, IntList, RealList,
                              BoolListBox, TextList, List, Map, LocalDateTimeMs, BigIntText, DateTimeMs>;
    static constexpr Type kTypeOfIndex[] = {
        Type::Null,  Type::Integer, Type::Real,          Type::Bool,     Type::Text,
        Type::Bytes, Type::IntList, Type::RealList,      Type::BoolList, Type::TextList,
        Type::List,  Type::Map,     Type::LocalDateTime, Type::BigInt,   Type::DateTime,
    };

    struct IntegerTag {};
    BoxValue(IntegerTag, std::int64_t value);
    explicit BoxValue(Data data);

    template <typename T> static std::int64_t checkedInt(T value)
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(INT64_MAX)) {
                throwIntegerOverflow();
            }
        }
        return static_cast<std::int64_t>(value);
    }
    [[noreturn]] static void throwIntegerOverflow();
    [[noreturn]] void throwWrongType(const char* wanted) const;
    template <typename Payload> const Payload& payload(const char* name) const;

    Data _data;
};

struct BoxMapEntry {
    BoxValue key;
    BoxValue value;
    friend bool operator==(const BoxMapEntry&, const BoxMapEntry&) = default;
};
