#pragma once

#include "box_store/box_key.h"
#include "box_store/box_log_reader.h"
#include "box_store/box_value.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

// What opening a log would find, read without a lock and without changing the
// file: the live entries, and where and why reading stopped.
struct BoxScan {
    std::vector<std::pair<BoxKey, BoxValue>> entries; // in key order
    std::uint64_t fileSize = 0;
    std::uint64_t stopOffset = 0; // the recovery point: an open cuts the file here
    BoxStopReason reason = BoxStopReason::EndOfFile;
    std::uint64_t frames = 0;         // frames read before the stop
    std::uint64_t obsoleteFrames = 0; // of those, replaced or deleted by later ones

    bool intact() const { return stopOffset == fileSize; }

    // Throws BoxStoreError when the file cannot be read or holds a frame that
    // fails an open (unknown key kind or value type).
    static BoxScan of(const std::filesystem::path& logFile);
};
