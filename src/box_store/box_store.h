#pragma once

#include "box_store/box.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

// The boxes of one folder. Box names are lower-cased; each box lives in its own
// files (FORMAT.md) and is held open, with its lock, until closed.
class BoxStore {
public:
    explicit BoxStore(std::filesystem::path folder);
    ~BoxStore();
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    const std::filesystem::path& folder() const { return _folder; }

    // Where messages go; by default each is printed as a line to stderr.
    void setLogSink(BoxLogSink sink);

    // Opens the box, or returns it as it is when it is already open. The
    // reference stays valid until the box is closed. Throws BoxStoreError.
    Box& openBox(std::string_view name);
    bool isOpen(std::string_view name) const;
    void close(std::string_view name);
    void closeAll();

private:
    void log(std::string_view line) const;

    std::filesystem::path _folder;
    BoxLogSink _sink;
    std::map<std::string, std::unique_ptr<Box>, std::less<>> _boxes;
};
