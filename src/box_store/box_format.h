#pragma once

// Constants of the box file format; FORMAT.md beside this file describes it.

#include <cstddef>
#include <cstdint>

namespace BoxFormat {

// Frame fields.
inline constexpr std::size_t kLengthSize = 4;
inline constexpr std::size_t kKeyKindSize = 1;
inline constexpr std::size_t kIntKeySize = 4;
inline constexpr std::size_t kTextKeyLengthSize = 1;
inline constexpr std::size_t kChecksumSize = 4;
// The length field and the checksum: a frame is at least this long plus its key.
inline constexpr std::size_t kFrameOverhead = kLengthSize + kChecksumSize;
inline constexpr std::size_t kMaxTextKeyBytes = 255;

inline constexpr std::uint8_t kIntKey = 0;
inline constexpr std::uint8_t kTextKey = 1;

// Value type ids.
inline constexpr std::uint8_t kNull = 0;
inline constexpr std::uint8_t kInteger = 1;
inline constexpr std::uint8_t kReal = 2;
inline constexpr std::uint8_t kBool = 3;
inline constexpr std::uint8_t kText = 4;
inline constexpr std::uint8_t kBytes = 5;
inline constexpr std::uint8_t kIntList = 6;
inline constexpr std::uint8_t kRealList = 7;
inline constexpr std::uint8_t kBoolList = 8;
inline constexpr std::uint8_t kTextList = 9;
inline constexpr std::uint8_t kList = 10;
inline constexpr std::uint8_t kMap = 11;
inline constexpr std::uint8_t kReferenceList = 12; // never read or written here
inline constexpr std::uint8_t kLocalDateTime = 16;
inline constexpr std::uint8_t kBigInt = 17;
inline constexpr std::uint8_t kDateTime = 18;

// File names: box name + extension, in the store's folder.
inline constexpr const char* kLogExtension = ".box";
inline constexpr const char* kCompactionExtension = ".cbox";
inline constexpr const char* kLockExtension = ".lock";

// Compaction runs after a write when more than kCompactMinObsolete frames are
// obsolete and obsolete / live is above kCompactMinRatio (always, with no live entry).
inline constexpr std::uint64_t kCompactMinObsolete = 60;
inline constexpr double kCompactMinRatio = 0.15;

inline constexpr std::size_t kCopyBufferSize = 64000;

} // namespace BoxFormat
