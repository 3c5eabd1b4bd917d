#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Byte layout of frames and values (FORMAT.md). Encoding never changes `out`
// when it throws; decoding reads only inside the bytes it is given.
namespace BoxCodec {

// Appends one frame: `key` with `value`, or a deletion frame when `value` is
// nullptr. Returns the frame's length. Throws BoxStoreError for a value the
// format cannot hold (a field overflowing its size).
std::uint32_t appendFrame(std::vector<std::uint8_t>& out, const BoxKey& key, const BoxValue* value);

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

// Decodes one value with its type byte at `pos`, advancing `pos` past it.
BoxValue decodeValue(const std::uint8_t* data, std::size_t size, std::size_t& pos);

// The integer a stored double stands for: truncated toward zero, clamped to the
// int64 range, NaN as 0.
std::int64_t truncateToInt(double value);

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
