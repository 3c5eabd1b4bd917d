// quintara-box: read and edit box files.
//
//   quintara-box dump FILE            live entries in key order, one JSON line each
//   quintara-box verify FILE          exit 0 intact, 1 damaged tail, 2 unreadable
//   quintara-box compact FILE         rewrite the log without obsolete frames
//   quintara-box put FILE KEY JSON    store a value (KEY of digits only: integer key)
//   quintara-box delete FILE KEY      delete a key
//
// dump and verify only read the file; the others go through the box store and
// take the box's lock, so they fail while the program has the box open.

#include "box_store/box_format.h"
#include "box_store/box_scan.h"
#include "box_store/box_store.h"
#include "box_store/box_store_error.h"
#include "box_store/cli/box_json.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kOk = 0;
constexpr int kDamaged = 1;
constexpr int kFailed = 2;

int usage()
{
    std::cerr << "usage: quintara-box dump FILE | verify FILE | compact FILE | put FILE KEY JSON | delete FILE KEY\n";
    return kFailed;
}

std::string tailReport(const BoxScan& scan)
{
    return "reading stops at offset " + std::to_string(scan.stopOffset) + " (" + describe(scan.reason) + "), " +
           std::to_string(scan.fileSize - scan.stopOffset) + " of " + std::to_string(scan.fileSize) +
           " bytes would be cut";
}

int dump(const fs::path& file)
{
    const BoxScan scan = BoxScan::of(file);
    for (const auto& [key, value] : scan.entries) {
        std::cout << R"({"key":)" << BoxJson::render(key) << R"(,"value":)" << BoxJson::render(value) << "}\n";
    }
    if (!scan.intact()) {
        std::cout << R"({"recovery_offset":)" << scan.stopOffset << R"(,"reason":)"
                  << BoxJson::quote(describe(scan.reason)) << R"(,"dropped_bytes":)"
                  << (scan.fileSize - scan.stopOffset) << "}\n";
    }
    return kOk;
}

int verify(const fs::path& file)
{
    BoxScan scan;
    try {
        scan = BoxScan::of(file);
    } catch (const BoxStoreError& error) {
        std::cout << "unreadable: " << error.what() << "\n";
        return kFailed;
    }
    const std::string counts = std::to_string(scan.entries.size()) + " entries in " + std::to_string(scan.frames) +
                               " frames (" + std::to_string(scan.obsoleteFrames) + " obsolete)";
    if (!scan.intact()) {
        std::cout << "damaged tail: " << tailReport(scan) << "; " << counts << " before it\n";
        return kDamaged;
    }
    std::cout << "intact: " << counts << ", " << scan.fileSize << " bytes\n";
    return kOk;
}

// The folder and box name of a log file path ("folder/name.box").
struct BoxLocation {
    fs::path folder;
    std::string name;
};

BoxLocation locate(const fs::path& file)
{
    const std::string fileName = file.filename().string();
    const std::string_view extension = BoxFormat::kLogExtension;
    if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) {
        throw BoxStoreError("not a box file (expected NAME" + std::string(extension) + "): " + file.string());
    }
    std::string name = fileName.substr(0, fileName.size() - extension.size());
    for (const char c : name) {
        if (c >= 'A' && c <= 'Z') {
            throw BoxStoreError("box file names are lower case: " + file.string());
        }
    }
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return {folder, std::move(name)};
}

BoxKey parseKey(std::string_view text)
{
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!digits) {
        return BoxKey(std::string(text));
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw BoxStoreError("integer keys range from 0 to 4294967295: " + std::string(text));
    }
    return BoxKey(value);
}

int edit(std::string_view command, const fs::path& file, int argc, char** argv)
{
    const BoxLocation location = locate(file);
    // A value that does not parse leaves the file untouched (not even created).
    std::optional<BoxValue> value;
    if (command == "put" && argc == 5) {
        value = BoxJson::parse(argv[4]);
    }
    // put may create a box; the others work on an existing one.
    if (command != "put" && !fs::exists(file)) {
        throw BoxStoreError("no such box file: " + file.string());
    }
    BoxStore store(location.folder);
    store.setLogSink([](std::string_view line) { std::cerr << line << "\n"; });
    Box& box = store.openBox(location.name);
    if (command == "compact") {
        const std::uint64_t before = box.logSize();
        box.compact();
        std::cout << "compacted: " << before << " -> " << box.logSize() << " bytes\n";
    } else if (value) {
        box.put(parseKey(argv[3]), *value);
    } else if (command == "delete" && argc == 4) {
        const BoxKey key = parseKey(argv[3]);
        if (!box.contains(key)) {
            std::cout << "absent: " << BoxJson::render(key) << "\n";
        }
        box.remove({key});
    } else {
        return usage();
    }
    store.closeAll();
    return kOk;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // JSON lines and reports end in "\n" on every platform, also when piped to a file.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc < 3) {
        return usage();
    }
    const std::string_view command = argv[1];
    const fs::path file = argv[2];
    try {
        if (command == "dump" && argc == 3) {
            return dump(file);
        }
        if (command == "verify" && argc == 3) {
            return verify(file);
        }
        if (command == "compact" || command == "put" || command == "delete") {
            return edit(command, file, argc, argv);
        }
        return usage();
    } catch (const BoxStoreError& error) {
        std::cerr << "quintara-box: " << error.what() << "\n";
    } catch (const BoxJson::ParseError& error) {
        std::cerr << "quintara-box: " << error.what() << "\n";
    }
    return kFailed;
}
