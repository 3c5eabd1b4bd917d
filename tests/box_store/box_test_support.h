#pragma once

#include "box_store/box_key.h"
#include "box_store/box_value.h"

#include <QByteArray>
#include <QByteArrayAlgorithms>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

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

#ifndef _WIN32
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
#else
// Another process of this test program in a helper role: `main` hands the
// arguments to the role before QtTest sees them. Its standard input and output
// are pipes to this process; it is killed when this object goes.
class HelperProcess {
public:
    static constexpr unsigned kKilledStatus = 137;

    explicit HelperProcess(const std::vector<std::string>& arguments);
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Blocks until the helper wrote something or closed its output ("" then).
    std::string readSome();
    std::string readToEnd();
    // The helper sees the end of its input.
    void closeInput();
    // Ends it at once, as a crash or a power cut would (exit status kKilledStatus).
    void kill();
    // Waits for the end (at most a minute) and answers the exit status.
    unsigned wait();

private:
    void* _process = nullptr;
    void* _input = nullptr;
    void* _output = nullptr;
};
#endif

} // namespace BoxTest

// Lets QCOMPARE print keys.
inline char* toString(const BoxKey& key)
{
    return qstrdup(key.toString().c_str());
}
