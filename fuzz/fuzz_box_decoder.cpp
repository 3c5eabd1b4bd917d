// Box files as a damaged or hostile disk may hand them over: a frame body
// straight to the decoder, and the whole input as a log (with the checksums
// of its frames made right, so that the decoder behind them is reached).
#include "box_store/box_codec.h"
#include "box_store/box_crc32.h"
#include "box_store/box_scan.h"
#include "box_store/box_store_error.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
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
    scanLog(data, size);
    return 0;
}
