/*
 * Byte helpers work on whole files: they read, change the copy in memory and write it back, and a
 * failed open or short write throws std::runtime_error. The file size limit acts on the whole
 * process, so it should live only as long as the step that has to fail.
 */
#include "box_test_support.h"

#include <QFile>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace BoxTest {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

QByteArray readFile(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return file.readAll();
}

void writeFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void truncateFile(const std::filesystem::path& path, std::uint64_t size)
{
    std::filesystem::resize_file(path, size);
}

// Inverts one bit, so the byte changes whatever it held and a second call restores it: 0x41
// becomes 0x01, then 0x41 again. The offset must lie inside the file.
void flipByte(const std::filesystem::path& path, std::uint64_t offset)
{
    QByteArray bytes = readFile(path);
    bytes[static_cast<qsizetype>(offset)] = static_cast<char>(bytes[static_cast<qsizetype>(offset)] ^ 0x40);
    writeFile(path, bytes);
}

void appendBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    writeFile(path, readFile(path) + bytes);
}

// For i = 7 the numbers are 8, 18, 28, 38, 48 and the stars 8, 12. With i from 0 up, created_at
// keeps three final digits (100 to 999), so its length does not vary.
BoxValue keyRecord(int i)
{
    const std::int64_t n = i;
    return BoxValue::Map{
        {"numbers", BoxValue::IntList{1 + n % 10, 11 + n % 10, 21 + n % 10, 31 + n % 10, 41 + n % 10}},
        {"stars", BoxValue::IntList{1 + n % 11, 12}},
        {"date", "2025-03-07"},
        {"source", "local"},
        {"matched_numbers", nullptr},
        {"matched_stars", nullptr},
        {"created_at", "2025-03-07T18:03:12." + std::to_string(100 + i % 900)},
        {"target_draw_date", "2025-03-07T20:00:00.000"},
        {"synced_to_server", i % 2 == 0},
    };
}

bool LogLines::contains(const std::string& line) const
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    // Exceeding the limit raises SIGXFSZ, which would end the test.
    _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_saved);
    rlimit limited = _saved;
    // Only the soft limit is lowered: an unprivileged process may raise it again up to the hard
    // limit, which the destructor relies on.
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is lifted before the signal handler returns, so no write can meet the limit while
    // SIGXFSZ is deadly again.
    setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _savedHandler);
}

} // namespace BoxTest
