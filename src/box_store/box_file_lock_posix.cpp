#include "box_store/box_file_lock.h"
#include "box_store/box_store_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

BoxFileLock BoxFileLock::acquire(const std::filesystem::path& path)
{
    // The lock file is deleted on release, so a holder may lock a file that has
    // just been unlinked: the lock counts only if the path still names the
    // locked file afterwards, otherwise try again with the new file.
    for (;;) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            throw BoxStoreError("Cannot open lock file " + path.string() + ": " + std::strerror(errno));
        }
        int result = 0;
        do {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) {
                throw BoxStoreError("Box is locked by another holder: " + path.string());
            }
            throw BoxStoreError("Cannot lock " + path.string() + ": " + std::strerror(error));
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            BoxFileLock lock;
            lock._path = path;
            lock._fd = fd;
            return lock;
        }
        ::close(fd);
    }
}

BoxFileLock::BoxFileLock(BoxFileLock&& other) noexcept
{
    swap(other);
}

BoxFileLock& BoxFileLock::operator=(BoxFileLock&& other) noexcept
{
    BoxFileLock moved(std::move(other));
    swap(moved);
    return *this;
}

BoxFileLock::~BoxFileLock()
{
    release();
}

void BoxFileLock::swap(BoxFileLock& other) noexcept
{
    std::swap(_path, other._path);
    std::swap(_fd, other._fd);
}

bool BoxFileLock::isHeld() const
{
    return _fd >= 0;
}

void BoxFileLock::release()
{
    if (_fd < 0) {
        return;
    }
    // Unlink while still holding the lock: see acquire().
    ::unlink(_path.c_str());
    ::close(std::exchange(_fd, -1));
}
