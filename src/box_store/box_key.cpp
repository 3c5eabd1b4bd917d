/*
 * Checks keys on construction, so that a text fits the one-byte length field of a frame, and
 * defines the order and hash that sorted and hashed lookups rely on.
 */
#include "box_store/box_key.h"

#include "box_store/box_format.h"
#include "box_store/box_store_error.h"

#include <functional>
#include <string_view>

BoxKey::BoxKey(int value)
{
    if (value < 0) {
        throw BoxStoreError("Box keys cannot be negative: " + std::to_string(value));
    }
    _value = static_cast<std::uint32_t>(value);
}

BoxKey::BoxKey(std::string text)
{
    // Counts bytes, not characters: 128 two-byte letters make 256 bytes and are refused.
    if (text.size() > BoxFormat::kMaxTextKeyBytes) {
        throw BoxStoreError("Box text keys are at most 255 bytes, got " + std::to_string(text.size()));
    }
    _value = std::move(text);
}

std::string BoxKey::toString() const
{
    return isInt() ? std::to_string(intValue()) : text();
}

std::size_t BoxKey::hash() const
{
    return isInt() ? std::hash<std::uint32_t>{}(intValue()) : std::hash<std::string_view>{}(text());
}

bool operator<(const BoxKey& a, const BoxKey& b)
{
    // Integer 7 sorts before text "3"; among texts, "10" sorts before "9".
    if (a.isInt() != b.isInt()) {
        return a.isInt();
    }
    if (a.isInt()) {
        return a.intValue() < b.intValue();
    }
    // std::string compares bytes as unsigned char, which is the order of UTF-8 code points.
    return a.text() < b.text();
}
