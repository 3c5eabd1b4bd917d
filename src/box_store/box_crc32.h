#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 as in zlib and IEEE 802.3: reflected polynomial 0xEDB88320, initial
// value 0xFFFFFFFF, final complement.
namespace BoxCrc32 {

// The checksum of `data` appended to data whose checksum is `crc`
// (extend(0, ...) is the checksum of the data alone).
std::uint32_t extend(std::uint32_t crc, const std::uint8_t* data, std::size_t size);

inline std::uint32_t value(const std::uint8_t* data, std::size_t size)
{
    return extend(0, data, size);
}

} // namespace BoxCrc32
