#include "box_store/box_view.h"

#include "box_store/box_codec.h"
#include "box_store/box_store_error.h"

#include <bit>
#include <new>
#include <stdexcept>

namespace {

using BoxCodec::loadU32;
using BoxCodec::skipValue;

} // namespace

void BoxView::throwOutOfRange(std::size_t i, std::size_t size)
{
    throw std::out_of_range("Box list position " + std::to_string(i) + " of " + std::to_string(size));
}

void BoxView::throwWrongType(const char* wanted) const
{
    throw BoxStoreError(std::string("Box value is not ") + wanted + " (type " +
                        std::to_string(static_cast<int>(type())) + ")");
}

double BoxView::dateTimeMs() const
{
    if (type() == Type::LocalDateTime) {
        return loadF64(_at + 1);
    }
    return loadF64(payload(Type::DateTime, "a date-time"));
}

bool BoxView::isUtc() const
{
    if (type() == Type::LocalDateTime) {
        return false;
    }
    return payload(Type::DateTime, "a date-time")[8] != 0;
}

std::string_view BoxView::bigIntText() const
{
    const std::uint8_t* p = payload(Type::BigInt, "a big integer");
    return {reinterpret_cast<const char*>(p + 1), *p};
}

std::size_t BoxView::size() const
{
    if (_shape != nullptr) {
        return _shape->count;
    }
    switch (type()) {
    case Type::Bytes:
    case Type::IntList:
    case Type::RealList:
    case Type::BoolList:
    case Type::TextList:
    case Type::List:
    case Type::Map:
        return loadU32(_at + 1);
    default:
        throwWrongType("a list or a map");
    }
}

std::uint8_t BoxView::byteAt(std::size_t i) const
{
    return *element(Type::Bytes, "a byte list", i, 1);
}

double BoxView::realAt(std::size_t i) const
{
    return loadF64(element(Type::RealList, "a list of reals", i, 8));
}

bool BoxView::boolAt(std::size_t i) const
{
    return *element(Type::BoolList, "a list of booleans", i, 1) != 0;
}

std::string_view BoxView::textAt(std::size_t i) const
{
    const std::uint8_t* p = payload(Type::TextList, "a list of texts");
    const std::size_t n = loadU32(p);
    if (i >= n) {
        throwOutOfRange(i, n);
    }
    p += 4;
    for (std::size_t k = 0; k < i; ++k) {
        p += 4 + loadU32(p);
    }
    return textFrom(p);
}

BoxView::Range<BoxView::ElementIterator> BoxView::elements() const
{
    const std::uint8_t* p = payload(Type::List, "a list");
    return {ElementIterator(p + 4, loadU32(p)), ElementIterator(nullptr, 0)};
}

BoxView::Range<BoxView::EntryIterator> BoxView::entries() const
{
    if (_shape != nullptr) {
        return {EntryIterator(reinterpret_cast<const std::uint8_t*>(_shape->names.data()), _at, _shape->count),
                EntryIterator(nullptr, nullptr, 0)};
    }
    const std::uint8_t* p = payload(Type::Map, "a map");
    return {EntryIterator(nullptr, p + 4, loadU32(p)), EntryIterator(nullptr, nullptr, 0)};
}

std::optional<BoxView> BoxView::find(std::string_view textKey) const
{
    if (type() != Type::Map) {
        return std::nullopt;
    }
    for (const Entry& entry : entries()) {
        if (entry.key.type() == Type::Text && entry.key.asText() == textKey) {
            return entry.value;
        }
    }
    return std::nullopt;
}

BoxValue BoxView::decode() const
{
    const auto decodeOne = [](const std::uint8_t* at) {
        std::size_t pos = 0;
        return BoxCodec::decodeValue(at, static_cast<std::size_t>(skipValue(at) - at), pos);
    };
    if (_shape == nullptr) {
        return decodeOne(_at);
    }
    try {
        BoxValue::Map map;
        map.reserve(_shape->count);
        for (const Entry& entry : entries()) {
            map.push_back({BoxValue(std::string(entry.key.asText())), decodeOne(entry.value._at)});
        }
        return BoxValue(std::move(map));
    } catch (const std::bad_alloc&) {
        throw BoxStoreError("Malformed frame: value too large to hold in memory. Frame might be corrupted.");
    }
}

BoxView::EntryIterator::EntryIterator(const std::uint8_t* key, const std::uint8_t* value, std::size_t left)
    : _key(key)
    , _value(value)
    , _left(left)
    , _shaped(key != nullptr)
{
    if (!_shaped && _left > 0) {
        _key = value;
        _value = skipValue(value);
    }
}
