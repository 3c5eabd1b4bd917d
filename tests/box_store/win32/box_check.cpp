// A plain check of the box store on Windows (no Qt): built with MinGW against
// box_file_win32.cpp and box_file_lock_win32.cpp, run under wine64 or Windows.
// Prints "ok" and exits 0, or prints the failures and exits 1. Build it from
// the repository root with the library's sources other than the POSIX files:
//
//   x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -static -I src
//       src/box_store/box*.cpp (without *_posix.cpp) tests/box_store/win32/box_check.cpp
//       -o box_check.exe

#include "box_store/box_scan.h"
#include "box_store/box_store.h"
#include "box_store/box_store_error.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

int failures = 0;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::printf("FAILED: %s\n", what);
        ++failures;
    }
}

} // namespace

int main()
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "quintara_box_check";
    fs::remove_all(folder);
    try {
        {
            BoxStore store(folder);
            Box& box = store.openBox("Local_Keys");
            check(box.add(BoxValue::Map{{"numbers", BoxValue::IntList{3, 15, 22, 41, 50}}}) == 0, "first add gets 0");
            box.put("language", "pt");
            for (int i = 0; i < 61; ++i) {
                box.put("language", i % 2 == 0 ? "en" : "pt");
            }
            check(box.obsoleteFrames() == 0, "61 replacements compact the log");
            check(fs::file_size(box.logPath()) == box.logSize(), "the compacted log replaced the old one");

            BoxStore second(folder);
            bool refused = false;
            try {
                second.openBox("local_keys");
            } catch (const BoxStoreError&) {
                refused = true;
            }
            check(refused, "a second store cannot open a locked box");
        }
        check(!fs::exists(folder / "local_keys.lock"), "closing deletes the lock file");

        std::ofstream(folder / "local_keys.box", std::ios::binary | std::ios::app) << "torn";
        check(!BoxScan::of(folder / "local_keys.box").intact(), "the scan sees the torn tail");
        BoxStore store(folder);
        Box& box = store.openBox("local_keys");
        check(box.size() == 2, "both entries survive reopening");
        check(box.get("language").has_value() && box.get("language")->asText() == "en", "the last value wins");
        check(box.add(nullptr) == 1, "automatic keys continue");
        check(BoxScan::of(folder / "local_keys.box").intact(), "the torn tail was cut");
    } catch (const std::exception& error) {
        std::printf("FAILED: %s\n", error.what());
        ++failures;
    }
    fs::remove_all(folder);
    if (failures == 0) {
        std::printf("ok\n");
    }
    return failures == 0 ? 0 : 1;
}
