#pragma once

#include "box_store/box_key.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class BoxFile;

// Why reading a log stopped. Anything but EndOfFile leaves a damaged tail:
// every byte from the stop offset on is discarded, even valid frames after it.
enum class BoxStopReason {
    EndOfFile,       // every byte was read as frames
    TruncatedLength, // fewer than 4 bytes left for a length field
    ShortFrame,      // a length below the minimum, or beyond the end of the file
    BadChecksum,     // the stored checksum does not match the frame's bytes
};

const char* describe(BoxStopReason reason);

// One complete frame with a valid checksum and a sound value.
struct BoxFrame {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
    BoxKey key{0U};
    // The encoded value (type byte first) in the reader's buffer, valid until
    // the next call of next(); null for a deletion.
    const std::uint8_t* value = nullptr;
    std::size_t valueSize = 0;
};

// Reads the frames of a log from offset 0 in large blocks. `file` must stay
// open while the reader is used and must not be written meanwhile.
class BoxLogReader {
public:
    BoxLogReader(const BoxFile& file, std::uint64_t fileSize);

    // The next frame, or false when reading stops (stopOffset(), stopReason()).
    // The value is checked as decoding would read it: throws BoxStoreError for
    // a frame with a valid checksum that cannot be decoded (unknown key kind or
    // value type, a damaged count), and for read errors.
    bool next(BoxFrame& frame);

    std::uint64_t stopOffset() const { return _offset; }
    BoxStopReason stopReason() const { return _reason; }

private:
    // Makes the `size` bytes at _offset available at _buffer[_begin]; false if
    // the file ends before.
    bool fill(std::size_t size);

    const BoxFile& _file;
    std::uint64_t _fileSize;
    std::uint64_t _offset = 0; // file offset of the next frame
    std::vector<std::uint8_t> _buffer;
    std::size_t _begin = 0; // _buffer[_begin] holds the byte at _offset
    std::size_t _end = 0;   // bytes of _buffer filled
    BoxStopReason _reason = BoxStopReason::EndOfFile;
};
