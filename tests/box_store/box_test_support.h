#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <QByteArray>
#include <QByteArrayAlgorithms>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

// Fixtures shared by the box store tests: file corruption helpers, a record
// shaped like the program's key records, a log sink that keeps the lines.
namespace BoxTest {

std::filesystem::path toPath(const QString& path);

QByteArray readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const QByteArray& bytes);
void truncateFile(const std::filesystem::path& path, std::uint64_t size);
void flipByte(const std::filesystem::path& path, std::uint64_t offset);
void appendBytes(const std::filesystem::path& path, const QByteArray& bytes);

// A key record as the local database stores it; `i` varies every entry.
BoxValue keyRecord(int i);

struct LogLines {
    std::vector<std::string> lines;
    bool contains(const std::string& line) const;
};

// While alive, writes that would make a regular file of this process larger
// than `bytes` fail (part of such a write is made, the rest fails with EFBIG):
// a full disk, deterministically.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};

} // namespace BoxTest

// Lets QCOMPARE print keys.
inline char* toString(const BoxKey& key)
{
    return qstrdup(key.toString().c_str());
}
