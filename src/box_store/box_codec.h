#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

// Byte layout of frames and values (FORMAT.md). Encoding never changes `out`
// when it throws; decoding reads only inside the bytes it is given.
namespace BoxCodec {

// Appends one frame: `key` with `value`, or a deletion frame when `value` is
// nullptr. Returns the frame's length. Throws BoxStoreError for a value the
// format cannot hold (a field overflowing its size).
std::uint32_t appendFrame(std::vector<std::uint8_t>& out, const BoxKey& key, const BoxValue* value);

// The bytes a frame gives `key` (its kind byte included).
std::size_t keySize(const BoxKey& key);

// The length appendFrame gives the same frame, worked out without writing it
// (to size a buffer for many frames at once).
std::size_t frameSize(const BoxKey& key, const BoxValue* value);

// Appends a value with its type byte.
void appendValue(std::vector<std::uint8_t>& out, const BoxValue& value);

// Decodes a frame's body, the bytes between the length field and the checksum,
// into `key` and `value` (left empty for a deletion). Throws BoxStoreError for
// an unknown key kind or value type, and for a key or value that does not fill
// the body exactly.
void decodeBody(const std::uint8_t* body, std::size_t size, BoxKey& key, std::optional<BoxValue>& value);

// Checks a frame's body as decodeBody would decode it, with the same errors,
// without building the value. Reads the key into `key` and returns the offset
// in `body` where the value starts (`size` for a deletion).
std::size_t checkBody(const std::uint8_t* body, std::size_t size, BoxKey& key);

// The byte after the value with its type byte at `value`: a value that
// checkBody accepted or that appendValue wrote (no bounds are checked).
const std::uint8_t* skipValue(const std::uint8_t* value);

// Decodes one value with its type byte at `pos`, advancing `pos` past it.
BoxValue decodeValue(const std::uint8_t* data, std::size_t size, std::size_t& pos);

// The integer a stored double stands for: truncated toward zero, clamped to the
// int64 range, NaN as 0.
inline std::int64_t truncateToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // 2^63 is exact as a double; every double below it and above -2^63 fits.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

inline std::uint32_t loadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline void storeU32(std::uint8_t* p, std::uint32_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
    p[2] = static_cast<std::uint8_t>(value >> 16);
    p[3] = static_cast<std::uint8_t>(value >> 24);
}

} // namespace BoxCodec
