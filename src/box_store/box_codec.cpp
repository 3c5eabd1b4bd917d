#include "box_store/box_codec.h"

#include "box_store/box_crc32.h"
#include "box_store/box_format.h"
#include "box_store/box_store_error.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <string>

namespace {

namespace F = BoxFormat;
using BoxCodec::loadU32;
using BoxCodec::storeU32;
using BoxCodec::truncateToInt;

// Nesting of lists and maps deeper than this is taken for a damaged frame.
constexpr int kMaxDepth = 256;
// The least a value takes in a frame: its type byte.
constexpr std::size_t kMinValueSize = 1;

// Writes into room made for exactly what it writes (valueSize()).
class Writer {
public:
    explicit Writer(std::uint8_t* out)
        : _p(out)
    {
    }

    std::uint8_t* end() const { return _p; }

    void u8(std::uint8_t value) { *_p++ = value; }
    void u32(std::uint32_t value)
    {
        storeU32(_p, value);
        _p += 4;
    }
    void f64(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        u32(static_cast<std::uint32_t>(bits));
        u32(static_cast<std::uint32_t>(bits >> 32));
    }
    void bytes(const void* data, std::size_t size)
    {
        if (size > 0) {
            std::memcpy(_p, data, size);
            _p += size;
        }
    }
    void count(std::size_t n, const char* what)
    {
        if (n > std::numeric_limits<std::uint32_t>::max()) {
            throw BoxStoreError(std::string("Cannot write ") + what + " of " + std::to_string(n) +
                                " elements: the format counts at most 4294967295");
        }
        u32(static_cast<std::uint32_t>(n));
    }
    void text(const std::string& text)
    {
        count(text.size(), "a text");
        bytes(text.data(), text.size());
    }

    void value(const BoxValue& value);

private:
    std::uint8_t* _p;
};

void Writer::value(const BoxValue& v)
{
    using T = BoxValue::Type;
    // The enum's number is written as it is, while BoxValueReader::read switches on the BoxFormat
    // constants, so the two sets of numbers have to stay equal.
    u8(static_cast<std::uint8_t>(v.type()));
    switch (v.type()) {
    case T::Null:
        return;
    case T::Integer:
        // Integers are stored as doubles, exact up to 2^53 in magnitude; beyond that they round,
        // so 9007199254740993 reads back as 9007199254740992.
        f64(static_cast<double>(v.asInt()));
        return;
    case T::Real:
        f64(v.asReal());
        return;
    case T::Bool:
        u8(v.asBool() ? 1 : 0);
        return;
    case T::Text:
        text(v.asText());
        return;
    case T::Bytes:
        count(v.asBytes().size(), "a byte list");
        bytes(v.asBytes().data(), v.asBytes().size());
        return;
    case T::IntList:
        count(v.asIntList().size(), "a list");
        for (const std::int64_t element : v.asIntList()) {
            f64(static_cast<double>(element));
        }
        return;
    case T::RealList:
        count(v.asRealList().size(), "a list");
        for (const double element : v.asRealList()) {
            f64(element);
        }
        return;
    case T::BoolList:
        count(v.asBoolList().size(), "a list");
        for (const bool element : v.asBoolList()) {
            u8(element ? 1 : 0);
        }
        return;
    case T::TextList:
        count(v.asTextList().size(), "a list");
        for (const std::string& element : v.asTextList()) {
            text(element);
        }
        return;
    case T::List:
        count(v.asList().size(), "a list");
        for (const BoxValue& element : v.asList()) {
            value(element);
        }
        return;
    case T::Map:
        count(v.asMap().size(), "a map");
        for (const BoxMapEntry& entry : v.asMap()) {
            value(entry.key);
            value(entry.value);
        }
        return;
    case T::LocalDateTime:
        f64(v.dateTimeMs());
        return;
    case T::BigInt:
        // The length of a big integer takes a single byte, unlike the four-byte counts of texts
        // and lists.
        if (v.bigIntText().size() > 255) {
            throw BoxStoreError("Cannot write a big integer of more than 255 digits");
        }
        u8(static_cast<std::uint8_t>(v.bigIntText().size()));
        bytes(v.bigIntText().data(), v.bigIntText().size());
        return;
    case T::DateTime:
        f64(v.dateTimeMs());
        u8(v.isUtc() ? 1 : 0);
        return;
    }
    throw BoxStoreError("Cannot write a value of type " + std::to_string(static_cast<int>(v.type())));
}

[[noreturn]] void throwMalformed(const char* what)
{
    throw BoxStoreError(std::string("Malformed frame: ") + what + ". Frame might be corrupted.");
}

} // namespace

// Decodes values in place, straight into their final storage (BoxValue
// grants it access for that).
//
// What a frame can make the reader allocate is bounded by the frame's own
// size across every level of nesting: each element a list or map announces
// owes the bytes it needs at least (its type bytes), and those bytes stay
// promised until the element is read. A count is checked against the bytes
// that no enclosing list has claimed yet, so nested lists cannot each claim
// the same remaining bytes, and the elements announced in the whole frame
// never outnumber its bytes.
class BoxValueReader {
public:
    // `pos` must not exceed `size`: the bounds checks subtract one from the other unsigned, and a
    // larger `pos` would wrap to a huge remainder.
    BoxValueReader(const std::uint8_t* data, std::size_t size, std::size_t pos)
        : _data(data)
        , _size(size)
        , _pos(pos)
    {
    }

    std::size_t pos() const { return _pos; }

    // Reads one value into `out`, which must be null.
    void read(BoxValue& out, int depth);
    // Checks one value as read() would read it, without building it.
    void skip(int depth);

private:
    // Bytes neither read nor owed to elements announced but not read yet.
    std::size_t unclaimed() const { return _size - _pos - _owed; }
    const std::uint8_t* take(std::size_t n)
    {
        if (n > unclaimed()) {
            throwMalformed("value runs past the end of the frame");
        }
        const std::uint8_t* p = _data + _pos;
        _pos += n;
        return p;
    }
    std::uint8_t u8() { return *take(1); }
    std::uint32_t u32() { return loadU32(take(4)); }
    double f64()
    {
        const std::uint8_t* p = take(8);
        const std::uint64_t bits = loadU32(p) | (static_cast<std::uint64_t>(loadU32(p + 4)) << 32);
        return std::bit_cast<double>(bits);
    }
    // An element count whose elements take at least `minElementSize` bytes each:
    // checked against the bytes left, so a damaged count cannot reserve gigabytes.
    std::uint32_t count(std::size_t minElementSize)
    {
        const std::uint32_t n = u32();
        if (n > unclaimed() / minElementSize) {
            throwMalformed("value runs past the end of the frame");
        }
        return n;
    }
    // The count of a list or map whose elements are values of their own: their
    // bytes are owed until each is read (release()).
    std::uint32_t claim(std::size_t minElementSize)
    {
        const std::uint32_t n = count(minElementSize);
        _owed += n * minElementSize;
        return n;
    }
    void release(std::size_t minElementSize) { _owed -= minElementSize; }
    void text(std::string& out)
    {
        const std::uint32_t n = u32();
        out.assign(reinterpret_cast<const char*>(take(n)), n);
    }

    const std::uint8_t* _data;
    std::size_t _size;
    std::size_t _pos;
    std::size_t _owed = 0;
};

void BoxValueReader::read(BoxValue& out, int depth)
{
    if (depth > kMaxDepth) {
        throwMalformed("values nested too deeply");
    }
    BoxValue::Data& data = out._data;
    const std::uint8_t type = u8();
    switch (type) {
    case F::kNull:
        return;
    case F::kInteger:
        data.emplace<std::int64_t>(truncateToInt(f64()));
        return;
    case F::kReal:
        data.emplace<double>(f64());
        return;
    case F::kBool:
        data.emplace<bool>(u8() != 0);
        return;
    case F::kText:
        text(data.emplace<std::string>());
        return;
    case F::kBytes: {
        const std::uint32_t n = count(1);
        const std::uint8_t* p = take(n);
        data.emplace<BoxValue::Bytes>(p, p + n);
        return;
    }
    case F::kIntList:
        for (std::int64_t& element : data.emplace<BoxValue::IntList>(count(8))) {
            element = truncateToInt(f64());
        }
        return;
    case F::kRealList:
        for (double& element : data.emplace<BoxValue::RealList>(count(8))) {
            element = f64();
        }
        return;
    case F::kBoolList: {
        BoxValue::BoolList list(count(1));
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i] = u8() != 0;
        }
        data.emplace<BoxValue::BoolListBox>(std::move(list));
        return;
    }
    case F::kTextList:
        for (std::string& element : data.emplace<BoxValue::TextList>(count(4))) {
            text(element);
        }
        return;
    case F::kList:
        for (BoxValue& element : data.emplace<BoxValue::List>(claim(kMinValueSize))) {
            release(kMinValueSize);
            read(element, depth + 1);
        }
        return;
    case F::kMap:
        for (BoxMapEntry& entry : data.emplace<BoxValue::Map>(claim(2 * kMinValueSize))) {
            release(2 * kMinValueSize);
            read(entry.key, depth + 1);
            read(entry.value, depth + 1);
        }
        return;
    case F::kLocalDateTime:
        data.emplace<BoxValue::LocalDateTimeMs>(BoxValue::LocalDateTimeMs{f64()});
        return;
    case F::kBigInt: {
        const std::uint8_t n = u8();
        const auto* p = reinterpret_cast<const char*>(take(n));
        data.emplace<BoxValue::BigIntText>(BoxValue::BigIntText{std::string(p, n)});
        return;
    }
    case F::kDateTime: {
        const double ms = f64();
        data.emplace<BoxValue::DateTimeMs>(BoxValue::DateTimeMs{ms, u8() != 0});
        return;
    }
    default:
        throw BoxStoreError("Cannot read, unknown typeId: " + std::to_string(type) +
                            ". Did you forget to register an adapter?");
    }
}

void BoxValueReader::skip(int depth)
{
    if (depth > kMaxDepth) {
        throwMalformed("values nested too deeply");
    }
    const std::uint8_t type = u8();
    switch (type) {
    case F::kNull:
        return;
    case F::kInteger:
    case F::kReal:
    case F::kLocalDateTime:
        take(8);
        return;
    case F::kBool:
        take(1);
        return;
    case F::kText:
        take(u32());
        return;
    case F::kBytes:
    case F::kBoolList:
        take(count(1));
        return;
    case F::kIntList:
    case F::kRealList:
        take(std::size_t{8} * count(8));
        return;
    case F::kTextList:
        for (std::uint32_t n = count(4); n > 0; --n) {
            take(u32());
        }
        return;
    case F::kList:
        for (std::uint32_t n = claim(kMinValueSize); n > 0; --n) {
            release(kMinValueSize);
            skip(depth + 1);
        }
        return;
    case F::kMap:
        for (std::uint32_t n = claim(2 * kMinValueSize); n > 0; --n) {
            release(2 * kMinValueSize);
            skip(depth + 1);
            skip(depth + 1);
        }
        return;
    case F::kBigInt:
        take(u8());
        return;
    case F::kDateTime:
        take(9);
        return;
    default:
        throw BoxStoreError("Cannot read, unknown typeId: " + std::to_string(type) +
                            ". Did you forget to register an adapter?");
    }
}

namespace BoxCodec {

std::uint32_t appendFrame(std::vector<std::uint8_t>& out, const BoxKey& key, const BoxValue* value)
{
    const std::size_t length = frameSize(key, value);
    if (length > std::numeric_limits<std::uint32_t>::max()) {
        throw BoxStoreError("Cannot write a frame of " + std::to_string(length) + " bytes");
    }
    const std::size_t start = out.size();
    out.resize(start + length);
    try {
        std::uint8_t* frame = out.data() + start;
        Writer writer(frame);
        writer.u32(static_cast<std::uint32_t>(length));
        if (key.isInt()) {
            writer.u8(F::kIntKey);
            writer.u32(key.intValue());
        } else {
            writer.u8(F::kTextKey);
            writer.u8(static_cast<std::uint8_t>(key.text().size()));
            writer.bytes(key.text().data(), key.text().size());
        }
        if (value != nullptr) {
            writer.value(*value);
        }
        writer.u32(BoxCrc32::value(frame, length - F::kChecksumSize));
        return static_cast<std::uint32_t>(length);
    } catch (...) {
        out.resize(start);
        throw;
    }
}

namespace {

std::size_t valueSize(const BoxValue& v)
{
    using T = BoxValue::Type;
    constexpr std::size_t kType = 1;
    constexpr std::size_t kCount = 4;
    constexpr std::size_t kDouble = 8;
    switch (v.type()) {
    case T::Null:
        return kType;
    case T::Integer:
    case T::Real:
    case T::LocalDateTime:
        return kType + kDouble;
    case T::DateTime:
        return kType + kDouble + 1;
    case T::Bool:
        return kType + 1;
    case T::Text:
        return kType + kCount + v.asText().size();
    case T::Bytes:
        return kType + kCount + v.asBytes().size();
    case T::IntList:
        return kType + kCount + kDouble * v.asIntList().size();
    case T::RealList:
        return kType + kCount + kDouble * v.asRealList().size();
    case T::BoolList:
        return kType + kCount + v.asBoolList().size();
    case T::TextList: {
        std::size_t size = kType + kCount;
        for (const std::string& element : v.asTextList()) {
            size += kCount + element.size();
        }
        return size;
    }
    case T::List: {
        std::size_t size = kType + kCount;
        for (const BoxValue& element : v.asList()) {
            size += valueSize(element);
        }
        return size;
    }
    case T::Map: {
        std::size_t size = kType + kCount;
        for (const BoxMapEntry& entry : v.asMap()) {
            size += valueSize(entry.key) + valueSize(entry.value);
        }
        return size;
    }
    case T::BigInt:
        return kType + 1 + v.bigIntText().size();
    }
    return kType;
}

} // namespace

std::size_t keySize(const BoxKey& key)
{
    return F::kKeyKindSize + (key.isInt() ? F::kIntKeySize : F::kTextKeyLengthSize + key.text().size());
}

std::size_t frameSize(const BoxKey& key, const BoxValue* value)
{
    return F::kLengthSize + keySize(key) + (value ? valueSize(*value) : 0) + F::kChecksumSize;
}

void appendValue(std::vector<std::uint8_t>& out, const BoxValue& value)
{
    const std::size_t start = out.size();
    out.resize(start + valueSize(value));
    try {
        Writer(out.data() + start).value(value);
    } catch (...) {
        out.resize(start);
        throw;
    }
}

namespace {

// Reads the key at the start of a frame's body; returns where the value starts
// (`size` for a deletion).
std::size_t readKey(const std::uint8_t* body, std::size_t size, BoxKey& key)
{
    if (size < 1) {
        throwMalformed("no key");
    }
    std::size_t pos = 1;
    auto keyBytes = [&](std::size_t n) {
        if (n > size - pos) {
            throwMalformed("key runs past the end of the frame");
        }
        const std::uint8_t* p = body + pos;
        pos += n;
        return p;
    };
    switch (body[0]) {
    case F::kIntKey:
        key = BoxKey(loadU32(keyBytes(F::kIntKeySize)));
        break;
    case F::kTextKey: {
        const std::uint8_t n = *keyBytes(F::kTextKeyLengthSize);
        key = BoxKey(std::string(reinterpret_cast<const char*>(keyBytes(n)), n));
        break;
    }
    default:
        throw BoxStoreError("Unsupported key type. Frame might be corrupted.");
    }
    return pos;
}

} // namespace

void decodeBody(const std::uint8_t* body, std::size_t size, BoxKey& key, std::optional<BoxValue>& value)
{
    const std::size_t pos = readKey(body, size, key);
    if (pos == size) {
        value.reset();
        return;
    }
    BoxValueReader reader(body, size, pos);
    try {
        reader.read(value.emplace(), 0);
    } catch (const std::bad_alloc&) {
        value.reset();
        throwMalformed("value too large to hold in memory");
    }
    if (reader.pos() != size) {
        throwMalformed("bytes after the value");
    }
}

std::size_t checkBody(const std::uint8_t* body, std::size_t size, BoxKey& key)
{
    const std::size_t pos = readKey(body, size, key);
    if (pos == size) {
        return pos;
    }
    BoxValueReader reader(body, size, pos);
    reader.skip(0);
    if (reader.pos() != size) {
        throwMalformed("bytes after the value");
    }
    return pos;
}

BoxValue decodeValue(const std::uint8_t* data, std::size_t size, std::size_t& pos)
{
    BoxValueReader reader(data, size, pos);
    BoxValue value;
    try {
        reader.read(value, 0);
    } catch (const std::bad_alloc&) {
        throwMalformed("value too large to hold in memory");
    }
    pos = reader.pos();
    return value;
}

const std::uint8_t* skipValue(const std::uint8_t* value)
{
    const auto count = [value] {
        return static_cast<std::size_t>(loadU32(value + 1));
    };
    switch (*value) {
    case F::kNull:
        return value + 1;
    case F::kInteger:
    case F::kReal:
    case F::kLocalDateTime:
        return value + 9;
    case F::kDateTime:
        return value + 10;
    case F::kBool:
        return value + 2;
    case F::kText:
    case F::kBytes:
    case F::kBoolList:
        return value + 5 + count();
    case F::kIntList:
    case F::kRealList:
        return value + 5 + 8 * count();
    case F::kTextList: {
        const std::uint8_t* p = value + 5;
        for (std::size_t n = count(); n > 0; --n) {
            p += 4 + loadU32(p);
        }
        return p;
    }
    case F::kList: {
        const std::uint8_t* p = value + 5;
        for (std::size_t n = count(); n > 0; --n) {
            p = skipValue(p);
        }
        return p;
    }
    case F::kMap: {
        const std::uint8_t* p = value + 5;
        for (std::size_t n = 2 * count(); n > 0; --n) {
            p = skipValue(p);
        }
        return p;
    }
    case F::kBigInt:
        return value + 2 + value[1];
    default:
        return value + 1; // not reached: checked values hold known types only
    }
}

} // namespace BoxCodec
