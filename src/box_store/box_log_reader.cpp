#include "box_store/box_log_reader.h"

#include "box_store/box_codec.h"
#include "box_store/box_crc32.h"
#include "box_store/box_file.h"
#include "box_store/box_format.h"
#include "box_store/box_store_error.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace {

constexpr std::size_t kBlockSize = 1 << 20;

} // namespace

const char* describe(BoxStopReason reason)
{
    switch (reason) {
    case BoxStopReason::EndOfFile:
        return "end of file";
    case BoxStopReason::TruncatedLength:
        return "truncated length";
    case BoxStopReason::ShortFrame:
        return "short frame";
    case BoxStopReason::BadChecksum:
        return "bad checksum";
    }
    return "unknown";
}

BoxLogReader::BoxLogReader(const BoxFile& file, std::uint64_t fileSize)
    : _file(file)
    , _fileSize(fileSize)
{
}

bool BoxLogReader::fill(std::size_t size)
{
    if (size > _fileSize - _offset) {
        return false;
    }
    if (_end - _begin >= size) {
        return true;
    }
    // Keep the unread bytes, then read whole blocks after them.
    const std::size_t kept = _end - _begin;
    const std::size_t capacity = std::max(kBlockSize, size);
    if (_buffer.size() < capacity) {
        std::vector<std::uint8_t> larger(capacity);
        if (kept > 0) {
            std::memcpy(larger.data(), _buffer.data() + _begin, kept);
        }
        _buffer.swap(larger);
    } else if (kept > 0) {
        std::memmove(_buffer.data(), _buffer.data() + _begin, kept);
    }
    _begin = 0;
    _end = kept;
    const std::uint64_t fileLeft = _fileSize - _offset - kept;
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(_buffer.size() - kept, fileLeft));
    const std::size_t got = _file.readAt(_offset + kept, _buffer.data() + kept, want);
    _end += got;
    // The file may have shrunk under us; treat what is missing as absent.
    return _end - _begin >= size;
}

bool BoxLogReader::next(BoxFrame& frame)
{
    namespace F = BoxFormat;
    if (_offset == _fileSize) {
        _reason = BoxStopReason::EndOfFile;
        return false;
    }
    if (!fill(F::kLengthSize)) {
        _reason = BoxStopReason::TruncatedLength;
        return false;
    }
    const std::uint32_t length = BoxCodec::loadU32(_buffer.data() + _begin);
    bool filled = false;
    try {
        filled = length >= F::kFrameOverhead && fill(length);
    } catch (const std::bad_alloc&) {
        throw BoxStoreError("Malformed frame: a frame of " + std::to_string(length) +
                            " bytes does not fit in memory. Frame might be corrupted.");
    }
    if (!filled) {
        _reason = BoxStopReason::ShortFrame;
        return false;
    }
    const std::uint8_t* bytes = _buffer.data() + _begin;
    const std::size_t checked = length - F::kChecksumSize;
    if (BoxCodec::loadU32(bytes + checked) != BoxCrc32::value(bytes, checked)) {
        _reason = BoxStopReason::BadChecksum;
        return false;
    }
    const std::uint8_t* body = bytes + F::kLengthSize;
    const std::size_t bodySize = checked - F::kLengthSize;
    const std::size_t valueAt = BoxCodec::checkBody(body, bodySize, frame.key);
    frame.value = valueAt < bodySize ? body + valueAt : nullptr;
    frame.valueSize = bodySize - valueAt;
    frame.offset = _offset;
    frame.length = length;
    _begin += length;
    _offset += length;
    return true;
}
