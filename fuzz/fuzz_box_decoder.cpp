// Box files as a damaged or hostile disk may hand them over: a frame body
// straight to the decoder, and the whole input as a log (with the checksums
// of its frames made right, so that the decoder behind them is reached).
#include "box_store/box_codec.h"
#include "box_store/box_crc32.h"
#include "box_store/box_packed.h"
#include "box_store/box_scan.h"
#include "box_store/box_store_error.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path logPath()
{
    static const std::filesystem::path path = [] {
        const char* shm = "/dev/shm";
        const std::filesystem::path folder =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return folder / ("fuzz_box_decoder_" + std::to_string(::getpid()) + ".box");
    }();
    return path;
}

void decodeBody(const std::uint8_t* data, std::size_t size)
{
    BoxKey key(0U);
    std::optional<BoxValue> value;
    try {
        BoxCodec::decodeBody(data, size, key, value);
        if (value) {
            // What was read can be written again, and reads back the same.
            std::vector<std::uint8_t> frame;
            BoxCodec::appendFrame(frame, key, &*value);
            BoxKey again(0U);
            std::optional<BoxValue> back;
            BoxCodec::decodeBody(frame.data() + 4, frame.size() - 8, again, back);
            if (!(again == key) || !back) {
                __builtin_trap();
            }
        }
    } catch (const BoxStoreError&) {
    }
}

std::vector<std::uint8_t> encodingOf(const BoxValue& value)
{
    std::vector<std::uint8_t> bytes;
    BoxCodec::appendValue(bytes, value);
    return bytes;
}

// Opening checks a body without decoding it and keeps the value's bytes: it
// must accept exactly what decoding accepts, and what it keeps must read back
// as decoding reads it, also when values share the names of their maps.
void checkAndHold(const std::uint8_t* data, std::size_t size)
{
    BoxKey key(0U);
    std::optional<BoxValue> decoded;
    bool decodes = true;
    try {
        BoxCodec::decodeBody(data, size, key, decoded);
    } catch (const BoxStoreError&) {
        decodes = false;
    }
    BoxKey checkedKey(0U);
    std::size_t valueAt = 0;
    bool checks = true;
    try {
        valueAt = BoxCodec::checkBody(data, size, checkedKey);
    } catch (const BoxStoreError&) {
        checks = false;
    }
    if (decodes != checks) {
        __builtin_trap();
    }
    if (!checks || valueAt == size) {
        return;
    }
    if (!(checkedKey == key) || !decoded) {
        __builtin_trap();
    }
    const std::vector<std::uint8_t> expected = encodingOf(*decoded);
    const std::uint8_t* value = data + valueAt;
    BoxShapes shapes;
    const BoxPacked first = shapes.pack(value, size - valueAt);
    const BoxPacked second = shapes.pack(value, size - valueAt);
    if (encodingOf(BoxView(value).decode()) != expected || encodingOf(first.decode()) != expected ||
        encodingOf(second.decode()) != expected || first.view().type() != decoded->type()) {
        __builtin_trap();
    }
}

void scanLog(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> log(data, data + size);
    for (std::size_t at = 0; at + 8 <= log.size();) {
        const std::uint32_t length = BoxCodec::loadU32(log.data() + at);
        if (length < 8 || length > log.size() - at) {
            break;
        }
        BoxCodec::storeU32(log.data() + at + length - 4, BoxCrc32::value(log.data() + at, length - 4));
        at += length;
    }
    std::FILE* file = std::fopen(logPath().c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    std::fwrite(log.data(), 1, log.size(), file);
    std::fclose(file);
    try {
        const BoxScan scan = BoxScan::of(logPath());
        if (scan.stopOffset > scan.fileSize) {
            __builtin_trap();
        }
    } catch (const BoxStoreError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    decodeBody(data, size);
    checkAndHold(data, size);
    scanLog(data, size);
    return 0;
}
