#include "box_store/box_file.h"
#include "box_store/box_store_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void throwErrno(const char* action, const std::filesystem::path& path, int error)
{
    throw BoxStoreError(std::string("Cannot ") + action + " " + path.string() + ": " + std::strerror(error));
}

int syncDescriptor(int fd)
{
#if defined(__APPLE__)
    // On macOS fsync() may leave data in the drive's own cache; F_FULLFSYNC asks the drive to
    // write it out.
    return ::fcntl(fd, F_FULLFSYNC);
#else
    // fdatasync() may skip timestamps but still writes a changed file size, which appended data
    // needs to be readable later.
    return ::fdatasync(fd);
#endif
}

// A box is for its user alone: a log that others may read (made by an older
// build) loses those permissions when it is opened for writing.
void keepPrivate(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) {
        ::fchmod(fd, info.st_mode & 0700);
    }
}

} // namespace

BoxFile BoxFile::open(const std::filesystem::path& path, Mode mode)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= O_RDONLY;
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR;
        break;
    case Mode::CreateReadWrite:
        flags |= O_RDWR | O_CREAT | O_TRUNC;
        break;
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throwErrno("open", path, errno);
    }
    if (mode != Mode::ReadOnly) {
        keepPrivate(fd);
    }
    BoxFile file;
    file._path = path;
    file._fd = fd;
    return file;
}

BoxFile::BoxFile(BoxFile&& other) noexcept
{
    swap(other);
}

BoxFile& BoxFile::operator=(BoxFile&& other) noexcept
{
    // The file held before goes to `moved` and is closed on return; moving an object onto itself
    // leaves it open.
    BoxFile moved(std::move(other));
    swap(moved);
    return *this;
}

BoxFile::~BoxFile()
{
    if (_fd >= 0) {
        ::close(_fd);
    }
}

void BoxFile::swap(BoxFile& other) noexcept
{
    std::swap(_path, other._path);
    std::swap(_fd, other._fd);
}

bool BoxFile::isOpen() const
{
    return _fd >= 0;
}

std::uint64_t BoxFile::size() const
{
    struct stat info {};
    if (::fstat(_fd, &info) != 0) {
        throwErrno("get the size of", _path, errno);
    }
    return static_cast<std::uint64_t>(info.st_size);
}

// A short count means the end of the file. With 100 bytes in the file, readAt(90, data, 20) gets
// 10 bytes, then 0, and returns 10.
std::size_t BoxFile::readAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* p = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(_fd, p + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno("read", _path, errno);
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

void BoxFile::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        // pwrite() may take fewer bytes than asked: after 60 of 100, the next round writes 40 at
        // offset + 60. If a later round fails, the earlier bytes stay written.
        const ssize_t n = ::pwrite(_fd, p + done, size - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwErrno("write", _path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

void BoxFile::truncate(std::uint64_t size)
{
    int result = 0;
    do {
        result = ::ftruncate(_fd, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throwErrno("truncate", _path, errno);
    }
}

void BoxFile::sync()
{
    int result = 0;
    do {
        result = syncDescriptor(_fd);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        throwErrno("sync", _path, errno);
    }
}

void BoxFile::close()
{
    if (_fd >= 0) {
        // Cleared first and closed once: after EINTR the number may already belong to another
        // file, which a retry would close.
        const int fd = std::exchange(_fd, -1);
        ::close(fd);
    }
}

void BoxFile::replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The name changes in one step, so `to` leads to either the old or the new file. Both paths
    // must be on one file system.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        throwErrno("rename", from, errno);
    }
}

void BoxFile::syncDirectory(const std::filesystem::path& folder)
{
    int fd = -1;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        throwErrno("open folder", folder, errno);
    }
    int result = 0;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    // Saved because close() may change errno.
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        throwErrno("sync folder", folder, error);
    }
}
